// Stage 3: gusts of wind that carry the heroine sideways.
#include "audio/audio.h"
#include "effects/effects.h"
#include "hazards/hazards.h"
#include "platform/kit.h"
#include "player/player.h"

namespace {

constexpr int kGustEvery = 1000;
constexpr int kGustLifetime = 120;
constexpr double kGustSpeed = 5;

}  // namespace

// A gust has no position or box: it never touches her, it only pushes.
void WindSpawn() {
    if (scene_timer % kGustEvery != 0) return;
    const int i = HazardAlloc();
    if (i < 0) return;
    HazardObject& gust = hazard_objects[i];
    gust.state = HAZARD_LIVE;
    gust.age = 0;
    gust.lifetime = kGustLifetime;
    gust.vx = RandInt(1) == 0 ? kGustSpeed : -kGustSpeed;
    SpawnWind(gust.vx, gust.vy);
    RequestSound(SOUND_WIND);
}

// Pushes her (and her sword box with her) whatever she is doing, walls or not; once she is
// at the edge of the screen the gust dies down for the rest of its life.
void WindPush() {
    for (HazardObject& gust : hazard_objects) {
        if (gust.state == HAZARD_LIVE) {
            if (player.x > 800 - player.box_w * 0.5 || player.x < player.box_w * 0.5) gust.vx = 0;
            player.x += gust.vx;
            attack_box.box.left += gust.vx;
            attack_box.box.right += gust.vx;
        }
        if (gust.age >= gust.lifetime) gust.state = HAZARD_FREE;
        gust.age += 1;
    }
}
