// The heroine's pictures: her body sheets, the slash sheets and the status display.
#include <cstdio>

#include "platform/kit.h"
#include "player/player.h"
#include "world/picture_table.h"

namespace {

// nullptr: no sheet
using Sheet = const PictureRow*;

constexpr Sheet kBodySheets[] = {
    &PictureRowOf("dat/img/char/m00.png"),    // 0 standing
    &PictureRowOf("dat/img/char/m01.png"),    // 1 walking
    &PictureRowOf("dat/img/char/m02.png"),    // 2 dashing
    &PictureRowOf("dat/img/char/m03.png"),    // 3 in the air
    nullptr,                                  // 4 unused
    &PictureRowOf("dat/img/char/m05-0.png"),  // 5..9 combo strikes on the ground
    &PictureRowOf("dat/img/char/m05-1.png"),
    &PictureRowOf("dat/img/char/m05-2.png"),
    &PictureRowOf("dat/img/char/m05-3.png"),
    &PictureRowOf("dat/img/char/m05-4.png"),
    &PictureRowOf("dat/img/char/m06-0.png"),  // 10..14 combo strikes in the air
    &PictureRowOf("dat/img/char/m06-1.png"),
    &PictureRowOf("dat/img/char/m06-2.png"),
    &PictureRowOf("dat/img/char/m06-3.png"),
    &PictureRowOf("dat/img/char/m06-4.png"),
    &PictureRowOf("dat/img/char/m07.png"),  // 15 rising slash
    &PictureRowOf("dat/img/char/m08.png"),  // 16 plunging slash
    &PictureRowOf("dat/img/char/m09.png"),  // 17 dash slash
    &PictureRowOf("dat/img/char/m10.png"),  // 18 spinning slash
    &PictureRowOf("dat/img/char/m11.png"),  // 19 hurt
};
static_assert(sizeof kBodySheets / sizeof kBodySheets[0] == MOTION_COUNT);

constexpr Sheet kSlashSheets[] = {
    &PictureRowOf("dat/img/char/kiri01_ef.png"),  // 0..4 combo strikes
    &PictureRowOf("dat/img/char/kiri02_ef.png"),
    &PictureRowOf("dat/img/char/kiri03_ef.png"),
    &PictureRowOf("dat/img/char/kiri04_ef.png"),
    &PictureRowOf("dat/img/char/kiri05_ef.png"),
    nullptr,                                          // 5 never set up
    &PictureRowOf("dat/img/char/kiriage_ef.png"),     // 6 rising slash
    &PictureRowOf("dat/img/char/kirioroshi_ef.png"),  // 7 plunging slash
    &PictureRowOf("dat/img/char/dashgiri_ef.png"),    // 8 dash slash
    &PictureRowOf("dat/img/char/kaitengiri_ef.png"),  // 9 spinning slash
};
static_assert(sizeof kSlashSheets / sizeof kSlashSheets[0] == ATTACK_KIND_COUNT);

template <size_t N>
void LoadSheets(const Sheet (&sheets)[N], std::array<FrameHandles, N>& handles) {
    for (size_t i = 0; i < N; ++i) {
        if (!sheets[i]) continue;
        GfxLoadFrames(sheets[i]->path, sheets[i]->frames, sheets[i]->frames, 1, sheets[i]->frame_w,
                      sheets[i]->frame_h, handles[i].data(), 0);
    }
}

void LoadDigits(const char* format, int (&digits)[10]) {
    char path[64];
    for (int d = 0; d < 10; ++d) {
        std::snprintf(path, sizeof path, format, d);
        digits[d] = GfxLoad(path, 1);
    }
}

}  // namespace

void PlayerLoadSprites() {
    LoadSheets(kBodySheets, body_frames);
    LoadSheets(kSlashSheets, slash_frames);

    status_images.portrait = GfxLoad("dat/img/inter_face/sam/tarsel_img.png", 0);
    status_images.name = GfxLoad("dat/img/inter_face/ch_name/tarselname.png", 0);
    status_images.hp_back = GfxLoad("dat/img/inter_face/hp/ch/hp_back.png", 0);
    status_images.hp_bar = GfxLoad("dat/img/inter_face/hp/ch/hp_bar.png", 0);
    status_images.hp_frame = GfxLoad("dat/img/inter_face/hp/ch/hp.png", 0);
    status_images.counter_box = GfxLoad("dat/img/inter_face/hit_num/scoreback.png", 0);
    LoadDigits("dat/img/inter_face/hit_num/%d.png", hit_digit_images);
    LoadDigits("dat/img/inter_face/miss_num/%d.png", status_images.remaining_digits);
    LoadDigits("dat/img/inter_face/life/%d.png", status_images.lives_digits);
}
