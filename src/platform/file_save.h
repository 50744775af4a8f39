// The player's own files (settings, records, replays): written whole or not at all. A save goes
// to a temporary file in the same folder, is flushed to the disk and then renamed over the old
// file, so a crash, a kill or a full disk at any moment leaves the old file or the new one, whole.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Creates `folder` and the folders above it that are missing; true when it exists afterwards.
bool FileMakeFolders(const std::string& folder);

// Writes `bytes` as the whole of `path`; on failure the old file is untouched, the temporary file
// is removed and `error` (when given) says what failed in a few words.
bool FileSaveWhole(const std::string& path, const std::string& bytes, std::string* error);

// A file written piece by piece as it comes (a recording) and put in place whole, as
// FileSaveWhole does: FileSaveBegin opens the temporary file beside `path`, FileSaveCommit
// flushes it and renames it over `path`, FileSaveAbandon removes it. Two games writing the same
// path never mix: each has its own temporary file, and the last one whole wins. A path that is no
// regular file (a device such as /dev/null, a named pipe) is written directly.
struct FileSaveStream {
    std::FILE* file = nullptr;
    std::string path;
    std::string temporary;  // "" when written directly
};
bool FileSaveBegin(const std::string& path, FileSaveStream& stream, std::string* error);
bool FileSaveCommit(FileSaveStream& stream, std::string* error);
void FileSaveAbandon(FileSaveStream& stream);

// Why a file was not read.
enum FileReadFailure {
    FILE_READ_OK,
    FILE_READ_MISSING,      // no such file
    FILE_READ_NOT_REGULAR,  // a folder, a named pipe, a device, ...
    FILE_READ_TOO_LARGE,    // larger than the reader's limit
    FILE_READ_FAILED,       // cannot be opened or read
};

// Opens a regular file of at most `max_bytes` for reading, without blocking: a named pipe or a
// device put in its place is refused, never waited on. The descriptor (close it), or -1 with the
// reason in `failure` and a few words in `error` (when given). `size` gets the file's size.
int FileOpenRegular(const std::string& path, size_t max_bytes, size_t* size, FileReadFailure* failure,
                    std::string* error);

// Up to `count` bytes at `offset` of an open file, as many as it gives (fewer at its end or on an
// error); the file's own position is left alone, so two threads may read one file.
size_t FileReadAt(int fd, size_t offset, void* buffer, size_t count);

// Reads the whole of a regular file of at most `max_bytes` into `bytes`; false (and `error`)
// when it is missing, not a regular file, larger or unreadable. A missing file says "missing".
// `failure` (when given) gets the reason.
bool FileLoadWhole(const std::string& path, size_t max_bytes, std::string& bytes,
                   std::string* error, FileReadFailure* failure = nullptr);
// The same into bytes, with the reason of a failure.
FileReadFailure FileLoadBytes(const std::string& path, size_t max_bytes, std::vector<unsigned char>& bytes,
                              std::string* error);

// Moves a damaged file out of the way under a new name beside it ("<path>.damaged-<date>",
// numbered when taken), never overwriting anything; the new name, or "" when it could not move.
std::string FileSetAside(const std::string& path);

// The steps of a save, for fault-injection tests: KitFailSaveAt(step) makes the next saves fail
// at that step as a full disk or a read-only folder would; SAVE_STEP_NONE ends it.
enum SaveStep { SAVE_STEP_NONE, SAVE_STEP_OPEN, SAVE_STEP_WRITE, SAVE_STEP_FLUSH, SAVE_STEP_RENAME };
void KitFailSaveAt(SaveStep step);

// Called after every successful save: the browser copies its file system to lasting storage;
// elsewhere it does nothing.
void KitPersistSavedFiles();
