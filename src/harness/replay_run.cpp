// Recording the run for its replay, keeping it, and playing kept replays back.
#include "harness/replay_run.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "audio/audio.h"
#include "harness/harness.h"
#include "harness/input_script.h"
#include "harness/records_store.h"
#include "harness/replays.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "records/run.h"
#include "screens/screen_images.h"
#include "world/world.h"

namespace {

// The replay being recorded: script frame 0 holds the inputs of the frame before the run's first
// (the menu's confirm), frame 1 those of the confirm; from there on script frame = frame - first + 1,
// the frames a game started with --start runs through.
struct Take {
    bool on = false;
    // With first = 500, frame 499 is script frame 0, frame 500 is 1 and frame 530 is 31.
    long long first = 0;  // the confirm frame
    ReplayHeader header;
    std::string lines;
    unsigned last_keys = 0;
    int last_pad = 0;
    bool pad_announced = false;
    // Filled by FinishTake and emptied by Keep; while empty there is nothing to offer.
    std::string text;  // the finished replay, offered to keep
};

struct Playback {
    bool on = false;
    InputScript script;
    ScriptCursor cursor;
    // The frame in which the replay was chosen. With base = 1000, the next frame, 1001, plays
    // script frame 1.
    long long base = 0;  // frame = base + script frame
    long long last_frame = 0;
    uint64_t hash = 0;
    bool paused = false;
    bool pause_asked = false;
    bool fast = false;
    // After a game's last recorded frame its ending or game-over picture runs on, without input,
    // to the game's reset; then the list again.
    bool coasting = false;
    long long coast_until = 0;
    int kind = 0;
    std::string end_message;
    // The player's own keys at the previous ReplayUpdatesPerPresent call, against which FreshPress
    // tells a new press from a held key.
    unsigned char real_before[256] = {};
    // The screen that holds the paused picture, -1 until the first pause; later pauses and
    // playbacks use it again.
    int capture = -1;
};

constexpr size_t kTakeReserve = 1u << 20;
constexpr long long kCoastFrames = 600;  // longer than the ending and the game-over picture

std::string folder;
bool keep_every = false;
Take take;
Playback playback;
// The inputs of this frame and the one before, for the start of a take.
unsigned now_keys = 0, before_keys = 0;
int now_pad = 0, before_pad = 0;

void Message(const std::string& text) {
    RunSetText(run.replay_message, sizeof run.replay_message, text);
}

void BeginTake(long long frame) {
    // Also drops the text of an earlier run that was not kept.
    take = Take{};
    take.on = true;
    take.first = frame;
    // The generator's state at this moment, which StartPlayback puts back, so the same random
    // numbers follow.
    take.header.seed = KitRandomState();
    take.lines.reserve(kTakeReserve);  // a whole game's changes, without growing on the way
    take.header.kind = run.kind == RUN_PRACTICE ? RUN_PRACTICE : RUN_GAME;
    // The header counts stages and sections from 1, the run from 0: practice_stage 2 is stored as
    // 3, and PlayAs turns it back into 2.
    take.header.start_stage = run.kind == RUN_PRACTICE ? run.practice_stage + 1 : 1;
    take.header.start_section = run.kind == RUN_PRACTICE ? run.practice_part + 1 : 1;
    take.lines = FormatScriptLine(0, before_keys, before_pad, before_pad != 0);
    take.lines += FormatScriptLine(1, now_keys, now_pad, now_pad != 0 && before_pad == 0);
    take.last_keys = now_keys;
    take.last_pad = now_pad;
    take.pad_announced = before_pad != 0 || now_pad != 0;
}

void FinishTake(long long frame) {
    ReplayHeader& h = take.header;
    h.date = run.last.date;
    h.version = GameVersion();
    h.data = DataDigest();
    h.total = run.last.total;
    h.ending = run.last.ending;
    h.stage = run.last.stage;
    h.section = run.last.section;
    h.play_frames = run.last.frames;
    // Counts script frame 0 as well: first = 500 and an end at frame 700 give 202 frames, numbered
    // 0 to 201.
    h.frames = frame - take.first + 2;
    // Taken at the end of the run's last frame, the same point at which playback takes the hash it
    // compares with this one.
    h.hash = WorldPlayHash();
    // Formatted last, since the header text must hold every field set above.
    take.text = ReplayFormatHeader(h) + take.lines;
    take.lines.clear();
    take.on = false;
}

void Keep() {
    // Without a finished text this reports REPLAY_NOT_KEPT. Either result replaces
    // REPLAY_KEEP_ASKED, so a request is answered once.
    const bool kept = !take.text.empty() && ReplayKeep(folder, take.header, take.text);
    run.replay_state = kept ? REPLAY_KEPT : REPLAY_NOT_KEPT;
    take.text.clear();
}

void StopMusic() {
    SndStop(music_handle);
    SndDelete(music_handle);
    music_handle = 0;
}

void StopPlayback(const std::string& message) {
    // Only the flag is cleared. Resetting the whole Playback here would empty `message` before it
    // is shown, as callers pass playback.end_message by reference, and would lose the capture
    // screen.
    playback.on = false;
    KitClearScriptedInput();
    StopMusic();
    Message(message);
    run.kind = RUN_NONE;
    run.playback_practice = false;
    run.after_reset_scene = SCENE_REPLAYS;
    // ReplayRunEndOfFrame acts on this: later in the same call when the playback ended there, at
    // the end of the next frame when Escape stopped it.
    run.replay_list_wanted = true;
    scene = SCENE_RESET_GAME;
    // Takes back the start StartPlayback steered to; stages and sections count from 1, so 0 names
    // none.
    HarnessSteerStart(0, 0);
}

// The run flags of a playback: the game goes as the recorded run went.
void PlayAs(int kind, int start_stage, int start_section) {
    run.kind = RUN_PLAYBACK;
    run.playback_practice = kind == RUN_PRACTICE;
    run.practice_stage = start_stage - 1;
    run.practice_part = start_section - 1;
}

void StartPlayback(long long frame, int index) {
    const std::string path =
        (std::filesystem::path(ReplaysFolder(folder)) / run.replays[index].file).string();
    std::string text;
    std::string error;
    ReplayHeader header;
    // The whole text, header included, goes through ParseInputScript, so header lines must be ones
    // a script accepts. Nothing of the running game is touched until these checks and the refusal
    // below have passed.
    if (!ReplayLoad(path, text, error) || !ReplayParseHeader(text, header, error) ||
        !ParseInputScript(text, playback.script, error)) {
        std::fprintf(stderr, "game: %s: replay damaged: %s\n", path.c_str(), error.c_str());
        Message(Tr("このリプレイは壊れているため再生できません"));
        return;
    }
    const std::string refusal = ReplayRefusal(header);
    if (!refusal.empty()) {
        std::fprintf(stderr, "game: %s: replay refused: %s\n", path.c_str(), refusal.c_str());
        Message(refusal + Tr("。再生できません"));
        return;
    }
    // A fresh game from here on, as --input FILE would start it.
    StopMusic();
    WorldReset();
    // Seeded after WorldReset, so that random numbers drawn by a reset could not shift the
    // replay's sequence.
    KitSeedRandom(header.seed);
    scene = SCENE_RESET_GAME;
    HarnessSteerStart(header.start_stage, header.start_section);
    playback.on = true;
    playback.cursor = ScriptCursor{};
    playback.base = frame;
    // The last script frame is frames - 1: with base 1000 and 202 frames, playback ends at frame
    // 1201, script frame 201.
    playback.last_frame = frame + header.frames - 1;
    playback.hash = header.hash;
    playback.paused = playback.pause_asked = playback.fast = playback.coasting = false;
    playback.kind = header.kind;
    run.last_kind = RUN_NONE;
    run.replay_state = REPLAY_NONE;
    PlayAs(header.kind, header.start_stage, header.start_section);
    run.replay_message[0] = '\0';
}

bool FreshPress(const unsigned char now[256], int key) {
    return now[key] != 0 && playback.real_before[key] == 0;
}

}  // namespace

