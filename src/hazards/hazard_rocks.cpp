// Stage 5: rocks that roll in from either side over the terrain.
#include "hazards/hazards.h"
#include "platform/kit.h"
#include "player/player.h"
#include "stage/stage.h"
#include "world/object_box.h"

namespace {

constexpr int kRockEvery = 1000;
constexpr double kRockSpeed = 4;
constexpr double kRockRadius = 64;  // the probe; the picture and box are 64 x 64
constexpr double kRockStartY = 268;
constexpr double kMaxFall = 12;

}  // namespace

void RockSpawn() {
    if (scene_timer % kRockEvery != 0) return;
    const int i = HazardAlloc();
    if (i < 0) return;
    HazardObject& rock = hazard_objects[i];
    rock.state = HAZARD_LIVE;
    if (RandInt(1) == 0) {
        rock.x = -100;
        rock.vx = kRockSpeed;
    } else {
        rock.x = 900;
        rock.vx = -kRockSpeed;
    }
    rock.age = 0;
    rock.y = kRockStartY;
    rock.vy = 0;
    rock.probe = ProbeCircle{rock.x, kRockStartY, kRockRadius};
    rock.w = rock.h = 64;
    rock.angle = 0;
    CentreBox(rock);
}

// A landing sets only y: the probe and the box stay at the height where the probe first met
// the floor. Landed, a rock rolls straight on while its probe finds floor and falls where it
// does not; walls are ignored and a rock is only ever removed with the section's end.
void RockRoll() {
    for (HazardObject& rock : hazard_objects) {
        if (rock.state != HAZARD_LIVE) continue;
        const TerrainSegment* floor_hit = nullptr;
        const TerrainSegment* wall_hit = nullptr;
        const TerrainSegment* ceiling_hit = nullptr;
        const int found = TerrainCollide(&rock.probe, 1, &floor_hit, &wall_hit, &ceiling_hit, rock.probe,
                                         rock.probe, {player.x, player.y});
        if (found == 1 && floor_hit != nullptr) {
            if (rock.vy > 0) {
                rock.vy = 0;
                rock.y = LineYAt(*floor_hit, rock.x) - rock.probe.r * 0.5;
            }
        } else {
            rock.vy += 0.5;
            if (rock.vy > kMaxFall) rock.vy = kMaxFall;
        }
        HazardMove(rock);
        rock.probe.x += rock.vx;
        rock.probe.y += rock.vy;
        rock.angle = HazardTurn(rock.age, rock.vx);
        rock.age += 1;
    }
}
