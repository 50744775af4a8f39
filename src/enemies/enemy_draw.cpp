// The enemies' pictures: four sprite sets and the shot, loaded once; every live enemy drawn
// centred on its position, mirrored when it faces right.
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "world/startup_loads.h"

void EnemyLoadGraphics() {
    LoadStartupPictures(STARTUP_ENEMIES);
}

// A sprite group outside the four sets draws nothing; the enemy lives on unseen.
void EnemyDrawAll() {
    for (const Enemy& e : enemies) {
        if (e.state <= ENEMY_FREE) continue;
        if (e.sprite_group < 0 || e.sprite_group > 3) continue;
        GfxDrawRotated(static_cast<float>(e.x + shake_x), static_cast<float>(e.y + shake_y), 1.0,
                       e.draw_angle, enemy_sprites[e.sprite_group][e.anim_frame], DRAW_TRANSPARENT, e.facing);
    }
}
