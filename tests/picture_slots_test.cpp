// The game boots on its own picture pack: the start-up loaders and every stage loader fill each
// graphic slot they are meant to fill, so no picture the game asks for is missing (-1).
#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "enemies/enemies.h"
#include "main/picture_catalogue.h"
#include "main/scenes.h"
#include "picture_pack_support.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "screens/screen_images.h"
#include "screens/screens.h"
#include "stage/stage.h"
#include "test_support.h"

namespace {

// Checks that loading leaves real picture handles in the game's global slots. The fixture points
// the kit at the built data folder and starts the media layer, then each test runs loaders and
// looks for handles still at -1. Stage slots are described by a table of pointers into those
// globals, indexed by an enum in the same order, so one loop can clear and check them for each
// stage. The last test works on paths instead of handles: it compares the paths asked for during
// loading with the catalogue, in both directions.
struct Slots {
    // Used only in failure messages, so it spells the global as the code does, index included.
    const char* name;
    // Points at the game's own global, not at a copy: writing through it empties the real slot.
    int* handles;
    int count;
};

// Every stage slot with the number of handles a loader writes into it.
enum StageSlot : int {
    // The values are indexes into the list from StageSlots(), so both must keep the same order.
    // The size check in the stage test notices a missing entry but not two swapped ones, which
    // would exempt the wrong slot.
    BACK = 0,
    BOSS_BACK,
    GROUND,
    BLOCK,
    IDLE,
    DAMAGE,
    CHARGE,
    DASH,
    JUMP,
    ATTACK,
    ATTACK2,
    POSE9,
    POSE15,
    RUN,
    SWING,
    OBJECT_FRAMES,
    EFFECT_FRAMES,
    MISSILE,
    OBJECT1,
    OBJECT2,
    HAZARDS,
    HP_FRAME,
    HP_BACK,
    HP_BAR,
    PORTRAIT,
    NAME,
    TITLE,
    // Stays last so that its value is the number of slots above it.
    STAGE_SLOT_COUNT
};

// A single handle is passed by address with count 1, an array by its first element with its
// length, so boss_run_frames gives 6 handles to check. Entries follow the order of StageSlot.
std::vector<Slots> StageSlots() {
    return {
        {"stage_back_image", &stage_back_image, 1},
        {"boss_back_image", &boss_back_image, 1},
        {"ground_image", &ground_image, 1},
        {"block_image", &block_image, 1},
        {"boss_idle_frames", boss_idle_frames, 4},
        {"boss_damage_frames", boss_damage_frames, 4},
        {"boss_charge_frames", boss_charge_frames, 4},
        {"boss_dash_frames", boss_dash_frames, 4},
        {"boss_jump_frames", boss_jump_frames, 4},
        {"boss_attack_frames", boss_attack_frames, 4},
        {"boss_attack2_frames", boss_attack2_frames, 4},
        {"boss_pose9_frames", boss_pose9_frames, 4},
        {"boss_pose15_frames", boss_pose15_frames, 4},
        {"boss_run_frames", boss_run_frames, 6},
        {"boss_swing_frames", boss_swing_frames, 8},
        {"boss_object_frames", boss_object_frames, 8},
        {"boss_effect_frames", boss_effect_frames, 4},
        {"boss_missile_image", &boss_missile_image, 1},
        {"boss_object_images[1]", &boss_object_images[1], 1},
        {"boss_object_images[2]", &boss_object_images[2], 1},
        {"hazard_images", hazard_images, 4},
        {"boss_hp_frame_image", &boss_hp_frame_image, 1},
        {"boss_hp_back_image", &boss_hp_back_image, 1},
        {"boss_hp_bar_image", &boss_hp_bar_image, 1},
        {"boss_portrait_image", &boss_portrait_image, 1},
        {"boss_name_image", &boss_name_image, 1},
        {"stage_title_image", &stage_title_image, 1},
    };
}

// The slots each stage leaves alone (a dash in the stage table); all others it must fill.
const std::vector<int> kUnwritten[5] = {
    {POSE15, RUN, SWING, MISSILE, OBJECT1, OBJECT2, HAZARDS},
    {RUN, SWING, OBJECT_FRAMES, OBJECT1, OBJECT2, HAZARDS},
    {POSE9, RUN, SWING, OBJECT_FRAMES, MISSILE, OBJECT1, OBJECT2, HAZARDS},
    {ATTACK2, POSE9, OBJECT_FRAMES, EFFECT_FRAMES, MISSILE},
    {POSE9, POSE15, RUN, SWING, OBJECT_FRAMES, EFFECT_FRAMES, OBJECT2},
};

// Uses a non-fatal check, so one run reports each missing handle with its index instead of
// stopping at the first.
void ExpectLoaded(const char* name, const int* handles, int count) {
    for (int i = 0; i < count; ++i) EXPECT_NE(handles[i], -1) << name << "[" << i << "]";
}

class PictureSlotsTest : public WorldTest {
   protected:
    void SetUp() override {
        // The skip returns from here before anything is configured or started; the test body does
        // not run, but TearDown still does.
        if (!PicturePackPresent()) GTEST_SKIP() << "no picture pack was built for this data folder";
        WorldTest::SetUp();
        // Taken before the test's own options go in, so that TearDown can put back what was there.
        saved_ = KitGetOptions();
        KitOptions options;
        options.headless = true;
        options.data_dir = GAME_BUILD_DIR;
        KitConfigure(options);
        // A fatal failure here keeps the test body from running without a working media layer.
        ASSERT_EQ(MediaInit(), 0);
    }
    void TearDown() override {
        // After a skip saved_ was never filled and the media layer never started, so there is
        // nothing to undo.
        if (!PicturePackPresent()) return;
        // Undoes SetUp in reverse: the media layer ends while the test's options still hold, then
        // the old ones return.
        MediaEnd();
        KitConfigure(saved_);
    }
    KitOptions saved_;
};

// Runs the loaders outside the stages first, then checks what they filled. The handle lists below
// copy the values when they are built, so they have to come after the loading calls.
TEST_F(PictureSlotsTest, StartUpLoadersFindEveryPicture) {
    PlayerLoadSprites();
    EnemyLoadGraphics();
    EffectsLoadImages();
    LoadTitleImages();
    LoadConfigImages();
    LoadScreenImages();
    LoadClearImages();
    for (int motion = 0; motion < MOTION_COUNT; ++motion) {
        if (motion == 4) continue;  // no sheet
        // Motions 1 and 18 have six frames and the others four. Asking for six everywhere would
        // check entries that a four-frame sheet is not expected to fill.
        const int frames = (motion == 1 || motion == 18) ? 6 : 4;
        ExpectLoaded(("body_frames motion " + std::to_string(motion)).c_str(), body_frames[motion].data(),
                     frames);
    }
    for (int kind = 0; kind < ATTACK_KIND_COUNT; ++kind) {
        if (kind == 5) continue;  // never set up
        // Kind 9 is the one slash with six frames, like motion 18, which is the body motion shown
        // for it.
        ExpectLoaded(("slash_frames kind " + std::to_string(kind)).c_str(), slash_frames[kind].data(),
                     kind == 9 ? 6 : 4);
    }
    for (int h : {status_images.portrait, status_images.name, status_images.hp_back, status_images.hp_bar,
                  status_images.hp_frame, status_images.counter_box}) {
        EXPECT_NE(h, -1) << "status display";
    }
    ExpectLoaded("remaining digits", status_images.remaining_digits, 10);
    ExpectLoaded("lives digits", status_images.lives_digits, 10);
    ExpectLoaded("hit_digit_images", hit_digit_images, 10);
    for (int h : {burst_picture,     ring_picture,      fragment_picture,    heroine_death_picture,
                  hit_flash_picture, hit_spark_picture, flash_slash_picture, charge_mote_picture,
                  white_picture,     streak_picture,    stage_title_picture, start_title_picture,
                  wisp_picture,      power_picture,     guard_picture,       light_picture,
                  wind_picture,      tally_panel_image, tally_label1_image,  tally_label2_image,
                  tally_prompt_image}) {
        EXPECT_NE(h, -1) << "effect or tally picture";
    }
    ExpectLoaded("pillar_pictures", pillar_pictures, 3);
    for (int h : {logo_image, gameover_image, title_back_image, title_line_image})
        EXPECT_NE(h, -1) << "screen";
    ExpectLoaded("title_item_images", title_item_images, kTitleItemCount);
    ExpectLoaded("clear_images", clear_images, 4);
    ExpectLoaded("score_digit_images", score_digit_images, 10);
}

// For each stage: empty all slots, run its loader, then check those not listed in kUnwritten. A
// listed slot is merely not checked, so a loader that fills one does not fail here.
TEST_F(PictureSlotsTest, EveryStageLoaderFillsItsSlots) {
    const std::vector<Slots> slots = StageSlots();
    // Fatal because the loop below indexes slots up to STAGE_SLOT_COUNT; a shorter list would be
    // read past its end.
    ASSERT_EQ(static_cast<int>(slots.size()), STAGE_SLOT_COUNT);
    for (int stage = 0; stage < 5; ++stage) {
        // Start from empty slots, so a picture left by an earlier stage cannot hide a missing one.
        for (const Slots& s : slots) {
            // Clears the exempt slots too, whatever the stage is expected to fill.
            for (int i = 0; i < s.count; ++i) s.handles[i] = -1;
        }
        stage_loaders[stage]();
        for (int k = 0; k < STAGE_SLOT_COUNT; ++k) {
            bool unwritten = false;
            // Stays true once any entry matches. For the second stage (index 1), k = RUN matches
            // its first entry and the slot is passed over.
            for (int u : kUnwritten[stage]) unwritten = unwritten || u == k;
            if (unwritten) continue;
            // The loop counts from 0 but the message from 1: index 3 is reported as "stage 4".
            const std::string what = "stage " + std::to_string(stage + 1) + " " + slots[k].name;
            ExpectLoaded(what.c_str(), slots[k].handles, slots[k].count);
        }
    }
}

// The catalogue of the game's pictures (the only ones decoded ahead) is exactly what the start-up
// and the five stages load: none left out, so every load finds its picture decoded ahead, and none
// the game never loads, so none costs memory for nothing.
TEST_F(PictureSlotsTest, ThePictureCatalogueIsWhatTheGameLoads) {
    scene = SCENE_BOOT;
    // One pass of the boot scene stands for the start-up here, in place of the separate loader
    // calls used above.
    RunScene();
    for (int stage = 0; stage < 5; ++stage) stage_loaders[stage]();
    // A set folds repeated requests into one, since a picture shared by several stages may be
    // asked for more than once.
    std::set<std::string> asked(KitPicturePathsAsked().begin(), KitPicturePathsAsked().end());
    const char* const* paths = PictureCatalogue();
    std::set<std::string> catalogue(paths, paths + PictureCatalogueCount());
    // The set drops duplicates, so its size falls below the count when a path is listed twice: 10
    // entries with one repeat would give 9.
    EXPECT_EQ(catalogue.size(), static_cast<size_t>(PictureCatalogueCount())) << "a path written twice";
    // Compares the text, not the pointers. Equal neighbours pass as sorted, which is why
    // duplicates need the check above.
    EXPECT_TRUE(std::is_sorted(paths, paths + PictureCatalogueCount(),
                               [](const char* a, const char* b) { return std::string(a) < b; }));
    // The two loops cover the two directions: a path loaded but not listed, then a path listed but
    // not loaded. Each names the path at fault.
    for (const std::string& path : asked)
        EXPECT_EQ(catalogue.count(path), 1u) << "not in the catalogue: " << path;
    for (const std::string& path : catalogue) EXPECT_EQ(asked.count(path), 1u) << "never loaded: " << path;
}

}  // namespace
