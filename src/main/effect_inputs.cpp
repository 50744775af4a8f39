/*
 * Copies player and boss globals into structs by position, so each list must keep its struct's
 * field order.
 */
#include "main/effect_inputs.h"

#include "bosses/bosses.h"
#include "player/player.h"
#include "stage/stage.h"

EffectAnchors EffectAnchorsNow() {
    return {player.x, player.y, player.vx, player.vy, boss.x, boss.y, boss.vx, boss.vy};
}

EffectDrawSources EffectDrawSourcesNow() {
    return {slash_frames.data(), boss_effect_frames, boss.draw_dx, boss.draw_dy};
}
