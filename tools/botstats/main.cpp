// Measures the sections and the bot's levels. It plays bot games (whole games, or single
// sections started with --start), each in a child process of its own, at most --jobs at a time,
// reads the bot's notes on each game and prints, per level, the total defeated, the endings and
// the game overs, then per section the hits taken, the defeated and the lives lost, and last
// which of the tuning aims hold.
//
// usage: botstats [--levels 1,2,3,4] [--seeds N] [--first-seed N] [--jobs N] [--data DIR]
//                 [--sections [S:N,...]]
//   whole games by default; --sections plays each section (all fifteen, or the ones listed)
//   alone from its start. Run it from the build folder (or give --data).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bot/bot_log.h"
#include "bot/bot_skill.h"
#include "harness/program.h"

namespace {

// Runs one batch from command line to report. main turns the options into a flat list of Run
// records, and PlayAll forks a child for each, which plays through ProgramMain and sends its
// BotGameLog back over a pipe as raw bytes. The parent stores each log in its own Run, so results
// do not depend on the order in which children end. Gather then folds the finished runs into one
// LevelStats per level, and the three Print functions read only those sums, so PlayAll must have
// returned before any of them is called.
constexpr int kSectionFrames = 6100;  // the section start, its 5999 frames and the first tally frame
constexpr int kGameFrames = 400000;   // far more than a whole game takes
// EndingOf counts how many of these a total reaches. The same limits stand as plain numbers in the
// heading of PrintGames and in the bands of PrintAims, so a change here has to be made there too.
constexpr int kEndingThresholds[] = {1800, 2000, 2200};

struct Options {
    std::vector<int> levels{1, 2, 3, 4};
    int seeds = 10;
    int first_seed = 1;
    int jobs = 2;
    std::string data = ".";
    bool sections = false;
    // Stays empty when --sections has no list, which main takes as all sections.
    std::vector<std::pair<int, int>> only;  // stage 1..5, section 1..3
};

// One planned game and its result. log means something only once ok is true; PlayAll sets both
// after the child has ended.
struct Run {
    int level, seed, stage, section;  // stage 0: a whole game
    BotGameLog log;
    bool ok;
};

// Reads comma-separated numbers and stops at the first character that is neither part of a number
// nor a comma: "1,3" gives 1 and 3, "2,3x" gives 2 and 3. A word such as "abc" yields 0, which the
// range check on levels then refuses.
std::vector<int> NumberList(const char* text) {
    std::vector<int> out;
    for (const char* p = text; *p != '\0';) {
        char* end = nullptr;
        out.push_back(static_cast<int>(std::strtol(p, &end, 10)));
        p = *end == ',' ? end + 1 : end;
        if (end == p && *p != '\0') break;
    }
    return out;
}

// Walks the arguments once, stepping over a value as it is taken. An option that lacks its value
// falls through to the last branch and is reported there. Returns false for an unknown option, a
// level outside 1..4 or a seed count below 1.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--levels" && has_value) {
            o.levels = NumberList(argv[++i]);
        } else if (a == "--seeds" && has_value) {
            o.seeds = std::atoi(argv[++i]);
        } else if (a == "--first-seed" && has_value) {
            o.first_seed = std::atoi(argv[++i]);
        } else if (a == "--jobs" && has_value) {
            o.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--data" && has_value) {
            o.data = argv[++i];
        } else if (a == "--sections") {
            o.sections = true;
            // The list is optional, so the next argument is taken as one only if it does not start
            // with a dash; in "--sections --jobs 4" the list stays empty.
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                for (std::string list = argv[++i]; !list.empty();) {
                    const size_t comma = list.find(',');
                    const std::string one = list.substr(0, comma);
                    // For "2:3" the first atoi stops at the colon and gives 2, the second starts
                    // just after it and gives 3.
                    o.only.push_back({std::atoi(one.c_str()), std::atoi(one.c_str() + one.find(':') + 1)});
                    list = comma == std::string::npos ? "" : list.substr(comma + 1);
                }
            }
        } else {
            std::fprintf(stderr, "botstats: unknown or incomplete option %s\n", a.c_str());
            return false;
        }
    }
    for (const int level : o.levels) {
        if (level < 1 || level > 4) return std::fprintf(stderr, "botstats: levels are 1..4\n"), false;
    }
    return o.seeds > 0;
}

