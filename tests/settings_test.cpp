// The player's settings file: what it may say, what it may not (each fault one line naming the file,
// the line and what is accepted, the default kept), and what reaches the game: the keys drive the
// heroine through the harness, the volumes reach the mixer, the screen choice skips the question.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "harness/command_line.h"
#include "harness/player_settings.h"
#include "harness/settings_file.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int KEY_J = 36;
constexpr int KEY_K = 37;
constexpr int KEY_L = 38;

Settings Parse(const std::string& text, std::vector<std::string>& messages) {
    return ParseSettings(text, "s.ini", messages);
}

// A scratch folder that goes away with the test.
class ScratchFolderTest : public ::testing::Test {
   protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("raxbane_settings_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        KitResetKeyboardLayout();
        KitSetVolumes(100, 100);
        fs::remove_all(dir_);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    fs::path dir_;
};

// ---------------------------------------------------------------- reading

TEST(SettingsFileTest, EverySettingRead) {
    std::vector<std::string> messages;
    const Settings s = Parse(
        "# mine\n"
        "[raxbane]\n"
        "screen = window\n"
        "SCALE=1.5\n"
        "key_left = A\r\n"
        "key_right = d\n"
        "key_up = W\n"
        "key_down = S\n"
        "key_attack = J\n"
        "key_jump = k\n"
        "key_special = L\n"
        "key_pause = Left Shift\n"
        "music_volume = 50\n"
        "effects_volume = 0\n"
        "screen_shake = Off\n"
        "flashes = reduced\n"
        "pad_attack = 8\n"
        "pad_jump = 15\n"
        "pad_special = 4\n",
        messages);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(s.screen_shake, 0);
    EXPECT_EQ(s.reduced_flashes, 1);
    EXPECT_EQ(s.pad_buttons[0], 8);
    EXPECT_EQ(s.pad_buttons[1], 15);
    EXPECT_EQ(s.pad_buttons[2], 4);
    EXPECT_EQ(s.window_mode, 0);
    EXPECT_EQ(s.window_scale, 1.5);
    const int keys[ROLE_COUNT] = {30, 32, 17, 31, KEY_J, KEY_K, KEY_L, KEY_LSHIFT};
    for (int r = 0; r < ROLE_COUNT; ++r) EXPECT_EQ(s.keys[r], keys[r]) << kRoleKeys[r].setting;
    EXPECT_EQ(s.music_percent, 50);
    EXPECT_EQ(s.effects_percent, 0);

    const Settings full = Parse("screen=fullscreen\nscreen2=ask\n", messages);
    EXPECT_EQ(full.window_mode, 1);
}

// Garbage, unknown names, a name given twice and values out of range: one line each, naming the
// file and the line and saying what is accepted; everything else in the file still counts.
TEST(SettingsFileTest, EachFaultIsOneLineAndKeepsTheDefault) {
    std::vector<std::string> messages;
    const Settings s = Parse(
        "this is not a setting\n"      // 1
        "colour = blue\n"              // 2
        "music_volume = 150\n"         // 3
        "effects_volume = -1\n"        // 4
        "scale = 0.5\n"                // 5
        "screen = sideways\n"          // 6
        "key_attack = Hyperspace\n"    // 7
        "key_attack = J\n"             // 8: the first line counted, bad as it was
        "key_jump = K\n"               // 9
        "key_jump = L\n"               // 10
        "music_volume = 40\n"          // 11
        "effects_volume = 12\n"        // 12
        "scale = nan\n"                // 13
        "\x01\x02\xff garbage \x7f\n"  // 14
        "key_special =\n"              // 15
        "= 5\n",                       // 16
        messages);
    const struct {
        int line;
        const char* says;
    } expected[] = {
        {1, "is not a setting (expected name = value)"},
        {2, "unknown setting \"colour\" (known: key_left, key_right, "},
        {3, "music_volume = 150: expected a whole number from 0 to 100 (percent); using 100"},
        {4, "effects_volume = -1: expected a whole number from 0 to 100"},
        {5, "scale = 0.5: expected a number from 1 to 4"},
        {6, "screen = sideways: expected ask, window or fullscreen; the game asks"},
        {7,
         "key_attack = Hyperspace: expected a key name, such as J, Space, Left Shift or Keypad 0; using Z"},
        {8, "key_attack was set on line 7 already; this line is ignored"},
        {10, "key_jump was set on line 9 already"},
        {11, "music_volume was set on line 3 already"},
        {12, "effects_volume was set on line 4 already"},  // a bad value still counts as the setting's line
        {13, "scale was set on line 5 already"},
        {14, "\"??? garbage ?\" is not a setting"},
        {15, "key_special = : expected a key name"},
        {16, "unknown setting \"\""},
    };
    ASSERT_EQ(messages.size(), std::size(expected));
    for (size_t i = 0; i < messages.size(); ++i) {
        const std::string where = "s.ini:" + std::to_string(expected[i].line) + ": ";
        EXPECT_EQ(messages[i].rfind(where, 0), 0u) << messages[i];
        EXPECT_NE(messages[i].find(expected[i].says), std::string::npos) << messages[i];
        EXPECT_EQ(messages[i].find('\n'), std::string::npos) << "one line: " << messages[i];
    }
    const Settings defaults;
    EXPECT_EQ(s.window_mode, defaults.window_mode);
    EXPECT_EQ(s.window_scale, defaults.window_scale);
    EXPECT_EQ(s.music_percent, 100);
    EXPECT_EQ(s.effects_percent, 100);
    EXPECT_EQ(s.keys[ROLE_ATTACK], 0);
    EXPECT_EQ(s.keys[ROLE_JUMP], KEY_K);
    EXPECT_EQ(s.keys[ROLE_SPECIAL], 0);
}

// Values at and past the edges, and malformed ones, each setting alone.
TEST(SettingsFileTest, ValuesAtTheirLimits) {
    const struct {
        const char* line;
        bool taken;
    } cases[] = {
        {"music_volume = 0", true},
        {"music_volume = 100", true},
        {"music_volume = 101", false},
        {"music_volume = -1", false},
        {"music_volume = 12abc", false},
        {"music_volume = 5.0", false},
        {"effects_volume = 07", true},
        {"effects_volume = ", false},
        {"effects_volume = 99999999999", false},
        {"scale = 1", true},
        {"scale = 4", true},
        {"scale = 4.01", false},
        {"scale = 0.99", false},
        {"scale = 2x", false},
        {"scale = nan", false},
        {"scale = inf", false},
        {"screen = WINDOW", true},
        {"screen = full screen", false},
        {"key_jump = space", true},
        {"key_jump = Keypad 0", true},
        {"key_jump = ,", true},
        {"key_jump = Page Down", false},
        {"key_jump = F13", true},
        {"key_jump = Menu", false},
        {"screen_shake = on", true},
        {"screen_shake = yes", false},
        {"flashes = REDUCED", true},
        {"flashes = none", false},
        {"pad_attack = 4", true},
        {"pad_special = 15", true},
        {"pad_jump = 3", false},
        {"pad_jump = 16", false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> messages;
        Parse(c.line, messages);
        EXPECT_EQ(messages.empty(), c.taken) << c.line << (messages.empty() ? "" : ": " + messages.front());
    }
}

// Every role keeps a key of its own: a key two roles would share stays with the earlier line, or
// with the role whose own key it is when that role is not moved.
TEST(SettingsFileTest, TwoRolesNeverShareAKey) {
    struct Case {
        const char* file;
        int attack, jump, special;
        const char* says;  // "" = no message
    };
    const Case cases[] = {
        {"key_attack = X\nkey_special = Z\n", KEY_X, 0, KEY_Z, ""},  // a swap is fine
        {"key_attack = C\n", 0, 0, 0,
         "s.ini:1: key_attack = C: C is the key of jump unless key_jump names another; "
         "attack keeps Z"},
        {"key_attack = C\nkey_jump = Z\n", KEY_C, KEY_Z, 0, ""},
        {"key_jump = J\nkey_attack = J\n", 0, KEY_J, 0,
         "s.ini:2: key_attack = J: J is already the key of jump (line 1); attack keeps Z"},
        // The jump line gives way, then jump's own C takes attack's line down with it.
        {"key_attack = C\nkey_jump = C\n", 0, 0, 0, "s.ini:2: key_jump = C: C is already the key of attack"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> messages;
        const Settings s = Parse(c.file, messages);
        EXPECT_EQ(s.keys[ROLE_ATTACK], c.attack) << c.file;
        EXPECT_EQ(s.keys[ROLE_JUMP], c.jump) << c.file;
        EXPECT_EQ(s.keys[ROLE_SPECIAL], c.special) << c.file;
        if (c.says[0] == '\0') {
            EXPECT_TRUE(messages.empty()) << c.file << messages.front();
        } else {
            ASSERT_FALSE(messages.empty()) << c.file;
            EXPECT_EQ(messages.front().rfind(c.says, 0), 0u) << messages.front();
        }
        unsigned char layout[256];
        KeyboardLayoutOf(s, layout);
        for (int a = 0; a < ROLE_COUNT; ++a) {
            int keys_of_role = 0;
            for (int k = 0; k < 256; ++k) keys_of_role += layout[k] == kRoleKeys[a].default_code ? 1 : 0;
            EXPECT_EQ(keys_of_role, 1) << c.file << " role " << kRoleKeys[a].setting;
        }
    }
}

TEST(SettingsFileTest, TheLayoutMovesOnlyTheRolesKeys) {
    std::vector<std::string> messages;
    const Settings s = Parse("key_attack = J\nkey_jump = K\nkey_special = L\n", messages);
    unsigned char layout[256];
    KeyboardLayoutOf(s, layout);
    EXPECT_EQ(layout[KEY_J], KEY_Z);
    EXPECT_EQ(layout[KEY_K], KEY_C);
    EXPECT_EQ(layout[KEY_L], KEY_X);
    EXPECT_EQ(layout[KEY_Z], 0) << "Z no longer attacks";
    EXPECT_EQ(layout[KEY_C], 0);
    EXPECT_EQ(layout[KEY_X], 0);
    for (int k : {+KEY_LEFT, +KEY_RIGHT, +KEY_UP, +KEY_DOWN, +KEY_ESCAPE, +KEY_LSHIFT, 57})
        EXPECT_EQ(layout[k], k);
}

TEST_F(ScratchFolderTest, UnreadableOrMissingFiles) {
    std::vector<std::string> messages;
    // The player's own file need not exist; one named on the command line must.
    ReadSettingsFile((dir_ / "none.ini").string(), false, messages);
    EXPECT_TRUE(messages.empty());
    ReadSettingsFile((dir_ / "none.ini").string(), true, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("none.ini: cannot be read (missing); settings ignored"),
              std::string::npos)
        << messages[0];

    messages.clear();
    ReadSettingsFile(dir_.string(), false, messages);  // a folder
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("cannot be read"), std::string::npos) << messages[0];

    messages.clear();
    const std::string huge = Write("huge.ini", std::string(kSettingsFileMax + 1, 'x'));
    const Settings s = ReadSettingsFile(huge, false, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not a settings file"), std::string::npos) << messages[0];
    EXPECT_EQ(s.window_mode, -1);
}

// ---------------------------------------------------------------- which file a run reads

TEST_F(ScratchFolderTest, HarnessRunsReadNoSettingsUnlessNamed) {
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    const std::string own = (dir_ / "raxbane" / "settings.ini").string();
    CommandLine play;
    EXPECT_EQ(SettingsFileOf(play), own);
    for (auto harness : {&CommandLine::headless, &CommandLine::bot}) {
        CommandLine c;
        c.*harness = true;
        EXPECT_EQ(SettingsFileOf(c), "");
    }
    CommandLine scripted;
    scripted.input_path = "in.txt";
    EXPECT_EQ(SettingsFileOf(scripted), "");
    scripted.settings_path = "mine.ini";
    EXPECT_EQ(SettingsFileOf(scripted), "mine.ini");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(PlayerConfigFolder(), std::string(std::getenv("HOME")) + "/.config/raxbane");
}

TEST_F(ScratchFolderTest, TheCommandLineWinsOverTheFile) {
    CommandLine c;
    c.settings_path = Write("cfg/settings.ini", "screen = fullscreen\nscale = 2\n");
    KitOptions kit;
    UsePlayerSettings(c, kit);
    EXPECT_EQ(kit.window_mode, 1);
    EXPECT_EQ(kit.window_scale, 2.0);
    EXPECT_EQ(kit.pad_mappings, (dir_ / "cfg" / "gamecontrollerdb.txt").string());

    KitOptions windowed;
    windowed.window_mode = 0;  // --windowed
    UsePlayerSettings(c, windowed);
    EXPECT_EQ(windowed.window_mode, 0);
}

// ---------------------------------------------------------------- through the game

// J, K and L attack, jump and slash in a section; Z, C and X do nothing any more, the arrows still
// walk. Without --settings the harness reads no file, not even the player's own.
TEST_F(ScratchFolderTest, KeysFromTheFileDriveTheHeroine) {
    const std::string file =
        Write("raxbane/settings.ini",
              "screen = window\nkey_attack = J\nkey_jump = K\nkey_special = L\nmusic_volume = 50\n");
    const std::string script =
        "0 -\n"
        "80 right\n"
        "90 -\n"
        "130 j\n"  // strike 1
        "131 -\n"
        "180 k\n"  // jump
        "186 -\n"
        "260 l\n"  // spinning slash, on the ground
        "261 -\n"
        "320 z\n"  // the old keys: nothing
        "321 -\n"
        "340 c\n"
        "341 -\n"
        "360 x\n"
        "361 -\n";
    auto sounds = [](const std::string& line) {
        const size_t open = line.find("\"sounds\":[");
        return line.substr(open + 10, line.find(']', open) - open - 10);
    };
    const GameRun run =
        RunGame({"--start", "1:1", "--frames", "400", "--no-draw", "--settings", file}, script);
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    ASSERT_EQ(run.trace.size(), 400u);
    const auto& t = run.trace;
    EXPECT_EQ(run.stderr_text.find("game:"), std::string::npos) << run.stderr_text;
    EXPECT_GT(TraceInt(t[89], "x", "player"), TraceInt(t[79], "x", "player")) << "the arrows still walk";
    EXPECT_EQ(TraceInt(t[130], "active", "attack"), 1);
    EXPECT_EQ(sounds(t[130]), "5");
    EXPECT_EQ(TraceInt(t[180], "vy", "player"), -10);
    EXPECT_EQ(TraceInt(t[180], "jump_count", "player"), 1);
    EXPECT_EQ(TraceInt(t[259], "active", "attack"), 0);
    EXPECT_EQ(TraceInt(t[260], "active", "attack"), 1);
    EXPECT_EQ(TraceInt(t[260], "kind", "attack"), 9) << "the spinning slash";
    EXPECT_EQ(sounds(t[260]), "6");
    for (int f = 300; f < 400; ++f) {
        EXPECT_EQ(TraceInt(t[f], "active", "attack"), 0) << f;
        EXPECT_EQ(TraceInt(t[f], "jump_count", "player"), 0) << f;
    }

    // The same file as the player's own, and no --settings: the harness plays the game's keys.
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    const GameRun own = RunGame({"--start", "1:1", "--frames", "400", "--no-draw"}, script);
    unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(own.exit_code, 0) << own.stderr_text;
    EXPECT_EQ(TraceInt(own.trace[130], "active", "attack"), 0);
    EXPECT_EQ(TraceInt(own.trace[320], "active", "attack"), 1) << "Z attacks";
}

// A broken file costs the player nothing but a few lines on standard error.
TEST_F(ScratchFolderTest, ABrokenFileIsReportedAndTheGamePlays) {
    const std::string file = Write(
        "bad.ini", "key_attack = J\ngarbage\nloudness = 11\nkey_attack = K\nmusic_volume = 101\n\x01\x02");
    const GameRun run = RunGame({"--start", "1:1", "--frames", "200", "--no-draw", "--settings", file},
                                "0 -\n130 j\n131 -\n");
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    for (const char* line :
         {":2: \"garbage\" is not a setting", ":3: unknown setting \"loudness\"",
          ":4: key_attack was set on line 1 already",
          ":5: music_volume = 101: expected a whole number from 0 to 100", ":6: \"??\" is not a setting"}) {
        EXPECT_NE(run.stderr_text.find("game: " + file + line), std::string::npos) << line << "\n"
                                                                                   << run.stderr_text;
    }
    EXPECT_EQ(TraceInt(run.trace[130], "active", "attack"), 1) << "the good line still counts";

    const GameRun missing =
        RunGame({"--frames", "5", "--no-draw", "--settings", (dir_ / "nowhere.ini").string()});
    EXPECT_EQ(missing.exit_code, 0);
    EXPECT_NE(missing.stderr_text.find("nowhere.ini: cannot be read"), std::string::npos)
        << missing.stderr_text;
}

// A window chosen in the file: the start-up question is not asked (a run without a display prints
// the question it would ask on standard error, in the system's language: Japanese here).
TEST_F(ScratchFolderTest, TheScreenChosenInTheFileSkipsTheQuestion) {
    // SDL's stand-in display: a window opens, but no message box can be shown.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE SDL_VIDEODRIVER=dummy "
        "SDL_AUDIODRIVER=dummy LANG=ja_JP.UTF-8 XDG_CONFIG_HOME=" +
        dir_.string() + " " + GAME_EXE + " --frames 3 --data " + GAME_BUILD_DIR + " 2>" +
        (dir_ / "err.txt").string() + " >/dev/null </dev/null";
    auto stderr_of_run = [&]() {
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(dir_ / "err.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string asked = stderr_of_run();  // no settings file yet
    EXPECT_NE(asked.find("MESSAGEBOX: スクリーン設定"), std::string::npos) << asked;
    Write("raxbane/settings.ini", "screen = window\n");
    const std::string chosen = stderr_of_run();
    EXPECT_EQ(chosen.find("MESSAGEBOX"), std::string::npos) << chosen;
}

// The volumes scale the game's own levels in the mixer: music at 50 % plays at -10 dB, the
// effects at 100 % as loud as ever.
class SettingsVolumeTest : public ScratchFolderTest {
   protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        WorldReset();
        KitAudioStop();  // no device: the mixer is run by hand
        saved_ = KitGetOptions();
        KitOptions kit;
        kit.headless = true;
        kit.data_dir = GAME_BUILD_DIR;
        KitConfigure(kit);
    }
    void TearDown() override {
        SndDelete(music_handle);
        SndDelete(effect_);
        KitAudioStop();
        KitConfigure(saved_);
        ScratchFolderTest::TearDown();
    }
    // Root mean square of 0.3 s of what one handle plays, from its start.
    double Loudness(int handle, int mode) {
        SndPlay(handle, mode, PLAY_FROM_START);
        const int frames = KitAudioRate() * 3 / 10;
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        double sum = 0;
        for (int done = 0; done < frames; done += 1024) {
            const int n = std::min(1024, frames - done);
            KitMixAudio(out.data(), n);
            for (int i = 0; i < n * 2; ++i) sum += static_cast<double>(out[i]) * out[i];
        }
        SndStop(handle);
        return std::sqrt(sum / (frames * 2.0));
    }
    KitOptions saved_;
    int effect_ = -1;
};

TEST_F(SettingsVolumeTest, TheVolumesReachTheMixer) {
    if (!GAME_ASSETS_BUILT) GTEST_SKIP() << "the build has no music";
    LoadMusicTrack("ttl", 0);
    effect_ = SndLoad("dat/se/tarsel/ch_attack1.wav", SND_BUFFERS, SND_UNUSED);
    ASSERT_GT(music_handle, 0);
    ASSERT_GT(effect_, 0);
    const double music_full = Loudness(music_handle, 3);
    const double effect_full = Loudness(effect_, 1);
    ASSERT_GT(music_full, 50);
    ASSERT_GT(effect_full, 50);

    CommandLine c;
    c.settings_path = Write("s.ini", "music_volume = 50\n");
    KitOptions kit = KitGetOptions();
    UsePlayerSettings(c, kit);
    EXPECT_NEAR(Loudness(music_handle, 3) / music_full, std::pow(10.0, -10.0 / 20.0), 0.01);
    EXPECT_NEAR(Loudness(effect_, 1) / effect_full, 1.0, 0.001);

    c.settings_path = Write("t.ini", "music_volume = 0\neffects_volume = 25\n");
    UsePlayerSettings(c, kit);
    EXPECT_EQ(Loudness(music_handle, 3), 0.0);
    EXPECT_NEAR(Loudness(effect_, 1) / effect_full, std::pow(10.0, -20.0 / 20.0), 0.01);
}

}  // namespace

namespace {

// The example file that ships with the game, every setting uncommented, is read without a word and
// says what the game does without it.
TEST(SettingsFileTest, TheShippedExampleNamesTheDefaults) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/packaging/settings.ini");
    ASSERT_TRUE(in.good());
    std::string text;
    int settings = 0;
    for (std::string line; std::getline(in, line);) {
        const bool setting = line.size() > 1 && line[0] == '#' && line[1] >= 'a' && line[1] <= 'z' &&
                             line.find(" = ") != std::string::npos;
        settings += setting ? 1 : 0;
        text += (setting ? line.substr(1) : line) + "\n";
    }
    EXPECT_EQ(settings, 18) << "every setting is in the example";
    std::vector<std::string> messages;
    const Settings s = ParseSettings(text, "settings.ini", messages);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(s.window_mode, -1);
    EXPECT_EQ(s.window_scale, 1.0);
    EXPECT_EQ(s.music_percent, 100);
    EXPECT_EQ(s.effects_percent, 100);
    EXPECT_EQ(s.language, "auto");
    for (int r = 0; r < ROLE_COUNT; ++r)
        EXPECT_EQ(s.keys[r], kRoleKeys[r].default_code) << kRoleKeys[r].setting;
    unsigned char layout[256];
    KeyboardLayoutOf(s, layout);
    for (int k = 0; k < 256; ++k) EXPECT_EQ(layout[k], k) << k;
}

}  // namespace
