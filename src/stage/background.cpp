// The first layer of every play frame: the background picture, the blocks and the ground strip.
// Only the blocks and the ground shake with the screen.
#include "platform/kit.h"
#include "stage/stage.h"

namespace {
constexpr int kGroundTop = 500;
constexpr int kGroundTileWidth = 100;
constexpr int kScreenWidth = 800;
}  // namespace

void DrawBackground(int shake_x, int shake_y) {
    GfxDraw(0, 0, section_no <= 2 ? stage_back_image : boss_back_image, DRAW_OPAQUE);
    for (int i = 0; i < block_count && i < 4; ++i) {
        GfxDraw(static_cast<int>(blocks[i].x + shake_x), static_cast<int>(blocks[i].y + shake_y), block_image,
                DRAW_TRANSPARENT);
    }
    for (int x = 0; x < kScreenWidth; x += kGroundTileWidth) {
        GfxDraw(x + shake_x, kGroundTop + shake_y, ground_image, DRAW_TRANSPARENT);
    }
}
