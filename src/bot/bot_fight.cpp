// The bot in a fight. It looks a few frames ahead for anything that would touch the heroine,
// answers with a sword stroke when a stroke protects her (enemies, their shots, hazards and the
// boss's body cannot hurt her while her sword moves) and steps or jumps away from what a stroke
// does not stop (the boss's objects and projectiles). Otherwise it walks to the nearest enemy,
// jumps to the ones above, strikes and chains combos, uses the special slashes where they fit
// (a better player rises into the fliers' courses before they are in reach), and goes for a
// healing item when she is hurt.
#include <algorithm>
#include <cmath>

#include "bosses/bosses.h"
#include "bot/bot_geometry.h"
#include "bot/bot_internal.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "platform/game_math.h"
#include "platform/kit.h"
#include "player/player.h"

namespace {

constexpr double kStrikeReach = 64;   // a combo strike's box in front of her
constexpr double kStrikeTop = 50;     // above her centre
constexpr double kStrikeBottom = 40;  // below her centre
constexpr int kChainAskFrames = 3;    // the next combo strike is asked for this near the chain frame
constexpr double kStandOff = 40;      // where she stands from a target's centre
constexpr double kOnScreenMargin = 10;
constexpr double kPillarReach = 335;  // half a pillar's full width, and her own half width

constexpr int kRisingLiftFrames = 30;  // the rising slash lifts her this many frames
constexpr double kRisingSpeed = -10;
constexpr int kRisingSlashEnd = 40;  // and ends here, leaving her near the top of the rise
constexpr int kTopWatch = 8;         // frames after it in which nothing should reach her there
constexpr double kTopMargin = 10;

constexpr int kLeavingFrames = 60;
constexpr double kLeavingBias = -150;  // counts as this much nearer

int threat_seen_for;  // consecutive frames a threat has been coming; she answers after her reaction time

bool Attacking() {
    return attack_box.active != 0;
}
bool CanStartStrike() {
    return attack_box.active == 0 && player.combo_step == 0;
}

Box StrikeBox(bool right) {
    const double x = player.x, y = player.y;
    return right ? Box{x, y - kStrikeTop, x + kStrikeReach, y + kStrikeBottom}
                 : Box{x - kStrikeReach, y - kStrikeTop, x, y + kStrikeBottom};
}

bool OnScreen(const Box& b) {
    return b.right > kOnScreenMargin && b.left < 800 - kOnScreenMargin && b.bottom > kOnScreenMargin &&
           b.top < 600 - kOnScreenMargin;
}

// How far she falls in t frames from now, for a player who reckons with her own fall; others
// see only where she stands. Boss fights have their own escape plans (bot_evade.cpp).
double OwnDrop(int t) {
    if (!Skill().reckons_her_fall || player.on_ground || boss.state != BOSS_NONE) return 0;
    return player.vy * t + heroine_motion::kGravity * t * (t + 1) * 0.5;
}

// The first frame (1..horizon) in which a body moving at (vx, vy) would touch her, or 0.
int FramesToTouch(const Box& body, double vx, double vy, int horizon) {
    const Box me = HeroineBox();
    for (int t = 1; t <= horizon; ++t) {
        const Box mine = me.Moved(player.vx * t, OwnDrop(t));
        if (body.Moved(vx * t, vy * t).Overlaps(mine)) return t;
    }
    return 0;
}

Box EnemyBox(const Enemy& e) {
    return e.box;
}

// What would touch her soon among the things a sword stroke makes harmless; `from_x` is where
// the first one found is, across.
bool BlockableThreat(double& from_x) {
    const int look_ahead = Skill().block_look_ahead;
    for (const Enemy& e : enemies) {
        if (e.state == ENEMY_NORMAL && FramesToTouch(EnemyBox(e), e.vx, e.vy, look_ahead)) {
            from_x = e.x;
            return true;
        }
    }
    const Box near = HeroineBox().Grown(60);
    for (const EnemyShotGroup& group : shot_groups) {
        if (!Skill().blocks_shots) break;
        if (group.state == 0) continue;
        for (const EnemyShot& s : group.shots) {
            if (s.alive == 0 || !near.Overlaps(Box{s.x - 1, s.y - 1, s.x + 1, s.y + 1})) continue;
            const double vx = MathCos(s.angle) * s.speed, vy = MathSin(s.angle) * s.speed;
            if (FramesToTouch(Box{s.x, s.y, s.x, s.y}.Grown(0.5), vx, vy, look_ahead)) {
                from_x = s.x;
                return true;
            }
        }
    }
    for (const HazardObject& h : hazard_objects) {
        if (h.state == 1 && h.w > 0 && FramesToTouch(h.box, h.vx, h.vy, look_ahead)) {
            from_x = (h.box.left + h.box.right) * 0.5;
            return true;
        }
    }
    if (boss.state != BOSS_NONE && boss.state != BOSS_DYING) {
        const Box body = boss.box;
        if (FramesToTouch(body, boss.vx, boss.vy, look_ahead)) {
            from_x = boss.x;
            return true;
        }
    }
    return false;
}

struct Target {
    bool found;
    Box box;
    bool is_item;
    bool guarded;  // the boss is guarding: striking it only bounces off
};

// Whether the enemy's course takes it off the screen within a second.
bool LeavesSoon(const Enemy& e) {
    return !OnScreen(EnemyBox(e).Moved(e.vx * kLeavingFrames, e.vy * kLeavingFrames));
}

Target ChooseTarget() {
    Target best{};
    double best_cost = 1e18;
    const auto consider = [&](const Box& b, bool item, bool guarded, double bias) {
        const double cost =
            std::fabs(b.CentreX() - player.x) + 0.7 * std::fabs(b.CentreY() - player.y) + bias;
        if (cost < best_cost) best_cost = cost, best = {true, b, item, guarded};
    };
    if (player.hp < Skill().heal_below) {
        for (const Item& item : items) {
            if (item.alive != 0) consider(item.box, true, false, -200);
        }
    }
    for (const Enemy& e : enemies) {
        if (e.state != ENEMY_NORMAL || !OnScreen(EnemyBox(e))) continue;
        consider(EnemyBox(e), false, false, Skill().chases_the_leaving && LeavesSoon(e) ? kLeavingBias : 0);
    }
    if (boss.state == BOSS_FIGHTING || boss.state == BOSS_GUARD || boss.state == BOSS_PAUSE) {
        consider(boss.box, false, BossGuardHolds(), 0);
    }
    return best;
}

// Anything a stroke would hit right now, on the side given.
bool EnemyInReach(bool right) {
    const Box strike = StrikeBox(right);
    for (const Enemy& e : enemies) {
        if (e.state == ENEMY_NORMAL && strike.Overlaps(EnemyBox(e))) return true;
    }
    // A guard that outlasted its action falls to one strike.
    const bool open = boss.state == BOSS_FIGHTING || boss.state == BOSS_PAUSE ||
                      (boss.state == BOSS_GUARD && !BossGuardHolds());
    if (open) {
        if (strike.Overlaps(boss.box)) return true;
    }
    return false;
}

// A strike, or the next of a combo. The next is asked for only near the end of the running
// one, so that a combo never commits her further ahead than she can see.
void Strike(BotKeys& keys) {
    if (attack_box.active == 1 && attack_box.frame < attack_box.chain_frame - kChainAskFrames) return;
    // A player who chains only so far lets the strike end there (a press in the fifth strike
    // or a special slash asks for nothing).
    if (attack_box.active == 1 && player.combo_step < 5 && player.combo_step >= Skill().longest_combo) return;
    keys.Press(KEY_Z);
}

bool BossBodyTouches() {
    return boss.state != BOSS_NONE && boss.state != BOSS_DYING && HeroineBox().Grown(2).Overlaps(boss.box);
}

void FaceAndStrike(BotKeys& keys, bool right) {
    if ((player.facing == 1) != right) keys.Hold(right ? KEY_RIGHT : KEY_LEFT);
    Strike(keys);
}

// A stroke in reach: on the ground with enemies on both sides, the spinning slash; with the
// target above, the rising slash; otherwise a combo strike (each tap asks for the next one).
bool StrikeWhatIsInReach(BotKeys& keys, const Target& target) {
    const bool right_side = EnemyInReach(true), left_side = EnemyInReach(false);
    if (!right_side && !left_side) return false;
    if (target.found && target.guarded) return false;
    if (Skill().special_slashes && player.on_ground && CanStartStrike() && !HardThreatForeseen()) {
        if (right_side && left_side) {
            keys.Press(KEY_X);
            return true;
        }
        if (target.found && !target.is_item && target.box.bottom < player.y - 20) {
            keys.Hold(KEY_UP);
            keys.Press(KEY_X);
            return true;
        }
    }
    if (Attacking() && attack_box.kind == ATTACK_STRIKE5 && BossBodyTouches()) {
        // The last strike cannot be chained, and the frame after it she is open: creep out.
        keys.Hold(boss.x > player.x ? KEY_LEFT : KEY_RIGHT);
        return true;
    }
    FaceAndStrike(keys, right_side && (!left_side || player.facing == 1));
    return true;
}

// A rising slash from where she stands, played forward against the fliers above her: whether
// its box would meet one of them within the foresight, turned the way given, and leave her at
// the top of the rise clear of the others as the slash ends and she hangs there.
bool RisingSlashMeets(bool right, int foresight) {
    const double x = player.x, y = player.y;
    const Box start = right ? Box{x - 20, y - 60, x + 64, y + 20} : Box{x - 64, y - 60, x + 20, y + 20};
    const int frames = std::min(foresight, kRisingLiftFrames);
    bool met[kEnemyCount] = {};
    bool meets = false;
    for (int i = 0; i < kEnemyCount; ++i) {
        const Enemy& e = enemies[i];
        if (e.state != ENEMY_NORMAL || e.box.bottom > y - 20) continue;
        const Box body = EnemyBox(e);
        for (int t = 1; t <= frames && !met[i]; ++t) {
            met[i] = start.Moved(player.vx * t, kRisingSpeed * t).Overlaps(body.Moved(e.vx * t, e.vy * t));
        }
        meets = meets || met[i];
    }
    if (!meets) return false;
    // The ones the slash strikes are out of the way by then.
    const Box top = HeroineBox().Moved(0, kRisingSpeed * kRisingLiftFrames).Grown(kTopMargin);
    const double drift = player.vx;  // she keeps drifting the way she was going
    for (int i = 0; i < kEnemyCount; ++i) {
        const Enemy& e = enemies[i];
        if (e.state != ENEMY_NORMAL || met[i]) continue;
        for (int t = kRisingSlashEnd; t <= kRisingSlashEnd + kTopWatch; ++t) {
            if (top.Moved(drift * t, 0).Overlaps(EnemyBox(e).Moved(e.vx * t, e.vy * t))) return false;
        }
    }
    return true;
}

// On the ground and free to strike, a rising slash that the fliers above will run into.
bool RiseIntoFliers(BotKeys& keys) {
    const int foresight = Skill().rising_foresight;
    if (foresight <= 0 || !Skill().special_slashes || !player.on_ground || !CanStartStrike() ||
        HardThreatForeseen())
        return false;
    const bool facing_right = player.facing == 1;
    for (const bool right : {facing_right, !facing_right}) {
        if (!RisingSlashMeets(right, foresight)) continue;
        if (right != facing_right) keys.Hold(right ? KEY_RIGHT : KEY_LEFT);
        keys.Hold(KEY_UP);
        keys.Press(KEY_X);
        return true;
    }
    return false;
}

// Walks and jumps towards the target; strikes downwards from the air onto one below.
void Approach(BotKeys& keys, const Target& target) {
    const double tx = target.box.CentreX();
    const bool right = tx > player.x;
    double want_x = target.is_item ? tx : tx - (right ? kStandOff : -kStandOff);
    if (target.guarded) want_x = tx + (right ? -150 : 150);  // wait out the guard at a distance
    if (want_x > player.x + 4 && StepIsSafe(1)) keys.Hold(KEY_RIGHT);
    if (want_x < player.x - 4 && StepIsSafe(-1)) keys.Hold(KEY_LEFT);

    const double dx = std::fabs(tx - player.x);
    const bool above = target.box.bottom < player.y - 30;
    const bool below = target.box.top > player.y + 50;
    if (above && dx < Skill().jump_reach && !target.guarded) {
        if (player.on_ground) {
            keys.Press(KEY_C);
        } else if (player.vy < 0) {
            keys.Hold(KEY_C);  // keep rising
        } else if (Skill().double_jumps && player.jump_count < 2 && std::fabs(player.vy) < 8) {
            keys.Press(KEY_C);  // the second jump
        }
    }
    if (Skill().special_slashes && below && !player.on_ground && dx < 60 && CanStartStrike() &&
        !target.is_item && !HardThreatForeseen()) {
        keys.Hold(KEY_DOWN);
        keys.Press(KEY_X);
    }
}

// A pillar of light grows to 300 pixels either side of where it fell and burns only later:
// run at once to the far side of it and wait there.
bool EscapePillar(BotKeys& keys) {
    for (const BossObject& o : boss_objects) {
        if (o.alive == 0 || o.style != BOSS_OBJECT_PILLAR) continue;
        const double safe =
            o.x < 400 ? std::min(o.x + kPillarReach, 780.0) : std::max(o.x - kPillarReach, 20.0);
        if (std::fabs(safe - player.x) > 4) keys.Hold(safe > player.x ? KEY_RIGHT : KEY_LEFT);
        return true;
    }
    return false;
}

}  // namespace

