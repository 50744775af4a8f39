// Damage, healing and lives come later; until then nothing hurts her.
#include "player/player.h"

void PlayerTakeHits() {}
void PlayerDeathStep() {}
namespace {
void NoReaction() {}
}  // namespace
const HurtReaction hurt_reactions[3] = {NoReaction, NoReaction, NoReaction};
