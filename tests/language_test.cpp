// The game in every language of its catalogue: reading PO files, the built-in translations, the
// language chosen on the command line or in the settings, pictures with words, and play that
// never depends on the language.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "harness/settings_file.h"
#include "kit_gfx_support.h"
#include "picture_pack_support.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "platform/po_read.h"
#include "test_support.h"
#include "world/picture_table.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<PoEntry> ReadPo(const fs::path& path) {
    std::vector<PoEntry> entries;
    std::string error;
    EXPECT_TRUE(PoParse(ReadText(path), entries, error)) << path << ":" << error;
    return entries;
}

// Every shipped language: po/<code>.po.
std::vector<fs::path> ShippedCatalogues() {
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "po")) {
        if (item.path().extension() == ".po") files.push_back(item.path());
    }
    return files;
}

// Restores the game's own language after a test that chose another.
class LanguageTest : public ::testing::Test {
   protected:
    void TearDown() override { LanguageSet("ja"); }
};

}  // namespace

// ---------------------------------------------------------------- reading PO files

TEST(PoReadTest, EntriesWithContextsContinuationsEscapesAndFlags) {
    const std::string text =
        "\xEF\xBB\xBF# a translator's comment\n"
        "msgid \"\"\n"
        "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "#. where it appears\n"
        "#: src/a.cpp:3\n"
        "msgid \"はい\"\n"
        "msgstr \"Yes\"\n"
        "\n"
        "msgctxt \"start-up question\"\n"
        "msgid \"はい\"\n"
        "msgstr \"Full \"\n"
        "\"screen\"\n"
        "#, fuzzy\n"
        "msgid \"一時停止\"\n"
        "msgstr \"Pause\"\n"
        "\n"
        "msgid \"a \\\"quoted\\\" line\\n\\tand a tab \\\\\"\n"
        "msgstr \"\"\n"
        "\n"
        "msgid \"one\"\n"
        "msgid_plural \"many\"\n"
        "msgstr[0] \"un\"\n"
        "msgstr[1] \"des\"\n"
        "#~ msgid \"gone\"\n"
        "#~ msgstr \"parti\"\n";
    std::vector<PoEntry> entries;
    std::string error;
    ASSERT_TRUE(PoParse(text, entries, error)) << error;
    ASSERT_EQ(entries.size(), 5u);  // the header and the obsolete entry are not texts
    EXPECT_EQ(entries[0].id, "はい");
    EXPECT_EQ(entries[0].translation, "Yes");
    EXPECT_EQ(entries[0].line, 7);
    EXPECT_EQ(entries[1].context, "start-up question");
    EXPECT_EQ(entries[1].translation, "Full screen");
    EXPECT_FALSE(entries[1].fuzzy);
    EXPECT_EQ(entries[2].id, "一時停止");
    EXPECT_TRUE(entries[2].fuzzy);
    EXPECT_EQ(entries[3].id, "a \"quoted\" line\n\tand a tab \\");
    EXPECT_EQ(entries[3].translation, "");
    EXPECT_EQ(entries[4].id, "one");
    EXPECT_EQ(entries[4].translation, "un");
}

TEST(PoReadTest, WhatIsNotPoIsRefusedWithItsLine) {
    const struct {
        const char* text;
        const char* error_starts;
    } cases[] = {
        {"msgid \"a\"\nmsgstr \"b\n", "2: "},                  // not closed
        {"msgid \"a\"\nmsgstr \"b\\q\"\n", "2: "},             // unknown escape
        {"\"stray\"\n", "1: "},                                // no keyword before it
        {"msgid \"a\"\nmsgstr \"b\"\nmsgfoo \"c\"\n", "3: "},  // no such keyword
        {"msgstr \"b\"\n", "1: "},                             // no msgid
        {"msgid \"a\"\nmsgid \"b\"\n", "2: "},                 // two msgids
        {"msgid a\n", "1: "},                                  // no quotes
        {"msgid \"a\" \"b\"\n", "1: "},                        // two strings on a line
    };
    for (const auto& c : cases) {
        std::vector<PoEntry> entries;
        std::string error;
        EXPECT_FALSE(PoParse(c.text, entries, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error_starts, 0), 0u) << c.text << " -> " << error;
    }
}

// ---------------------------------------------------------------- the catalogues

