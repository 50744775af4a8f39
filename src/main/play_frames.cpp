// The per-frame call orders of the play scenes. The heroine moves before her sword in a
// section and its tally, and after it in the boss fight and the stage clear.
#include "main/play_frames.h"

#include "bosses/bosses.h"
#include "contacts/contacts.h"
#include "effects/effects.h"
#include "effects/fades.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "main/effect_inputs.h"
#include "main/game_main.h"
#include "main/table_resets.h"
#include "player/player.h"
#include "screens/screens.h"
#include "world/world.h"

namespace {

constexpr int kOpeningEmitterTime = 10;
constexpr int kSpecialRoutineCount = sizeof special_routines / sizeof special_routines[0];

// The last 180 frames of the tally and the stage clear fade to black.
void CountScreenTime() {
    scene_timer += 1;
    if (scene_timer > kFadeOutFrom) FadeOut();
}

// The enemies of a play frame, after hit resolution and spawning.
void EnemiesStep() {
    EnemyUpdateAll();
    EnemyMoveBoxes();
    EnemyMarkDying();
    ShotGroupsUpdate();
    ItemsUpdate();
}

}  // namespace

void SectionFrame() {
    stage_updaters[stage_no]();
    if (stage_no == kLavaStage) LavaStrike();
    if (scene_timer == kOpeningEmitterTime) StartSectionOpeningEmitter();
    PlayerUpdate(kHeroineContacts);  // includes her damage and death
    AttackUpdate();
    EnemyHitResolution();
    EnemySpawnDue();
    EnemiesStep();
    EffectsUpdate(EffectAnchorsNow());  // includes the screen shake
    DrawFrame();
    scene_timer += 1;
    // A section ends only by time, whatever is left alive.
    if (scene_timer >= kSectionEndTime) {
        SectionEndClear();
        scene = SCENE_SECTION_CLEAR;
    }
}

void TallyFrame() {
    PlayerUpdate(kHeroineContacts);
    AttackUpdate();
    EffectsUpdate(EffectAnchorsNow());
    DrawFrame();
    TallyScreen();
    CountScreenTime();
    if (scene_timer >= kScreenEndTime) {
        score_total += player.section_score;  // a section's score counts only once its tally is over
        scene = SCENE_NEXT_SECTION;
    }
}

void BossFrame() {
    AttackUpdate();
    PlayerUpdate(kHeroineContacts);
    EffectsUpdate(EffectAnchorsNow());
    BossObjectsMove();
    BossUpdate(BossTakeHits);
    if (special_active > 0) {
        if (special_kind >= 0 && special_kind < kSpecialRoutineCount) special_routines[special_kind]();
        special_counter += 1;
    }
    SpecialObjectsMove();
    if (boss.state != BOSS_DYING) {
        EnemyHitResolution();
        EnemySpawnRandom();
        EnemiesStep();
    }
    DrawFrame();
    scene_timer += 1;
}

void StageClearFrame() {
    AttackUpdate();
    PlayerUpdate(kHeroineContacts);
    EffectsUpdate(EffectAnchorsNow());
    DrawFrame();
    CountScreenTime();
    if (scene_timer >= kScreenEndTime) scene = SCENE_NEXT_STAGE;
}
