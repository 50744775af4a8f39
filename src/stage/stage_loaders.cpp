// Stage set-up: every picture that differs between stages goes into its slot, then the blocks,
// the terrain and the block grid. Slots a stage does not write keep an earlier stage's picture.
#include <cstdio>
#include <string_view>

#include "platform/kit.h"
#include "stage/stage.h"
#include "world/picture_table.h"

namespace {

// Stages are counted from 0 in this code and from 1 in the file names. The declaration of
// stage_loaders in stage.h states the same size.
constexpr int kStages = 5;

// What one stage puts into one slot: a file (nullptr: the slot is left as it is), a single picture
// or a frame set cut as its row of the picture table says.
struct SlotFile {
    const char* file;
    // Must agree with the picture table: true exactly when the picture's row has more than one
    // frame. The compile-time check below enforces it.
    bool frame_set;
};

enum : int { IN_STAGE_FOLDER = 0, FULL_PATH = 1 };

struct SlotRow {
    // A single handle, or the first of an array for a frame set. No length is kept here; the frame
    // count comes from the picture table, so the array needs room for that many.
    int* handles;
    int where;  // IN_STAGE_FOLDER: the file lies in dat/img/stage<N>/
    // Indexed by the stage from 0; a row's entries must stay in stage order.
    SlotFile stages[kStages];
};

// Leaves the handle untouched rather than clearing it, so whatever was loaded there before remains
// in the slot.
constexpr SlotFile kNone{nullptr, false};
constexpr SlotFile Pic(const char* file) {
    return {file, false};
}
constexpr SlotFile Set(const char* file) {
    return {file, true};
}

// In load order: backgrounds and tiles, the boss's frame sets, its single pictures, then the
// hit-point display, portrait, name and stage title.
constexpr SlotRow kSlotRows[] = {
    {&stage_back_image,
     IN_STAGE_FOLDER,
     {Pic("back.png"), Pic("back1.png"), Pic("back.png"), Pic("back.png"), Pic("back.png")}},
    {&boss_back_image,
     IN_STAGE_FOLDER,
     {Pic("back.png"), Pic("back2.png"), Pic("back.png"), Pic("back.png"), Pic("back.png")}},
    {&ground_image,
     IN_STAGE_FOLDER,
     {Pic("block1.png"), Pic("block1.png"), Pic("block1.png"), Pic("block1.png"), Pic("block1.png")}},
    {&block_image,
     IN_STAGE_FOLDER,
     {Pic("block2.png"), Pic("block2.png"), Pic("block2.png"), Pic("block2.png"), Pic("block2.png")}},
    {boss_idle_frames,
     IN_STAGE_FOLDER,
     {Set("k00.png"), Set("teishi.png"), Set("teishi.png"), Set("teishi.png"), Set("teishi.png")}},
    {boss_damage_frames,
     IN_STAGE_FOLDER,
     {Set("k01.png"), Set("damage.png"), Set("damage.png"), Set("damage.png"), Set("damage.png")}},
    {boss_charge_frames,
     IN_STAGE_FOLDER,
     {Set("k02.png"), Set("tame.png"), Set("tame.png"), Set("guruguru.png"), Set("tame.png")}},
    {boss_dash_frames,
     IN_STAGE_FOLDER,
     {Set("k05.png"), Set("dash.png"), Set("dash.png"), Set("dash.png"), Set("tateidou.png")}},
    {boss_jump_frames,
     IN_STAGE_FOLDER,
     {Set("k07.png"), Set("jump.png"), Set("boss/gurd.png"), Set("jump.png"), Set("yokoidou.png")}},
    {boss_attack_frames,
     IN_STAGE_FOLDER,
     {Set("k06.png"), Set("kiru.png"), Set("kiri.png"), Set("nage.png"), Set("shot01.png")}},
    {boss_attack2_frames,
     IN_STAGE_FOLDER,
     {Set("k05.png"), Set("jumpgiri.png"), Set("dashgiri.png"), kNone, Set("shot02.png")}},
    {boss_pose9_frames, IN_STAGE_FOLDER, {Set("k03.png"), Set("jump.png"), kNone, kNone, kNone}},
    {boss_pose15_frames,
     IN_STAGE_FOLDER,
     {kNone, Set("jikanteishi.png"), Set("gurd.png"), Set("gurd.png"), kNone}},
    {boss_run_frames, IN_STAGE_FOLDER, {kNone, kNone, kNone, Set("hashiru.png"), kNone}},
    {boss_swing_frames, IN_STAGE_FOLDER, {kNone, kNone, kNone, Set("furimawashi.png"), kNone}},
    {boss_object_frames, IN_STAGE_FOLDER, {Set("k04.png"), kNone, kNone, kNone, kNone}},
    {boss_effect_frames,
     IN_STAGE_FOLDER,
     {Set("ke00.png"), Set("se.png"), Set("pellar_kiri.png"), kNone, kNone}},
    {&boss_missile_image, IN_STAGE_FOLDER, {kNone, Pic("naifu.png"), kNone, kNone, Pic("ub00.png")}},
    {&boss_object_images[1], IN_STAGE_FOLDER, {kNone, kNone, kNone, Pic("tekkyuu.png"), Pic("kakuhou.png")}},
    {&boss_object_images[2], IN_STAGE_FOLDER, {kNone, kNone, kNone, Pic("kusari.png"), kNone}},
    {&hazard_images[0], IN_STAGE_FOLDER, {kNone, kNone, kNone, Pic("yougan.png"), Pic("iwa.png")}},
    {&hazard_images[1], IN_STAGE_FOLDER, {kNone, kNone, kNone, Pic("yougan.png"), Pic("iwa.png")}},
    {&hazard_images[2], IN_STAGE_FOLDER, {kNone, kNone, kNone, Pic("yougan.png"), Pic("iwa.png")}},
    {&hazard_images[3], IN_STAGE_FOLDER, {kNone, kNone, kNone, Pic("yougan.png"), Pic("iwa.png")}},
    {&boss_hp_frame_image,
     FULL_PATH,
     {Pic("dat/img/inter_face/hp/boss/bosshp.png"), Pic("dat/img/inter_face/hp/boss/bosshp.png"),
      Pic("dat/img/inter_face/hp/boss/bosshp.png"), Pic("dat/img/inter_face/hp/boss/bosshp.png"),
      Pic("dat/img/inter_face/hp/boss/bosshp.png")}},
    {&boss_hp_back_image,
     FULL_PATH,
     {Pic("dat/img/inter_face/hp/boss/hp_back.png"), Pic("dat/img/inter_face/hp/boss/hp_back.png"),
      Pic("dat/img/inter_face/hp/boss/hp_back.png"), Pic("dat/img/inter_face/hp/boss/hp_back.png"),
      Pic("dat/img/inter_face/hp/boss/hp_back.png")}},
    {&boss_hp_bar_image,
     FULL_PATH,
     {Pic("dat/img/inter_face/hp/boss/bosshp_bar.png"), Pic("dat/img/inter_face/hp/boss/bosshp_bar.png"),
      Pic("dat/img/inter_face/hp/boss/bosshp_bar.png"), Pic("dat/img/inter_face/hp/boss/bosshp_bar.png"),
      Pic("dat/img/inter_face/hp/boss/bosshp_bar.png")}},
    {&boss_portrait_image,
     FULL_PATH,
     {Pic("dat/img/inter_face/sam/velka_img.png"), Pic("dat/img/inter_face/sam/dorin_img.png"),
      Pic("dat/img/inter_face/sam/pellar_img.png"), Pic("dat/img/inter_face/sam/gantha_img.png"),
      Pic("dat/img/inter_face/sam/rovena_img.png")}},
    {&boss_name_image,
     FULL_PATH,
     {Pic("dat/img/inter_face/ch_name/velkaname.png"), Pic("dat/img/inter_face/ch_name/dorinname.png"),
      Pic("dat/img/inter_face/ch_name/pellarname.png"), Pic("dat/img/inter_face/ch_name/ganthaname.png"),
      Pic("dat/img/inter_face/ch_name/rovenaname.png")}},
    {&stage_title_image,
     FULL_PATH,
     {Pic("dat/img/inter_face/stage/stage1.png"), Pic("dat/img/inter_face/stage/stage2.png"),
      Pic("dat/img/inter_face/stage/stage3.png"), Pic("dat/img/inter_face/stage/stage4.png"),
      Pic("dat/img/inter_face/stage/stage5.png")}},
};
// The array takes its size from its rows, so without this a lost or doubled row would still
// compile. Change the number together with the table.
static_assert(sizeof kSlotRows / sizeof kSlotRows[0] == 30, "one row per slot of the stage table");

// Only the first `count` corners mean anything; the others are zero. The count may not exceed 4,
// the size of both this array and `blocks`.
struct StageBlocks {
    int count;
    StagePoint corners[4];
};
// One entry per stage, in stage order; the first stage has no blocks.
constexpr StageBlocks kStageBlocks[kStages] = {
    {0, {}},
    {4, {{0, 300}, {100, 300}, {600, 300}, {700, 300}}},
    {3, {{250, 300}, {350, 300}, {450, 300}}},
    {4, {{300, 300}, {400, 300}, {0, 300}, {700, 300}}},
    {2, {{200, 300}, {500, 300}}},
};

// The file a stage puts into a slot, as loaded.
void SlotPath(const SlotRow& row, int stage, char (&path)[128]) {
    // The slot must name a file: a null one would reach the %s below. Both callers skip such slots
    // first.
    const SlotFile& slot = row.stages[stage];
    if (row.where == IN_STAGE_FOLDER) {
        // Stage 1 with "kiru.png" gives "dat/img/stage2/kiru.png". A name may hold a folder of its
        // own, as "boss/gurd.png" does.
        std::snprintf(path, sizeof path, "dat/img/stage%d/%s", stage + 1, slot.file);
    } else {
        std::snprintf(path, sizeof path, "%s", slot.file);
    }
}

// Every file of the slot table is a picture of the table, so each frame set finds its layout.
consteval bool EverySlotFileIsInThePictureTable(int stage) {
    // Builds the path by hand because snprintf cannot run in a constant expression. It must spell
    // the same text as SlotPath, or the check says nothing about the paths really loaded.
    for (const SlotRow& row : kSlotRows) {
        const SlotFile& slot = row.stages[stage];
        if (slot.file == nullptr) continue;
        // Writing past the end of this array is no constant expression, so a path too long for it
        // stops the build.
        char path[128] = {};
        size_t n = 0;
        if (row.where == IN_STAGE_FOLDER) {
            for (const char c : std::string_view("dat/img/stage")) path[n++] = c;
            // Gives a single digit, which holds for up to nine stages.
            path[n++] = static_cast<char>('1' + stage);
            path[n++] = '/';
        }
        for (const char c : std::string_view(slot.file)) path[n++] = c;
        const int picture = PictureRowIndex(std::string_view(path, n));
        // The test for a negative index comes first, so a picture that was not found never indexes
        // the table. A one-frame picture marked as a set fails just as a sheet marked as a single
        // picture does.
        if (picture < 0 || slot.frame_set != (kPictureRows[picture].frames > 1)) return false;
    }
    return true;
}
// One stage at a time, each within the compiler's budget for a constant expression.
static_assert(EverySlotFileIsInThePictureTable(0), "a stage 1 picture the picture table does not name");
static_assert(EverySlotFileIsInThePictureTable(1), "a stage 2 picture the picture table does not name");
static_assert(EverySlotFileIsInThePictureTable(2), "a stage 3 picture the picture table does not name");
static_assert(EverySlotFileIsInThePictureTable(3), "a stage 4 picture the picture table does not name");
static_assert(EverySlotFileIsInThePictureTable(4), "a stage 5 picture the picture table does not name");
// Ties the list of checks above to the number of stages: a further stage would otherwise go
// unchecked, so add its line before raising this number.
static_assert(kStages == 5);

void LoadSlot(const SlotRow& row, int stage) {
    const SlotFile& slot = row.stages[stage];
    if (slot.file == nullptr) return;
    char path[128];
    SlotPath(row, stage, path);
    if (!slot.frame_set) {
        *row.handles = GfxLoad(path, 0);
    } else {
        // Dereferenced without a test: the compile-time check has shown that every path of the
        // slot table has a row in the picture table.
        const PictureRow& sheet = *PictureRowFind(path);
        // The frame count is passed twice, followed by 1: the sheet is a single row of frames,
        // each frame_w by frame_h.
        GfxLoadFrames(path, sheet.frames, sheet.frames, 1, sheet.frame_w, sheet.frame_h, row.handles, 0);
    }
}

// The stage is a template argument so that each instance is a plain function without parameters,
// as StageRoutine requires.
template <int kStage>
void LoadStage() {
    static_assert(kStage >= 0 && kStage < kStages);
    for (const SlotRow& row : kSlotRows) LoadSlot(row, kStage);
    // Both the stage and the boss track loop from their very beginning.
    SndSetLoopStart(0, world.audio.music_handle);
    const StageBlocks& stage_blocks = kStageBlocks[kStage];
    block_count = stage_blocks.count;
    // Copies only the corners in use. Entries from block_count on keep an earlier stage's values,
    // so readers must stop at block_count.
    for (int i = 0; i < stage_blocks.count; ++i) blocks[i] = stage_blocks.corners[i];
    char path[64];
    std::snprintf(path, sizeof path, "dat/mapdat/stage%dmap.txt", kStage + 1);
    // Loading goes on after the message. ReadTerrainFile clears the table before it opens the
    // file, and a zeroed segment has no length and touches no circle, so the previous stage's
    // terrain does not linger.
    if (ReadTerrainFile(path) == -1) ShowStageReadError();
    std::snprintf(path, sizeof path, "dat/blockmat/stage%d.txt", kStage + 1);
    // Needs no check here, since it shows the error box itself; with both files missing the box
    // appears twice.
    ReadBlockFile(path);
}

}  // namespace

// A stage outside 0 to 4 is ignored, so a caller may ask for the stage after the last one.
void StagePrefetch(int stage) {
    if (stage < 0 || stage >= kStages) return;
    for (const SlotRow& row : kSlotRows) {
        if (row.stages[stage].file == nullptr) continue;
        char path[128];
        // Uses the same function as the loader, so the path asked for ahead is identical to the
        // one loaded later. A file that several slots share, such as "yougan.png", is asked for
        // once per slot.
        SlotPath(row, stage, path);
        GfxPrefetch(path);
    }
}

// The position is the stage counted from 0, and must match the template argument beside it.
const StageRoutine stage_loaders[kStages] = {
    LoadStage<0>,  // stage 1: forest
    LoadStage<1>,  // stage 2: mansion
    LoadStage<2>,  // stage 3: highland
    LoadStage<3>,  // stage 4: volcano
    LoadStage<4>,  // stage 5: summit
};
