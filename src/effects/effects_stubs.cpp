// The effect routines until the effects land: nothing is spawned or drawn.
#include <cstring>

#include "effects/effects.h"

void EffectsClear() {
    std::memset(static_cast<void*>(effects), 0, sizeof effects);
    std::memset(static_cast<void*>(effect_emitters), 0, sizeof effect_emitters);
}
void EffectsUpdate() {}
void EffectsDrawPass(int) {}
int EffectFindFree() { return -1; }
void StartSectionOpeningEmitter() {}
void SpawnSlashEffect(int) {}
void SpawnSpinEffect() {}
void SpawnHeroineDeathBurst() {}
void StartHealEmitter() {}
