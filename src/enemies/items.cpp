// Healing items: one death in four leaves one; it drifts, bobs, turns back at the edges of the
// area and fades away. It has no picture of its own: it is seen through the sparkles it gives off.
#include <cmath>
#include <cstring>

#include "effects/effects.h"
#include "enemies/enemies.h"
#include "platform/game_math.h"
#include "platform/kit.h"
#include "world/game_pi.h"
#include "world/random_spread.h"

namespace {

constexpr int kDropChance = 3;   // only RandInt(3) == 3 drops
constexpr double kHalfBox = 16;  // the pickup box is 32 x 32
constexpr int kNewCourseEvery = 600;
constexpr double kFullTurn = 6.28318526;
constexpr double kHalfTurn = kPi;
constexpr double kBobStep = 0.20943950866666666;  // one bob every 30 frames
constexpr double kAreaLeft = 32, kAreaTop = 32, kAreaRight = 768, kAreaBottom = 468;
constexpr int kFadeFrom = 473;  // alpha falls by 2 a frame over the last 128 frames
constexpr int kLifetime = 600;

}  // namespace

void ItemsClear() {
    std::memset(static_cast<void*>(items), 0, sizeof items);
}

void ItemDrop(int slot) {
    if (RandInt(kDropChance) != kDropChance) return;
    for (Item& item : items) {
        if (item.alive != 0) continue;
        item = Item{};
        item.alive = 1;
        item.heading = 0;
        item.x = enemies[slot].x;
        item.y = enemies[slot].y;
        item.alpha = 255;
        item.speed = RandSpread(5);
        item.box.left = item.x - kHalfBox;
        item.box.top = item.y - kHalfBox;
        item.box.right = item.x + kHalfBox;
        item.box.bottom = item.y + kHalfBox;
        return;
    }
}

void ItemsUpdate() {
    for (int i = 0; i < kItemCount; ++i) {
        Item& item = items[i];
        if (item.alive <= 0) continue;
        const double dx = MathCos(item.heading) * item.speed;
        const double dy = MathSin(item.heading) * item.speed;
        item.x += dx;
        item.y += dy;
        item.box.left += dx;
        item.box.top += dy;
        item.box.right += dx;
        item.box.bottom += dy;
        SpawnItemSparkle(item.x, item.y, item.alpha);
        item.timer += 1;
        // A new course one frame before it disappears: heading first, then speed.
        if (item.timer % kNewCourseEvery == 0) {
            item.heading = RandSpread(kFullTurn);
            item.speed = RandSpread(5);
        }
        item.y += MathSin((item.timer % 30) * kBobStep);  // the centre bobs, the pickup box does not
        if (item.x >= kAreaRight || item.x < kAreaLeft || item.y >= kAreaBottom || item.y < kAreaTop) {
            item.heading += kHalfTurn;
        }
        if (item.timer >= kFadeFrom) item.alpha -= 2;
        if (item.timer > kLifetime) item.alive = 0;
    }
}
