// The heroine's frame, her resets and the placing of her body box and terrain probes.
#include "effects/effects.h"
#include "player/player.h"

namespace {

constexpr double kScreenW = 800.0;
constexpr double kScreenH = 600.0;
constexpr int kRecoveringFrames = 120;  // updates of recovering after a hurt reaction

void ClearAttack() {
    attack_box = AttackBox{};
}

// Standing at her start point, facing right, under full control.
void PutAtStart(double x) {
    player.x = x;
    player.y = 400;
    player.state = PLAYER_NORMAL;
    player.facing = 1;
}

// Her centre never leaves x 20..780 and y 35..565: a step that would cross is dropped.
void KeepOnScreen() {
    if (player.x + player.vx > kScreenW - player.box_w * 0.5 || player.x + player.vx < player.box_w * 0.5) {
        player.vx = 0;
    }
    if (player.y + player.vy > kScreenH - player.box_h * 0.5 || player.y + player.vy < player.box_h * 0.5) {
        player.vy = 0;
    }
}

// A grace given on being freed outlasts its frames while something harmful is still on her,
// though never by more than one more recovery.
bool GraceHolds(const HeroineContacts& contacts) {
    return player.held_grace == 1 && player.state_timer <= 2 * kRecoveringFrames && contacts.touches_harm();
}

}  // namespace

void PlayerNewGame() {
    player = Player{};
    PutAtStart(30);
    player.lives = 3;
    player.hp = 120;
    player.hp_max = 120;
    player.box_w = 40;
    player.box_h = 70;
    PlayerPlaceShapes();
    ClearAttack();
    score_total = 0;
}

// The body box and probes stay where the last update put them: the first update after the
// reset still tests terrain and hits there.
void PlayerSectionReset() {
    PutAtStart(100);
    player.vx = 0;
    player.vy = 0;
    player.hp = player.hp_max;
    player.draw_angle = 0;
    player.state_timer = 0;
    player.section_score = 0;
    player.combo_step = 0;
    player.held_grace = 0;
    ClearAttack();
    EffectsClear();
}

void PlayerUpdate(const HeroineContacts& contacts) {
    bool moves = true;
    switch (player.state) {
        case PLAYER_RECOVERING:
            if (player.state_timer > kRecoveringFrames && !GraceHolds(contacts)) {
                player.state = PLAYER_NORMAL;
                player.state_timer = 0;
                player.held_grace = 0;
            }
            PlayerMoveHorizontal();
            break;
        case PLAYER_NORMAL:
            PlayerMoveHorizontal();
            break;
        case PLAYER_HURT:
            hurt_reactions[player.hurt_kind]();
            break;
        default:
            moves = false;  // dead or frozen: only the death step and the timer
            break;
    }
    if (moves) {
        PlayerJumpAndFall();
        AttackMotion();
        contacts.take_hits();
        PlayerTerrainResponse();
        PlayerChooseMotion();
        KeepOnScreen();
        player.x += player.vx;
        player.y += player.vy;
        PlayerPlaceShapes();
        // An hp of exactly 0 is still alive.
        if (player.state > 0 && player.hp < 0) player.state = PLAYER_DEAD;
    }
    PlayerDeathStep();
    if (player.state != PLAYER_FROZEN) ++player.state_timer;
}

// The last `frames` updates of a recovery: full control, blinking, nothing hurts her yet. It ends
// only once nothing harmful touches her: what stayed on her, or came at her meanwhile, does not
// all strike at once as the grace runs out.
void PlayerReleaseWithGrace(int frames) {
    player.state = PLAYER_RECOVERING;
    player.state_timer = kRecoveringFrames + 1 - frames;
    player.held_grace = 1;
}

void PlayerPlaceShapes() {
    player.box.left = player.x - player.box_w * 0.5;
    player.box.top = player.y - player.box_h * 0.5;
    player.box.right = player.box.left + player.box_w;
    player.box.bottom = player.box.top + player.box_h;
    player.foot_circles[0] = ProbeCircle{player.x - 20, player.y + 40, 15};
    player.foot_circles[1] = ProbeCircle{player.x + 20, player.y + 40, 15};
    player.head_circle = ProbeCircle{player.x, player.y - 20, 10};
    player.body_circle = ProbeCircle{player.x, player.y, 30};
}
