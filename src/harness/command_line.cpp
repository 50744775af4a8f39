// Reading the command line. Nothing here touches the game or the kit.
#include "harness/command_line.h"

#include <charconv>
#include <cstring>

// Turns the argument list into a CommandLine, or into one line of text that tells why it cannot.
// ParseCommandLine walks the arguments once: plain switches are set on the spot, and an option
// that TakesValue knows goes, with the argument after it, to ApplyOption, which checks the value
// and stores it. The small number parsers write through a reference and report by their result, so
// a number counts only when they return true. Rules that tie two options together wait until the
// walk is over, which leaves the order of options free. After a false result the CommandLine may
// be partly filled.
const char kUsageText[] =
    "usage: raxbane [options]   (build/game in a build folder)\n"
    "A side-view action game: a sword-wielding heroine, five stages, four endings.\n"
    "\n"
    "options:\n"
    "  --windowed | --fullscreen  answer the start-up question without asking\n"
    "  --data DIR                 the folder that holds dat/ (default: see below)\n"
    "  --settings FILE            read (and let the options screen write) this settings file\n"
    "                             instead of the player's own\n"
    "  --lang CODE                the language of every text: ja (Japanese), en (English)\n"
    "  --bot                      the game's own bot plays (through the menus too)\n"
    "  --bot-skill N              the bot's level: 1 beginner, 2 average (default), 3 good, 4 excellent\n"
    "  --help, -h                 this text\n"
    "harness (tests and tools; these runs read and write no settings file unless --settings\n"
    "names one):\n"
    "  --headless                 no window, no audio device, no waiting\n"
    "  --frames N                 end normally after N frames\n"
    "  --seed N                   seed of the random generator (headless default 1)\n"
    "  --input FILE               scripted input instead of keyboard and pad\n"
    "  --trace FILE               one JSON line of game state per frame\n"
    "  --shot F:FILE              save the screen after frame F as PNG (may repeat)\n"
    "  --start S:N                new game at stage S (1..5), section N (1..3, 4 = boss)\n"
    "  --no-draw                  headless only: skip all drawing\n"
    "  --updates-per-picture N    headless only: draw only every Nth frame (1..4), as a\n"
    "                             browser does when its display calls back slowly\n"
    "  --hash                     print STATE <hex> at the end\n"
    "  --record FILE              write what was pressed as an input script (replayed\n"
    "                             by --input with the seed of its '# seed' line)\n"
    "  --records DIR              keep records and replays in DIR (harness runs keep none\n"
    "                             otherwise; a game keeps them in $XDG_DATA_HOME/raxbane)\n"
    "\n"
    "controls (keyboard / game pad; the numbers are those the key configuration screen\n"
    "shows: 4 west face button, 5 north, 6 south, 7 east, 8 and 9 left and right shoulder):\n"
    "  arrows / d-pad or left stick   move, choose; tap twice to dash\n"
    "  Z / west face button (4)       attack, confirm\n"
    "  X / north face button (5)      special slash (with up or down)\n"
    "  C / south face button (6)      jump, twice for a double jump\n"
    "  Escape / Start                 pause\n"
    "  Alt+Enter                      full screen on or off\n"
    "\n"
    "settings: $XDG_CONFIG_HOME/raxbane/settings.ini (else ~/.config/raxbane/settings.ini),\n"
    "read at start; the options screen (the title's OPTION, the pause menu) rewrites the values\n"
    "changed there, keeping every other line; each line optional, name = value:\n"
    "  screen = ask | window | fullscreen   (ask: the start-up question; the options win)\n"
    "  scale = 1 .. 4                       the window's size, times 800 x 600\n"
    "  key_left, key_right, key_up, key_down, key_attack, key_jump, key_special,\n"
    "  key_pause = KEY                      by name: J, Space, Left Shift, Keypad 0, ...\n"
    "  music_volume, effects_volume = 0 .. 100   percent of the game's own levels\n"
    "  language = auto | ja | en            auto: the system's language if the game has\n"
    "                                       it, else English (harness runs: Japanese)\n"
    "  pad_attack, pad_jump, pad_special = 4 .. 15   pad buttons, as the key configuration numbers them\n"
    "  screen_shake = on | off              flashes = full | reduced   (drawing only)\n"
    "A gamecontrollerdb.txt beside it maps pads SDL does not know; a pad without a\n"
    "mapping plays with its d-pad or stick and its buttons in their raw order.\n"
    "\n"
    "data: dat/ is looked for in the --data folder, else the current folder, else the\n"
    "program's own folder, else ../share/raxbane beside the program (an installed game);\n"
    "only a dat/ with pictures, sounds, music and stage files counts.\n"
    "exit codes: 0 normal end, 1 no game data found or a trace, recording or screenshot\n"
    "not written, 2 bad option, input script or data folder, 128 + N ended by signal N\n"
    "(SIGINT, SIGTERM, SIGHUP: the frame is finished and the output written first),\n"
    "255 the window or the kit cannot start.\n";