// In the child: plays the run and writes the bot's notes to `out`.
[[noreturn]] void PlayRun(const Options& o, const Run& run, int out) {
    std::vector<std::string> args = {"game",        "--headless", "--no-draw", "--bot",
                                     "--bot-skill", std::to_string(run.level), "--seed", std::to_string(run.seed),
                                     "--data",      o.data,       "--frames"};
    args.push_back(std::to_string(run.stage > 0 ? kSectionFrames : kGameFrames));
    if (run.stage > 0) args.insert(args.end(), {"--start", std::to_string(run.stage) + ":" + std::to_string(run.section)});
    // These pointers lead into the strings of args, so args must not grow or change from here
    // until ProgramMain returns.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int code = ProgramMain(static_cast<int>(args.size()), argv.data());
    const BotGameLog& log = BotPlayLog();
    // The log can travel as raw bytes because the reader is the same program, forked, with the
    // same layout. This holds only while BotGameLog contains no pointers or owning members.
    const bool written = write(out, &log, sizeof log) == static_cast<ssize_t>(sizeof log);
    // _exit ends the child without running the exit handlers or flushing the stdio buffers copied
    // from the parent. The exit code tells PlayAll whether both the game and the write went well.
    _exit(code == 0 && written ? 0 : 1);
}

struct Child {
    pid_t pid;
    int pipe;
    size_t run;
};

// Plays every run, at most o.jobs at a time.
void PlayAll(const Options& o, std::vector<Run>& runs) {
    std::vector<Child> busy;
    size_t next = 0;
    while (next < runs.size() || !busy.empty()) {
        while (next < runs.size() && static_cast<int>(busy.size()) < o.jobs) {
            int fds[2];
            if (pipe(fds) != 0) std::perror("pipe"), std::exit(1);
            // Empties the output buffers before the fork, so that the child does not inherit
            // pending text and print it a second time.
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                PlayRun(o, runs[next], fds[1]);
            }
            // The parent gives up its copy of the write end; with it open, reading from a child
            // that wrote nothing would block instead of reporting end of file.
            close(fds[1]);
            busy.push_back({pid, fds[0], next++});
        }
        int status = 0;
        const pid_t done = wait(&status);
        for (size_t i = 0; i < busy.size(); ++i) {
            if (busy[i].pid != done) continue;
            Run& run = runs[busy[i].run];
            // A run counts only if the full log arrived and the child exited normally with code 0;
            // a short read, a signal or an error code marks it failed.
            run.ok = read(busy[i].pipe, &run.log, sizeof run.log) == static_cast<ssize_t>(sizeof run.log) &&
                     WIFEXITED(status) && WEXITSTATUS(status) == 0;
            close(busy[i].pipe);
            busy.erase(busy.begin() + static_cast<long>(i));
            break;
        }
    }
}

// The picture is 1 plus the number of thresholds reached: 1799 gives 1, 1800 gives 2, 2200 gives
// 4.
int EndingOf(int total) {
    int picture = 1;
    for (const int threshold : kEndingThresholds) picture += total >= threshold;
    return picture;
}

// Per level and section, over its seeds.
struct PartStats {
    // unhurt and lost count runs, not hits or lives: a run that loses two lives in a section adds
    // 1 to lost.
    int runs = 0, hits = 0, defeated = 0, scheduled = 0, unhurt = 0, lost = 0;
    double MeanHits() const { return runs ? static_cast<double>(hits) / runs : 0; }
    double MeanDefeated() const { return runs ? static_cast<double>(defeated) / runs : 0; }
};

// min starts above any expected total so that the first game replaces it, and means nothing while
// games is 0. endings is indexed by picture number 1..4, so entry 0 stays unused.
struct LevelStats {
    int level = 0, games = 0, failed = 0, min = 1 << 30, max = 0, game_overs = 0;
    long long sum = 0;
    int endings[5] = {};
    PartStats parts[kBotLogStages][3];
    double Mean() const { return games ? static_cast<double>(sum) / games : 0; }
};

