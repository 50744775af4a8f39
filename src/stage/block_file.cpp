// The block file: 18 rows of 128 letters, 'A' = 0. Line feeds are skipped wherever they stand.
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
    MessageBoxA("ゲームを終了してください", "読み込みエラー", MB_KIND_OK);
}

void ReadBlockFile(const char* path) {
    const int file = FileOpen(path, 0);
    if (file == 0) {
        ShowStageReadError();
        return;
    }
    TextReader reader{file, TextReader::kNone};
    int row = 0;
    int column = 0;
    while (row < kBlockRows) {
        const int c = reader.Next();
        if (c == '\n') continue;
        // The character counts as a signed byte, so the end of the file stores -1 - 65.
        const int value = c < 0 ? -1 : static_cast<signed char>(c);
        block_grid.cells[row][column] = value - 'A';
        if (++column == kBlockColumns) {
            column = 0;
            ++row;
        }
    }
    FileClose(file);
}
