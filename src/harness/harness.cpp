// The harness hooks of the frame loop.
#include "harness/harness.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "audio/audio.h"
#include "bot/bot.h"
#include "harness/input_script.h"
#include "harness/player_settings.h"
#include "harness/recorder.h"
#include "harness/records_store.h"
#include "harness/replay_run.h"
#include "harness/trace.h"
#include "input/input.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "world/world.h"

namespace {

// How far a --start game has been steered.
enum : int { START_NONE, START_AFTER_RESET, START_AFTER_LOAD, START_DONE };

// What the hooks remember between frames. The options are a copy, because the harness changes
// them: a replay's header may fill in the start, and HarnessFinish empties the list of shots. The
// start fields are set by HarnessSteerStart and used up by HarnessAfterScene.
struct Harness {
    CommandLine options;
    bool scripted = false;
    InputScript script;
    ScriptCursor cursor;
    unsigned char keys[256];
    bool recording = false;
    int start_step = START_NONE;
    int start_stage = 0;  // where a steered start goes (--start, a replay's header)
    int start_section = 0;
    ReplayScriptCheck replay_check;
    bool shot_lost = false;  // a screenshot asked for could not be written
    long long frames_run = 0;
};

Harness harness;

// The result is false in every case, so a caller can print and give up in one statement, or mark
// its own result as failed and carry on.
bool Fail(const std::string& what) {
    std::fprintf(stderr, "game: %s\n", KitEscapeControls(what).c_str());
    return false;
}

// The game keys down in this frame, as kScriptKeys bits.
unsigned KeysDown() {
    unsigned keys = 0;
    for (int i = 0; i < kScriptKeyCount; ++i) {
        // Bit i stands for entry i of kScriptKeys: "z" is entry 4, so it gives 16. The table lists
        // 32 keys, which fill a 32-bit unsigned; reordering it changes the meaning of the bits.
        if (key_hold[kScriptKeys[i].scan_code] > 0) keys |= 1u << i;
    }
    return keys;
}

}  // namespace

// The script is read before the trace and the recording are opened, so a bad script stops the
// start before either is touched. Steering waits for the replay's header, which may supply the
// stage.
bool HarnessStart(const CommandLine& command_line, uint64_t seed) {
    harness.options = command_line;
    std::string error;
    harness.scripted = !command_line.input_path.empty();
    harness.frames_run = 0;
    if (harness.scripted && !LoadInputScript(command_line.input_path, harness.script, error))
        return Fail(error);
    // A recording replays with the seed it was made with.
    if (harness.scripted && harness.script.has_seed && !command_line.seed_given) seed = harness.script.seed;
    // Only a warning: the result of Fail is dropped and the run goes on with the seed from --seed.
    if (harness.scripted && harness.script.has_seed && command_line.seed_given &&
        command_line.seed != harness.script.seed)
        Fail(command_line.input_path + ": recorded with seed " + std::to_string(harness.script.seed) +
             ", replayed with --seed " + std::to_string(command_line.seed) +
             ": the game will not be the same");
    KitSeedRandom(seed);
    // A kept replay carries its start too (and the same seed in its header).
    harness.replay_check = harness.scripted ? ReplayCheckOf(command_line.input_path) : ReplayScriptCheck{};
    if (harness.replay_check.is_replay) {
        if (!command_line.seed_given) KitSeedRandom(harness.replay_check.seed);
        // A --start on the command line wins over the start in the replay's header.
        if (command_line.start_stage == 0) {
            harness.options.start_stage = harness.replay_check.start_stage;
            harness.options.start_section = harness.replay_check.start_section;
        }
    }
    HarnessSteerStart(harness.options.start_stage, harness.options.start_section);
    const bool harness_run = command_line.headless || command_line.bot || harness.scripted;
    ReplayRunStart(RecordsFolderOf(harness_run, command_line.records_dir), command_line.bot);
    ReplayCheckBegin(harness.replay_check);
    harness.cursor = ScriptCursor{};
    if (command_line.bot) BotStart(command_line.bot_skill);
    if (!command_line.trace_path.empty() && !TraceOpen(command_line.trace_path, error)) return Fail(error);
    harness.recording = !command_line.record_path.empty();
    if (harness.recording && !RecorderOpen(command_line.record_path, seed, error)) return Fail(error);
    return true;
}

// Only notes the goal; HarnessAfterScene does the steering once the reset scene has run. With
// stage 0 the step is START_DONE at once, and the game takes its normal course.
void HarnessSteerStart(int stage, int section) {
    harness.start_stage = stage;
    harness.start_section = section;
    harness.start_step = stage > 0 ? START_AFTER_RESET : START_DONE;
}

