// The headless harness: the command line, input scripts, recording and replay, --start, and
// the game's opening scenes as the trace shows them.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "harness/command_line.h"
#include "harness/input_script.h"
#include "harness/recorder.h"
#include "platform/kit.h"
#include "scratch_data.h"
#include "test_support.h"

namespace {

// ---------------------------------------------------------------- command line

bool Parse(std::vector<std::string> words, CommandLine& out, std::string& error) {
    words.insert(words.begin(), "game");
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(CommandLineTest, ReadsEveryOption) {
    CommandLine c;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--frames",  "30",        "--seed",  "18446744073709551615",
                       "--input",    "in.txt",    "--trace",   "t.jsonl", "--shot",
                       "29:s.png",   "--shot",    "3:a:b.png", "--start", "5:4",
                       "--data",     "d",         "--no-draw", "--hash",  "--record",
                       "r.txt",      "--windowed"},
                      c, error))
        << error;
    EXPECT_TRUE(c.headless);
    EXPECT_TRUE(c.no_draw);
    EXPECT_TRUE(c.print_hash);
    EXPECT_EQ(c.frames, 30);
    EXPECT_TRUE(c.seed_given);
    // 2^64 - 1, the largest seed an unsigned 64-bit number holds; a parser that went through a
    // signed type or a double would lose it.
    EXPECT_EQ(c.seed, 18446744073709551615ull);
    EXPECT_EQ(c.input_path, "in.txt");
    EXPECT_EQ(c.trace_path, "t.jsonl");
    EXPECT_EQ(c.record_path, "r.txt");
    EXPECT_EQ(c.data_dir, "d");
    ASSERT_EQ(c.shots.size(), 2u);
    EXPECT_EQ(c.shots[0].frame, 29);
    EXPECT_EQ(c.shots[0].path, "s.png");
    // The shot was given as "3:a:b.png": the first colon ends the frame number, and later colons
    // belong to the path.
    EXPECT_EQ(c.shots[1].path, "a:b.png");
    // Stage and section stay as typed here, counted from 1. The trace counts from 0, so 5:4 shows
    // there as stage_no 4 and section_no 3.
    EXPECT_EQ(c.start_stage, 5);
    EXPECT_EQ(c.start_section, 4);
    EXPECT_EQ(c.window_mode, 0);
}

TEST(CommandLineTest, RefusesBadArguments) {
    // The pairs around a limit fix the accepted range: stages 1 to 5, sections 1 to 4, updates per
    // picture 1 to 4. Other rows pin rules between options: --no-draw and --updates-per-picture
    // need --headless, a window mode excludes the other one, and --trace given twice is an error
    // rather than the last one winning.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "10x"},
        {"--frames", ""},
        {"--seed", "abc"},
        {"--seed", "-5"},
        {"--start", "0:1"},
        {"--start", "6:1"},
        {"--start", "1:0"},
        {"--start", "1:5"},
        {"--start", "1"},
        {"--start", "1:1:1"},
        {"--shot", "5"},
        {"--shot", "x:a.png"},
        {"--shot", "5:"},
        {"--no-draw"},
        {"--updates-per-picture", "2"},
        {"--headless", "--updates-per-picture", "0"},
        {"--headless", "--updates-per-picture", "5"},
        {"--bogus"},
        {"positional"},
        {"--windowed", "--fullscreen"},
        {"--trace", "a", "--trace", "b"},
        {"--input", ""},
    };
    for (const auto& args : bad) {
        // A fresh CommandLine for each row, so that no option set by an earlier row can cause or
        // hide a refusal.
        CommandLine c;
        std::string error;
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_FALSE(Parse(args, c, error)) << joined;
        EXPECT_FALSE(error.empty()) << joined;
    }
}

// ---------------------------------------------------------------- input scripts

