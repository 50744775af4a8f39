/*
 * Reads values out of trace lines with small hand-written scanners and finds where two runs part.
 * A differing pair of lines is flattened into named scalar fields, which are compared position by
 * position, and the first mismatch becomes a sentence; an empty string means no difference. Runs
 * are compared by their traces first, and by their state hashes only when the traces agree.
 */
#include "trace_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

std::vector<int> TraceSounds(const std::string& line) {
    std::vector<int> slots;
    const std::string key = "\"sounds\":[";
    const size_t open = line.find(key);
    if (open == std::string::npos) return slots;
    const char* p = line.c_str() + open + key.size();
    // The end of the string also stops the loop, so a line cut off inside the list still gives the
    // slots read up to there.
    while (*p != ']' && *p != '\0') {
        char* end = nullptr;
        const long slot = std::strtol(p, &end, 10);
        if (end == p) break;  // not a number: a damaged line
        slots.push_back(static_cast<int>(slot));
        p = *end == ',' ? end + 1 : end;
    }
    return slots;
}

bool TraceHasSound(const std::string& line, int slot) {
    // Compares parsed numbers, not text, so 10 is not found in [5,100].
    for (int s : TraceSounds(line)) {
        if (s == slot) return true;
    }
    return false;
}

const std::string& TraceAt(const std::vector<std::string>& trace, long long frame) {
    // Static, because the function returns a reference to it that must outlive the call.
    static const std::string kMissing;
    if (frame >= 0 && frame < static_cast<long long>(trace.size())) return trace[frame];
    ADD_FAILURE() << "frame " << frame << " is outside the trace of " << trace.size() << " frames";
    return kMissing;
}

namespace {

// The scalar fields of one trace line in order, each named by its path ("boss.hp", "enemies[2].x").
std::vector<std::pair<std::string, std::string>> Fields(const std::string& line) {
    struct Open {
        std::string name;
        int index;  // the next element's number in a list, -1 in an object
    };
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<Open> open;
    std::string key;
    // Names the value about to be read. A list element takes its list's name and its index, a
    // field joins its object's name and the last key, and the outermost object, whose name is
    // empty, adds no prefix.
    const auto Name = [&]() -> std::string {
        if (open.empty()) return key;
        if (open.back().index >= 0) return open.back().name + "[" + std::to_string(open.back().index) + "]";
        return open.back().name.empty() ? key : open.back().name + "." + key;
    };
    size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == '{' || c == '[') {
            // Name() is evaluated before the push, so the new level is named from its parent: the
            // second object in enemies opens as enemies[1], and its x becomes enemies[1].x.
            open.push_back({Name(), c == '[' ? 0 : -1});
            ++at;
        } else if (c == '}' || c == ']') {
            if (!open.empty()) open.pop_back();
            ++at;
        } else if (c == ',') {
            // Only a comma directly inside a list moves the index on; in an object the next key
            // does that work.
            if (!open.empty() && open.back().index >= 0) ++open.back().index;
            ++at;
        } else if (c == '"') {
            const size_t close = line.find('"', at + 1);
            if (close == std::string::npos) break;
            const std::string text = line.substr(at + 1, close - at - 1);
            at = close + 1;
            // A colon right after the closing quote makes the string a key. Otherwise it is a
            // value, kept with its quotes so that "5" and 5 stay different.
            if (at < line.size() && line[at] == ':') {
                key = text;
                ++at;
            } else {
                fields.emplace_back(Name(), "\"" + text + "\"");
            }
        } else {
            // On a cut line no delimiter follows: substr then takes the rest, and the scan ends.
            const size_t end = line.find_first_of(",}]", at);
            fields.emplace_back(Name(), line.substr(at, end - at));
            at = end == std::string::npos ? line.size() : end;
        }
    }
    return fields;
}

}  // namespace

std::string TraceParting(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t f = 0; f < a.size() && f < b.size(); ++f) {
        if (a[f] == b[f]) continue;
        const auto fa = Fields(a[f]), fb = Fields(b[f]);
        for (size_t k = 0; k < fa.size() || k < fb.size(); ++k) {
            if (k < fa.size() && k < fb.size() && fa[k] == fb[k]) continue;
            const std::string name = k < fa.size() ? fa[k].first : fb[k].first;
            const std::string one = k < fa.size() ? fa[k].second : "(nothing)";
            // When the names differ, the other line lacks this field. For sounds [3,14] against
            // [3], sounds[1] meets the field that follows the list, and the message says 14
            // against (nothing).
            const std::string other = k < fb.size() && fb[k].first == name ? fb[k].second : "(nothing)";
            return "frame " + std::to_string(f) + ", " + name + ": " + one + " against " + other;
        }
        // Reached when the lines differ but their fields do not, as when only one of them has an
        // empty list, which yields no field.
        return "frame " + std::to_string(f) + ": the lines differ in their layout";
    }
    if (a.size() != b.size()) {
        return "frame " + std::to_string(std::min(a.size(), b.size())) +
               ": one trace ends there, the other has " + std::to_string(std::max(a.size(), b.size())) +
               " frames";
    }
    return "";
}

std::string StateHash(const GameRun& run) {
    const size_t at = run.stdout_text.find("STATE ");
    // If no newline follows, the rest of the output is taken.
    return at == std::string::npos ? "" : run.stdout_text.substr(at, run.stdout_text.find('\n', at) - at);
}

std::string RunParting(const GameRun& a, const GameRun& b) {
    const std::string parting = TraceParting(a.trace, b.trace);
    if (!parting.empty()) return "the traces part at " + parting;
    if (StateHash(a) != StateHash(b))
        return "same traces, but the hashes differ: " + StateHash(a) + " against " + StateHash(b);
    return "";
}
