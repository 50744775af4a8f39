// The spawn file of a section: two header lines, then eight comma-separated values per enemy
// (spawn frame, kind, sprite group, x, y, hit points, box height, box width).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit.h"
#include "stage/stage.h"

namespace {

constexpr int kSpawnEntries = 1000;
constexpr int kFieldsPerEntry = 8;
constexpr int kMaxFieldChars = 64;
constexpr int kEndOfFile = -1;

// The next byte, or kEndOfFile at the end of the file or at a 0xFF byte: either ends the reading.
int NextByte(int file) {
    const int c = FileReadChar(file);
    return c == 0xFF ? kEndOfFile : c;
}

int FieldInt(const char* text) {
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

// Positions pass through single precision on their way into the table.
double FieldPosition(const char* text) {
    return static_cast<float>(std::strtod(text, nullptr));
}

void StoreField(SpawnEntry& entry, int column, const char* text) {
    switch (column) {
        case 0:
            entry.spawn_frame = FieldInt(text);
            break;
        case 1:
            entry.kind = FieldInt(text);
            break;
        case 2:
            entry.sprite_group = FieldInt(text);
            break;
        case 3:
            entry.x = FieldPosition(text);
            break;
        case 4:
            entry.y = FieldPosition(text);
            break;
        case 5:
            entry.hp = FieldInt(text);
            break;
        case 6:
            entry.box_h = FieldInt(text);
            break;
        default:
            entry.box_w = FieldInt(text);
            break;
    }
}

// Skips up to and including the next line feed; false when the file ends first.
bool SkipLine(int file) {
    for (;;) {
        const int c = NextByte(file);
        if (c == kEndOfFile) return false;
        if (c == '\n') return true;
    }
}

void ReadSpawnFields(int file) {
    char field[kMaxFieldChars + 1];
    int length = 0;
    int column = 0;
    int entry = 0;
    while (entry < kSpawnEntries) {
        const int c = FileReadChar(file);
        if (c == 0xFF) return;
        if (c == kEndOfFile) {
            // The end of the file ends the last field like a line end, so a last row without its
            // line end is still complete. Nothing is stored when no entry was begun.
            if (length == 0 && column == 0) return;
        } else if (c == '/') {
            if (!SkipLine(file)) return;
            length = 0;  // the interrupted field starts again on the next line
            continue;
        } else if (c != ',' && c != '\n') {
            field[length++] = static_cast<char>(c);
            if (length < kMaxFieldChars) continue;
        }
        field[length] = '\0';
        StoreField(spawn_table[entry], column, field);
        length = 0;
        if (++column == kFieldsPerEntry) {
            column = 0;
            ++entry;
        }
        if (c == kEndOfFile) return;
    }
}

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
        return;
    }
    if (SkipLine(file) && SkipLine(file)) ReadSpawnFields(file);
    FileClose(file);
}