// One source feeds a frame, in this order: a replay being played back, the bot, the input script.
// With none of them the function sets no input.
void HarnessBeforeInput(long long frame) {
    int pad_bits = 0;
    int pad_count = 0;
    if (ReplayPlaybackInput(frame, harness.keys, pad_bits, pad_count)) {
        KitSetScriptedInput(harness.keys, pad_bits, pad_count);
        return;
    }
    if (harness.options.bot) {
        BotFrame(harness.keys);
        KitSetScriptedInput(harness.keys, 0, 0);
        return;
    }
    if (!harness.scripted) return;
    const ScriptedFrame& now = ScriptAdvance(harness.script, harness.cursor, frame);
    ScriptKeysToArray(now.keys, harness.keys);
    KitSetScriptedInput(harness.keys, now.pad_bits, now.pad_count);
}

void HarnessAfterInput(long long frame) {
    const bool pad = InputPadCount() > 0;
    const unsigned keys = KeysDown();
    // Keeps 16 bits, one for each name in kScriptPadNames, so that a recorded line can spell out
    // each of them.
    const int pad_bits = pad ? InputPad(1) & 0xFFFF : 0;
    ReplayRunAfterInput(frame, keys, pad_bits, pad);
    if (harness.recording) RecorderFrame(frame, keys, pad_bits, pad);
}

// A --start game runs the boot and the game reset as any game does, then goes to the stage
// load instead of the logo, and from the stage load to the chosen section or boss start. The
// music sequencer is left as the title would leave it.
void HarnessAfterScene(int ran_scene) {
    // The command line counts from 1 and the game from 0: "--start 3:2" gives stage_no 2 here and
    // section_no 1 after the load. Waiting for each scene to finish lets it do its own setup
    // before the values are replaced.
    if (harness.start_step == START_AFTER_RESET && ran_scene == SCENE_RESET_GAME) {
        stage_no = harness.start_stage - 1;
        music_state = MUSIC_PLAYING;
        scene = SCENE_STAGE_LOAD;
        harness.start_step = START_AFTER_LOAD;
    } else if (harness.start_step == START_AFTER_LOAD && ran_scene == SCENE_STAGE_LOAD) {
        section_no = harness.start_section - 1;
        if (section_no == 3) {
            music_state = MUSIC_LAST_SECTION;
            scene = SCENE_BOSS_START;
        }
        harness.start_step = START_DONE;
    }
}

void HarnessEndOfFrame(long long frame, int ran_scene) {
    PlayerSettingsFrame();
    // Frames count from 0, so after frame 99 the total is 100.
    harness.frames_run = frame + 1;
    TraceFrame(frame, ran_scene);
    ReplayCheckFrame(harness.replay_check, frame);
    ReplayRunEndOfFrame(frame);
    for (const ShotRequest& shot : harness.options.shots) {
        if (shot.frame == frame && !KitSaveScreenshot(shot.path.c_str())) {
            std::fprintf(stderr, "game: cannot write the screenshot %s\n", shot.path.c_str());
            harness.shot_lost = true;
        }
    }
}

// Failures are collected rather than returned at once, so the trace and the recorder are both
// closed and each loss gets its own message.
bool HarnessFinish(bool normal_end) {
    if (normal_end && harness.options.print_hash) std::printf("STATE %016" PRIx64 "\n", WorldHash());
    std::fflush(stdout);
    bool written = !harness.shot_lost;
    for (const ShotRequest& shot : harness.options.shots) {
        // After 100 frames the last was 99, so a shot of frame 100 was missed. A run cut short is
        // not blamed for shots it did not reach.
        if (normal_end && shot.frame >= harness.frames_run)
            written =
                Fail("the screenshot " + shot.path + " was not written: the run ended after frame " +
                     std::to_string(harness.frames_run - 1) + ", before frame " + std::to_string(shot.frame));
    }
    if (!TraceClose()) written = Fail("cannot write the trace " + harness.options.trace_path);
    if (!RecorderClose()) written = Fail("cannot write the recording " + harness.options.record_path);
    if (harness.scripted || harness.options.bot) KitClearScriptedInput();
    harness.shot_lost = false;
    harness.options.shots.clear();  // reported once
    return written;
}

// Keeps its value after HarnessFinish; the next HarnessStart sets it back to 0.
long long HarnessFramesRun() {
    return harness.frames_run;
}
