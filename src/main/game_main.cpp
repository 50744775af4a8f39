// The program: the command line, the start-up question, the kit and the frame loop.
#include "main/game_main.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "audio/audio.h"
#include "input/input.h"
#include "main/command_line.h"
#include "main/data_folder.h"
#include "main/harness.h"
#include "main/player_settings.h"
#include "main/scenes.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "screens/screens.h"
#include "world/world.h"

namespace {

constexpr int kExitNoData = 1;  // no folder holds the game's data
constexpr int kExitOutputLost = 1;  // a trace, recording or screenshot asked for was not written
constexpr int kExitBadArguments = 2;

uint64_t TimeSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Window or full screen, the title and the mode, then the kit. False when the kit cannot start.
bool StartUp(int window_mode) {
    if (window_mode < 0) {
        const int answer =
            MessageBoxA("フルスクリーンモードで起動しますか?", "スクリーン設定", MB_KIND_YESNO_QUESTION);
        window_mode = answer == MB_ANSWER_NO ? 0 : 1;
    }
    if (window_mode == 0) ScreenSetWindowed(1);
    WindowSetTitle("ラクスベイン");
    ScreenSetMode(800, 600, 32, 60);
    if (MediaInit() == -1) return false;
    return ScreenSetTarget(-2) == 0;
}

long long frame_count = 0;
long long frame_limit = -1;  // the harness's --frames, -1 for none

// One frame; false when the loop ends: the window closed, a scene ended the program or the
// harness's frame count was reached.
bool RunFrame() {
    if (frame_limit >= 0 && frame_count >= frame_limit) return false;
    const long long frame = frame_count;
    if (MediaProcessMessages() != 0) return false;
    if (ScreenClear() != 0) return false;
    HarnessBeforeInput(frame);
    SampleInput();
    HarnessAfterInput(frame);
    for (int& request : sound_requests) request = 0;
    const int ran_scene = scene;
    if (!RunScene()) return false;  // the rest of that frame does not run
    HarnessAfterScene(ran_scene);
    PlayRequestedSounds();
    PauseStep();
    MusicStep();
    HarnessEndOfFrame(frame, ran_scene);
    ScreenPresent();
    ++frame_count;
    return true;
}

bool output_kept = true;  // false when a trace, recording or screenshot asked for was lost

void EndOfLoop() {
    MediaEnd();
    output_kept = HarnessFinish(true);
}

}  // namespace

int GameMain(int argc, char** argv) {
    CommandLine command_line;
    std::string error;
    if (!ParseCommandLine(argc, argv, command_line, error)) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), kUsageText);
        return kExitBadArguments;
    }
    if (command_line.help) {
        std::fputs(kUsageText, stdout);
        return 0;
    }
    std::error_code ec;
    if (!command_line.data_dir.empty() && !std::filesystem::is_directory(command_line.data_dir, ec)) {
        std::fprintf(stderr, "game: --data %s: no such folder\n", command_line.data_dir.c_str());
        return kExitBadArguments;
    }

    KitOptions kit;
    kit.headless = command_line.headless;
    kit.no_draw = command_line.no_draw;
    kit.window_mode = command_line.window_mode;
    UsePlayerSettings(command_line, kit);
    kit.prefetch_pictures = !command_line.no_draw;
    // Headless answers the start-up question with No: a window, which it never opens.
    if (kit.window_mode < 0 && command_line.headless) kit.window_mode = 0;
    const DataFolderSearch data =
        SearchDataFolder(command_line.data_dir, ExecutablePath(argc > 0 ? argv[0] : nullptr));
    kit.data_dir = data.folder;
    KitConfigure(kit);
    if (!data.found) {
        const std::string message = NoDataMessage(data);
        std::fprintf(stderr, "game: %s\n", message.c_str());
        KitShowMessageBox(message.c_str(), "ラクスベイン");
        return kExitNoData;
    }
    const uint64_t seed = command_line.seed_given ? command_line.seed
                          : command_line.headless ? 1
                                                  : TimeSeed();
    KitSeedRandom(seed);
    if (!HarnessStart(command_line, seed)) {
        HarnessFinish(false);
        return kExitBadArguments;
    }

    if (!StartUp(kit.window_mode)) {
        HarnessFinish(false);
        return -1;
    }
    frame_count = 0;
    frame_limit = command_line.frames;
    KitRunFrames(RunFrame, EndOfLoop);
    return output_kept ? 0 : kExitOutputLost;
}