// Every text of the template is translated, and not left fuzzy, in every language that ships;
// the game's built-in table gives exactly those translations.
TEST_F(LanguageTest, EveryShippedLanguageTranslatesEveryTextOfTheTemplate) {
    const std::vector<PoEntry> templ = ReadPo(fs::path(GAME_SOURCE_DIR) / "po" / "raxbane.pot");
    ASSERT_GT(templ.size(), 30u);
    const std::vector<fs::path> shipped = ShippedCatalogues();
    ASSERT_FALSE(shipped.empty());
    for (const fs::path& file : shipped) {
        const std::string code = file.stem().string();
        std::map<std::pair<std::string, std::string>, PoEntry> by_key;
        for (const PoEntry& entry : ReadPo(file)) by_key[{entry.context, entry.id}] = entry;
        ASSERT_TRUE(LanguageSet(code.c_str())) << code;
        for (const PoEntry& wanted : templ) {
            const auto it = by_key.find({wanted.context, wanted.id});
            ASSERT_NE(it, by_key.end()) << code << " lacks \"" << wanted.id << "\"";
            EXPECT_FALSE(it->second.translation.empty()) << code << ": \"" << wanted.id << "\" untranslated";
            EXPECT_FALSE(it->second.fuzzy) << code << ": \"" << wanted.id << "\" is fuzzy";
            EXPECT_STREQ(TrIn(wanted.context.c_str(), wanted.id.c_str()), it->second.translation.c_str());
        }
    }
}

TEST_F(LanguageTest, TheLanguagesTheirNamesAndChoosingOne) {
    ASSERT_GE(LanguageCount(), 2);
    EXPECT_STREQ(LanguageCode(0), "ja");
    EXPECT_STREQ(LanguageName(0), "日本語");
    const int en = LanguageIndexOf("en");
    ASSERT_GT(en, 0);
    EXPECT_STREQ(LanguageName(en), "English");
    EXPECT_EQ(LanguageIndexOf("xx"), -1);
    EXPECT_EQ(LanguageIndexOf(nullptr), -1);
    EXPECT_STREQ(LanguageCode(LanguageCount()), "");

    EXPECT_STREQ(LanguageCurrent(), "ja");
    EXPECT_STREQ(Tr("一時停止"), "一時停止");
    ASSERT_TRUE(LanguageSet("en"));
    EXPECT_STREQ(LanguageCurrent(), "en");
    EXPECT_STREQ(Tr("一時停止"), "Paused");
    // One text, two places: the start-up question's answers say what they do.
    EXPECT_STREQ(Tr("はい"), "Yes");
    EXPECT_STREQ(TrIn("start-up question", "はい"), "Full screen");
    EXPECT_STREQ(TrIn("start-up question", "いいえ"), "Window");
    // A text the catalogue does not have is shown as written.
    EXPECT_STREQ(Tr("まだ訳されていない"), "まだ訳されていない");
    EXPECT_FALSE(LanguageSet("xx"));
    EXPECT_STREQ(LanguageCurrent(), "en");
    ASSERT_TRUE(LanguageSet("ja"));
    EXPECT_STREQ(Tr("一時停止"), "一時停止");
}

// ---------------------------------------------------------------- choosing the language