void ReplayRunStart(const std::string& records_folder, bool keep_every_run) {
    folder = records_folder;
    if (!folder.empty()) DataDigest();  // read at start, not at the end of a run
    keep_every = keep_every_run;
    take = Take{};
    playback = Playback{};
    RunInfoReset();
    // Comes after RunInfoReset because loading may leave a complaint in run.records_problem.
    RecordsLoadFrom(folder);
}

void ReplayRunAfterInput(long long frame, unsigned keys, int pad_bits, bool pad_connected) {
    // Must stay ahead of the take.on test: the first two lines of a take come from frames before
    // it was on.
    before_keys = now_keys;
    before_pad = now_pad;
    now_keys = keys;
    now_pad = pad_bits;
    if (!take.on) return;
    const bool announce_pad = pad_connected && !take.pad_announced;
    if (keys == take.last_keys && pad_bits == take.last_pad && !announce_pad) return;
    take.lines += FormatScriptLine(frame - take.first + 1, keys, pad_bits, announce_pad);
    take.last_keys = keys;
    take.last_pad = pad_bits;
    take.pad_announced = take.pad_announced || pad_connected;
}

void ReplayRunEndOfFrame(long long frame) {
    if (playback.on) {
        if (playback.coasting) {
            // The game's own reset normally ends the coasting; coast_until bounds it if that reset
            // does not come.
            if (scene == SCENE_RESET_GAME || frame >= playback.coast_until)
                StopPlayback(playback.end_message);
        } else if (frame >= playback.last_frame) {
            const uint64_t hash = WorldPlayHash();
            const bool same = hash == playback.hash;
            std::fprintf(stderr, "game: replay %s (play state %016" PRIx64 ", recorded %016" PRIx64 ")\n",
                         same ? "played back as recorded" : "differs from its recording", hash,
                         playback.hash);
            playback.end_message =
                same ? Tr("再生が終わりました。記録どおりの結果です")
                     : Tr("再生の結果が記録と食い違いました。このリプレイは正しく再生できません");
            const bool picture_follows = scene == SCENE_ENDING || scene == SCENE_GAME_OVER;
            // A practice replay, a differing result or any other scene goes straight back to the
            // list.
            if (same && playback.kind == RUN_GAME && picture_follows) {
                playback.coasting = true;
                playback.coast_until = frame + kCoastFrames;
                run.after_reset_scene = SCENE_REPLAYS;
            } else {
                StopPlayback(playback.end_message);
            }
        } else if (playback.pause_asked) {
            // The picture just drawn stays on screen while paused.
            if (playback.capture < 0) playback.capture = GfxMakeScreen(800, 600, 0);
            GfxCapture(0, 0, 800, 600, playback.capture, 1);
            // The second half of a pause: ReplayUpdatesPerPresent only asks, and the pause begins
            // once a frame has been drawn and captured.
            playback.pause_asked = false;
            playback.paused = true;
        }
    }
    // Events are taken in this order because one frame can carry several: a take must be finished
    // before Keep is tried below.
    if ((run.events & RUN_EVENT_STARTED) && !folder.empty()) BeginTake(frame);  // kept nowhere otherwise
    if (run.events & RUN_EVENT_ABANDONED) take = Take{};
    if ((run.events & RUN_EVENT_ENDED) && take.on) FinishTake(frame);
    if ((run.events & RUN_EVENT_RECORDS) && !folder.empty()) RecordsSaveTo(folder);
    if (run.events & RUN_EVENT_ENDED) {
        if (folder.empty() || take.text.empty()) {
            run.replay_state = REPLAY_NONE;  // nowhere to keep it
        } else if (keep_every) {
            Keep();
        }
    }
    // After the Keep above the state is no longer REPLAY_KEEP_ASKED, so a run is not kept twice.
    if (run.replay_state == REPLAY_KEEP_ASKED) Keep();
    if (run.replay_list_wanted) {
        run.replay_list_wanted = false;
        ReplayListFolder(folder);
    }
    if (run.replay_play_wanted > 0) {
        // The request is the list index plus one, 0 meaning none: 3 plays entry 2. The list is
        // refreshed first, so the index is checked against the current count.
        const int index = run.replay_play_wanted - 1;
        run.replay_play_wanted = 0;
        if (index < run.replay_count) StartPlayback(frame, index);
    }
}