// Accepts digits only, from the first character to the last. The test of the first character is
// needed because from_chars takes a minus sign for a signed type. from_chars stops quietly at the
// first character it cannot use, so ptr == end is what refuses "12x"; a number too large for long
// long shows in ec. With "12x" the result is false although value has already become 12.
bool ParseCount(const std::string& text, long long& value) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Splits at the first colon: "2:3" gives 2 and 3, while "2:3:1" fails because its second half,
// "3:1", is not all digits. An empty half fails too. When the first half is bad the second is not
// parsed and keeps its old value.
bool ParseNumberPair(const std::string& text, long long& first, long long& second) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    return ParseCount(text.substr(0, colon), first) && ParseCount(text.substr(colon + 1), second);
}

namespace {

// The same steps as ParseCount, but for uint64_t, so that a seed can use the full 64 bits: up to
// 18446744073709551615, about twice what long long holds.
bool ParseSeed(const std::string& text, uint64_t& seed) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    return ec == std::errc() && ptr == end;
}

// An empty slot means that the option has not been given yet. An empty value is therefore refused
// first: once stored, it would look like no option at all, and a second use of the option would go
// unnoticed.
bool SetPath(std::string& slot, const char* value, const char* option, std::string& error) {
    if (value[0] == '\0') {
        error = std::string(option) + " needs a file name";
        return false;
    }
    if (!slot.empty()) {
        error = std::string(option) + " given twice";
        return false;
    }
    slot = value;
    return true;
}

