// The set-up of every sword attack: its box, damage, length, chaining and sounds.
#include "player/player.h"
#include "player/player_internal.h"

namespace {

constexpr int kKeep = -1;  // the field keeps its previous value
constexpr SoundName kNoSound = SoundName{-1};

// Box edges relative to her centre.
struct BoxOffsets {
    double left, top, right, bottom;
};

struct AttackSetUp {
    bool exists;
    BoxOffsets facing_right;
    BoxOffsets facing_left;
    int damage;
    int duration;     // the step ends when frame reaches this
    int chain_frame;  // a requested next strike begins from this frame on
    int combo_step;
    SoundName sounds[2];
};

constexpr BoxOffsets kStrikeRight{0, -50, 64, 40};
constexpr BoxOffsets kStrikeLeft{-64, -50, 0, 40};

// Indexed by attack kind; rows 0..4 are the combo strikes 1..5.
constexpr AttackSetUp kAttackSetUps[] = {
    // 0, 1: strikes 1 and 2
    {true, kStrikeRight, kStrikeLeft, 10, 17, 16, kKeep, {SOUND_SLASH, kNoSound}},
    {true, kStrikeRight, kStrikeLeft, 10, 17, 16, kKeep, {SOUND_SLASH, kNoSound}},
    // 2: strike 3, which facing left reaches 10 pixels less high
    {true, kStrikeRight, {-64, -40, 0, 40}, 10, 21, 20, kKeep, {SOUND_SLASH, kNoSound}},
    // 3, 4: strike 4 and the finisher
    {true, kStrikeRight, kStrikeLeft, 10, 21, 20, kKeep, {SOUND_SLASH, kNoSound}},
    {true, kStrikeRight, kStrikeLeft, 10, 21, 20, kKeep, {SOUND_SLASH_FINISH, kNoSound}},
    // 5: never set up
    {false, {}, {}, 0, 0, kKeep, kKeep, {kNoSound, kNoSound}},
    // 6: rising slash
    {true, {-20, -60, 64, 20}, {-64, -60, 20, 20}, 20, 40, kKeep, 6, {SOUND_JUMP, SOUND_HEAVY_OR_DEATH}},
    // 7: plunging slash; its box lies mostly behind her and follows her dive
    {true, {-64, -20, 20, 80}, {-20, -20, 64, 80}, 20, 20, kKeep, 7, {SOUND_SLASH_FINISH, kNoSound}},
    // 8: dash slash, 84 wide facing left
    {true, {0, -40, 80, 40}, {-84, -40, 0, 40}, 30, 10, kKeep, 8, {SOUND_SLASH_FINISH, kNoSound}},
    // 9: spinning slash
    {true, {-64, -20, 64, 20}, {-64, -20, 64, 20}, 20, 36, kKeep, 9, {SOUND_HEAVY_OR_DEATH, kNoSound}},
};
static_assert(sizeof kAttackSetUps / sizeof kAttackSetUps[0] == ATTACK_KIND_COUNT);

}  // namespace

void StartAttack(int kind) {
    if (kind < 0 || kind >= ATTACK_KIND_COUNT || !kAttackSetUps[kind].exists) return;
    const AttackSetUp& setup = kAttackSetUps[kind];
    const BoxOffsets& box = player.facing ? setup.facing_right : setup.facing_left;
    attack_box.box.left = player.x + box.left;
    attack_box.box.top = player.y + box.top;
    attack_box.box.right = player.x + box.right;
    attack_box.box.bottom = player.y + box.bottom;
    attack_box.active = 1;
    attack_box.frame = 0;
    attack_box.kind = kind;
    attack_box.damage = setup.damage;
    attack_box.duration = setup.duration;
    if (setup.chain_frame != kKeep) attack_box.chain_frame = setup.chain_frame;
    if (setup.combo_step != kKeep) player.combo_step = setup.combo_step;
    for (SoundName sound : setup.sounds) {
        if (sound != kNoSound) RequestSound(sound);
    }
}
