// Every kind from a fixed spawn point for its whole life: speed and position at the ages where its
// row changes, its facing, and its removal at the end of its life. The expected values are the
// closed forms of each row (sums of the constant and of the evenly braked speeds).
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "enemy_test_support.h"

namespace {

constexpr double kSkip = std::numeric_limits<double>::quiet_NaN();

// The state after the frame in which the enemy had age `age`. dx, dy: from the spawn point.
// speed >= 0: only the size of the speed is known (a random heading).
struct Check {
    int age;
    double vx, vy, dx, dy;
    double tolerance = 1e-6;
    double speed = -1;
};

Check Speed(int age, double speed) {
    return {age, kSkip, kSkip, kSkip, kSkip, 1e-9, speed};
}

enum Body { FLY, WALK, ARMOUR };

struct Life {
    int kind;
    Body body;
    int removed_at;  // the age of the frame that removes it; -1: never
    bool fixed_facing;
    std::vector<Check> checks;
};

std::vector<Check> operator+(std::vector<Check> a, const std::vector<Check>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Flat at vx from a0 (vy 0), for `last` ages.
std::vector<Check> Straight(double vx, int last) {
    return {{0, vx, 0, vx, 0}, {last, vx, 0, vx * (last + 1), 0}};
}

// a0 speed v, a1..until braked by s each frame: speed v - a s, distance (a + 1) v - s a(a + 1)/2.
double Braked(double v, double s, int a) {
    return v - a * s;
}
double BrakedDistance(double v, double s, int a) {
    return (a + 1) * v - s * a * (a + 1) / 2.0;
}

// Sideways dash of `until` braked frames and its drift (one step) until the random heading at a90.
std::vector<Check> DashToHeading(double v, double s, int until, double speed) {
    const double drift = Braked(v, s, until);
    const double dx = BrakedDistance(v, s, until);
    return {{0, v, 0, v, 0},
            {until, drift, 0, dx, 0},
            {89, drift, 0, dx + (89 - until) * drift, 0},
            Speed(90, speed)};
}

// A dive braked until `until`, stopped at until + 1 and still at age `still`.
std::vector<Check> DiveToStop(double v, double s, int until, int still) {
    const double dy = BrakedDistance(v, s, until);
    return {{until, 0, Braked(v, s, until), 0, dy}, {until + 1, 0, 0, 0, dy}, {still, 0, 0, 0, dy}};
}

// Wander from a120: the first dash starts at 3.3333333333333335 less one brake step; braked by
// d it is spent after 60 frames (d = 1/18) or reversed to 10 (d = 2/9).
std::vector<Check> Wander(double d) {
    return {Speed(120, 3.3333333333333335 - d), Speed(179, std::fabs(3.3333333333333335 - 60 * d)),
            Speed(180, 3.3333333333333335 - d)};
}

// A sideways dash braked for 44 frames, stopped at a45.
std::vector<Check> Dash35(double v, double s) {
    const double dx = BrakedDistance(v, s, 44);
    return {{44, Braked(v, s, 44), 0, dx, 0}, {45, 0, 0, dx, 0}, {119, 0, 0, dx, 0}};
}

// Dive, hover from a120 to a179, then rise by `rise` more every frame.
std::vector<Check> DiveHoverRise(double v, double s, double vx, double rise) {
    const double dy = BrakedDistance(v, s, 119);
    return {{0, vx, v, vx, v},
            {119, vx, Braked(v, s, 119), 120 * vx, dy},
            {120, 0, 0, 120 * vx, dy},
            {179, 0, 0, 120 * vx, dy},
            {180, 0, rise, 120 * vx, dy + rise},
            {399, 0, 220 * rise, 120 * vx, dy + rise * 220 * 221 / 2}};
}

// Dive with a sideways drift, then off sideways at `side` from a120 keeping the leftover drift.
std::vector<Check> DiveThenSideways(double v, double s, double vx, double side) {
    const double dy = BrakedDistance(v, s, 119);
    const double drift = Braked(v, s, 119);
    return {{119, vx, drift, 120 * vx, dy},
            {120, side, drift, 120 * vx + side, dy + drift},
            {179, side, drift, 120 * vx + 60 * side, dy + 60 * drift},
            {399, side, drift, 120 * vx + 280 * side, dy + 280 * drift}};
}

// Flat at vx for 60 frames, then vertical at vy keeping vx, to a299.
std::vector<Check> Corner(double vx, double vy) {
    return {{59, vx, 0, 60 * vx, 0}, {60, vx, vy, 61 * vx, vy}, {299, vx, vy, 300 * vx, 240 * vy}};
}

// Flat 100 frames, down at 5 for 60, flat at a second speed to a299 (and a300 by carry-over).
std::vector<Check> Step(double vx, double vx_after) {
    return {{99, vx, 0, 100 * vx, 0},
            {100, 0, 5, 100 * vx, 5},
            {159, 0, 5, 100 * vx, 300},
            {160, vx_after, 0, 100 * vx + vx_after, 300},
            {299, vx_after, 0, 100 * vx + 140 * vx_after, 300},
            {300, vx_after, 0, 100 * vx + 141 * vx_after, 300}};
}

// Walks for 100 frames, stands for 120, walks back.
std::vector<Check> Pace(double vx) {
    return {{0, vx, 0, vx, 0},        {99, vx, 0, 100 * vx, 0},        {100, 0, 0, 100 * vx, 0},
            {219, 0, 0, 100 * vx, 0}, {220, -vx, 0, 100 * vx - vx, 0}, {399, -vx, 0, 100 * vx - 180 * vx, 0}};
}

// vy = amplitude * sin((a mod period) * step) with vx constant: over whole periods y comes back.
std::vector<Check> Wave(double vx, double amplitude, int period, double step, int quarter, int last) {
    return {{0, vx, 0, vx, 0},
            {quarter, vx, amplitude * std::sin(quarter * step), vx * (quarter + 1), kSkip},
            {period - 1, vx, amplitude * std::sin((period - 1) * step), vx * period, 0, 1e-4},
            {last, vx, amplitude * std::sin((last % period) * step), vx * (last + 1), kSkip}};
}

// Glide from (400, 300) to the centre: straight down, d = 100; it stops d / t beyond the centre.
std::vector<Check> GlideDown(int t, double t_squared, int still, int heading_age) {
    const double v = 200.0 / t;
    const double s = 200.0 / t_squared;
    return {{0, 0, v, 0, v},
            {t - 1, 0, Braked(v, s, t - 1), 0, BrakedDistance(v, s, t - 1)},
            {t, 0, 0, 0, 100 + 100.0 / t},
            {still, 0, 0, 0, 100 + 100.0 / t},
            Speed(heading_age, 5)};
}

// The aimed charge along theta from (400, 300) with the heroine standing at (100, 460).
std::vector<Check> Charge(double theta) {
    const double c = std::cos(theta), s = std::sin(theta), k = 0.08333333333333333;
    const double reach = 300 - 1770 * k;  // 5 x 60 less the 59 braking steps
    const double aim = std::atan2(460 - (300 + reach * s), 100 - (400 + reach * c));
    const double hx = 15 * std::cos(aim), hy = 15 * std::sin(aim);
    return {{0, 5 * c, 5 * s, 5 * c, 5 * s},
            {59, (5 - 59 * k) * c, (5 - 59 * k) * s, reach * c, reach * s},
            {60, 0, 0, reach * c, reach * s},
            {179, 0, 0, reach * c, reach * s},
            {180, hx, hy, reach * c + hx, reach * s + hy},
            {399, hx, hy, reach * c + 220 * hx, reach * s + 220 * hy}};
}

// Armour: out at vx for 61 frames (carried to a119), turning every 60 frames from a120 to
// last_turn, then rightwards at 3 from last_turn + 60.
std::vector<Check> March(double vx, int last_turn, int last_age) {
    const int turns = (last_turn - 120) / 60 + 1;
    const double after_turns = turns % 2 == 1 ? -vx : vx;
    const double dx_turns = 120 * vx + (turns % 2 == 1 ? -vx * 60 : 0);
    return {{60, vx, 0, 61 * vx, 0},
            {119, vx, 0, 120 * vx, 0},
            {120, -vx, 0, 119 * vx, 0},
            {179, -vx, 0, 60 * vx, 0},
            {last_turn + 59, after_turns, 0, dx_turns, 0},
            {last_turn + 60, 3, 0, dx_turns + 3, 0},
            {last_age, 3, 0, dx_turns + 3 * (last_age - last_turn - 59), 0}};
}

const double k7v = 11.11111111111111, k7s = 0.12345679012345678;
const double k9v = 8.333333333333334, k9s = 0.06944444444444445;
const double k10v = 10, k10s = 0.1111111111111111;
const double k13v = 13.333333333333334, k13s = 0.14814814814814814;
const double k21v = 5.833333333333333, k21s = 0.04861111111111111;
const double k26v = 26.666666666666668, k26s = 0.5925925925925926;
const double kSlow = 0.05555555555555555, kQuick = 0.2222222222222222;
const double kWave1 = 0.03490658477777778, kWave48 = 0.20943950866666666, kWave53 = 0.0628318526;
const double kLoop = 0.10471975433333333;

const std::vector<Check> kDive13Pick = DiveToStop(k13v, k13s, 89, 119) + std::vector<Check>{Speed(120, 5)};
const std::vector<Check> kDive26Pick = DiveToStop(k26v, k26s, 44, 119) + std::vector<Check>{Speed(120, 10)};
const std::vector<Check> kDive26Wander = DiveToStop(k26v, k26s, 44, 119) + Wander(kSlow);
const std::vector<Check> kDash20Right = DashToHeading(20, 0.3333333333333333, 59, 5);
const std::vector<Check> kDash20Left = DashToHeading(-20, -0.3333333333333333, 59, 5);
const std::vector<Check> kDash35Right = Dash35(35.55555555555556, 0.7901234567901234) + Wander(kSlow);
const std::vector<Check> kDash35Left = Dash35(-35.55555555555556, -0.7901234567901234) + Wander(kQuick);
const std::vector<Check> kHoverLeft = Pace(-3);
const std::vector<Check> kHoverRight = Pace(3);

std::vector<Check> Loop(double vx) {
    return {{59, vx, 0, 60 * vx, 0},
            {60, vx, 0, 61 * vx, 0},
            {75, vx * std::cos(15 * kLoop), -6 * std::sin(15 * kLoop), kSkip, kSkip},
            {119, vx * std::cos(59 * kLoop), -6 * std::sin(59 * kLoop), 60 * vx, 0, 1e-4},
            {120, vx, 6, 61 * vx, 6, 1e-4},
            {499, vx, 6, 440 * vx, 2280, 1e-4}};
}

std::vector<Check> Swoop(double vx, double rise) {
    const double v = 16.666666666666668, s = 0.2777777777777778;
    const double dy = BrakedDistance(v, s, 59), drift = Braked(v, s, 59);
    return {{59, vx, drift, 60 * vx, dy},
            {60, vx, drift + rise, 61 * vx, dy + drift + rise},
            {399, vx, drift + 340 * rise, 400 * vx, dy + 340 * drift + rise * 340 * 341 / 2}};
}

std::vector<Check> Burst(double v, bool stops) {
    const double s = v > 0 ? 1.3333333333333333 : -1.3333333333333333;
    const double drift = Braked(v, s, 29), dx = BrakedDistance(v, s, 29);
    const double keep = stops ? 0 : drift;
    return {
        {29, drift, 0, dx, 0}, {30, keep, 0, dx + keep, 0}, {89, keep, 0, dx + 60 * keep, 0}, Speed(90, 10)};
}

std::vector<Check> Plunge(double side) {
    const double dy = BrakedDistance(k26v, k26s, 44);
    return DiveToStop(k26v, k26s, 44, 89) +
           std::vector<Check>{{90, side, 0, side, dy}, {399, side, 0, 310 * side, dy}};
}

const std::vector<Life> kLives = {
    {0,
     FLY,
     400,
     false,
     {{59, 0, 5, 0, 300},
      {60, 0, 0, 0, 300},
      {89, 0, 0, 0, 300},
      {90, 0, -5, 0, 295},
      {399, 0, -5, 0, -1250}}},
    {1, FLY, 400, false, Wave(5, 8, 180, kWave1, 45, 399)},
    {2, FLY, 400, false, Wave(-5, 8, 180, kWave1, 45, 399)},
    {3, WALK, 400, false, Straight(3, 399)},
    {4, WALK, 400, true, Straight(-3, 399)},
    {5, WALK, 400, false, Pace(-3)},
    {6, WALK, 400, false, Pace(3)},
    {7, FLY, 400, false,
     DiveHoverRise(k7v, k7s, 1, -0.06) + std::vector<Check>{{90, 1, 0, 91, BrakedDistance(k7v, k7s, 90)}}},
    {8, FLY, 400, false, DiveHoverRise(k7v, k7s, -1, -0.04)},
    {9, FLY, 400, false, DiveThenSideways(k9v, k9s, 1, 5)},
    {10, FLY, 400, false, DiveThenSideways(k9v, k9s, -1, -5)},
    {11, FLY, 300, false, Corner(5, -4)},
    {12, FLY, 300, false, Corner(-5, -4)},
    {13, FLY, 300, false, Corner(5, 4)},
    {14, FLY, 300, false, Corner(-5, 4)},
    {15, FLY, 400, false, kDive13Pick},
    {16, FLY, 400, false, kHoverLeft},
    {17, FLY, 400, false, kHoverRight},
    {18, FLY, 400, false,
     DiveToStop(k10v, k10s, 89, 119) +
         std::vector<Check>{{120, 0, -0.5, 0, 454.5}, {399, 0, -140, 0, 455 - 19670}}},
    {20,
     ARMOUR,
     -1,
     false,
     {{0, 3, 0, 3, 0},
      {89, 3, 0, 270, 0},
      {90, 0, 0, 270, 0},
      {99, 0, 0, 270, 0},
      {100, 5, 0, 275, 0},
      {139, 5, 0, 470, 0},
      {140, -5, 0, 465, 0},
      {179, -5, 0, 270, 0},
      {180, 5, 0, 275, 0},
      {419, -5, 0, 270, 0},
      {420, 9, 0, 279, 0},
      {459, 9, 0, 630, 0},
      {460, -9, 0, 621, 0},
      {499, -9, 0, 270, 0}}},
    {21, FLY, 400, false, DiveHoverRise(k21v, k21s, 1, -0.04)},
    {22, FLY, 400, false, DiveHoverRise(k21v, k21s, -1, -0.04)},
    {23, FLY, 600, false, DiveToStop(k10v, k10s, 89, 119) + Wander(kSlow)},
    {24, FLY, 600, false, DashToHeading(8.333333333333334, 0.1388888888888889, 59, 5)},
    {25, FLY, 600, false, DashToHeading(-8.333333333333334, -0.1388888888888889, 59, 5)},
    {26, FLY, 600, false, kDash20Right},
    {27, FLY, 600, false, kDash20Left},
    {28, FLY, 600, false, DiveToStop(k13v, k13s, 89, 119) + Wander(kSlow)},
    {29, FLY, 400, false, Straight(3, 399)},
    {30, FLY, 400, false, Straight(-3, 399)},
    {31, FLY, 400, false, Straight(6, 399)},
    {32, FLY, 400, false, Straight(-6, 399)},
    {33, ARMOUR, 800, false, March(-3, 600, 799)},
    {34, FLY, 600, false,
     std::vector<Check>{{89, Braked(17.77777777777778, 0.19753086419753085, 89), 0,
                         BrakedDistance(17.77777777777778, 0.19753086419753085, 89), 0},
                        {90, 0, 0, BrakedDistance(17.77777777777778, 0.19753086419753085, 89), 0}} +
         Wander(kSlow)},
    {35, FLY, 600, false,
     std::vector<Check>{{89, Braked(-17.77777777777778, -0.19753086419753085, 89), 0,
                         BrakedDistance(-17.77777777777778, -0.19753086419753085, 89), 0},
                        {90, 0, 0, BrakedDistance(-17.77777777777778, -0.19753086419753085, 89), 0}} +
         Wander(kSlow)},
    {36, ARMOUR, 500, false, March(3, 300, 499)},
    {37, ARMOUR, 500, false, March(-3, 300, 499)},
    {38, ARMOUR, 800, false, March(3, 600, 799)},
    {39, FLY, 400, false, Straight(10, 399)},
    {40, FLY, 400, false, Straight(-10, 399)},
    {41, FLY, 600, false, GlideDown(90, 8100, 119, 120)},
    {42, FLY, 600, false, kDash20Right},
    {43, FLY, 600, false, kDash20Left},
    {44, FLY, 400, false, kHoverLeft},
    {45, FLY, 400, false, kHoverRight},
    {46, FLY, 301, false, Step(7, -6)},
    {47, FLY, 301, false, Step(-7, 6)},
    {48, FLY, 400, false, Wave(10, 3, 30, kWave48, 7, 399)},
    {49, FLY, 400, false, Wave(-10, 3, 30, kWave48, 7, 399)},
    {50, FLY, 400, false, kDive13Pick},
    {51, FLY, 301, false, Step(6, 6)},
    {52, FLY, 301, false, Step(-6, -6)},
    {53, FLY, 300, false, Wave(8, 3, 100, kWave53, 25, 299)},
    {54, FLY, 300, false, Wave(-8, 3, 100, kWave53, 25, 299)},
    {55, FLY, 300, false, Wave(8, 3, 100, kWave53, 25, 299)},
    {56, FLY, 300, false, Wave(-8, 3, 100, kWave53, 25, 299)},
    {57, FLY, 600, false, kDash20Right},
    {58, FLY, 600, false, kDash20Left},
    {59, FLY, 400, false, kDive13Pick},
    {60, WALK, 400, true, Straight(6, 399)},
    {61, WALK, 400, false, Straight(-6, 399)},
    {62, FLY, 600, false, Burst(40, true)},
    {63, FLY, 600, false, Burst(-40, false)},
    {64, FLY, 600, false, Burst(40, false)},
    {65, FLY, 600, false, DashToHeading(-20, -0.3333333333333333, 59, 10)},
    {66, FLY, 600, false, kDash35Right},
    {67, FLY, 600, false, kDash35Left + std::vector<Check>{Speed(134, 0)}},
    {68, FLY, 600, false, kDash35Right},
    {69, FLY, 600, false, kDash35Left},
    {70, FLY, 400, false, kDive26Pick},
    {71, FLY, 400, false, kDive26Pick},
    {72, FLY, 600, false, kDive26Wander},
    {73, FLY, 600, false, kDive26Wander},
    {74, FLY, 600, false, kDive26Wander},
    {75, FLY, 400, false, kDive26Pick},
    {76, FLY, 500, false, Loop(6)},
    {77, FLY, 500, false, Loop(-6)},
    {78, FLY, 1000, false, kDash35Right},
    {79, FLY, 1000, false, kDash35Left},
    {80, FLY, 1000, false, kDash35Right},
    {81, FLY, 1000, false, kDash35Left},
    {82, FLY, 1000, false, kDive26Wander},
    {83, FLY, 1000, false, kDive26Wander},
    {84, FLY, 1000, false, kDive26Wander},
    {85, FLY, 400, false, Swoop(1, -0.06)},
    {86, FLY, 400, false, Swoop(-1, -0.04)},
    {87, FLY, 600, false, GlideDown(45, 2025, 89, 90)},
    {88, FLY, 600, false, GlideDown(45, 2025, 89, 90)},
    {89, FLY, 400, true, Plunge(9)},
    {90, FLY, 400, true, Plunge(-9)},
    {91, FLY, 400, true, Charge(0.7853981575)},
    {92, FLY, 400, false, Charge(3.9269907875)},
};

class EnemyKindLifeTest : public EnemyWorldTest {};

TEST_F(EnemyKindLifeTest, EveryKindFollowsItsRowForItsWholeLife) {
    std::vector<bool> seen(93, false);
    for (const Life& life : kLives) {
        SCOPED_TRACE(testing::Message() << "kind " << life.kind);
        seen[life.kind] = true;
        SetUp();
        double x0 = 400, y0 = 300, w = 64, h = 64;
        if (life.body != FLY) FloorAt(500);
        if (life.body == WALK) y0 = 468;  // standing on the floor: bottom at 500
        if (life.body == ARMOUR) w = 100, h = 140, y0 = 430;
        Enemy& e = SpawnOne(life.kind, x0, y0, w, h);
        ASSERT_EQ(e.state, ENEMY_NORMAL);
        const int last = life.removed_at >= 0 ? life.removed_at : 1999;
        std::vector<Check> checks = life.checks;
        std::sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.age < b.age; });
        size_t next = 0;
        for (int age = 0; age <= last; ++age) {
            Frame();
            if (age == life.removed_at) {
                EXPECT_EQ(e.state, ENEMY_FREE) << "removed at age " << age;
                EXPECT_EQ(e.kind, 0);
                EXPECT_EQ(e.x, 0);
                break;
            }
            ASSERT_NE(e.state, ENEMY_FREE) << "alive after age " << age;
            // Faces the heroine as she was seen before this frame's move, or keeps its spawn facing.
            const int towards = kHeroineX - (e.x - e.vx) > 0 ? 1 : 0;
            ASSERT_EQ(e.facing, life.fixed_facing ? 0 : towards) << "age " << age;
            ASSERT_EQ(e.anim_frame, ((e.age - 1) % 24) / 6);  // the age it had in this frame
            ASSERT_EQ(e.gravity_off, life.body == FLY ? 1 : 0);
            if (next < life.checks.size() && checks[next].age == age) {
                const Check& c = checks[next++];
                SCOPED_TRACE(testing::Message() << "age " << age);
                if (c.speed >= 0) {
                    EXPECT_NEAR(std::hypot(e.vx, e.vy), c.speed, c.tolerance);
                    continue;
                }
                EXPECT_NEAR(e.vx, c.vx, 1e-9);
                EXPECT_NEAR(e.vy, c.vy, 1e-9);
                if (!std::isnan(c.dx)) {
                    EXPECT_NEAR(e.x - x0, c.dx, c.tolerance);
                }
                if (!std::isnan(c.dy)) {
                    EXPECT_NEAR(e.y - y0, c.dy, c.tolerance);
                }
            }
        }
        EXPECT_EQ(next, checks.size()) << "checks out of order";
    }
    for (int kind = 0; kind < 93; ++kind) {
        if (kind != 19) {  // kind 19 has its own test
            EXPECT_TRUE(seen[kind]) << "kind " << kind << " has no life in the table";
        }
    }
}

}  // namespace
