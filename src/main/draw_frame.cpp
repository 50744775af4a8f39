// The play frame, back to front.
#include "bosses/bosses.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "main/game_main.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {
constexpr int kEffectPasses = 28;
}  // namespace

void DrawFrame() {
    DrawBackground();  // background, blocks and the ground strip
    HazardsDraw();
    PlayerDraw();  // the status display, then the heroine
    EnemyDrawAll();
    ShotGroupsDraw();
    BossDraw();
    SpecialObjectsDraw();
    BossObjectsDraw();
    for (int pass = 0; pass < kEffectPasses; ++pass) EffectsDrawPass(pass);
}
