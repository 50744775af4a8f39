// The terrain file: one segment per line, "x1, y1, x2, y2" in screen pixels. Every line that is
// not blank and holds no segment, and every segment past the table's 16, is reported on standard
// error, and so is a file that gives no segment at all (the stage would have no floor).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/game_math.h"
#include "platform/kit.h"
#include "stage/stage.h"

namespace {

constexpr int kTerrainLineChars = 1024;  // a line of up to 1023 characters and its end

bool Blank(const char* line) {
    return line[std::strspn(line, " \t\r")] == '\0';
}

}  // namespace

int ReadTerrainFile(const char* path) {
    std::memset(static_cast<void*>(terrain_segments), 0, sizeof terrain_segments);
    const int file = FileOpen(path, 0);
    if (file == 0) {
        DiagnosticPrint("%s: cannot be opened%s: the stage has no terrain", path, FileOpenFailureNote());
        return -1;
    }
    FileSkipByteOrderMark(file);
    terrain_segment_count = 0;
    char line[kTerrainLineChars];
    int line_no = 0;
    while (FileEof(file) == 0) {
        FileReadLine(line, kTerrainLineChars, file);
        ++line_no;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // A line without four numbers (a blank line, say) is no segment at all.
        if (std::sscanf(line, "%d, %d, %d, %d", &x1, &y1, &x2, &y2) != 4) {
            if (!Blank(line)) DiagnosticPrint("%s:%d: line skipped: not four integers", path, line_no);
            continue;
        }
        if (terrain_segment_count >= kTerrainSegmentCount) {
            DiagnosticPrint("%s:%d: line skipped: more than %d segments", path, line_no,
                            kTerrainSegmentCount);
            continue;
        }
        TerrainSegment& segment = terrain_segments[terrain_segment_count];
        segment.x1 = x1;
        segment.y1 = y1;
        segment.x2 = x2;
        segment.y2 = y2;
        segment.angle = MathAtan2(segment.y2 - segment.y1, segment.x2 - segment.x1);
        ++terrain_segment_count;
    }
    FileClose(file);
    if (terrain_segment_count == 0) DiagnosticPrint("%s: no terrain segment in the file", path);
    return 0;
}