// Returns false and leaves the outputs untouched when no replay is playing.
bool ReplayPlaybackInput(long long frame, unsigned char keys[256], int& pad_bits, int& pad_count) {
    if (!playback.on) return false;
    if (playback.coasting) {
        std::memset(keys, 0, 256);
        pad_bits = 0;
        pad_count = 0;
        return true;
    }
    // ScriptAdvance only goes forward, so this must be asked with increasing frames.
    const ScriptedFrame& now = ScriptAdvance(playback.script, playback.cursor, frame - playback.base);
    ScriptKeysToArray(now.keys, keys);
    pad_bits = now.pad_bits;
    pad_count = now.pad_count;
    return true;
}

int ReplayUpdatesPerPresent() {
    if (!playback.on) return 1;
    // The player's own keys steer the playback: C held runs four frames a present, X pauses,
    // Escape goes back to the list.
    unsigned char real[256];
    // Without this InputKeyboard could return the replay's keys instead of the player's.
    KitClearScriptedInput();
    InputKeyboard(real);
    const bool escape = FreshPress(real, KEY_ESCAPE);
    const bool pause = FreshPress(real, KEY_X);
    playback.fast = real[KEY_C] != 0;
    // Stored after both FreshPress tests; stored earlier, no press would ever look new.
    std::memcpy(playback.real_before, real, sizeof real);
    if (escape) {
        std::fputs("game: replay stopped\n", stderr);
        StopPlayback(Tr("再生を中止しました"));
        // One update even if paused, so the reset that StopPlayback asked for can run.
        return 1;
    }
    if (pause) {
        if (playback.paused) {
            playback.paused = false;
        } else {
            // Not paused yet: the call still returns 1 or 4, and the frame that follows supplies
            // the picture.
            playback.pause_asked = true;
        }
    }
    // With no updates the frame number stands still, so the script resumes exactly where it
    // stopped.
    if (playback.paused) return 0;
    return playback.fast ? 4 : 1;
}

