// The enemies' pictures: four sprite sets and the shot, loaded once; every live enemy drawn
// centred on its position, mirrored when it faces right.
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "world/picture_table.h"

namespace {

constexpr const PictureRow* kSpriteSets[] = {
    &PictureRowOf("dat/img/enemy/yousei1.png"),  // 0 fairy
    &PictureRowOf("dat/img/enemy/yousei2.png"),  // 1 fairy
    &PictureRowOf("dat/img/enemy/yousei3.png"),  // 2 fairy
    &PictureRowOf("dat/img/enemy/yoroi.png"),    // 3 armour (only frames 0..3 are shown)
};
static_assert(sizeof kSpriteSets / sizeof kSpriteSets[0] == 4);

}  // namespace

void EnemyLoadGraphics() {
    for (int g = 0; g < 4; ++g) {
        const PictureRow& set = *kSpriteSets[g];
        GfxLoadFrames(set.path, set.frames, set.frames, 1, set.frame_w, set.frame_h, enemy_sprites[g], 0);
    }
    shot_picture = GfxLoad("dat/img/enemy/eb01.png", 0);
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
