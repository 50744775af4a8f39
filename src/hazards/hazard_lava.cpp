// Stage 4: lava spurting and erupting from one of three vents in the floor. (The sword's blows
// on the blobs are among the contacts.)
#include "hazards/hazards.h"
#include "platform/kit.h"
#include "world/object_box.h"
#include "world/random_spread.h"

namespace {

constexpr int kCycle = 1200;    // section frames per lava cycle
constexpr int kSpurtEnd = 100;  // 10 small spurts
constexpr int kEruptEnd = 400;  // then 30 eruption blobs, then quiet
constexpr int kBlobEvery = 10;
constexpr double kBlobHalf = 16;  // blobs are 32 x 32

void Blob(double rise) {
    const int i = HazardAlloc();
    if (i < 0) return;
    HazardObject& blob = hazard_objects[i];
    blob.state = HAZARD_LIVE;
    blob.age = 0;
    blob.x = lava_vent * 300 + 100;  // vents at x 100, 400, 700
    blob.y = 580;
    blob.vx = RandSpread(5);
    blob.vy = RandSpread(5) - rise;
    blob.w = blob.h = 2 * kBlobHalf;
    CentreBox(blob);
}

bool OutOfBounds(const HazardObject& h) {
    return h.x > 900 || h.x < -100 || h.y < -100 || h.y > 700;
}

}  // namespace

// The vent is drawn at the start of each cycle; the first cycle of a section (before any
// b = 0) uses the vent left from before.
void LavaSpawn() {
    const int t = scene_timer;
    if (t <= 0) return;
    const int b = t % kCycle;
    if (b < kSpurtEnd) {
        if (b == 0) lava_vent = RandInt(2);
        if (t % kBlobEvery == 0) Blob(3);
    } else if (b < kEruptEnd) {
        if (t % kBlobEvery == 0) Blob(15);
    }
}

// Unbounded gravity; a blob goes once it is well off the screen.
void LavaMove() {
    for (HazardObject& blob : hazard_objects) {
        if (blob.state <= 0) continue;
        blob.vy += 0.5;
        HazardMove(blob);
        blob.angle = HazardTurn(blob.age, blob.vx);
        blob.age += 1;
        if (OutOfBounds(blob)) blob.state = HAZARD_FREE;
    }
}
