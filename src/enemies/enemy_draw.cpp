// The enemies' pictures: four sprite sets and the shot, loaded once; every live enemy drawn
// centred on its position, mirrored when it faces right.
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "platform/kit.h"

int enemy_sprites[4][6] = {
    {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
int shot_picture = -1;

namespace {

struct SpriteSet {
    const char* file;
    int frames;
    int frame_w, frame_h;
};

constexpr SpriteSet kSpriteSets[] = {
    {"dat/img/enemy/yousei1.png", 4, 64, 64},  // 0 fairy
    {"dat/img/enemy/yousei2.png", 4, 64, 64},  // 1 fairy
    {"dat/img/enemy/yousei3.png", 4, 64, 64},  // 2 fairy
    {"dat/img/enemy/yoroi.png", 6, 180, 160},  // 3 armour (only frames 0..3 are shown)
};
static_assert(sizeof kSpriteSets / sizeof kSpriteSets[0] == 4);

}  // namespace

void EnemyLoadGraphics() {
    for (int g = 0; g < 4; ++g) {
        const SpriteSet& set = kSpriteSets[g];
        GfxLoadFrames(set.file, set.frames, set.frames, 1, set.frame_w, set.frame_h, enemy_sprites[g], 0);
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
