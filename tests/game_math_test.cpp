// The game's own sine, cosine, tangent and atan2: as close as the C library's, and the same bits
// on every build.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/game_math.h"

namespace {

// How many doubles lie between a and b.
int64_t UlpsApart(double a, double b) {
    int64_t x;
    int64_t y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    if (x < 0) x = std::numeric_limits<int64_t>::min() - x;
    if (y < 0) y = std::numeric_limits<int64_t>::min() - y;
    return x > y ? x - y : y - x;
}

TEST(GameMath, WithinAnUlpOrTwoOfTheCLibrary) {
    int64_t worst_sin = 0, worst_cos = 0, worst_tan = 0, worst_atan2 = 0;
    for (int i = -200000; i <= 200000; ++i) {
        const double x = i * 0.0050000001;  // -1000 .. 1000, not on round multiples of pi
        worst_sin = std::max(worst_sin, UlpsApart(MathSin(x), std::sin(x)));
        worst_cos = std::max(worst_cos, UlpsApart(MathCos(x), std::cos(x)));
        if (std::fabs(std::cos(x)) > 0.01) worst_tan = std::max(worst_tan, UlpsApart(MathTan(x), std::tan(x)));
        const double y = (i % 977) * 0.37 - 180.0;
        worst_atan2 = std::max(worst_atan2, UlpsApart(MathAtan2(y, x), std::atan2(y, x)));
    }
    EXPECT_LE(worst_sin, 2);
    EXPECT_LE(worst_cos, 2);
    EXPECT_LE(worst_tan, 4);
    EXPECT_LE(worst_atan2, 4);
}

TEST(GameMath, Atan2KeepsTheCLibrarysSignsAndEdges) {
    const double inf = std::numeric_limits<double>::infinity();
    const double points[][2] = {{0.0, 1.0},  {0.0, -1.0}, {-0.0, -1.0}, {-0.0, 1.0}, {1.0, 0.0},
                                {-1.0, 0.0}, {0.0, 0.0},  {-0.0, 0.0},  {0.0, -0.0}, {inf, 1.0},
                                {1.0, inf},  {1.0, -inf}, {inf, -inf},  {-inf, inf}, {5.0, 5.0},
                                {-5.0, -5.0}};
    for (const auto& p : points) {
        const double ours = MathAtan2(p[0], p[1]);
        const double theirs = std::atan2(p[0], p[1]);
        EXPECT_EQ(ours, theirs) << "atan2(" << p[0] << ", " << p[1] << ")";
        EXPECT_EQ(std::signbit(ours), std::signbit(theirs)) << "atan2(" << p[0] << ", " << p[1] << ")";
    }
    EXPECT_TRUE(std::isnan(MathAtan2(std::nan(""), 1.0)));
    EXPECT_TRUE(std::isnan(MathSin(inf)));
    EXPECT_TRUE(std::isnan(MathCos(std::nan(""))));
}

// The bits every build must give, so a compiler that fuses a multiply and an add, or a change of
// the series, shows here before it parts a replay from its recording.
TEST(GameMath, SameBitsOnEveryBuild) {
    EXPECT_EQ(MathSin(1.0), 0x1.aed548f090ceep-1);
    EXPECT_EQ(MathCos(2.5), -0x1.9a2f7ef858b7dp-1);
    EXPECT_EQ(MathTan(0.3), 0x1.3cc2a44e29997p-2);
    EXPECT_EQ(MathAtan2(-3.0, -4.0), -0x1.3fc176b7a856p+1);
    EXPECT_EQ(MathSin(-1000.25), -0x1.e1702343c0531p-1);
}

}  // namespace
