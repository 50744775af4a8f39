// The scene table: what each scene does in one frame and where it goes next. A change of
// scene takes effect in the next frame.
#include "main/scenes.h"

#include <array>

#include "audio/audio.h"
#include "bosses/bosses.h"
#include "effects/effects.h"
#include "effects/fades.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "input/input.h"
#include "main/game_main.h"
#include "main/play_frames.h"
#include "main/table_resets.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "records/run.h"
#include "screens/options.h"
#include "screens/screens.h"
#include "stage/stage.h"
#include "world/startup_loads.h"
#include "world/world.h"

namespace {

constexpr int kEndingDrumTime = 50;
constexpr int kLastSectionNo = 2;
constexpr int kStageCount = 5;

bool program_over = false;

void Bright(int level) {
    GfxSetBright(level, level, level);
}

// Every shared picture, sound and font, once, in the start-up list's order. The first stage's
// pictures are decoded meanwhile on the side, so a game started at once finds them ready.
void SceneBoot() {
    StagePrefetch(0);
    for (const StartupLoad& load : kStartupLoads) {
        if (load.group == STARTUP_SOUNDS)
            LoadSounds();
        else if (load.group == STARTUP_FONTS)
            CreateFonts();
        else
            LoadStartupPicture(load);
    }
    scene = SCENE_RESET_GAME;
}

// A new game's or practice's heroine and counters.
void NewRunReset() {
    PlayerNewGame();  // also score_total = 0
    // Hazards are otherwise cleared only when a section ends: a game lost in stage 4 or 5 would
    // leave its lava and rocks hanging in the next game's first section.
    HazardsClear();
    stage_no = 0;
    section_no = 0;
    fade_level = 0;
}

// What a game left behind that a new run must not inherit: the healing items lying where the
// last game was lost, and the pause menu's cursor. Both are already clear for the first game.
void ClearForNewRun() {
    ItemsClear();
    pause_cursor = 0;
}

void SceneResetGame() {
    SetDefaultButtons();
    NewRunReset();
    music_state = MUSIC_IDLE;
    // After a replay the game comes back to the list of replays instead of the logo.
    scene = run.after_reset_scene != 0 ? run.after_reset_scene : SCENE_TO_LOGO;
    run.after_reset_scene = 0;
}

void SceneToLogo() {
    scene = SCENE_LOGO;
}

void SceneLogo() {
    FadeRampTo(SCENE_TITLE, CheckStatePad(button_map.attack) == 1);
    Bright(fade_level);
    GfxDraw(0, 0, logo_image, DRAW_OPAQUE);
}

void SceneTitle() {
    GfxDraw(0, 0, title_back_image, DRAW_TRANSPARENT);
    TitleMenu();
    if (scene == SCENE_STAGE_LOAD) ClearForNewRun();
}

void SceneRecords() {
    RecordsScreen();
}

// A practice starts as a game started at the chosen stage; the stage load then goes on to the
// chosen section or the boss fight, with the music the sequencer would have there.
void ScenePractice() {
    if (!PracticeScreen()) return;
    ClearForNewRun();
    NewRunReset();
    stage_no = run.practice_stage;
    music_state = MUSIC_PLAYING;
    run.kind = RUN_PRACTICE;
    scene = SCENE_STAGE_LOAD;
}

void ScenePracticeResult() {
    PracticeResultScreen();
}

void SceneReplays() {
    ReplaysScreen();
}

// A practice, or the replay of one: both end where the practised part ends.
bool Practising() {
    return run.kind == RUN_PRACTICE || (run.kind == RUN_PLAYBACK && run.playback_practice);
}

// A practised part ends where the game would go on to the next part.
void EndPractice(int result) {
    run.practice_result = result;
    scene = SCENE_PRACTICE_RESULT;
}

void SceneKeyConfig() {
    KeyConfigScreen();
}

void SceneOptions() {
    OptionsScreen();
}

void SceneStageLoad() {
    stage_loaders[stage_no]();
    section_no = 0;
    scene = SCENE_SECTION_START;
    if (Practising() && run.practice_part > 0) {
        section_no = run.practice_part;
        if (section_no > kLastSectionNo) {
            music_state = MUSIC_LAST_SECTION;
            scene = SCENE_BOSS_START;
        }
    }
}

void SceneSectionStart() {
    SectionStartReset();
    scene = SCENE_SECTION;
}

void SceneBossStart() {
    BossStartReset();
    scene = SCENE_BOSS;
}

void SceneNextStage() {
    if (Practising()) {
        EndPractice(PRACTICE_CLEARED);
        return;
    }
    stage_no += 1;
    if (stage_no >= kStageCount) {
        scene_timer = 0;
        scene = SCENE_ENDING;
    } else {
        scene = SCENE_STAGE_LOAD;
    }
}

void SceneNextSection() {
    if (Practising()) {
        EndPractice(PRACTICE_CLEARED);
        return;
    }
    section_no += 1;
    scene = section_no <= kLastSectionNo ? SCENE_SECTION_START : SCENE_BOSS_START;
}

// A practice lost shows its result instead of the game-over picture.
void SceneGameOver() {
    if (run.last_kind == RUN_PRACTICE) {
        run.last_kind = RUN_NONE;
        EndPractice(PRACTICE_LOST);
        return;
    }
    FadeRampTo(SCENE_RESET_GAME, CheckStatePad(button_map.attack) == 1);
    Bright(fade_level);
    GfxDraw(0, 0, gameover_image, DRAW_OPAQUE);
    ReplayKeepPrompt(20, 560);
}

// Counted from the timer's value on arrival: right after start-up the program ends after 61
// frames, after any play the timer is already past 60 and it ends at once. Where the program
// cannot end itself (a browser page), the game starts over at the logo and the title instead.
void SceneExit() {
    if (!KitProgramCanEnd()) {
        BossReset();  // with the special block, as the pause menu's way back to the title clears it
        scene = SCENE_RESET_GAME;
        return;
    }
    scene_timer += 1;
    if (scene_timer > kExitWaitFrames) program_over = true;
}

// The pause menu itself runs in the pause step.
void ScenePaused() {
    GfxDraw(0, 0, pause_capture, DRAW_OPAQUE);
}

void SceneEnding() {
    if (scene_timer == kEndingDrumTime) RequestSound(SOUND_ENDING_DRUM);
    EndingScreen();  // runs the ending's ramp
    scene_timer += 1;
}

using SceneHandler = void (*)();

constexpr std::array<SceneHandler, SCENE_COUNT> kSceneHandlers = {
    SceneBoot,            //  0 SCENE_BOOT
    SceneResetGame,       //  1 SCENE_RESET_GAME
    SceneToLogo,          //  2 SCENE_TO_LOGO
    nullptr,              //  3
    SceneLogo,            //  4 SCENE_LOGO
    SceneTitle,           //  5 SCENE_TITLE
    SceneKeyConfig,       //  6 SCENE_KEY_CONFIG
    SceneOptions,         //  7 SCENE_OPTIONS
    nullptr,              //  8
    SceneStageLoad,       //  9 SCENE_STAGE_LOAD
    SceneSectionStart,    // 10 SCENE_SECTION_START
    SectionFrame,         // 11 SCENE_SECTION
    TallyFrame,           // 12 SCENE_SECTION_CLEAR
    SceneBossStart,       // 13 SCENE_BOSS_START
    BossFrame,            // 14 SCENE_BOSS
    nullptr,              // 15
    nullptr,              // 16
    StageClearFrame,      // 17 SCENE_STAGE_CLEAR
    nullptr,              // 18
    SceneNextStage,       // 19 SCENE_NEXT_STAGE
    SceneNextSection,     // 20 SCENE_NEXT_SECTION
    nullptr,              // 21
    nullptr,              // 22
    nullptr,              // 23
    nullptr,              // 24
    SceneGameOver,        // 25 SCENE_GAME_OVER
    SceneExit,            // 26 SCENE_EXIT
    ScenePaused,          // 27 SCENE_PAUSED_SECTION
    ScenePaused,          // 28 SCENE_PAUSED_BOSS
    SceneEnding,          // 29 SCENE_ENDING
    SceneRecords,         // 30 SCENE_RECORDS
    ScenePractice,        // 31 SCENE_PRACTICE
    ScenePracticeResult,  // 32 SCENE_PRACTICE_RESULT
    SceneReplays,         // 33 SCENE_REPLAYS
};
static_assert(kSceneHandlers.size() == SCENE_COUNT);
static_assert(SCENE_REPLAYS == SCENE_COUNT - 1, "the replays are the table's last row");

}  // namespace

bool RunScene() {
    if (scene >= 0 && scene < SCENE_COUNT && kSceneHandlers[scene] != nullptr) kSceneHandlers[scene]();
    if (!program_over) return true;
    program_over = false;
    return false;
}