// Sums up the runs of one level. Failed runs are only counted, never averaged in.
LevelStats Gather(const std::vector<Run>& runs, int level) {
    LevelStats s;
    s.level = level;
    for (const Run& run : runs) {
        if (run.level != level) continue;
        if (!run.ok) {
            ++s.failed;
            continue;
        }
        for (int st = 0; st < kBotLogStages; ++st) {
            for (int sec = 0; sec < 3; ++sec) {
                const BotSectionLog& p = run.log.parts[st][sec];
                // Sections the run did not play are skipped, so each section's means are taken
                // over the runs that played it.
                if (!p.played) continue;
                PartStats& ps = s.parts[st][sec];
                ++ps.runs;
                ps.hits += p.hits;
                ps.defeated += p.defeated;
                // Assigned rather than added: this is a figure of the section, not a sum over
                // seeds.
                ps.scheduled = p.scheduled;
                ps.unhurt += p.hits == 0;
                ps.lost += p.lives_lost > 0;
            }
        }
        // Single-section runs feed only the section figures; totals and endings come from whole
        // games.
        if (run.stage > 0) continue;
        ++s.games;
        const int total = run.log.score_total;
        s.sum += total;
        s.min = std::min(s.min, total);
        s.max = std::max(s.max, total);
        // A game over is not counted as an ending. A game with neither flag set still enters games
        // and the mean, so endings and game overs may add up to less than games.
        if (run.log.game_over) {
            ++s.game_overs;
        } else if (run.log.ending_reached) {
            ++s.endings[EndingOf(total)];
        }
    }
    return s;
}

void PrintGames(const std::vector<LevelStats>& levels) {
    std::printf("\nWhole games (total defeated; endings by picture: <1800, 1800-1999, 2000-2199, >=2200)\n");
    std::printf("level  games  mean    min-max      ending1 ending2 ending3 ending4  game overs\n");
    for (const LevelStats& s : levels) {
        std::printf("%5d  %5d  %6.1f  %4d-%-4d    %7d %7d %7d %7d  %10d%s\n", s.level, s.games, s.Mean(),
                    s.games ? s.min : 0, s.max, s.endings[1], s.endings[2], s.endings[3], s.endings[4], s.game_overs,
                    s.failed ? "  (some runs failed)" : "");
    }
}

void PrintSections(const std::vector<LevelStats>& levels) {
    std::printf("\nSections: mean hits taken / mean defeated, seeds unhurt, seeds with a life lost\n");
    std::printf("section  sched");
    for (const LevelStats& s : levels) std::printf(" | L%d hits  dfd   unhurt lost", s.level);
    std::printf("\n");
    for (int st = 0; st < kBotLogStages; ++st) {
        for (int sec = 0; sec < 3; ++sec) {
            // Leaves out the row of a section that no listed level played.
            if (std::none_of(levels.begin(), levels.end(), [&](const LevelStats& s) { return s.parts[st][sec].runs; }))
                continue;
            int scheduled = 0;
            // A level without runs here holds 0, so the maximum picks the figure from a level that
            // has some.
            for (const LevelStats& s : levels) scheduled = std::max(scheduled, s.parts[st][sec].scheduled);
            std::printf("%d-%d      %5d", st + 1, sec + 1, scheduled);
            for (const LevelStats& s : levels) {
                const PartStats& p = s.parts[st][sec];
                std::printf(" | %7.1f %5.0f %4d/%-2d %3d", p.MeanHits(), p.MeanDefeated(), p.unhurt, p.runs, p.lost);
            }
            std::printf("\n");
        }
    }
}

// Plain mean of the three section means, each weighing the same whatever its number of runs: 1, 2
// and 6 give 3. A section without runs counts as 0.
double StageMeanHits(const LevelStats& s, int st) {
    return (s.parts[st][0].MeanHits() + s.parts[st][1].MeanHits() + s.parts[st][2].MeanHits()) / 3;
}

const char* Mark(bool held) {
    return held ? "holds" : "FAILS";
}

