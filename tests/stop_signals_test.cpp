// Ctrl+C, a kill and a closed terminal end a game cleanly: the frame under way is finished, and the
// recording, the trace and the hash are whole, so the recording replays exactly to the frame where
// the game stopped.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "scratch_data.h"
#include "test_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Finished {
    int status = 0;
    std::string stdout_text;
    std::string stderr_text;
};

// build/game with these arguments and its output in `folder`; `signal_number` (when not 0) is sent
// once the trace shows that frames are running.
Finished RunGameSignalled(const fs::path& folder, std::vector<std::string> args, int signal_number) {
    const fs::path out = folder / "out.txt";
    const fs::path err = folder / "err.txt";
    const fs::path trace = folder / "trace.jsonl";
    args.insert(args.begin(), {GAME_EXE, "--headless", "--data", GAME_BUILD_DIR, "--trace", trace.string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    Finished finished;
    const int spawned = posix_spawn(&child, GAME_EXE, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return finished;
    if (signal_number != 0) {
        // Well into play, but long before the bot's game could end by itself.
        const auto written = [&trace] {
            std::error_code ec;
            const auto size = fs::file_size(trace, ec);
            return ec ? 0 : size;
        };
        for (int i = 0; i < 400 && written() < (1u << 20); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        kill(child, signal_number);
    }
    waitpid(child, &finished.status, 0);
    finished.stdout_text = ReadFileText(out);
    finished.stderr_text = ReadFileText(err);
    return finished;
}

TEST(StopSignalsTest, AnInterruptedGameLeavesARecordingThatReplaysToTheFrameItStopped) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal_number));
        ScratchData scratch("stopsignal");
        ASSERT_TRUE(scratch.Made());
        const fs::path played = scratch.Path("played");
        const fs::path replayed = scratch.Path("replayed");
        fs::create_directories(played);
        fs::create_directories(replayed);
        const std::string recording = scratch.Path("game.rec").string();
        const Finished game = RunGameSignalled(
            played, {"--no-draw", "--bot", "--seed", "7", "--hash", "--record", recording}, signal_number);
        ASSERT_TRUE(WIFEXITED(game.status)) << "ended by the signal itself\n" << game.stderr_text;
        EXPECT_EQ(WEXITSTATUS(game.status), 128 + signal_number) << game.stderr_text;

        // Every frame's trace line is whole, and the game says where it stopped.
        const std::vector<std::string> trace = Lines(ReadFileText(played / "trace.jsonl"));
        ASSERT_GT(trace.size(), 100u);
        EXPECT_EQ(trace.back().back(), '}');
        const long long last = static_cast<long long>(trace.size()) - 1;
        EXPECT_EQ(TraceInt(trace.back(), "f"), last);
        EXPECT_NE(game.stderr_text.find("game: SIG" + std::string(sigabbrev_np(signal_number)) +
                                        ": the game ended after frame " + std::to_string(last) + "\n"),
                  std::string::npos)
            << game.stderr_text;
        ASSERT_NE(game.stdout_text.find("STATE "), std::string::npos);
        for (const auto& entry : fs::directory_iterator(scratch.Root()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();

        // Replayed without naming the seed: the recording's own seed line gives it.
        const Finished replay = RunGameSignalled(
            replayed, {"--no-draw", "--hash", "--input", recording, "--frames", std::to_string(trace.size())},
            0);
        ASSERT_TRUE(WIFEXITED(replay.status));
        EXPECT_EQ(WEXITSTATUS(replay.status), 0) << replay.stderr_text;
        EXPECT_EQ(replay.stdout_text, game.stdout_text);
        EXPECT_EQ(Lines(ReadFileText(replayed / "trace.jsonl")), trace);
    }
}

// A game started with SIGHUP ignored (as nohup starts it) keeps it ignored: closing the terminal
// does not end it; SIGTERM still does.
TEST(StopSignalsTest, ASignalIgnoredAtStartStaysIgnored) {
    ScratchData scratch("nohup");
    ASSERT_TRUE(scratch.Made());
    const std::string trace = scratch.Path("trace.jsonl").string();
    std::vector<std::string> args = {GAME_EXE, "--headless",   "--no-draw", "--bot",
                                     "--data", GAME_BUILD_DIR, "--trace",   trace};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto previous = signal(SIGHUP, SIG_IGN);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, GAME_EXE, &files, nullptr, argv.data(), environ);
    signal(SIGHUP, previous);
    posix_spawn_file_actions_destroy(&files);
    ASSERT_EQ(spawned, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(child, SIGHUP);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "ended by the ignored SIGHUP";
    kill(child, SIGTERM);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

// Two games recording to one file: the file is one of the two recordings, whole.
TEST(StopSignalsTest, TwoGamesRecordingToOneFileLeaveOneWholeRecording) {
    ScratchData scratch("tworecords");
    ASSERT_TRUE(scratch.Made());
    const std::string recording = scratch.Path("game.rec").string();
    std::vector<std::thread> games;
    std::vector<Finished> finished(2);
    for (int i = 0; i < 2; ++i) {
        fs::create_directories(scratch.Path("game" + std::to_string(i)));
        games.emplace_back([&, i] {
            finished[i] = RunGameSignalled(scratch.Path("game" + std::to_string(i)),
                                           {"--no-draw", "--bot", "--seed", std::to_string(3 + i), "--frames",
                                            "3000", "--hash", "--record", recording},
                                           0);
        });
    }
    for (std::thread& game : games) game.join();
    const std::string text = ReadFileText(recording);
    const int seed = text.rfind("# seed 3", 0) == 0 ? 3 : text.rfind("# seed 4", 0) == 0 ? 4 : 0;
    ASSERT_NE(seed, 0) << text.substr(0, 80);
    ScratchData replay_folder("tworecordsreplay");
    const Finished replay = RunGameSignalled(
        replay_folder.Root(), {"--no-draw", "--hash", "--input", recording, "--frames", "3000"}, 0);
    EXPECT_EQ(replay.stdout_text, finished[seed - 3].stdout_text) << replay.stderr_text;
}

// A replay with another seed than its recording's is told so, once.
TEST(StopSignalsTest, AReplayWithAnotherSeedIsTold) {
    const GameRun run = RunGame({"--no-draw", "--frames", "10", "--seed", "5"}, "# seed 9 (replay)\n0 -\n");
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_NE(run.stderr_text.find(
                  ": recorded with seed 9, replayed with --seed 5: the game will not be the same\n"),
              std::string::npos)
        << run.stderr_text;
}

}  // namespace
