// The heroine: movement, sword attacks, damage and lives, and the status display.
#pragma once

#include <array>

#include "effects/effects.h"
#include "world/world.h"

inline Player& player = world.player.player;
inline AttackBox& attack_box = world.player.attack_box;

// How she moves, in pixels and pixels per frame (the bot plays its plans forward with these).
namespace heroine_motion {
constexpr double kWalkSpeed = 3.0;
constexpr double kDashSpeed = 9.0;
constexpr double kSlowDown = 0.5;  // speed lost each frame with no direction held
constexpr double kJumpSpeed = -10.0;
constexpr double kTerminalSpeed = 12.0;
constexpr double kSecondJumpWindow = 8.0;  // |vy| below this allows the second jump
constexpr double kGravity = 0.5;
constexpr double kStrikeGravity = 0.02;  // a combo strike in the air all but hangs her there
}  // namespace heroine_motion

void PlayerLoadSprites();   // scene 0: her sheets, the slash sheets and the status pictures
void PlayerNewGame();       // a new game: record zeroed, three lives, score_total 0
void PlayerSectionReset();  // start of every section and boss fight
// What touches her sits above her: the frame hands her contacts down to her update.
struct HeroineContacts {
    void (*take_hits)();     // every source hurts or heals her, once per update
    bool (*touches_harm)();  // whether anything take_hits would count in the normal state touches her now
};
void PlayerUpdate(const HeroineContacts& contacts);
// Under full control again after being held, but safe from every hurt for the next `frames`
// updates (1 to 120) and then for as long as anything harmful still touches her: the end of a
// recovery, drawn blinking.
void PlayerReleaseWithGrace(int frames);
void PlayerDraw();  // status display, then her body
void AttackUpdate();
void AttackMotion();

// Steps of her update, each usable alone.
void PlayerMoveHorizontal();   // walk, the double-tap dash, friction
void PlayerJumpAndFall();      // jump, the second jump, gravity
void PlayerTerrainResponse();  // ceiling, floor, wall in that order
void PlayerChooseMotion();
void PlayerPlaceShapes();  // body box and terrain probes from x, y

// The body sheet frame shown for her current motion, and the sideways nudge of the ground strikes.
struct BodyFrame {
    int frame;
    int x_offset;
};
BodyFrame PlayerBodyFrame();

// Steps of the attack update.
void AttackReadCombo();
void AttackReadSpecial();
void AttackTick();
void AttackMoveBox();
// Sets up attack `kind` at her position and facing and requests its sounds.
void StartAttack(int kind);

// Damage, healing and lives.
enum : int {
    HURT_FLINCH = 0,  // one update of hurt, then recovering
    HURT_SPIN = 1,    // knocked back spinning
    HURT_SLOW = 2,    // slowed, no recovering time
    HURT_KIND_COUNT = 3,
};
void PlayerDeathStep();
void HurtFlinch();
void HurtSpin();
void HurtSlow();
using HurtReaction = void (*)();
extern const HurtReaction hurt_reactions[HURT_KIND_COUNT];

// Status display, drawn from PlayerDraw.
void StatusDraw();

// A value as `count` digits, most significant first, one digit picture at each of xs; a value
// the digits cannot show is clamped to 0 .. 10^count - 1. The counters, the tally and the ending
// draw their numbers with it.
void DrawDigits(int value, int count, const int xs[], int y, const int digit_images[10]);
