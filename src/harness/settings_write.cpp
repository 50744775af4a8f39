// Rewriting settings lines in place.
#include "harness/settings_write.h"

namespace {

// The carriage return counts as a blank, so the name and the emptiness test come out the same for
// CRLF and LF files. Text of blanks alone gives "".
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Folds only A to Z, whatever the locale; every other byte must match exactly.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The setting a line sets, "" for a comment, a blank line or no "name = value" at all.
std::string NameOfLine(const std::string& line) {
    const std::string t = Trimmed(line);
    if (t.empty() || t[0] == '#' || t[0] == ';' || t[0] == '[') return "";
    const size_t equals = t.find('=');
    return equals == std::string::npos ? "" : Trimmed(t.substr(0, equals));
}

}  // namespace

std::string RewriteSettings(const std::string& text,
                            const std::vector<std::pair<std::string, std::string>>& values) {
    // One flag per value. A value is used once, so a later line that sets the same name again
    // stays as it is, and values still false after the loop are appended.
    std::vector<bool> written(values.size(), false);
    std::string out;
    out.reserve(text.size() + 64);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool has_newline = end != std::string::npos;
        if (!has_newline) end = text.size();
        std::string line = text.substr(start, end - start);
        // Without a final newline this passes the end of the text, which ends the loop.
        start = end + 1;
        const std::string name = NameOfLine(line);
        for (size_t v = 0; v < values.size() && !name.empty(); ++v) {
            if (written[v] || !SameName(name, values[v].first)) continue;
            // Lines are split at '\n' alone, so a CRLF line still carries its '\r'. It must be
            // noted before the line is replaced.
            const bool cr = !line.empty() && line.back() == '\r';
            // Everything after the first '=' is replaced: "Scale=1" with the value 2 becomes
            // "Scale= 2".
            line = line.substr(0, line.find('=') + 1) + " " + values[v].second + (cr ? "\r" : "");
            written[v] = true;
            break;
        }
        out += line;
        if (has_newline) out += '\n';
    }
    // New names at the end, on lines of their own, in the file's own line endings.
    const bool crlf = text.find("\r\n") != std::string::npos;
    for (size_t v = 0; v < values.size(); ++v) {
        if (written[v]) continue;
        // A last line without a newline is ended first, or the new name would run on from it.
        if (!out.empty() && out.back() != '\n') out += crlf ? "\r\n" : "\n";
        out += values[v].first + " = " + values[v].second + (crlf ? "\r\n" : "\n");
    }
    return out;
}
