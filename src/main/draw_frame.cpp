// The play frame, back to front.
#include "bosses/bosses.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "main/game_main.h"
#include "player/player.h"
#include "stage/stage.h"

void DrawFrame() {
    DrawBackground();  // background, blocks and the ground strip
    HazardsDraw();
    PlayerDraw();  // the status display, then the heroine
    EnemyDrawAll();
    ShotGroupsDraw();
    BossDraw();
    SpecialObjectsDraw();
    BossObjectsDraw();
    EffectsDrawAllPasses();
}
