// Saving the player's settings: the file rewritten only where a value changed, written whole or
// not at all (a failure at any step, a kill at any moment), and what the options screen chose
// read back by the next start.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness/command_line.h"
#include "harness/player_settings.h"
#include "harness/settings_file.h"
#include "harness/settings_write.h"
#include "input/input.h"
#include "platform/file_save.h"
#include "platform/kit_harness.h"
#include "screens/options.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

class SaveFolderTest : public ::testing::Test {
   protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("raxbane_save_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        KitFailSaveAt(SAVE_STEP_NONE);
        KitResetKeyboardLayout();
        KitSetVolumes(100, 100);
        SetPlayerPadButtons(kFactoryPadButtons);
        player_options = PlayerOptions{};
        options_requests = 0;
        fs::remove_all(dir_);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Nothing in the folder but these names (no temporary file left behind).
    void ExpectOnly(const std::vector<std::string>& names) {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        std::vector<std::string> wanted = names;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(found, wanted);
    }
    fs::path dir_;
};

// ---------------------------------------------------------------- rewriting lines

TEST(RewriteSettingsTest, OnlyTheChangedValuesMoveEveryOtherByteStays) {
    const struct {
        const char* name;
        std::string before;
        std::vector<std::pair<std::string, std::string>> values;
        std::string after;
    } cases[] = {
        {"a value in place, comment, unknown and bad lines kept",
         "# mine\nmusic_volume = 80\ncolour = blue\n  this is not a setting\neffects_volume = loud\n",
         {{"music_volume", "50"}},
         "# mine\nmusic_volume = 50\ncolour = blue\n  this is not a setting\neffects_volume = loud\n"},
        {"the name as the player wrote it, the first of two lines, CRLF endings",
         "  MUSIC_Volume=80\r\nmusic_volume = 10\r\n",
         {{"music_volume", "50"}},
         "  MUSIC_Volume= 50\r\nmusic_volume = 10\r\n"},
        {"a new name appended after a last line without its newline",
         "; me\nscale = 2",
         {{"key_attack", "J"}, {"scale", "3"}},
         "; me\nscale = 3\nkey_attack = J\n"},
        {"appended in the file's own line endings",
         "# a\r\n",
         {{"flashes", "reduced"}},
         "# a\r\nflashes = reduced\r\n"},
        {"commented-out settings stay comments",
         "#music_volume = 100\n",
         {{"music_volume", "50"}},
         "#music_volume = 100\nmusic_volume = 50\n"},
        {"an empty file", "", {{"screen_shake", "off"}}, "screen_shake = off\n"},
        {"nothing changed", "odd \x01 bytes\n", {}, "odd \x01 bytes\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(RewriteSettings(c.before, c.values), c.after) << c.name;
}

// ---------------------------------------------------------------- whole or not at all

TEST_F(SaveFolderTest, AFailureAtEveryStepLeavesTheOldFileByteForByte) {
    const std::string old_bytes = "# the player's\nmusic_volume = 80\n\xff\xfe odd\n";
    const std::string path = Write("settings.ini", old_bytes);
    for (SaveStep step : {SAVE_STEP_OPEN, SAVE_STEP_WRITE, SAVE_STEP_FLUSH, SAVE_STEP_RENAME}) {
        SCOPED_TRACE(static_cast<int>(step));
        KitFailSaveAt(step);
        std::string error;
        EXPECT_FALSE(FileSaveWhole(path, "music_volume = 50\n", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadFileText(path), old_bytes);
        ExpectOnly({"settings.ini"});
    }
    KitFailSaveAt(SAVE_STEP_NONE);
    std::string error;
    EXPECT_TRUE(FileSaveWhole(path, "music_volume = 50\n", &error)) << error;
    EXPECT_EQ(ReadFileText(path), "music_volume = 50\n");
    ExpectOnly({"settings.ini"});
    // A folder that is not there yet is made, with the folders above it.
    const fs::path deep = dir_ / "a" / "b" / "settings.ini";
    EXPECT_TRUE(FileSaveWhole(deep.string(), "x\n", &error)) << error;
    EXPECT_EQ(ReadFileText(deep), "x\n");
}

// A game killed while it saves, at any moment, leaves the old file or the new one, whole.
TEST_F(SaveFolderTest, AKillWhileSavingNeverLeavesAMissingEmptyOrPartialFile) {
    const std::string path = (dir_ / "settings.ini").string();
    // Two versions, large enough that a write takes a while to reach the disk.
    const std::string a = "# version a\n" + std::string(200000, 'a') + "\n";
    const std::string b = "# version b\n" + std::string(300000, 'b') + "\n";
    ASSERT_TRUE(FileSaveWhole(path, a, nullptr));
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) FileSaveWhole(path, i % 2 == 0 ? b : a, nullptr);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = ReadFileText(path);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}

// ---------------------------------------------------------------- what the options screen saves

class OptionsSaveTest : public SaveFolderTest {
   protected:
    // Starts as the game does with --settings `path`.
    void Start(const std::string& path) {
        CommandLine c;
        c.settings_path = path;
        c.headless = true;
        KitOptions kit = KitGetOptions();
        UsePlayerSettings(c, kit);
    }
    void Save() {
        options_requests |= OPTIONS_SAVE;
        PlayerSettingsFrame();
    }
};

TEST_F(OptionsSaveTest, OnlyWhatTheScreenChangedIsWrittenAndReadBack) {
    const std::string original = "# mine\nscreen = ask\ncolour = blue\nmusic_volume = 80\n";
    const std::string path = Write("settings.ini", original);
    Start(path);
    EXPECT_EQ(player_options.music_percent, 80);
    Save();  // nothing changed: nothing written
    EXPECT_EQ(ReadFileText(path), original);

    player_options.music_percent = 50;
    player_options.keys[OPTION_KEY_ATTACK] = KitKeyCodeOfName("J");
    player_options.reduced_flashes = 1;
    player_options.pad_jump = 9;
    Save();
    EXPECT_EQ(ReadFileText(path),
              "# mine\nscreen = ask\ncolour = blue\nmusic_volume = 50\n"
              "key_attack = J\nflashes = reduced\npad_jump = 9\n");
    ExpectOnly({"settings.ini"});

    std::vector<std::string> messages;
    const Settings back = ReadSettingsFile(path, true, messages);
    EXPECT_EQ(back.music_percent, 50);
    EXPECT_EQ(back.keys[ROLE_ATTACK], KitKeyCodeOfName("J"));
    EXPECT_EQ(back.reduced_flashes, 1);
    EXPECT_EQ(back.pad_buttons[1], 9);
    ASSERT_EQ(messages.size(), 1u);  // the unknown line, reported as ever
    // The start-up question off: the screen mode in effect is written.
    player_options.ask_at_start = 0;
    Save();
    EXPECT_NE(ReadFileText(path).find("\nscreen = window\n"), std::string::npos);
}

TEST_F(OptionsSaveTest, AFailedSaveKeepsTheFileAndTheSettingsAndSaysSoInOneLine) {
    const std::string original = "# mine\nmusic_volume = 80\n";
    const std::string path = Write("settings.ini", original);
    for (SaveStep step : {SAVE_STEP_OPEN, SAVE_STEP_WRITE, SAVE_STEP_FLUSH, SAVE_STEP_RENAME}) {
        SCOPED_TRACE(static_cast<int>(step));
        Start(path);
        player_options.music_percent = 30;
        options_requests |= OPTIONS_APPLY;
        KitFailSaveAt(step);
        testing::internal::CaptureStderr();
        Save();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ReadFileText(path), original);
        ExpectOnly({"settings.ini"});
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind("game: " + path + ": settings not saved: ", 0), 0u) << err;
        EXPECT_EQ(player_options.music_percent, 30) << "the game goes on with the settings in effect";
        // Once the disk takes it again, the next save writes what is in effect.
        KitFailSaveAt(SAVE_STEP_NONE);
        Save();
        EXPECT_EQ(ReadFileText(path), "# mine\nmusic_volume = 30\n");
        Write("settings.ini", original);
    }
}

// A file far too large to be settings is set aside, not written over; a folder in the file's
// place is left alone and the save reported as failed.
TEST_F(OptionsSaveTest, ADamagedFileIsSetAsideAndAFolderLeftAlone) {
    const std::string huge(kSettingsFileMax + 10, '#');
    const std::string path = Write("settings.ini", huge);
    testing::internal::CaptureStderr();
    Start(path);
    player_options.music_percent = 40;
    Save();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFileText(path), "music_volume = 40\n");
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        if (entry.path().filename().string().rfind("settings.ini.damaged-", 0) == 0) {
            ++aside;
            EXPECT_EQ(ReadFileText(entry.path()), huge);
        }
    }
    EXPECT_EQ(aside, 1);
    EXPECT_NE(err.find("kept as"), std::string::npos) << err;

    const fs::path folder = dir_ / "sub" / "settings.ini";
    fs::create_directories(folder / "inside");
    testing::internal::CaptureStderr();
    Start(folder.string());
    player_options.music_percent = 40;
    Save();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("settings not saved"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
}

