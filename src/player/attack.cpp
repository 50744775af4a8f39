// Reading the attack buttons, running the attack's frames and moving her while she attacks.
#include "effects/effects.h"
#include "player/player.h"
#include "player/player_internal.h"

namespace {

constexpr int kSlashEffectFrame = 2;  // the slash picture appears two frames into a step
constexpr int kRisingLiftLastFrame = 30;
constexpr int kPlungeFromFrame = 3;

bool IsComboStrike(int kind) {
    return kind >= ATTACK_STRIKE1 && kind <= ATTACK_STRIKE5;
}

// Her slash trails start at her centre, turned her way, and last as long as the attack.
EffectOrigin HeroineOrigin() {
    return {player.x, player.y, player.facing};
}

void SlashTrail(int kind) {
    SpawnSlashEffect(kind, HeroineOrigin(), attack_box.duration);
}

}  // namespace

void AttackUpdate() {
    if (player.state == PLAYER_DEAD || player.state == PLAYER_HURT || player.state == PLAYER_FROZEN) return;
    AttackReadCombo();
    AttackReadSpecial();
    AttackTick();
    AttackMoveBox();
}

// Each press during a strike asks for one more; the request is honoured at the strike's
// chain frame, one frame before it would end.
void AttackReadCombo() {
    if (attack_box.active >= 2) {
        if (player.combo_step >= 1 && player.combo_step <= 4 && attack_box.frame >= attack_box.chain_frame) {
            StartAttack(ATTACK_STRIKE1 + player.combo_step);
        }
        return;
    }
    if (!ButtonPressed(button_map.attack)) return;
    if (attack_box.active == 0 && player.combo_step == 0) {
        StartAttack(ATTACK_STRIKE1);
    } else if (attack_box.active == 1) {
        // During strike 5 or a special attack this only marks the request.
        if (player.combo_step < 5) ++player.combo_step;
        attack_box.active = 2;
    }
}

void AttackReadSpecial() {
    if (!ButtonPressed(button_map.special) || attack_box.active != 0) return;
    if (ButtonHeld(button_map.up)) {
        if (player.on_ground) StartAttack(ATTACK_RISING_SLASH);
    } else if (ButtonHeld(button_map.down)) {
        if (!player.on_ground) StartAttack(ATTACK_PLUNGING_SLASH);
    } else if (player.on_ground) {
        StartAttack(ATTACK_SPINNING_SLASH);
    }
    // A dash on the ground turns any of them into the dash slash; both sets of sounds play.
    if ((player.dash_right || player.dash_left) && player.on_ground) StartAttack(ATTACK_DASH_SLASH);
}

void AttackTick() {
    if (attack_box.active <= 0) return;
    if (attack_box.kind < ATTACK_SPINNING_SLASH && attack_box.frame == kSlashEffectFrame) {
        SlashTrail(attack_box.kind);
    }
    ++attack_box.frame;
    if (attack_box.frame == attack_box.duration) {
        attack_box.active = 0;
        player.combo_step = 0;
        player.dash_right = 0;
        player.dash_left = 0;
    }
}

// The box travels with her, also after a hit has shrunk it and when no attack runs.
void AttackMoveBox() {
    attack_box.box.left += player.vx;
    attack_box.box.right += player.vx;
    attack_box.box.top += player.vy;
    attack_box.box.bottom += player.vy;
}

void AttackMotion() {
    if (attack_box.active <= 0) {
        player.gravity = heroine_motion::kGravity;
        return;
    }
    const int frame = attack_box.frame;
    if (IsComboStrike(attack_box.kind)) {
        // She creeps on the ground and sinks slowly in the air.
        player.vx = player.vx / 3;
        player.gravity = heroine_motion::kStrikeGravity;
        return;
    }
    switch (attack_box.kind) {
        case ATTACK_RISING_SLASH:
            if (frame == kSlashEffectFrame) SlashTrail(ATTACK_RISING_SLASH);
            if (frame <= kRisingLiftLastFrame) player.vy = -10;
            break;
        case ATTACK_PLUNGING_SLASH:
            if (frame == kSlashEffectFrame) SlashTrail(ATTACK_PLUNGING_SLASH);
            if (frame >= kPlungeFromFrame) {
                player.vx = player.facing ? 20 : -20;
                player.vy = 20;
            }
            break;
        case ATTACK_DASH_SLASH:
            if (frame == kSlashEffectFrame) SlashTrail(ATTACK_DASH_SLASH);
            if (player.dash_right) {
                player.vx = 30;
            } else if (player.dash_left) {
                player.vx = -30;
            }
            break;
        case ATTACK_SPINNING_SLASH:
            if (frame == kSlashEffectFrame) SpawnSpinEffect(HeroineOrigin(), attack_box.duration);
            break;
        default:
            break;
    }
}