TEST(InputScriptTest, ReadsKeysPadAndComments) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        ParseInputScript("# a comment\n"
                         "\n"
                         "5 z left   # attack while walking\r\n"
                         "7 -\n"
                         "9 pad\n"
                         "12 pad:1 pad:12 pad:down c\n"
                         "12 x\n",
                         script, error))
        << error;
    // The comment and the blank line leave no entry. Both lines for frame 12 are kept in the list;
    // the later one wins only when the cursor passes them.
    ASSERT_EQ(script.lines.size(), 5u);
    // The cursor remembers how far the script has been played, so the frames below are asked for
    // in rising order.
    ScriptCursor cursor;
    struct Expect {
        long long frame;
        unsigned keys;
        int pad_bits;
        int pad_count;
    };
    const unsigned z = 1u << 4, left = 1u << 0, x = 1u << 5;
    // A line holds until the next one: frame 6 has none and still shows z and left from frame 5.
    // The pad counts as connected from the first line that names it, so at frame 12 the winning
    // line "12 x" clears the pad's buttons and the pad's down direction, yet pad_count stays 1.
    const Expect expected[] = {
        {0, 0, 0, 0},   {4, 0, 0, 0},  {5, z | left, 0, 0}, {6, z | left, 0, 0}, {7, 0, 0, 0},
        {9, 0, 0, 1},   {11, 0, 0, 1}, {12, x, 0, 1},  // a second line for a frame replaces the first
        {400, x, 0, 1},
    };
    for (const Expect& e : expected) {
        const ScriptedFrame& now = ScriptAdvance(script, cursor, e.frame);
        EXPECT_EQ(now.keys, e.keys) << "frame " << e.frame;
        EXPECT_EQ(now.pad_bits, e.pad_bits) << "frame " << e.frame;
        EXPECT_EQ(now.pad_count, e.pad_count) << "frame " << e.frame;
    }
    // Left uninitialised on purpose of the check: KEY_X can be relied on to read 0 below only if
    // the call also writes the keys that are up.
    unsigned char keys[256];
    ScriptKeysToArray(z | left, keys);
    EXPECT_EQ(keys[KEY_Z], 1);
    EXPECT_EQ(keys[KEY_LEFT], 1);
    EXPECT_EQ(keys[KEY_X], 0);
}

TEST(InputScriptTest, PadNamesSetTheirBitsAndConnectThePad) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseInputScript("3 pad:up pad:1 pad:7 pad:12\n", script, error)) << error;
    ScriptCursor cursor;
    EXPECT_EQ(ScriptAdvance(script, cursor, 2).pad_count, 0);
    const ScriptedFrame& now = ScriptAdvance(script, cursor, 3);
    // Button n sits at bit n + 3, above the four directions: pad:1 is bit 4, pad:7 bit 10, pad:12
    // bit 15. Up is bit 3.
    EXPECT_EQ(now.pad_bits, (1 << 3) | (1 << 4) | (1 << 10) | (1 << 15));
    EXPECT_EQ(now.pad_count, 1);
}

