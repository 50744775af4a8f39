// The title menu: start, practice, replays, records, options, end.
#include <iterator>

#include "audio/audio.h"
#include "input/input.h"
#include "platform/kit.h"
#include "records/run.h"
#include "screens/options.h"
#include "screens/screen_images.h"
#include "screens/screens.h"

namespace {

// Six rows 56 apart under the logotype, centred on x = 220.
constexpr int kTitleItemY[] = {236, 292, 348, 404, 460, 516};
// title_cursor indexes this table and kTitleItemScene alike; the two assertions keep both as long
// as the item count.
static_assert(std::size(kTitleItemY) == kTitleItemCount);
constexpr int kTitleItemCentreX = 220;

// The scene each title item leads to.
constexpr int kTitleItemScene[] = {
    SCENE_STAGE_LOAD,  // start
    SCENE_PRACTICE,    // practice
    SCENE_REPLAYS,     // replays
    SCENE_RECORDS,     // records
    SCENE_OPTIONS,     // options
    SCENE_EXIT,        // end (scene_timer keeps its value)
};
static_assert(std::size(kTitleItemScene) == kTitleItemCount);

}  // namespace

void TitleMenu() {
    if (title_cursor >= 0 && title_cursor < kTitleItemCount) {
        GfxDraw(0, kTitleItemY[title_cursor] - 20, title_line_image, DRAW_TRANSPARENT);
    }
    for (int i = 0; i < kTitleItemCount; ++i) {
        GfxDraw(CentredLeft(kTitleItemCentreX, title_item_images[i]), kTitleItemY[i], title_item_images[i],
                DRAW_TRANSPARENT);
    }
    GfxSetBright(255, 255, 255);
    OptionsDrawNotice();

    if (MoveMenuCursor(title_cursor, kTitleItemCount) > 0) RequestSound(SOUND_MENU_CURSOR);

    if (ButtonPressed(button_map.attack)) {
        RequestSound(SOUND_MENU_CONFIRM);
        if (title_cursor >= 0 && title_cursor < kTitleItemCount) {
            scene = kTitleItemScene[title_cursor];
            if (scene == SCENE_OPTIONS) OptionsOpen(false);
            if (scene == SCENE_REPLAYS) run.replay_list_wanted = true;
        } else {
            DebugPrint("不明なメニューが選択されました\n");
        }
    }
}