void BotFightStart() {
    threat_seen_for = 0;
}

void BotFight(BotKeys& keys) {
    if (player.state != PLAYER_NORMAL && player.state != PLAYER_HURT && player.state != PLAYER_RECOVERING)
        return;

    if (EvadeUnblockable(keys)) return;
    const Target target = ChooseTarget();
    if (EscapePillar(keys)) {
        if (EnemyInReach(player.facing == 1)) Strike(keys);
        return;
    }
    // In a boss fight her eyes never leave the boss; in a section they wander now and then.
    const BotSkill& skill = Skill();
    const bool alert = boss.state != BOSS_NONE ||
                       scene_timer % skill.attention_cycle < skill.attention_cycle - skill.lapse_frames;
    double threat_x = player.x;
    threat_seen_for = player.state == PLAYER_NORMAL && BlockableThreat(threat_x) ? threat_seen_for + 1 : 0;
    const bool threatened = alert && threat_seen_for > skill.reaction_frames;
    const bool watching = !alert && boss.state == BOSS_NONE && skill.idles_in_lapses;
    if (KeepClearOfBoss(keys)) {
        if (threatened && CanStartStrike()) keys.Press(KEY_Z);  // one stroke, no combo to be caught in
        return;
    }
    if (StrikeWhatIsInReach(keys, target)) return;
    if (threatened) {
        if (skill.strikes_the_threat && boss.state == BOSS_NONE && (CanStartStrike() || Attacking())) {
            FaceAndStrike(keys, threat_x > player.x);
            return;
        }
        if (CanStartStrike() || Attacking()) {
            Strike(keys);
            return;
        }
        if (player.on_ground) keys.Press(KEY_C);
    }
    if (watching) return;
    if (RiseIntoFliers(keys)) return;
    if (target.found) Approach(keys, target);
}
