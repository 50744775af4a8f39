// Hazards the sword knocked away: they fly on and hurt the enemies they meet instead of her.
#include "contacts/contacts_internal.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "world/box.h"

StruckHazards FindStruckHazards() {
    StruckHazards struck{};
    for (int i = 0; i < kHazardObjectCount; ++i) {
        if (hazard_objects[i].state == HAZARD_STRUCK) struck.index[struck.count++] = i;
    }
    return struck;
}

void StruckHazardsHit(int slot, const StruckHazards& struck) {
    Enemy& e = enemies[slot];
    for (int n = 0; n < struck.count; ++n) {
        HazardObject& h = hazard_objects[struck.index[n]];
        if (h.state != HAZARD_STRUCK) continue;
        if (!h.box.Overlaps(e.box)) continue;
        e.last_hit_type = 0;
        EnemyTakesHit(slot, -kContactCosts[SOURCE_STRUCK_HAZARD].hp_change, SOURCE_STRUCK_HAZARD);
        h.state = HAZARD_FREE;
    }
}