TEST(LanguageChoiceTest, AnUnknownLangIsABadOption) {
    const GameRun run = RunGame({"--lang", "xx", "--frames", "2"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.stderr_text.find("--lang xx: the game has no such language (it has ja, en"),
              std::string::npos)
        << run.stderr_text;
    const GameRun empty = RunGame({"--lang"});
    EXPECT_EQ(empty.exit_code, 2);
    EXPECT_NE(empty.stderr_text.find("--lang needs a value"), std::string::npos) << empty.stderr_text;
}

TEST(LanguageChoiceTest, TheSettingTakesAutoOrACodeAndReportsAnythingElse) {
    const struct {
        const char* line;
        const char* language;
        size_t messages;
    } cases[] = {
        {"language = en\n", "en", 0},    {"language = JA\n", "ja", 0}, {"language = auto\n", "auto", 0},
        {"language = klingon\n", "", 1}, {"language =\n", "", 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> messages;
        const Settings settings = ParseSettings(c.line, "settings.ini", messages);
        EXPECT_EQ(settings.language, c.language) << c.line;
        ASSERT_EQ(messages.size(), c.messages) << c.line;
        if (c.messages == 1) {
            EXPECT_NE(messages[0].find("settings.ini:1: language = "), std::string::npos) << messages[0];
            EXPECT_NE(messages[0].find("expected auto, ja or en; using auto"), std::string::npos)
                << messages[0];
        }
    }
}

// What a run shows: the title screen with its menu.
class LanguageRunTest : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!PicturePackPresent()) GTEST_SKIP() << "no picture pack";
        dir_ = fs::temp_directory_path() / ("raxbane_language_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The title screen (the logo skipped) as PNG bytes, with these extra arguments.
    std::string Title(std::vector<std::string> args, const std::string& name) {
        const std::string shot = (dir_ / (name + ".png")).string();
        args.insert(args.end(), {"--frames", "40", "--shot", "35:" + shot});
        const GameRun run = RunGame(args, "10 z\n11 -\n");
        EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
        return ReadText(shot);
    }
    fs::path dir_;
};

// A harness run is Japanese unless --lang or a settings file it is given names another; an
// unknown language in the settings is one line on standard error and the default.
TEST_F(LanguageRunTest, TheTitleFollowsTheCommandLineAndTheSettings) {
    const std::string own = Title({}, "own");
    const std::string english = Title({"--lang", "en"}, "english");
    ASSERT_FALSE(own.empty());
    EXPECT_NE(own, english);
    EXPECT_EQ(Title({"--lang", "ja"}, "japanese"), own);

    std::ofstream(dir_ / "en.ini") << "language = en\n";
    EXPECT_EQ(Title({"--settings", (dir_ / "en.ini").string()}, "settings_en"), english);
    std::ofstream(dir_ / "auto.ini") << "language = auto\n";
    EXPECT_EQ(Title({"--settings", (dir_ / "auto.ini").string()}, "settings_auto"), own);
    // The command line wins over the file.
    EXPECT_EQ(Title({"--settings", (dir_ / "en.ini").string(), "--lang", "ja"}, "both"), own);

    std::ofstream(dir_ / "bad.ini") << "language = xx\n";
    const GameRun bad = RunGame({"--settings", (dir_ / "bad.ini").string(), "--frames", "2"});
    EXPECT_EQ(bad.exit_code, 0);
    EXPECT_EQ(bad.stderr_text, "game: " + (dir_ / "bad.ini").string() +
                                   ":1: language = xx: expected auto, ja or en; using auto\n");
}

// In play (not a harness run), "auto" follows the system's language: the start-up question is
// asked in Japanese on a Japanese system and in English elsewhere (SDL's stand-in display shows
// no box, so the question goes to standard error).
TEST_F(LanguageRunTest, AutoAsksTheStartUpQuestionInTheSystemsLanguage) {
    const struct {
        const char* lang;
        const char* question;
    } cases[] = {
        {"ja_JP.UTF-8", "MESSAGEBOX: スクリーン設定: フルスクリーンモードで起動しますか?"},
        {"en_GB.UTF-8", "MESSAGEBOX: Screen: Start the game in full screen, or in a window?"},
        {"de_DE.UTF-8", "MESSAGEBOX: Screen: Start the game in full screen, or in a window?"},
    };
    for (const auto& c : cases) {
        const std::string err = (dir_ / "err.txt").string();
        const std::string command =
            std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES ") +
            "-u LANGUAGE SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LANG=" + c.lang +
            " XDG_CONFIG_HOME=" + dir_.string() + " " + GAME_EXE + " --frames 3 --data " + GAME_BUILD_DIR +
            " 2>" + err + " >/dev/null </dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_NE(ReadText(err).find(c.question), std::string::npos) << c.lang << ": " << ReadText(err);
    }
}

// ---------------------------------------------------------------- play never depends on it

TEST(LanguagePlayTest, ABotGameEndsWithTheSameStateInEveryLanguage) {
    for (const std::vector<std::string>& run :
         {std::vector<std::string>{"--no-draw", "--bot"},
          std::vector<std::string>{"--bot", "--start", "2:1", "--frames", "900"}}) {
        std::string hash;
        for (const char* code : {"ja", "en"}) {
            std::vector<std::string> args = run;
            args.insert(args.end(), {"--lang", code, "--hash", "--seed", "3"});
            const GameRun game = RunGame(args);
            ASSERT_EQ(game.exit_code, 0) << game.stderr_text;
            const size_t at = game.stdout_text.find("STATE ");
            ASSERT_NE(at, std::string::npos) << game.stdout_text;
            const std::string got = game.stdout_text.substr(at);
            if (hash.empty()) {
                hash = got;
            } else {
                EXPECT_EQ(got, hash) << code;
            }
        }
    }
}

// ---------------------------------------------------------------- pictures with words

namespace {

bool PngSize(const fs::path& path, int& width, int& height) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    unsigned char header[24] = {};
    const bool ok = std::fread(header, 1, sizeof header, f) == sizeof header;
    std::fclose(f);
    if (!ok || png_sig_cmp(header, 0, 8) != 0) return false;
    width = header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19];
    height = header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
    return true;
}

}  // namespace

