/*
 * Runs the game as a child process through the shell and gathers what it leaves behind: the exit
 * code, both output streams and the trace split into lines. Each run works in a temporary folder
 * of its own, deleted only once its files have been read into the result. The integer reader then
 * picks values out of single trace lines.
 */
#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

// Inside single quotes the shell interprets nothing. A quote in the text closes the string, adds
// an escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& args, const std::string& input_script) {
    return RunGameWithData(GAME_BUILD_DIR, args, input_script);
}

GameRun RunGameWithData(const std::string& data_dir, const std::vector<std::string>& args,
                        const std::string& input_script) {
    char dir_template[] = "/tmp/gamerunXXXXXX";
    const char* dir = mkdtemp(dir_template);
    GameRun run;
    // Without a folder nothing is run, and exit_code keeps its default of -1.
    if (dir == nullptr) return run;
    const std::string base = dir;
    std::string command = Quote(GAME_EXE) + " --headless --data " + Quote(data_dir) + " --trace " +
                          Quote(base + "/trace.jsonl");
    if (!input_script.empty()) {
        std::ofstream(base + "/input.txt") << input_script;
        command += " --input " + Quote(base + "/input.txt");
    }
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >" + Quote(base + "/out.txt") + " 2>" + Quote(base + "/err.txt") + " </dev/null";
    const int status = std::system(command.c_str());
    // The exit byte is read as signed, so 255 comes back as -1. -1000 is outside that range and
    // marks a shell that did not exit normally.
    run.exit_code = WIFEXITED(status) ? static_cast<signed char>(WEXITSTATUS(status)) : -1000;
    run.stdout_text = ReadFileText(base + "/out.txt");
    run.stderr_text = ReadFileText(base + "/err.txt");
    std::istringstream trace(ReadFileText(base + "/trace.jsonl"));
    for (std::string line; std::getline(trace, line);) run.trace.push_back(line);
    std::system(("rm -rf " + Quote(base)).c_str());
    return run;
}

long long TraceInt(const std::string& line, const std::string& name, const std::string& after) {
    size_t from = 0;
    if (!after.empty()) {
        from = line.find("\"" + after + "\"");
        if (from == std::string::npos) return -999999;
    }
    const std::string key = "\"" + name + "\":";
    const size_t at = line.find(key, from);
    if (at == std::string::npos) return -999999;
    return std::strtoll(line.c_str() + at + key.size(), nullptr, 10);
}