TEST_F(OptionsSaveTest, ARunWithoutASettingsFileWritesNone) {
    CommandLine c;
    c.headless = true;
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    KitOptions kit = KitGetOptions();
    UsePlayerSettings(c, kit);
    unsetenv("XDG_CONFIG_HOME");
    player_options.music_percent = 10;
    Save();
    ExpectOnly({});
}

TEST_F(OptionsSaveTest, AFolderThatIsNotThereYetIsMade) {
    const std::string path = (dir_ / "config" / "raxbane" / "settings.ini").string();
    Start(path);
    player_options.screen_shake = 0;
    testing::internal::CaptureStderr();
    Save();
    testing::internal::GetCapturedStderr();  // the missing file was reported at start
    EXPECT_EQ(ReadFileText(path), "screen_shake = off\n");
}

// ---------------------------------------------------------------- through the game

// From the title: music down to 50, attack on J, back. The file keeps the player's comment and
// unknown line beside the new values, and the next start plays with them.
TEST_F(SaveFolderTest, TheOptionsScreenDrivenFromTheTitleSavesAndTheNextStartReadsIt) {
    const std::string path = Write("settings.ini", "# my settings\nfavourite_colour = blue\n");
    const std::string script =
        "0 -\n"
        "10 z\n11 -\n"                                                                 // skip the logo
        "20 up\n21 -\n22 up\n23 -\n30 z\n31 -\n"                                       // title: OPTION
        "32 down\n33 -\n34 down\n35 -\n36 down\n37 -\n"                                // music volume
        "38 left\n39 -\n40 left\n41 -\n42 left\n43 -\n44 left\n45 -\n46 left\n47 -\n"  // 100 -> 50
        "48 down\n49 -\n50 down\n51 -\n52 z\n53 -\n"                    // the keyboard keys page
        "54 down\n55 -\n56 down\n57 -\n58 down\n59 -\n60 down\n61 -\n"  // attack
        "62 z\n63 -\n64 j\n65 -\n"                                      // wait for a key: J
        "66 escape\n67 -\n68 escape\n69 -\n";                           // close the page, leave
    const GameRun run = RunGame({"--frames", "80", "--no-draw", "--settings", path}, script);
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_EQ(TraceInt(run.trace[30], "scene"), SCENE_OPTIONS);
    EXPECT_EQ(TraceInt(run.trace[68], "scene"), SCENE_TITLE);
    const std::string saved = ReadFileText(path);
    EXPECT_EQ(saved, "# my settings\nfavourite_colour = blue\nkey_attack = J\nmusic_volume = 50\n");

    // The next start: J attacks, Z no longer does.
    const GameRun next = RunGame({"--start", "1:1", "--frames", "140", "--no-draw", "--settings", path},
                                 "0 -\n100 z\n101 -\n130 j\n131 -\n");
    ASSERT_EQ(next.exit_code, 0) << next.stderr_text;
    EXPECT_EQ(TraceInt(next.trace[100], "active", "attack"), 0);
    EXPECT_EQ(TraceInt(next.trace[130], "active", "attack"), 1);
    std::vector<std::string> messages;
    EXPECT_EQ(ReadSettingsFile(path, true, messages).music_percent, 50);
}

// Screen shake and reduced flashes change only the drawing: a drawn bot game through the first,
// second and fifth bosses ends in the same state with them as without.
TEST_F(SaveFolderTest, ShakeAndFlashesAreDrawingOnly) {
    const std::string path = Write("settings.ini", "screen_shake = off\nflashes = reduced\n");
    const struct {
        const char* start;
        const char* frames;
    } fights[] = {{"1:4", "1400"}, {"2:4", "600"}, {"5:4", "1500"}};
    for (const auto& fight : fights) {
        SCOPED_TRACE(fight.start);
        const GameRun plain = RunGame({"--bot", "--start", fight.start, "--frames", fight.frames, "--hash"});
        const GameRun gentle = RunGame(
            {"--bot", "--start", fight.start, "--frames", fight.frames, "--hash", "--settings", path});
        ASSERT_EQ(plain.exit_code, 0) << plain.stderr_text;
        ASSERT_EQ(gentle.exit_code, 0) << gentle.stderr_text;
        EXPECT_NE(plain.stdout_text.find("STATE "), std::string::npos);
        EXPECT_EQ(plain.stdout_text, gentle.stdout_text);
    }
}

}  // namespace
