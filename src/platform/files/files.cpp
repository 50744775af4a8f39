// Text files under the data folder, read whole into memory when opened (stage files are small,
// so a file far larger than any of them is refused rather than read). Only regular files are
// read: a named pipe or a device in a stage file's place is refused, never waited on.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_save.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

struct OpenFile {
    bool used = false;
    std::vector<unsigned char> bytes;
    size_t pos = 0;
};

constexpr int kMaxOpenFiles = 32;
constexpr size_t kMaxFileBytes = 16u << 20;
OpenFile open_files[kMaxOpenFiles];
std::string failure_note;

OpenFile* Lookup(int handle) {
    if (handle < 1 || handle > kMaxOpenFiles || !open_files[handle - 1].used) return nullptr;
    return &open_files[handle - 1];
}

}  // namespace

int FileOpen(const char* path, int /*mode*/) {
    if (path == nullptr) return 0;
    int slot = -1;
    for (int i = 0; i < kMaxOpenFiles; ++i) {
        if (!open_files[i].used) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        failure_note = " (too many files open)";
        return 0;
    }
    OpenFile& file = open_files[slot];
    std::string why;
    const FileReadFailure failure = FileLoadBytes(KitDataPath(path), kMaxFileBytes, file.bytes, &why);
    // The caller reports the failure in its own line, with this note saying why.
    failure_note = failure == FILE_READ_OK || failure == FILE_READ_MISSING ? "" : " (" + why + ")";
    if (failure != FILE_READ_OK) {
        file.bytes.clear();
        file.bytes.shrink_to_fit();
        return 0;
    }
    file.pos = 0;
    file.used = true;
    return slot + 1;
}

const char* FileOpenFailureNote() {
    return failure_note.c_str();
}

void FileClose(int handle) {
    if (OpenFile* file = Lookup(handle)) {
        file->used = false;
        file->bytes.clear();
        file->bytes.shrink_to_fit();
    }
}

int FileEof(int handle) {
    OpenFile* file = Lookup(handle);
    return file == nullptr || file->pos >= file->bytes.size() ? 1 : 0;
}

// Reads up to the next LF; a CR right before it is dropped. Characters past max_chars - 1 are
// skipped so the buffer always ends with a terminating zero.
int FileReadLine(char* buffer, int max_chars, int handle) {
    OpenFile* file = Lookup(handle);
    if (buffer == nullptr || max_chars <= 0) return -1;
    buffer[0] = '\0';
    if (file == nullptr || file->pos >= file->bytes.size()) return -1;
    int len = 0;
    while (file->pos < file->bytes.size()) {
        const unsigned char c = file->bytes[file->pos++];
        if (c == '\n') break;
        if (len < max_chars - 1) buffer[len++] = static_cast<char>(c);
    }
    if (len > 0 && buffer[len - 1] == '\r') --len;
    buffer[len] = '\0';
    return len;
}

int FileReadChar(int handle) {
    OpenFile* file = Lookup(handle);
    if (file == nullptr || file->pos >= file->bytes.size()) return -1;
    return file->bytes[file->pos++];
}

int FileSkipByteOrderMark(int handle) {
    OpenFile* file = Lookup(handle);
    static constexpr unsigned char kMark[3] = {0xEF, 0xBB, 0xBF};
    if (file == nullptr || file->pos != 0 || file->bytes.size() < 3) return 0;
    if (!std::equal(kMark, kMark + 3, file->bytes.begin())) return 0;
    file->pos = 3;
    return 1;
}
