// The program: the command line, the data folder and the settings, then the game with the
// harness's hooks around its frames.
#include "harness/program.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "harness/command_line.h"
#include "harness/data_folder.h"
#include "harness/harness.h"
#include "harness/player_settings.h"
#include "harness/replay_run.h"
#include "main/game_main.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

constexpr int kExitNoData = 1;      // no folder holds the game's data
constexpr int kExitOutputLost = 1;  // a trace, recording or screenshot asked for was not written
constexpr int kExitBadArguments = 2;
constexpr int kExitSignalBase = 128;  // as a shell reports a program a signal ended

const char* SignalName(int signal_number) {
    switch (signal_number) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

uint64_t TimeSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::string KnownLanguages() {
    std::string codes;
    for (int i = 0; i < LanguageCount(); ++i) codes += std::string(i > 0 ? ", " : "") + LanguageCode(i);
    return codes;
}

bool output_kept = true;  // false when a trace, recording or screenshot asked for was lost

void AfterLoop() {
    output_kept = HarnessFinish(true);
}

}  // namespace

int ProgramMain(int argc, char** argv) {
    KitCatchStopSignals();
    CommandLine command_line;
    std::string error;
    if (!ParseCommandLine(argc, argv, command_line, error)) {
        std::fprintf(stderr, "game: %s\n%s", KitEscapeControls(error).c_str(), kUsageText);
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
    kit.updates_per_picture = command_line.updates_per_picture;
    kit.window_mode = command_line.window_mode;
    if (!command_line.language.empty() && LanguageIndexOf(command_line.language.c_str()) < 0) {
        std::fprintf(stderr, "game: --lang %s: the game has no such language (it has %s)\n",
                     command_line.language.c_str(), KnownLanguages().c_str());
        return kExitBadArguments;
    }
    kit.language = command_line.language;
    UsePlayerSettings(command_line, kit);
    // A harness run's game is the game's own, Japanese, unless --lang or a named settings file
    // chooses another; "auto" follows the system only in play.
    if (kit.language.empty() || kit.language == "auto") {
        kit.language = AutoLanguage(command_line);
    }
    LanguageSet(kit.language.c_str());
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
        KitShowMessageBox(message.c_str(), Tr("ラクスベイン"));
        return kExitNoData;
    }
    const uint64_t seed = command_line.seed_given ? command_line.seed
                          : command_line.headless ? 1
                                                  : TimeSeed();
    if (!HarnessStart(command_line, seed)) {
        HarnessFinish(false);
        return kExitBadArguments;
    }

    FrameHooks hooks;
    hooks.before_input = HarnessBeforeInput;
    hooks.after_input = HarnessAfterInput;
    hooks.after_scene = HarnessAfterScene;
    hooks.end_of_frame = HarnessEndOfFrame;
    hooks.after_loop = AfterLoop;
    hooks.updates_per_present = ReplayUpdatesPerPresent;
    hooks.paused_frame = ReplayPausedFrame;
    output_kept = true;
    if (!GameMain(kit.window_mode, command_line.frames, hooks)) {
        HarnessFinish(false);
        return -1;
    }
    if (const int signal_number = KitStopSignal(); signal_number != 0) {
        // Said once, with where the run stopped: a recording replays to this frame.
        std::fprintf(stderr, "game: %s: the game ended after frame %lld\n", SignalName(signal_number),
                     HarnessFramesRun() - 1);
        return output_kept ? kExitSignalBase + signal_number : kExitOutputLost;
    }
    return output_kept ? 0 : kExitOutputLost;
}
