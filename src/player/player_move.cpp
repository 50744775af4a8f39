// Her running, dashing, jumping and falling, and how she meets the terrain.
#include <cmath>

#include "player/player.h"
#include "player/player_internal.h"
#include "stage/stage.h"

namespace {

using heroine_motion::kDashSpeed;
using heroine_motion::kJumpSpeed;
using heroine_motion::kSecondJumpWindow;
using heroine_motion::kSlowDown;
using heroine_motion::kTerminalSpeed;
using heroine_motion::kWalkSpeed;
constexpr int kDashHoldFrames = 40;   // speed 9 holds while the timer is at most this
constexpr int kDoubleTapFrames = 20;  // a second press sooner than this (on the ground) dashes

bool AttackUnderWay() {
    return attack_box.active != 0;
}

// Walking in one direction; a fresh press soon after the previous one starts a dash.
void Walk(double sign, int prev, int& dash_timer, unsigned char& dash_flag) {
    player.vx = sign * kWalkSpeed;
    player.facing = sign > 0 ? 1 : 0;
    if (prev != 0) return;
    if (dash_timer < kDoubleTapFrames && player.jump_count == 0 && !AttackUnderWay()) {
        player.vx = sign * kDashSpeed;
        dash_flag = 1;
        RequestSound(SOUND_DASH);
    }
    dash_timer = 0;
}

// A speed with no button of the facing direction held bleeds off; one against the facing
// direction is cancelled at once.
void Friction(bool right_held, bool left_held) {
    if (player.vx * player.vx + player.vy * player.vy > 0 && player.facing && !right_held) {
        player.vx -= kSlowDown;
        if (player.vx <= 0) player.vx = 0;
    }
    if (player.vx * player.vx + player.vy * player.vy > 0 && !player.facing && !left_held) {
        player.vx += kSlowDown;
        if (player.vx >= 0) player.vx = 0;
    }
}

}  // namespace

void PlayerMoveHorizontal() {
    const bool right_held = ButtonHeld(button_map.right);
    const bool left_held = ButtonHeld(button_map.left);

    if (player.dash_right) {
        if (right_held && player.dash_right_timer <= kDashHoldFrames) {
            player.vx = kDashSpeed;
        } else {
            player.vx -= kSlowDown;
            if (player.vx <= 0) {
                player.vx = 0;
                player.right_prev = 0;
                player.dash_right = 0;
            }
        }
        if (left_held) {
            // Turning round mid-dash: the friction below still sees her facing right.
            player.vx = -kDashSpeed;
            player.dash_right = 0;
            player.dash_left = 1;
        }
    } else if (player.dash_left) {
        if (left_held && player.dash_left_timer <= kDashHoldFrames) {
            player.vx = -kDashSpeed;
        } else {
            player.vx += kSlowDown;
            if (player.vx >= 0) {
                player.vx = 0;
                player.left_prev = 0;
                player.dash_left = 0;
            }
        }
        if (right_held) {
            player.vx = 0;
            player.dash_left = 0;
        }
    }

    if (!player.dash_right && !player.dash_left) {
        if (right_held) {
            Walk(+1.0, player.right_prev, player.dash_right_timer, player.dash_right);
        } else if (left_held) {
            Walk(-1.0, player.left_prev, player.dash_left_timer, player.dash_left);
        }
    }

    Friction(right_held, left_held);
    // Only frames on the ground count towards the double tap.
    if (player.jump_count == 0) {
        ++player.dash_right_timer;
        ++player.dash_left_timer;
    }
    player.right_prev = CheckStatePad(static_cast<unsigned>(button_map.right));
    player.left_prev = CheckStatePad(static_cast<unsigned>(button_map.left));
}

void PlayerJumpAndFall() {
    if (player.on_ground && player.jump_count == 0) {
        // No gravity while standing; an attack on the ground blocks the jump.
        if (AttackUnderWay()) return;
        if (ButtonPressed(button_map.jump)) {
            player.jump_count = 1;
            player.on_ground = 0;
            player.vy = kJumpSpeed;
            RequestSound(SOUND_JUMP);
        }
    } else if (player.jump_count == 1 || !player.on_ground) {
        player.vy += player.gravity;
        if (player.vy >= kTerminalSpeed) {
            player.vy = kTerminalSpeed;
        } else if (player.vy < 0 && !ButtonHeld(button_map.jump)) {
            player.vy = 0;  // letting go of jump ends the rise
        }
        // Walking off a ledge leaves jump_count 0: both jumps are still there.
        if (std::abs(player.vy) < kSecondJumpWindow && ButtonPressed(button_map.jump) &&
            player.jump_count < 2) {
            ++player.jump_count;
            player.vy = kJumpSpeed;
            RequestSound(SOUND_JUMP);
        }
    }
}

void PlayerTerrainResponse() {
    const TerrainSegment* floor = nullptr;
    const TerrainSegment* wall = nullptr;
    const TerrainSegment* ceiling = nullptr;
    if (!TerrainCollide(player.foot_circles, 2, &floor, &wall, &ceiling, player.head_circle,
                        player.body_circle, {player.x, player.y})) {
        player.on_ground = 0;
        return;
    }
    // The ceiling comes first: having stopped her rise, it keeps her from landing on a floor
    // found in the same frame.
    if (ceiling) {
        player.vy = 0;
        player.y = LineYAt(*ceiling, player.x) + player.box_h * 0.5 - 10;
    }
    if (floor && player.vy > 0) {
        player.y = LineYAt(*floor, player.x) - 40;
        player.on_ground = 1;
        player.jump_count = 0;
        player.vy = 0;
    }
    // The side test follows the direction the wall was written in.
    if (wall) {
        const bool positive_side = TerrainSideTest(*wall, StagePoint{player.x, player.y}) == 1;
        if (positive_side && player.vx < 0) player.vx = 0;
        if (!positive_side && player.vx > 0) player.vx = 0;
    }
}
