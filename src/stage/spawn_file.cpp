// The spawn file of a section: two header lines, then eight comma-separated values per enemy
// (spawn frame, kind, sprite group, x, y, hit points, box height, box width).
//
// A row with a value that is no number in a sane range (nan, inf, 3e9, an integer beyond int) is
// skipped with a diagnostic line naming the file, the line and the column, and the rest of the
// file is still read: such a value would otherwise ride along into speeds, angles and draws.
// A row cut short by the end of the file is skipped the same way (its box width would be the
// table's 0xFF bytes, which read as no number).
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit.h"
#include "stage/stage.h"

namespace {

constexpr int kFieldsPerEntry = 8;
constexpr int kMaxFieldChars = 64;
constexpr int kEndOfFile = -1;
// Far beyond the screen and any box of the game, small enough that nothing computed from it
// comes near the range of an int.
constexpr double kCoordinateLimit = 100000;
constexpr long kHitPointLimit = 1000000;
// The ranges of the format: a section's frames, the enemy kinds, the sprite groups.
constexpr int kLastSpawnFrame = 5999;
constexpr int kLastKind = 92;
constexpr int kLastSpriteGroup = 3;

constexpr const char* kColumnNames[kFieldsPerEntry] = {"spawn frame", "kind",       "sprite group", "x", "y",
                                                       "hit points",  "box height", "box width"};

// True when only blanks (and a CR) follow `end`: a value is a number and nothing else.
bool OnlyBlanksAfter(const char* end) {
    return end[std::strspn(end, " \t\r")] == '\0';
}

// Decimal-integer conversion as the format reads it: the integer part of a decimal number (12.7
// reads 12), an empty field 0. Text that is no such number (12O, 1e3, abc) is refused, as is a
// value beyond `limit`.
bool FieldInt(const char* text, long limit, int* out) {
    const char* start = text + std::strspn(text, " \t");
    if (*start == '\0' || std::strspn(start, " \t\r") == std::strlen(start)) {
        *out = 0;
        return true;
    }
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    if (end == start) return false;
    if (*end == '.') end += 1 + std::strspn(end + 1, "0123456789");
    if (!OnlyBlanksAfter(end)) return false;
    if (errno == ERANGE || value < -limit || value > limit) return false;
    *out = static_cast<int>(value);
    return true;
}

// Positions pass through single precision on their way into the table. An empty field is 0.
bool FieldPosition(const char* text, double* out) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    const bool empty = std::strspn(text, " \t\r") == std::strlen(text);
    if (!empty && (end == text || !OnlyBlanksAfter(end))) return false;
    if (!(std::fabs(value) <= kCoordinateLimit)) return false;  // also false for nan
    *out = static_cast<float>(value);
    return true;
}

bool FieldSize(const char* text, double* out) {
    int value = 0;
    if (!FieldInt(text, static_cast<long>(kCoordinateLimit), &value)) return false;
    *out = value;
    return true;
}

// Stores one field; false (and nothing stored) when its value is out of range.
bool StoreField(SpawnEntry& entry, int column, const char* text) {
    switch (column) {
        case 0:
            return FieldInt(text, INT_MAX, &entry.spawn_frame);
        case 1:
            return FieldInt(text, INT_MAX, &entry.kind);
        case 2:
            return FieldInt(text, INT_MAX, &entry.sprite_group);
        case 3:
            return FieldPosition(text, &entry.x);
        case 4:
            return FieldPosition(text, &entry.y);
        case 5:
            return FieldInt(text, kHitPointLimit, &entry.hp);
        case 6:
            return FieldSize(text, &entry.box_h);
        default:
            return FieldSize(text, &entry.box_w);
    }
}

struct SpawnReader {
    int file;
    const char* path;
    int line = 1;  // the line of the character read last
    // The first out-of-range value of the row being read.
    int bad_column = -1;
    char bad_text[kMaxFieldChars + 1] = {};

    int bytes_read = 0;
    int first_byte = kEndOfFile;

    // The next byte (kEndOfFile at the end); a 0xFF byte ends the reading as the end does, and
    // is told: the rest of the file is not read.
    int Next() {
        const int c = FileReadChar(file);
        if (c == '\n') ++line;
        if (++bytes_read == 1) first_byte = c;
        if (c == 0xFF) ReportStopByte(c);
        return c;
    }

    void ReportStopByte(int c) {
        const bool utf16 = bytes_read <= 2 && (first_byte == 0xFE || first_byte == 0xFF) && c == 0xFF;
        if (utf16) {
            DiagnosticPrint("%s: not read: UTF-16 text (it begins with a byte-order mark); save it as UTF-8",
                            path);
        } else {
            DiagnosticPrint("%s:%d: a 0xFF byte ends the reading here: what follows is not read", path, line);
        }
    }

