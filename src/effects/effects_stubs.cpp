// The effect routines until the effects land: nothing is spawned or drawn.
#include <cstring>

#include "effects/effects.h"

// Only the clear does any work: it zeroes both pools, which leaves each emitter's active at 0, the
// value StartEmitter takes as free. The other calls change no state, so game code can already make
// them.
void EffectsClear() {
    std::memset(static_cast<void*>(effects), 0, sizeof effects);
    std::memset(static_cast<void*>(effect_emitters), 0, sizeof effect_emitters);
}
void EffectsUpdate() {}
void EffectsDrawPass(int) {}
// -1 is no valid index, so a caller must test for it before indexing effects.
int EffectFindFree() { return -1; }
void ShakeUpdate() {}
void SpawnEnemyDeathBurst(int) {}
void SpawnEnemyHit(int) {}
void SpawnBossHit() {}
void SpawnHazardHit(int) {}
void SpawnHeroineDeathBurst() {}
void SpawnSlashEffect(int) {}
void SpawnSpinEffect() {}
void SpawnItemSparkle(int) {}
void SpawnFlashSlash() {}
void SpawnWhiteOut() {}
void SpawnDashTrail(double) {}
void SpawnBossSlash(int) {}
void SpawnThrowEffect() {}
void SpawnGuardSpark() {}
void SpawnLightFlash(int) {}
void SpawnWind(int) {}
void SpawnPillarEffects(int) {}
void StartBossDefeatEmitter() {}
void StartBossChargeEmitter() {}
void StartSectionOpeningEmitter() {}
void StartHealEmitter() {}
