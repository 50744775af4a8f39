// The enemy pool until the enemies land: nothing spawns.
#include <cstring>

#include "enemies/enemies.h"
#include "platform/kit.h"

// Gives the rest of the game an enemy pool that stays empty: clearing zeroes it, the search for a
// free slot reports none, and spawning, updating and drawing do nothing.
void EnemyLoadGraphics() {}
void EnemiesClear() {
    std::memset(static_cast<void*>(enemies), 0, sizeof enemies);
}
int EnemyFindFree() {
    return -1;
}
void EnemySpawnDue() {}
void EnemySpawnRandom() {}
void EnemyUpdateAll() {}
void EnemyMoveBoxes() {}
void EnemyMarkDying() {}
void EnemyDrawAll() {}
int HeroineRightOf(int) {
    return 0;
}
double AngleToHeroine(int) {
    return 0.0;
}
double RandSpread(double m) {
    // With m = 5, a draw of 0 gives -5, 5000 gives 0 and 7500 gives 2.5.
    return RandInt(10000) * (2 * m) / 10000 - m;
}