    // After the last entry the table can hold: anything but blanks and comments is told once.
    void ReportRowsBeyondTable() {
        for (int c = Next(); c != kEndOfFile && c != 0xFF; c = Next()) {
            if (c == '/') {
                if (!SkipLine()) return;
                continue;
            }
            if (std::strchr(" \t\r\n,", c) != nullptr) continue;
            DiagnosticPrint(
                "%s:%d: not read: the table holds %d enemies, and they are all in the lines above", path,
                line, kSpawnEntryCount);
            return;
        }
    }

    // The ranges the format states. Such a row is still played as written (an enemy of an
    // unknown kind runs no script, one of an unknown sprite group is not drawn), but told.
    void ReportOutOfRange(const SpawnEntry& entry, int row_line) {
        if (entry.spawn_frame < 1 || entry.spawn_frame > kLastSpawnFrame)
            DiagnosticPrint("%s:%d: spawn frame %d is outside 1 to %d: the enemy never comes", path, row_line,
                            entry.spawn_frame, kLastSpawnFrame);
        if (entry.kind < 0 || entry.kind > kLastKind)
            DiagnosticPrint("%s:%d: kind %d is outside 0 to %d: the enemy runs no script", path, row_line,
                            entry.kind, kLastKind);
        if (entry.sprite_group < 0 || entry.sprite_group > kLastSpriteGroup)
            DiagnosticPrint("%s:%d: sprite group %d is outside 0 to %d: the enemy is not drawn", path,
                            row_line, entry.sprite_group, kLastSpriteGroup);
    }

    // Skips up to and including the next line feed; false when the file ends first.
    bool SkipLine() {
        for (;;) {
            const int c = Next();
            if (c == kEndOfFile || c == 0xFF) return false;
            if (c == '\n') return true;
        }
    }

    void Store(SpawnEntry& entry, int column, const char* text) {
        if (StoreField(entry, column, text) || bad_column >= 0) return;
        bad_column = column;
        std::snprintf(bad_text, sizeof bad_text, "%s", text);
    }

    // The row is done: kept, or reported and put back to 0xFF bytes. True when kept.
    bool FinishRow(SpawnEntry& entry, int columns_read, int row_line) {
        if (bad_column < 0 && columns_read == kFieldsPerEntry) {
            ReportOutOfRange(entry, row_line);
            return true;
        }
        if (bad_column >= 0) {
            // The text up to its first line end or blank, so the line stays one line.
            bad_text[std::strcspn(bad_text, "\r\n")] = '\0';
            DiagnosticPrint("%s:%d: row skipped: %s \"%s\" is not a number in range", path, row_line,
                            kColumnNames[bad_column], bad_text);
        } else {
            DiagnosticPrint("%s:%d: row skipped: the file ends after %d of its %d values", path, row_line,
                            columns_read, kFieldsPerEntry);
        }
        std::memset(static_cast<void*>(&entry), 0xFF, sizeof entry);
        bad_column = -1;
        return false;
    }

    void ReadFields() {
        char field[kMaxFieldChars + 1];
        int length = 0;
        int column = 0;
        int entry = 0;
        int row_line = line;  // where the row being read began (its first value ended)
        while (entry < kSpawnEntryCount) {
            const int at_line = line;
            const int c = Next();
            if (c == 0xFF) break;
            if (c == kEndOfFile) {
                // The end of the file ends the last field like a line end, so a last row without
                // its line end is still complete. Nothing is stored when no entry was begun.
                if (length == 0 && column == 0) return;
            } else if (c == '/') {
                if (!SkipLine()) break;
                length = 0;  // the interrupted field starts again on the next line
                continue;
            } else if (c != ',' && c != '\n') {
                field[length++] = static_cast<char>(c);
                if (length < kMaxFieldChars) continue;
            }
            field[length] = '\0';
            Store(spawn_table[entry], column, field);
            if (column == 0) row_line = at_line;
            length = 0;
            if (++column == kFieldsPerEntry) {
                column = 0;
                if (FinishRow(spawn_table[entry], kFieldsPerEntry, at_line)) ++entry;
            }
            if (c == kEndOfFile) break;
        }
        if (column > 0 && entry < kSpawnEntryCount) FinishRow(spawn_table[entry], column, row_line);
        if (entry == kSpawnEntryCount) ReportRowsBeyondTable();
    }
};

}  // namespace

void ClearSpawnTable() {
    std::memset(static_cast<void*>(spawn_table), 0xFF, sizeof spawn_table);
}

void ReadSpawnFile() {
    char path[32];
    std::snprintf(path, sizeof path, "dat/csv/honban/stage%d-%d.csv", stage_no, section_no);
    const int file = FileOpen(path, 0);
    if (file == 0) {
        DebugPrint("read error\n");
        DiagnosticPrint("%s: cannot be opened%s: the section has no enemies", path, FileOpenFailureNote());
        return;
    }
    FileSkipByteOrderMark(file);
    SpawnReader reader{file, path};
    if (reader.SkipLine() && reader.SkipLine()) reader.ReadFields();
    FileClose(file);
}
