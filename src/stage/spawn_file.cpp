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

constexpr const char* kColumnNames[kFieldsPerEntry] = {"spawn frame", "kind",       "sprite group", "x", "y",
                                                       "hit points",  "box height", "box width"};

// Decimal-integer conversion as the format reads it; false when the value does not fit `limit`.
bool FieldInt(const char* text, long limit, int* out) {
    errno = 0;
    const long value = std::strtol(text, nullptr, 10);
    if (errno == ERANGE || value < -limit || value > limit) return false;
    *out = static_cast<int>(value);
    return true;
}

// Positions pass through single precision on their way into the table.
bool FieldPosition(const char* text, double* out) {
    const double value = std::strtod(text, nullptr);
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

    // The next byte (kEndOfFile at the end); a 0xFF byte ends the reading as the end does.
    int Next() {
        const int c = FileReadChar(file);
        if (c == '\n') ++line;
        return c;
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
        if (bad_column < 0 && columns_read == kFieldsPerEntry) return true;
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
