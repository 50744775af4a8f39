// Enemies struck by knocked-away hazards and by the sword, enemy by enemy.
#include "contacts/contacts.h"
#include "contacts/contacts_internal.h"
#include "enemies/enemies.h"

// Only enemies in their normal state can be struck; a hurt one waits until it recovers.
void EnemyHitResolution() {
    const StruckHazards struck = FindStruckHazards();
    for (int slot = 0; slot < kEnemyCount; ++slot) {
        if (enemies[slot].state != ENEMY_NORMAL) continue;
        StruckHazardsHit(slot, struck);
        SwordHitsEnemy(slot);  // even when a hazard has just hit it
    }
}