// Every translated picture stands in for a picture of the game's own at the same path, with its
// size (so the same frames, cut the same way, land in the same places) and other pixels; the
// pictures with Japanese words all have an English one.
TEST(LanguagePicturesTest, TheEnglishPicturesHaveTheSizesOfTheGamesOwn) {
    if (!PicturePackPresent()) GTEST_SKIP() << "no picture pack";
    const fs::path dat = fs::path(GAME_BUILD_DIR) / "dat";
    std::set<std::string> english;
    for (const auto& item : fs::recursive_directory_iterator(dat / "lang" / "en")) {
        if (!item.is_regular_file()) continue;
        const std::string rel = fs::relative(item.path(), dat / "lang" / "en").string();
        english.insert(rel);
        int w = 0, h = 0, own_w = 0, own_h = 0;
        ASSERT_TRUE(PngSize(item.path(), w, h)) << rel;
        ASSERT_TRUE(PngSize(dat / rel, own_w, own_h)) << rel << " has no picture of the game's own";
        EXPECT_EQ(w, own_w) << rel;
        EXPECT_EQ(h, own_h) << rel;
        EXPECT_NE(ReadText(item.path()), ReadText(dat / rel)) << rel << " is the same picture";
    }
    size_t with_words = 0;
    for (const PictureRow& row : kPictureRows) {
        const std::string rel = std::string(row.path).substr(4);  // "dat/img/..." as "img/..."
        EXPECT_EQ(english.count(rel), row.worded ? 1u : 0u)
            << rel
            << (row.worded ? " has no English picture" : " has words the picture table does not know of");
        with_words += row.worded;
    }
    EXPECT_EQ(english.size(), with_words) << "an English picture of no picture of the game";
}

// A change of language changes the pictures already loaded, in place: the same handle draws the
// translated picture, then the game's own again; a translation of another size is refused.
TEST_F(KitGfxTest, ChoosingALanguageRedrawsTheLoadedPicturesWithWords) {
    std::system(("mkdir -p '" + dir + "/dat/img' '" + dir + "/dat/lang/en/img'").c_str());
    WritePicture("img/word.png", 8, 8, std::vector<uint32_t>(64, 0xFFC02020u));
    WritePicture("lang/en/img/word.png", 8, 8, std::vector<uint32_t>(64, 0xFF2040C0u));
    WritePicture("img/plain.png", 8, 8, std::vector<uint32_t>(64, 0xFF20C020u));
    WritePicture("img/odd.png", 8, 8, std::vector<uint32_t>(64, 0xFFC0C020u));
    WritePicture("lang/en/img/odd.png", 9, 8, std::vector<uint32_t>(72, 0xFF2040C0u));
    Restart(false);
    const int word = GfxLoad("dat/img/word.png", 0);
    const int plain = GfxLoad("dat/img/plain.png", 0);
    const int odd = GfxLoad("dat/img/odd.png", 0);
    ASSERT_GE(word, 1);
    auto shown = [&](int handle) {
        FillScreen(0);
        GfxDraw(0, 0, handle, DRAW_OPAQUE);
        return KitReadPixel(4, 4);
    };
    EXPECT_TRUE(ColourNear(shown(word), 0xC02020));
    ASSERT_TRUE(LanguageSet("en"));
    EXPECT_TRUE(ColourNear(shown(word), 0x2040C0));
    EXPECT_TRUE(ColourNear(shown(plain), 0x20C020));
    EXPECT_TRUE(ColourNear(shown(odd), 0xC0C020));
    // Loaded while English is chosen, the translation comes at once.
    EXPECT_TRUE(ColourNear(shown(GfxLoad("dat/img/word.png", 0)), 0x2040C0));
    ASSERT_TRUE(LanguageSet("ja"));
    EXPECT_TRUE(ColourNear(shown(word), 0xC02020));
}