// One option with its value (if it takes one). False with `error` set on a bad value.
bool ApplyOption(const std::string& name, const char* value, CommandLine& out, std::string& error) {
    if (name == "--frames") {
        if (!ParseCount(value, out.frames)) error = "--frames needs a whole number of frames";
    } else if (name == "--seed") {
        // Kept apart from the seed itself because 0 is both the default and a seed that can be
        // asked for.
        out.seed_given = ParseSeed(value, out.seed);
        if (!out.seed_given) error = "--seed needs a whole number";
    } else if (name == "--input") {
        return SetPath(out.input_path, value, "--input", error);
    } else if (name == "--trace") {
        return SetPath(out.trace_path, value, "--trace", error);
    } else if (name == "--record") {
        return SetPath(out.record_path, value, "--record", error);
    } else if (name == "--records") {
        return SetPath(out.records_dir, value, "--records", error);
    } else if (name == "--data") {
        return SetPath(out.data_dir, value, "--data", error);
    } else if (name == "--settings") {
        return SetPath(out.settings_path, value, "--settings", error);
    } else if (name == "--lang") {
        // Whether the game has the language is the program's to say, once the catalogue is known.
        if (value[0] == '\0') error = "--lang needs a language code, such as ja or en";
        out.language = value;
    } else if (name == "--shot") {
        const std::string text = value;
        // Only the first colon separates, so the file name may hold others: "10:a:b.png" is frame
        // 10 and file "a:b.png".
        const size_t colon = text.find(':');
        ShotRequest shot{};
        if (colon == std::string::npos || !ParseCount(text.substr(0, colon), shot.frame) ||
            colon + 1 == text.size()) {
            error = "--shot needs F:FILE";
        } else {
            shot.path = text.substr(colon + 1);
            out.shots.push_back(shot);
        }
    } else if (name == "--bot-skill") {
        long long level = 0;
        // The range is checked while the number is still a long long, so a huge value cannot be
        // cut down to a valid level by the cast to int.
        if (!ParseCount(value, level) || level < 1 || level > 4) {
            error = "--bot-skill needs a level from 1 to 4";
        } else {
            out.bot_skill = static_cast<int>(level);
        }
    } else if (name == "--updates-per-picture") {
        long long group = 0;
        if (!ParseCount(value, group) || group < 1 || group > 4) {
            error = "--updates-per-picture needs a number from 1 to 4";
        } else {
            out.updates_per_picture = static_cast<int>(group);
        }
    } else if (name == "--start") {
        long long stage = 0;
        long long section = 0;
        // Both numbers are checked before either is stored, so stage and section change together
        // or not at all.
        if (!ParseNumberPair(value, stage, section) || stage < 1 || stage > 5 || section < 1 || section > 4) {
            error = "--start needs S:N with S in 1..5 and N in 1..4";
        } else {
            out.start_stage = static_cast<int>(stage);
            out.start_section = static_cast<int>(section);
        }
    }
    // The branches that do not return early report through error alone. This works only if error
    // is empty on entry, which ParseCommandLine sees to before its loop.
    return error.empty();
}

// Keep this list in step with the branches of ApplyOption. A name that stands only here would
// swallow its value and have no effect; a name that has only a branch would be refused as an
// unknown argument.
constexpr const char* kValueOptions[] = {"--frames",   "--seed",      "--input", "--trace",
                                         "--record",   "--data",      "--shot",  "--start",
                                         "--settings", "--bot-skill", "--lang",  "--updates-per-picture",
                                         "--records"};

// Compares whole names, so "--seed 5" is understood but "--seed=5" is not: its value must be a
// separate argument.
bool TakesValue(const std::string& name) {
    for (const char* option : kValueOptions) {
        if (name == option) return true;
    }
    return false;
}

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    out = CommandLine{};
    error.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--no-draw") {
            out.no_draw = true;
        } else if (arg == "--hash") {
            out.print_hash = true;
        } else if (arg == "--bot") {
            out.bot = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--windowed" || arg == "--fullscreen") {
            const int mode = arg == "--windowed" ? 0 : 1;
            // -1 means that neither was given. Repeating the same option is accepted; only the
            // opposite one is an error.
            if (out.window_mode != -1 && out.window_mode != mode) {
                error = "--windowed and --fullscreen contradict each other";
                return false;
            }
            out.window_mode = mode;
        } else if (TakesValue(arg)) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            // The increment steps over the value, so the loop does not read it as an option. The
            // value is taken whatever it looks like, even with a leading dash.
            if (!ApplyOption(arg, argv[++i], out, error)) return false;
        } else {
            error = "unknown argument: " + arg;
            return false;
        }
    }
    // The checks from here on compare finished settings, so "--no-draw --headless" passes just as
    // "--headless --no-draw" does.
    if (out.bot && !out.input_path.empty()) {
        error = "--bot and --input both want to play: choose one";
        return false;
    }
    // A value of 1 passes without --headless, because it equals the default and changes nothing.
    if (out.updates_per_picture > 1 && !out.headless) {
        error = "--updates-per-picture works only with --headless";
        return false;
    }
    if (out.no_draw && !out.headless) {
        error = "--no-draw works only with --headless";
        return false;
    }
    return true;
}
