// What the contact files share: the struck hazards of a frame and the enemy's side of a hit.
#pragma once

#include "contacts/contact_sources.h"
#include "enemies/enemies.h"
#include "world/world.h"

// The struck hazards of this frame, in index order. Hits only ever use them up, never strike
// new ones, so each enemy need look only at these (re-reading their state) instead of all of them.
struct StruckHazards {
    int index[kHazardObjectCount];
    int count;
};
StruckHazards FindStruckHazards();
// Every struck hazard overlapping the enemy hits it and is used up.
void StruckHazardsHit(int slot, const StruckHazards& struck);
// The sword against one enemy, by the kind of strike.
void SwordHitsEnemy(int slot);
// The enemy in `slot` loses `damage` hit points and is hurt, with the sound and effect of `source`.
inline void EnemyTakesHit(int slot, int damage, ContactSource source) {
    const ContactCost& cost = kContactCosts[source];
    Enemy& e = enemies[slot];
    e.state = ENEMY_HURT;
    ShowContactEffect(cost.effect, {e.x, e.y, 0});
    e.hp -= damage;
    e.state_timer = 0;
    RequestSound(cost.sound);
}
