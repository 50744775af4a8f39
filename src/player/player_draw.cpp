// Drawing the heroine: the status display underneath, then her body.
#include "effects/effects.h"
#include "platform/kit.h"
#include "player/player.h"

void PlayerDraw() {
    StatusDraw();
    if (player.state == PLAYER_DEAD || player.state <= 0) return;
    // While recovering she blinks: shown only on odd timer values.
    if (player.state == PLAYER_RECOVERING && player.state_timer % 2 == 0) return;
    const BodyFrame body = PlayerBodyFrame();
    if (body.frame < 0 || body.frame >= 6) return;
    // The sheets face left; facing right mirrors them.
    GfxDrawRotated(static_cast<float>(player.x + shake_x + body.x_offset),
                   static_cast<float>(player.y + shake_y + 5), 1.0, player.draw_angle,
                   body_frames[player.motion][body.frame], DRAW_TRANSPARENT, player.facing ? 1 : 0);
}
