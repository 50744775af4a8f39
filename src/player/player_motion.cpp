// Which motion she shows, and which frame of its sheet.
#include <cmath>

#include "player/player.h"

namespace {

enum : int {
    CLOCK_NONE,    // no sheet
    CLOCK_STATE,   // counts with state_timer
    CLOCK_ATTACK,  // counts with the attack's frame
    CLOCK_RISING,  // the rising slash's own steps
};

// frame = last - (clock mod period) div step, or 0 once an attack clock reaches hold_from (when
// set). Every sheet runs from its rightmost frame to its leftmost.
struct FrameRule {
    int clock;
    int last;
    int period;
    int step;
    int hold_from;
    int x_offset;  // towards her facing side
};

constexpr FrameRule kFrameRules[] = {
    {CLOCK_STATE, 3, 40, 10, 0, 0},    // 0 standing
    {CLOCK_STATE, 5, 30, 5, 0, 0},     // 1 walking
    {CLOCK_STATE, 3, 20, 5, 0, 0},     // 2 dashing
    {CLOCK_STATE, 3, 20, 5, 0, 0},     // 3 in the air
    {CLOCK_NONE, 0, 1, 1, 0, 0},       // 4 (no sheet)
    {CLOCK_ATTACK, 3, 16, 4, 16, 10},  // 5 strike 1, ground
    {CLOCK_ATTACK, 3, 16, 4, 16, 10},  // 6 strike 2, ground
    {CLOCK_ATTACK, 3, 20, 5, 20, 10},  // 7 strike 3, ground
    {CLOCK_ATTACK, 3, 20, 5, 20, 10},  // 8 strike 4, ground
    {CLOCK_ATTACK, 3, 20, 5, 24, 10},  // 9 strike 5, ground: frame 3 again at 20..23
    {CLOCK_ATTACK, 3, 16, 4, 16, 0},   // 10 strike 1, air
    {CLOCK_ATTACK, 3, 16, 4, 16, 0},   // 11 strike 2, air
    {CLOCK_ATTACK, 3, 20, 5, 20, 0},   // 12 strike 3, air
    {CLOCK_ATTACK, 3, 20, 5, 20, 0},   // 13 strike 4, air
    {CLOCK_ATTACK, 3, 20, 5, 20, 0},   // 14 strike 5, air
    {CLOCK_RISING, 0, 1, 1, 0, 0},     // 15 rising slash
    {CLOCK_ATTACK, 3, 20, 5, 20, 0},   // 16 plunging slash
    {CLOCK_ATTACK, 3, 12, 3, 0, 0},    // 17 dash slash
    {CLOCK_ATTACK, 5, 18, 3, 0, 0},    // 18 spinning slash
    {CLOCK_STATE, 3, 20, 5, 0, 0},     // 19 hurt
};
static_assert(sizeof kFrameRules / sizeof kFrameRules[0] == MOTION_COUNT);

int RisingSlashFrame(int a) {
    if (a < 5) return 3;
    if (a < 10) return 2;
    if (a < 30) return 1;
    return 0;
}

int AttackMotionOf(int kind) {
    if (kind >= ATTACK_STRIKE1 && kind <= ATTACK_STRIKE5) {
        return (player.on_ground ? MOTION_GROUND_STRIKE : MOTION_AIR_STRIKE) + kind;
    }
    switch (kind) {
        case ATTACK_RISING_SLASH:
            return MOTION_RISING_SLASH;
        case ATTACK_PLUNGING_SLASH:
            return MOTION_PLUNGING_SLASH;
        case ATTACK_DASH_SLASH:
            return MOTION_DASH_SLASH;
        case ATTACK_SPINNING_SLASH:
            return MOTION_SPINNING_SLASH;
        default:
            return player.motion;
    }
}

}  // namespace

void PlayerChooseMotion() {
    if (player.state == PLAYER_HURT) {
        player.motion = MOTION_HURT;
    } else if (attack_box.active != 0) {
        player.motion = AttackMotionOf(attack_box.kind);
    } else if (!player.on_ground) {
        player.motion = MOTION_AIR;
    } else {
        const double speed = std::abs(player.vx);
        if (speed == 0) {
            player.motion = MOTION_STAND;
        } else if (speed >= 9) {
            player.motion = MOTION_DASH;
        } else if (speed >= 3) {
            player.motion = MOTION_WALK;
        }
        // Between 0 and 3 (slowing down) the motion stays as it was.
    }
}

BodyFrame PlayerBodyFrame() {
    if (player.motion < 0 || player.motion >= MOTION_COUNT) return {-1, 0};
    const FrameRule& rule = kFrameRules[player.motion];
    const int offset = player.facing ? rule.x_offset : -rule.x_offset;
    const int a = attack_box.frame;
    switch (rule.clock) {
        case CLOCK_STATE:
            return {rule.last - (player.state_timer % rule.period) / rule.step, offset};
        case CLOCK_ATTACK:
            if (rule.hold_from > 0 && a >= rule.hold_from) return {0, offset};
            return {rule.last - (a % rule.period) / rule.step, offset};
        case CLOCK_RISING:
            return {RisingSlashFrame(a), offset};
        default:
            return {-1, 0};
    }
}