TEST(InputScriptTest, RefusesBadLinesWithTheirNumber) {
    struct Bad {
        const char* text;
        const char* line;
    };
    const Bad bad[] = {
        {"z\n", "line 1"},          {"5\n", "line 1"},        {"5 jump\n", "line 1"},
        {"1 z\n5 - z\n", "line 2"}, {"5 z\n3 x\n", "line 2"}, {"-3 z\n", "line 1"},
        {"5 pad:13\n", "line 1"},   {"5 pad:0\n", "line 1"},  {"# ok\n\n99999999999999999999 z\n", "line 3"},
        {"5 Z\n", "line 1"},        {"5x z\n", "line 1"},
    };
    for (const Bad& b : bad) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(ParseInputScript(b.text, script, error)) << b.text;
        EXPECT_NE(error.find(b.line), std::string::npos) << b.text << " -> " << error;
    }
    InputScript script;
    std::string error;
    // The length is passed because a string built from the literal alone would end at the zero
    // byte. The byte must be refused, not taken as the end of the word z.
    EXPECT_FALSE(ParseInputScript(std::string("1 -\n5 z\0x\n", 11), script, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(RecorderTest, WritesChangesOnlyAndReadsBack) {
    const ScratchData scratch("harnesstest");
    ASSERT_TRUE(scratch.Made());
    const std::string path = scratch.Dir() + "/rec.txt";
    std::string error;
    ASSERT_TRUE(RecorderOpen(path, 42, error)) << error;
    const unsigned z = 1u << 4;
    // The arguments are frame, key bits, pad bits and whether a pad is connected. Frame 2 repeats
    // frame 1 and must add no line, while frame 3 changes nothing but the connection and still
    // needs its own line, "pad".
    RecorderFrame(0, 0, 0, false);
    RecorderFrame(1, z, 0, false);
    RecorderFrame(2, z, 0, false);
    RecorderFrame(3, 0, 0, true);
    RecorderFrame(4, 0, 1 << 4, true);
    RecorderFrame(5, 0, 0, true);
    // Closed before the file is read back, so that the text checked is the finished recording.
    RecorderClose();
    const std::string text = ReadFileText(path);
    EXPECT_EQ(text.rfind("# seed 42", 0), 0u) << text;
    // Frame 5 is written as a plain "-" although a pad is connected: "4 pad:1" has already
    // connected it for the reader, and "-" lets go of the buttons without unplugging it.
    EXPECT_NE(text.find("\n1 z\n3 pad\n4 pad:1\n5 -\n"), std::string::npos) << text;
    InputScript script;
    // The seed header begins with #, so the script parser skips it as a comment and a recording
    // can be fed back unchanged.
    ASSERT_TRUE(ParseInputScript(text, script, error)) << error;
    ScriptCursor cursor;
    EXPECT_EQ(ScriptAdvance(script, cursor, 2).keys, z);
    EXPECT_EQ(ScriptAdvance(script, cursor, 4).pad_bits, 1 << 4);
    EXPECT_EQ(ScriptAdvance(script, cursor, 5).pad_count, 1);
}

// ---------------------------------------------------------------- the game through the harness

long long Field(const GameRun& run, size_t frame, const std::string& name) {
    // A frame past the end of the trace gives a value the tests never expect, so a run that ended
    // early shows as a failed comparison instead of a read out of bounds.
    return frame < run.trace.size() ? TraceInt(run.trace[frame], name) : -999999;
}

TEST(HarnessRunTest, OpeningScenesAndTheLogoRamp) {
    const GameRun run = RunGame({"--frames", "505"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    ASSERT_EQ(run.trace.size(), 505u);
    // The handler of each frame, and where it leads.
    const int ran[] = {SCENE_BOOT, SCENE_RESET_GAME, SCENE_TO_LOGO, SCENE_LOGO};
    for (int f = 0; f < 4; ++f) EXPECT_EQ(Field(run, f, "ran_scene"), ran[f]) << "frame " << f;
    EXPECT_EQ(Field(run, 0, "scene"), SCENE_RESET_GAME);
    EXPECT_EQ(Field(run, 2, "scene"), SCENE_LOGO);
    // The logo's first frame is frame 3 with counter 0. Its level at the edges of the ramp's
    // stretches: rising 2 a frame to 254, held at 255, falling 2 a frame to just below black;
    // in between it never moves more than 2 a frame.
    struct RampLevel {
        int counter, level;
    };
    // On the way down the level is 255 - 2 * (counter - 277): 253 at 278, 1 at 404, -1 at 405. It
    // then stays at -1 until the logo ends.
    constexpr RampLevel kLevels[] = {
        {0, 0},     {1, 2},     {2, 4},     {126, 252}, {127, 254}, {128, 255}, {200, 255},
        {277, 255}, {278, 253}, {279, 251}, {404, 1},   {405, -1},  {406, -1},  {499, -1},
    };
    for (const RampLevel& at : kLevels)
        EXPECT_EQ(Field(run, 3 + at.counter, "fade_level"), at.level) << at.counter;
    // The logo runs for 500 frames, 3 to 502. A trace line shows the counter after the frame's
    // increment, so frame 3 prints 1 and frame 501 prints 499; frame 502 has already switched to
    // the title and reset the counter to 0.
    for (int c = 0; c < 500; ++c) {
        const size_t f = 3 + c;
        ASSERT_EQ(Field(run, f, "scene"), c < 499 ? SCENE_LOGO : SCENE_TITLE) << "frame " << f;
        ASSERT_EQ(Field(run, f, "fade_counter"), c < 499 ? c + 1 : 0) << "frame " << f;
        // The logo's first frame is left out, as the frame before it belongs to another scene and
        // its level is not part of the ramp.
        if (c > 0) {
            ASSERT_LE(std::abs(Field(run, f, "fade_level") - Field(run, f - 1, "fade_level")), 2) << f;
        }
    }
    EXPECT_EQ(Field(run, 503, "ran_scene"), SCENE_TITLE);
}

TEST(HarnessRunTest, ConfirmSkipsTheLogoOnlyWhenFresh) {
    struct Case {
        const char* script;
        size_t title_frame;
    };
    const Case cases[] = {
        {"100 z\n101 -\n", 100},  // pressed on frame 100: the title on frame 100
        {"3 z\n", 3},             // on the logo's first frame
        {"0 z\n", 502},           // held since the boot: never a fresh press in the logo
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame({"--frames", "510", "--no-draw"}, c.script);
        ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
        // Counts up to the first frame that leads to the title. If there is none, the result is
        // the trace's length, 510 here, which matches no case.
        size_t first = 0;
        while (first < run.trace.size() && Field(run, first, "scene") != SCENE_TITLE) ++first;
        EXPECT_EQ(first, c.title_frame) << c.script;
    }
}

TEST(HarnessRunTest, TitleEndItemRightAfterStartUpEndsAfter61Frames) {
    // z skips the logo on frame 3; up on frame 6 moves to the end item; z on frame 8 chooses it.
    const GameRun run = RunGame({"--frames", "1000", "--no-draw"}, "3 z\n4 -\n6 up\n7 -\n8 z\n9 -\n");
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    // Frame 8 is read next; without it the run ended before the end item could be chosen.
    ASSERT_GE(run.trace.size(), 9u);
    EXPECT_EQ(Field(run, 8, "scene"), SCENE_EXIT);
    // Frames 9 to 68 run the exit scene with the timer 1 to 60; the next one ends the program
    // inside its handler, so it writes no trace line.
    EXPECT_EQ(run.trace.size(), 9u + 60u);
    EXPECT_EQ(Field(run, 68, "scene_timer"), 60);
    EXPECT_EQ(Field(run, 68, "ran_scene"), SCENE_EXIT);
}

// Standing still she would not live through a section: she taps the sword every four frames,
// which keeps her alive through the first section of stage 5.
std::string SwordTapping(int frames) {
    std::string script;
    // Each press is released two frames later, because a key held down gives no new press. The
    // frames come out rising (0 z, 2 -, 4 z, 6 -), as the script parser demands.
    for (int f = 0; f < frames; f += 4) script += std::to_string(f) + " z\n" + std::to_string(f + 2) + " -\n";
    return script;
}

TEST(HarnessRunTest, StartRunsASectionOf5999Frames) {
    const GameRun run = RunGame({"--start", "5:1", "--frames", "6010", "--no-draw"}, SwordTapping(6010));
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    ASSERT_EQ(run.trace.size(), 6010u);
    // With --start the reset leads straight to loading the stage; the logo and the title do not
    // run.
    const int ran[] = {SCENE_BOOT, SCENE_RESET_GAME, SCENE_STAGE_LOAD, SCENE_SECTION_START, SCENE_SECTION};
    for (int f = 0; f < 5; ++f) EXPECT_EQ(Field(run, f, "ran_scene"), ran[f]) << "frame " << f;
    // Section time t is frame 2 + t: the section start, frame 3, already shows timer 1, and the
    // last section time, 5999, falls on frame 6001.
    for (int t = 1; t <= 5999; ++t) {
        const size_t f = 2 + t;
        ASSERT_EQ(Field(run, f, "scene"), SCENE_SECTION) << "frame " << f;
        ASSERT_EQ(Field(run, f, "scene_timer"), t) << "frame " << f;
    }
    EXPECT_EQ(Field(run, 6002, "scene"), SCENE_SECTION_CLEAR);
    EXPECT_EQ(Field(run, 6002, "scene_timer"), 0);
    EXPECT_EQ(Field(run, 6003, "ran_scene"), SCENE_SECTION_CLEAR);
    EXPECT_EQ(Field(run, 6003, "stage_no"), 4);
    EXPECT_EQ(Field(run, 6003, "section_no"), 0);
}

TEST(HarnessRunTest, StartChoosesStageSectionAndBoss) {
    struct Case {
        const char* start;
        int stage_no, section_no, scene;
    };
    // Section 4 of a stage is its boss, so 3:4 must reach SCENE_BOSS while the others reach
    // SCENE_SECTION. The expected numbers count from 0.
    const Case cases[] = {
        {"2:3", 1, 2, SCENE_SECTION},
        {"5:2", 4, 1, SCENE_SECTION},
        {"3:4", 2, 3, SCENE_BOSS},
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame({"--start", c.start, "--frames", "6", "--no-draw"});
        ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
        ASSERT_EQ(run.trace.size(), 6u);
        EXPECT_EQ(Field(run, 5, "scene"), c.scene) << c.start;
        EXPECT_EQ(Field(run, 5, "stage_no"), c.stage_no) << c.start;
        EXPECT_EQ(Field(run, 5, "section_no"), c.section_no) << c.start;
        EXPECT_EQ(Field(run, 5, "scene_timer"), 3) << c.start;
    }
}

std::string StateLine(const GameRun& run) {
    // The line without its newline, or an empty string if the run printed none. If the newline is
    // missing, the length is too large and substr stops at the end of the text.
    const size_t at = run.stdout_text.find("STATE ");
    return at == std::string::npos ? "" : run.stdout_text.substr(at, run.stdout_text.find('\n', at) - at);
}

TEST(HarnessRunTest, SameSeedSameGameWithOrWithoutDrawing) {
    // Past the logo and the title into the first section, then some running, jumping and cutting.
    const std::string script =
        "120 z\n121 -\n130 z\n131 -\n200 right\n260 c right\n262 right\n280 z right\n281 right\n300 -\n";
    const std::vector<std::string> args = {"--frames", "400", "--hash", "--seed", "7"};
    const GameRun a = RunGame(args, script);
    const GameRun b = RunGame(args, script);
    std::vector<std::string> no_draw = args;
    no_draw.push_back("--no-draw");
    const GameRun c = RunGame(no_draw, script);
    // Drawn as a browser draws on a slow display: three updates, one picture.
    std::vector<std::string> grouped = args;
    grouped.insert(grouped.end(), {"--updates-per-picture", "3"});
    const GameRun d = RunGame(grouped, script);
    ASSERT_EQ(a.exit_code, 0) << a.stderr_text;
    ASSERT_EQ(d.exit_code, 0) << d.stderr_text;
    // Four runs that printed no state would compare equal below, so an empty line has to fail
    // first.
    ASSERT_NE(StateLine(a), "");
    EXPECT_EQ(StateLine(a), StateLine(b));
    EXPECT_EQ(StateLine(a), StateLine(c));
    EXPECT_EQ(StateLine(a), StateLine(d));
    // The state line is one line for a whole run; the traces also catch games that part for some
    // frames and meet again.
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_EQ(a.trace, c.trace);
    EXPECT_EQ(a.trace, d.trace);
    ASSERT_EQ(a.trace.size(), 400u);
    // Shows that the script got through the logo and the title, so the runs compared hold real
    // play and not only menus.
    EXPECT_EQ(TraceInt(a.trace[399], "scene"), SCENE_SECTION);
}

TEST(HarnessRunTest, RecordingReplaysTheSameGame) {
    const ScratchData scratch("harnesstest");
    ASSERT_TRUE(scratch.Made());
    const std::string dir = scratch.Dir();
    const std::string record = dir + "/played.txt";
    const std::string script =
        "50 z\n52 -\n60 z\n61 -\n80 pad\n90 pad:3 left\n95 lshift x\n99 -\n150 pad:1\n151 right\n";
    const GameRun played = RunGame({"--frames", "200", "--hash", "--seed", "99", "--record", record}, script);
    ASSERT_EQ(played.exit_code, 0) << played.stderr_text;
    const std::string recorded = ReadFileText(record);
    EXPECT_EQ(recorded.rfind("# seed 99", 0), 0u) << recorded;
    // The recording itself is now the input script. The seed is given again on the command line,
    // since the recording carries it only in a comment.
    const GameRun replayed = RunGame({"--frames", "200", "--hash", "--seed", "99"}, recorded);
    ASSERT_EQ(replayed.exit_code, 0) << replayed.stderr_text;
    EXPECT_EQ(StateLine(played), StateLine(replayed));
    EXPECT_EQ(played.trace, replayed.trace);
    ASSERT_EQ(played.trace.size(), 200u);
    EXPECT_EQ(TraceInt(played.trace[199], "scene"), SCENE_SECTION);  // the replay went into play
}

// Width and height from a PNG file's header, or 0 x 0 when it is not one.
std::pair<int, int> PngSize(const std::string& path) {
    const std::string bytes = ReadFileText(path);
    // A PNG has an 8-byte signature whose bytes 1 to 3 spell the format's name, then the header
    // chunk's length and type, 4 bytes each. Width and height follow at 16 and 20, so 24 bytes are
    // the least that can be read.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be32 = [&bytes](size_t at) {
        int v = 0;
        // Most significant byte first: 00 00 03 20 gives 3 * 256 + 32 = 800. Without the cast, a
        // byte of 0x80 or more could be sign-extended and overwrite the bytes above it.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

TEST(HarnessRunTest, ShotsAreWrittenAfterTheirFrames) {
    const ScratchData scratch("harnesstest");
    ASSERT_TRUE(scratch.Made());
    const std::string dir = scratch.Dir();
    // Thirty frames are numbered 0 to 29, so 29 is the last that can be shot and 30 is just out of
    // reach. The shots are listed out of frame order, which must not matter.
    const GameRun run = RunGame({"--frames", "30", "--shot", "29:" + dir + "/last.png", "--shot",
                                 "5:" + dir + "/early.png", "--shot", "30:" + dir + "/never.png"});
    // A screenshot asked for and never taken is output lost: said once, and the exit says so.
    EXPECT_EQ(run.exit_code, 1) << run.stderr_text;
    // The whole of standard error is compared, so a repeated message or a complaint about the two
    // good shots fails too.
    EXPECT_EQ(run.stderr_text,
              "game: the screenshot " + dir +
                  "/never.png was not written: the run ended after frame 29, before frame 30\n");
    EXPECT_EQ(PngSize(dir + "/last.png"), std::make_pair(800, 600));
    EXPECT_EQ(PngSize(dir + "/early.png"), std::make_pair(800, 600));
    EXPECT_EQ(PngSize(dir + "/never.png"), std::make_pair(0, 0));  // frame 30 never ran
}

TEST(HarnessRunTest, BadArgumentsAndScriptsExitWithTwo) {
    const GameRun bad_option = RunGame({"--frames", "x"});
    EXPECT_EQ(bad_option.exit_code, 2);
    EXPECT_NE(bad_option.stderr_text.find("usage"), std::string::npos);
    // Frame 4 is within the run, but the script is refused as a whole: exit code 2, as for a bad
    // option, with the script's line number in the message.
    const GameRun bad_script = RunGame({"--frames", "5"}, "3 z\n4 kick\n");
    EXPECT_EQ(bad_script.exit_code, 2);
    EXPECT_NE(bad_script.stderr_text.find("line 2"), std::string::npos) << bad_script.stderr_text;
    const GameRun missing = RunGame({"--frames", "5", "--input", "/nonexistent/in.txt"});
    EXPECT_EQ(missing.exit_code, 2);
}

TEST(HarnessRunTest, ZeroFramesEndsAtOnce) {
    // Zero is a valid count, unlike -1. No frame runs, so the trace is empty, but the state line
    // is still printed at the end.
    const GameRun run = RunGame({"--frames", "0", "--hash"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.trace.empty());
    EXPECT_NE(StateLine(run), "");
}

}  // namespace