void ReplayPausedFrame() {
    // `paused` is set only after GfxCapture, so the picture is there by the time this runs.
    GfxDraw(0, 0, playback.capture, DRAW_OPAQUE);
    FontDrawText(20, 20, colour_white, menu_font, "%s", Tr("一時停止中  X: 再開  Esc: 中止"));
}

ReplayScriptCheck ReplayCheckOf(const std::string& script_path) {
    ReplayScriptCheck check;
    std::string text;
    std::string error;
    ReplayHeader header;
    // An ordinary input script is no error here: the reason is dropped and the check goes back
    // without is_replay set.
    if (!ReplayLoad(script_path, text, error) || !ReplayParseHeader(text, header, error)) return check;
    check.is_replay = true;
    check.seed = header.seed;
    check.start_stage = header.start_stage;
    check.start_section = header.start_section;
    check.practice = header.kind == RUN_PRACTICE;
    check.last_frame = header.frames - 1;
    check.hash = header.hash;
    // Only a warning, unlike in StartPlayback: the script still runs and its result is still
    // compared.
    const std::string refusal = ReplayRefusal(header);
    if (!refusal.empty()) std::fprintf(stderr, "game: %s: %s\n", script_path.c_str(), refusal.c_str());
    return check;
}

void ReplayCheckBegin(const ReplayScriptCheck& check) {
    if (check.is_replay)
        PlayAs(check.practice ? RUN_PRACTICE : RUN_GAME, check.start_stage, check.start_section);
}

void ReplayCheckFrame(const ReplayScriptCheck& check, long long frame) {
    // Compares on exactly one frame; a run stopped before it prints no verdict.
    if (!check.is_replay || frame != check.last_frame) return;
    const uint64_t hash = WorldPlayHash();
    if (hash == check.hash) {
        std::fprintf(stderr, "game: replay ends as recorded (play state %016" PRIx64 ")\n", hash);
    } else {
        std::fprintf(stderr,
                     "game: replay differs from its recording (play state %016" PRIx64
                     ", recorded %016" PRIx64 ")\n",
                     hash, check.hash);
    }
}
