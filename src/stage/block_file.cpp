// The block file: 18 rows of 128 letters, 'A' = 0. Line feeds are skipped wherever they stand.
// The grid is read but never used by the rules; a missing, short or non-letter file is still
// reported on standard error (one line per file) so damaged data does not pass in silence.
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "stage/stage.h"

namespace {

constexpr int kBlockRows = 18;
constexpr int kBlockColumns = 128;

// Reads the file as text: a CR LF pair is one line feed, a lone CR an ordinary character.
struct TextReader {
    int file;
    int pending;  // a character read ahead after a lone CR, or kNone
    static constexpr int kNone = -2;

    int Next() {
        if (pending != kNone) {
            const int c = pending;
            pending = kNone;
            return c;
        }
        const int c = FileReadChar(file);
        if (c != '\r') return c;
        const int after = FileReadChar(file);
        if (after == '\n') return '\n';
        pending = after;
        return c;
    }
};

}  // namespace

void ShowStageReadError() {
    // TRANSLATORS: a message box when a stage file cannot be read: its text, then its caption.
    MessageBoxA(Tr("ゲームを終了してください"), Tr("読み込みエラー"), MB_KIND_OK);
}

void ReadBlockFile(const char* path) {
    const int file = FileOpen(path, 0);
    if (file == 0) {
        DiagnosticPrint("%s: cannot be opened%s: the blocks of the previous stage stay", path,
                        FileOpenFailureNote());
        ShowStageReadError();
        return;
    }
    FileSkipByteOrderMark(file);
    TextReader reader{file, TextReader::kNone};
    int row = 0;
    int column = 0;
    int cells_read = 0;
    int first_odd_cell = -1;  // the first cell that is no capital letter
    while (row < kBlockRows) {
        const int c = reader.Next();
        if (c == '\n') continue;
        if (c >= 0) ++cells_read;
        if (c >= 0 && (c < 'A' || c > 'Z') && first_odd_cell < 0)
            first_odd_cell = row * kBlockColumns + column;
        // The character counts as a signed byte, so the end of the file stores -1 - 65.
        const int value = c < 0 ? -1 : static_cast<signed char>(c);
        block_grid.cells[row][column] = value - 'A';
        if (++column == kBlockColumns) {
            column = 0;
            ++row;
        }
    }
    FileClose(file);
    constexpr int kCells = kBlockRows * kBlockColumns;
    if (cells_read < kCells) {
        DiagnosticPrint("%s: the file ends after %d of its %d cells", path, cells_read, kCells);
    } else if (first_odd_cell >= 0) {
        DiagnosticPrint("%s: row %d, column %d: not a letter A to Z", path,
                        first_odd_cell / kBlockColumns + 1, first_odd_cell % kBlockColumns + 1);
    }
}
