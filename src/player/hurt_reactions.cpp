// What she does while hurt, in place of her movement input. t is her state timer, 1 in the
// first reaction after the contact.
#include "player/player.h"

namespace {

constexpr double kSpinStep = 0.6283185259999999;  // a full turn every 10 frames

}  // namespace

// One update of hurt, then the recovering time; she keeps her speed.
void HurtFlinch() {
    player.state = PLAYER_RECOVERING;
    player.state_timer = 0;
}

// Knocked backwards and spinning. The upward speed only lifts her while jump is held: the
// jump rule cancels a rise otherwise.
void HurtSpin() {
    const int t = player.state_timer;
    if (t < 30) {
        player.vx = player.facing == 1 ? -1 : 1;
        player.on_ground = 0;
        player.vy = -20;
    }
    if (t < 60) player.draw_angle = (t % 10) * kSpinStep;
    if (t >= 60 && t < 90) player.vx = 0;
    if (t > 120) {
        player.state = PLAYER_RECOVERING;
        player.draw_angle = 0;
        player.state_timer = 0;
    }
}

// Slowed for a moment, then straight back to normal with no recovering time.
void HurtSlow() {
    if (player.state_timer < 5) {
        player.vx *= 0.5;
    } else {
        player.state = PLAYER_NORMAL;
        player.draw_angle = 0;
        player.state_timer = 0;
    }
}

const HurtReaction hurt_reactions[3] = {
    HurtFlinch,  // 0 HURT_FLINCH
    HurtSpin,    // 1 HURT_SPIN
    HurtSlow,    // 2 HURT_SLOW
};
static_assert(sizeof hurt_reactions / sizeof hurt_reactions[0] == HURT_KIND_COUNT);
