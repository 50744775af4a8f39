// A PO file is a list of entries, each a few keywords with quoted strings, continued by further
// quoted strings on the lines below; '#' lines are comments, "#," carries flags.
#include "platform/po_read.h"

#include <cstring>

namespace {

// The last keyword read, which decides where a quoted line goes; FIELD_NONE means no entry is
// open.
enum Field : int { FIELD_NONE, FIELD_CONTEXT, FIELD_ID, FIELD_PLURAL, FIELD_STRING, FIELD_OTHER_FORM };

// State carried from line to line. `entries` is the caller's own vector, so entries finished
// before an error are already there.
struct Reader {
    std::vector<PoEntry>& entries;
    PoEntry entry;
    bool started = false;  // the entry has a keyword
    // Kept outside `entry` because the flag line comes before the keywords it applies to; Finish
    // leaves it set.
    bool next_fuzzy = false;
    Field field = FIELD_NONE;

    // Closes the entry and stores it unless its msgid is empty, as the header's is. Clearing
    // `started` makes a second call in a row add nothing, so several blank lines do no harm.
    void Finish() {
        if (started && !entry.id.empty()) entries.push_back(entry);
        entry = PoEntry{};
        started = false;
        field = FIELD_NONE;
    }
};

std::string Trimmed(const std::string& line) {
    // Stripping '\r' lets files with CRLF line ends read the same.
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// One quoted string with C escapes; false if it is not one.
bool Unquote(const std::string& text, std::string& out) {
    // The size test matters for a lone quote, which would otherwise count as both the opening and
    // the closing one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    out.clear();
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        // A bare quote inside means two strings on one line, such as "a" "b".
        if (c == '"') return false;
        if (c == '\\') {
            // The character after this backslash is the closing quote, so the string was never
            // really closed.
            if (i + 2 >= text.size()) return false;
            switch (text[++i]) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case '"':
                    c = '"';
                    break;
                case '\\':
                    c = '\\';
                    break;
                default:
                    return false;
            }
        }
        out += c;
    }
    return true;
}

// Where text for the current field goes; on null the callers drop the text, though Unquote has
// already checked it.
std::string* FieldText(Reader& reader) {
    switch (reader.field) {
        case FIELD_CONTEXT:
            return &reader.entry.context;
        case FIELD_ID:
            return &reader.entry.id;
        case FIELD_STRING:
            return &reader.entry.translation;
        default:
            return nullptr;  // plural forms are read past: no text of the game has any
    }
}

// A keyword line: which field it starts and the quoted rest. False if it is not one.
bool Keyword(const std::string& line, Field& field, std::string& rest) {
    // Order matters: "msgstr[0]" must come before "msgstr[", or form 0 would be taken for another
    // plural form and its text lost.
    static const struct {
        const char* word;
        Field field;
    } kWords[] = {{"msgctxt", FIELD_CONTEXT},  {"msgid_plural", FIELD_PLURAL}, {"msgid", FIELD_ID},
                  {"msgstr[0]", FIELD_STRING}, {"msgstr[", FIELD_OTHER_FORM},  {"msgstr", FIELD_STRING}};
    for (const auto& word : kWords) {
        const size_t n = std::strlen(word.word);
        if (line.compare(0, n, word.word) != 0) continue;
        size_t at = n;
        if (word.field == FIELD_OTHER_FORM) {
            // Steps over the index, so for msgstr[12] the rest starts after the bracket.
            at = line.find(']', n);
            if (at == std::string::npos) return false;
            ++at;
        }
        if (at < line.size() && line[at] != ' ' && line[at] != '\t') continue;  // msgid vs msgid_plural
        field = word.field;
        rest = Trimmed(line.substr(at));
        return true;
    }
    return false;
}

}  // namespace

bool PoParse(const std::string& text, std::vector<PoEntry>& entries, std::string& error) {
    Reader reader{entries, {}, false, false, FIELD_NONE};
    size_t start = 0;
    // Skips a UTF-8 byte order mark, which would otherwise stick to the first keyword.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; `start` then lands past the
        // size and ends the loop.
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        const auto fail = [&](const char* what) {
            error = std::to_string(number) + ": " + what;
            return false;
        };
        if (line.empty()) {
            reader.Finish();
            continue;
        }
        if (line[0] == '#') {
            // A comment after a finished translation starts the next entry.
            if (reader.field == FIELD_STRING || reader.field == FIELD_OTHER_FORM) reader.Finish();
            // Matches among several flags too, as in "#, c-format, fuzzy".
            if (line.compare(0, 2, "#,") == 0 && line.find("fuzzy") != std::string::npos)
                reader.next_fuzzy = true;
            continue;
        }
        std::string piece;
        if (line[0] == '"') {
            if (reader.field == FIELD_NONE) return fail("a string with no keyword before it");
            if (!Unquote(line, piece)) return fail("a string that is not closed or has an unknown escape");
            // Appends with nothing in between: msgid "" followed by "Good " and "day" gives "Good
            // day".
            if (std::string* into = FieldText(reader)) *into += piece;
            continue;
        }
        Field field = FIELD_NONE;
        std::string rest;
        if (!Keyword(line, field, rest)) return fail("not a PO keyword (msgctxt, msgid, msgstr) or string");
        if (!Unquote(rest, piece)) return fail("a keyword without one quoted string after it");
        // A new msgctxt or msgid after a translation is the next entry.
        const bool begins = field == FIELD_CONTEXT || field == FIELD_ID;
        if (begins && (reader.field == FIELD_STRING || reader.field == FIELD_OTHER_FORM)) reader.Finish();
        if (field == FIELD_ID && reader.field == FIELD_ID) return fail("two msgid lines in one entry");
        if ((field == FIELD_STRING || field == FIELD_OTHER_FORM || field == FIELD_PLURAL) &&
            reader.field == FIELD_NONE) {
            return fail("a msgstr with no msgid before it");
        }
        // The entry's first keyword takes the flag, whether msgctxt or msgid, and clears it so
        // that the next entry starts without it.
        if (!reader.started) {
            reader.started = true;
            reader.entry.fuzzy = reader.next_fuzzy;
            reader.next_fuzzy = false;
        }
        if (field == FIELD_ID) reader.entry.line = number;
        // Must be set before FieldText, which picks the target by it.
        reader.field = field;
        if (std::string* into = FieldText(reader)) *into = piece;
    }
    // The last entry may have no blank line after it.
    reader.Finish();
    return true;
}