// The tuning aims: the average player's hits rise through each stage and from stage to
// stage, no section is cleared unhurt by it in every seed, the excellent player survives
// every section in most seeds, and each level's total lands in its ending's band.
void PrintAims(const std::vector<LevelStats>& levels, bool whole_games) {
    std::printf("\nAims\n");
    for (const LevelStats& s : levels) {
        bool any = false;
        // A level is judged only if it played the first section of at least one stage.
        for (int st = 0; st < kBotLogStages; ++st) any |= s.parts[st][0].runs > 0;
        if (!any) continue;
        if (s.level == BOT_AVERAGE) {
            bool rises = true, never_unhurt_everywhere = true;
            std::printf("  average player, stage mean hits:");
            for (int st = 0; st < kBotLogStages; ++st) {
                const PartStats* p = s.parts[st];
                if (!p[0].runs) continue;
                // Both steps must rise strictly; equal means fail the aim.
                rises &= p[0].MeanHits() < p[1].MeanHits() && p[1].MeanHits() < p[2].MeanHits();
                // One run with a hit is enough for a section: 9 unhurt of 10 passes, 10 of 10
                // fails.
                for (int sec = 0; sec < 3; ++sec) never_unhurt_everywhere &= p[sec].unhurt < p[sec].runs;
                std::printf(" %.2f", StageMeanHits(s, st));
            }
            bool stages_rise = true;
            for (int st = 1; st < kBotLogStages; ++st) stages_rise &= StageMeanHits(s, st - 1) < StageMeanHits(s, st);
            std::printf("\n  %s: hits rise from the first to the third section of every stage\n", Mark(rises));
            std::printf("  %s: the stage means rise from stage 1 to stage 5\n", Mark(stages_rise));
            std::printf("  %s: no section is cleared unhurt in every seed\n", Mark(never_unhurt_everywhere));
        }
        if (s.level == BOT_EXCELLENT) {
            bool survives = true;
            // Fewer than half of the runs may lose a life: with 10 seeds, 4 pass (8 < 10) and 5
            // fail (10 < 10).
            for (int st = 0; st < kBotLogStages; ++st)
                for (int sec = 0; sec < 3; ++sec) survives &= s.parts[st][sec].lost * 2 < s.parts[st][sec].runs;
            std::printf("  %s: the excellent player survives every section in most seeds\n", Mark(survives));
        }
        // The bands need totals, which single-section runs do not give.
        if (!whole_games || s.games == 0) continue;
        const double mean = s.Mean();
        bool band = false;
        // The two middle levels are judged by their mean alone. The beginner also passes when more
        // than half of its games end in a game over, and the top level needs the fourth ending in
        // more than half of its games, whatever its mean.
        switch (s.level) {
            case BOT_BEGINNER: band = mean < 1800 || s.game_overs * 2 > s.games; break;
            case BOT_AVERAGE: band = mean >= 1800 && mean < 2000; break;
            case BOT_GOOD: band = mean >= 2000 && mean < 2200; break;
            default: band = s.endings[4] * 2 > s.games; break;
        }
        std::printf("  %s: level %d lands in the band of its ending (mean %.1f)\n", Mark(band), s.level, mean);
    }
}

}  // namespace

// Returns 2 for bad options and 0 otherwise; failed runs and missed aims show only in the printed
// report.
int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: botstats [--levels 1,2,3,4] [--seeds N] [--first-seed N] [--jobs N] [--data DIR] "
                     "[--sections [S:N,...]]\n");
        return 2;
    }
    std::vector<Run> runs;
    for (const int level : o.levels) {
        // With the defaults this makes 4 levels x 10 seeds = 40 whole games; --sections multiplies
        // the count by the number of sections wanted.
        for (int seed = o.first_seed; seed < o.first_seed + o.seeds; ++seed) {
            if (!o.sections) {
                runs.push_back({level, seed, 0, 0, {}, false});
                continue;
            }
            for (int st = 1; st <= kBotLogStages; ++st) {
                for (int sec = 1; sec <= 3; ++sec) {
                    const bool wanted = o.only.empty() || std::find(o.only.begin(), o.only.end(),
                                                                    std::pair<int, int>{st, sec}) != o.only.end();
                    if (wanted) runs.push_back({level, seed, st, sec, {}, false});
                }
            }
        }
    }
    const auto start = std::chrono::steady_clock::now();
    PlayAll(o, runs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<LevelStats> levels;
    for (const int level : o.levels) levels.push_back(Gather(runs, level));
    std::printf("%zu %s, seeds %d..%d, %d at a time: %.1f s wall\n", runs.size(),
                o.sections ? "section runs" : "whole games", o.first_seed, o.first_seed + o.seeds - 1, o.jobs, seconds);
    if (!o.sections) PrintGames(levels);
    PrintSections(levels);
    PrintAims(levels, !o.sections);
    return 0;
}
