// The play frame, back to front.
#include "bosses/bosses.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "main/effect_inputs.h"
#include "main/game_main.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "stage/stage.h"

// An update that draws nothing (--no-draw, or one whose picture nobody sees) skips the whole
// walk: drawing changes no game state.
void DrawFrame() {
    if (!KitFrameDrawn()) return;
    // Without the screen shake the play field is drawn still; the shake itself (and its random
    // draws) went on as ever, and its offsets are back before anything else reads them.
    const int kept_shake_x = shake_x;
    const int kept_shake_y = shake_y;
    if (draw_settings.screen_shake == 0) shake_x = shake_y = 0;
    DrawBackground(shake_x, shake_y);  // background, blocks and the ground strip
    HazardsDraw();
    PlayerDraw();  // the status display, then the heroine
    EnemyDrawAll();
    ShotGroupsDraw();
    BossDraw();
    SpecialObjectsDraw();
    BossObjectsDraw();
    EffectsDrawAllPasses(EffectDrawSourcesNow());
    shake_x = kept_shake_x;
    shake_y = kept_shake_y;
}
