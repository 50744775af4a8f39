// The ending picture chosen by the score total.
#include "screens/screens.h"
#include "test_support.h"

namespace {

TEST(EndingPicture, ThresholdsOfTheFourPictures) {
    const struct {
        int score;
        int picture;
    } cases[] = {
        {0, 0},    {1799, 0}, {1800, 1}, {1999, 1},  {2000, 2},
        {2199, 2}, {2200, 3}, {9999, 3}, {12000, 3}, {-5, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(EndingPictureIndex(c.score), c.picture) << c.score;
}

}  // namespace
