// Whole-file saves of the player's files: temporary file, flush, rename.
#include "platform/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// FileSaveWhole compares this with each of its steps and, on a match, fails there with a fixed
// error code and without making the real call. The streamed saves never look at it.
SaveStep failing_step = SAVE_STEP_NONE;

// Always returns false, so a caller can report and leave in one statement. The code is passed in
// rather than read from errno here, because clean-up calls made before this one may change errno.
bool Fail(std::string* error, const char* what, int code) {
    if (error != nullptr) *error = std::string(what) + ": " + std::strerror(code);
    return false;
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/", so the result is never empty for
// a path without a folder part.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A write may take fewer bytes than asked: with 10 bytes of which 4 are taken, the next call
// starts at byte 4 and asks for 6. Empty input succeeds without a write.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes taken counts as a failure too, otherwise the loop could spin without
        // progress.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// lstat does not follow links, so a symbolic link whose target is gone still counts as a taken
// name.
bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace

// The chosen step stays in force for every later FileSaveWhole until this is called again.
void KitFailSaveAt(SaveStep step) { failing_step = step; }

bool FileMakeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const std::string parent = FolderOf(folder);
    // Parents are made first, by recursion. It ends at a folder that exists, or at "/" or ".",
    // which are their own parents.
    if (parent != folder && !FileMakeFolders(parent)) return false;
    // EEXIST is success: another process may have made the folder since the stat, and for "a/b/"
    // the recursion has already made "a/b".
    return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

namespace {

// The name lies in the same folder as the target, since a rename cannot cross file systems.
std::string TemporaryPathOf(const std::string& path) {
    // The process id keeps two games saving at once from writing into one temporary file.
    return path + ".tmp-" + std::to_string(getpid());
}

// The rename itself lasts only once the folder is flushed too.
void FlushFolder(const std::string& folder) {
    // Failures are ignored here: the new file is already in place under its name.
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

}  // namespace

bool FileSaveBegin(const std::string& path, FileSaveStream& stream, std::string* error) {
    stream = FileSaveStream{};
    stream.path = path;
    struct stat st;
    // An existing target that is not a regular file, such as a device, is written directly,
    // because a rename would put an ordinary file in its place. An empty `temporary` tells the
    // later calls of this choice.
    const bool direct = stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    if (!direct) stream.temporary = TemporaryPathOf(path);
    stream.file = std::fopen(direct ? path.c_str() : stream.temporary.c_str(), "w");
    if (stream.file == nullptr) return Fail(error, "cannot create the file", errno);
    return true;
}

bool FileSaveCommit(FileSaveStream& stream, std::string* error) {
    if (stream.file == nullptr) return true;
    // fflush hands the stdio buffer to the system and must come before fsync, which only covers
    // what the system already has.
    bool ok = std::fflush(stream.file) == 0 && std::ferror(stream.file) == 0;
    int code = errno;
    if (ok && !stream.temporary.empty() && fsync(fileno(stream.file)) != 0) {
        ok = false;
        code = errno;
    }
    // The stream is closed whatever happened before, but a close error is recorded only if nothing
    // failed earlier, so the first cause is the one reported.
    if (std::fclose(stream.file) != 0 && ok) {
        ok = false;
        code = errno;
    }
    stream.file = nullptr;
    // A direct write has nothing to rename, so it ends here.
    if (stream.temporary.empty()) return ok || Fail(error, "cannot write", code);
    if (ok && rename(stream.temporary.c_str(), stream.path.c_str()) != 0) {
        unlink(stream.temporary.c_str());
        return Fail(error, "cannot replace the old file", errno);
    }
    if (!ok) {
        unlink(stream.temporary.c_str());
        return Fail(error, "cannot write", code);
    }
    FlushFolder(FolderOf(stream.path));
    KitPersistSavedFiles();
    return true;
}

// After a commit the stream's file is null, so calling this then only resets the stream and leaves
// the saved file alone.
void FileSaveAbandon(FileSaveStream& stream) {
    if (stream.file != nullptr) std::fclose(stream.file);
    if (stream.file != nullptr && !stream.temporary.empty()) unlink(stream.temporary.c_str());
    stream = FileSaveStream{};
}

// The old file keeps its content until the rename, so a failure at any earlier step leaves it as
// it was.
bool FileSaveWhole(const std::string& path, const std::string& bytes, std::string* error) {
    const std::string folder = FolderOf(path);
    if (!FileMakeFolders(folder)) return Fail(error, "cannot create the folder", errno);
    const std::string temporary = TemporaryPathOf(path);
    if (failing_step == SAVE_STEP_OPEN) return Fail(error, "cannot create the temporary file", EROFS);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create the temporary file", errno);
    // Callers pass errno as an argument, so it is read before close and unlink can overwrite it.
    const auto abandon = [&](const char* what, int code) {
        close(fd);
        unlink(temporary.c_str());
        return Fail(error, what, code);
    };
    if (failing_step == SAVE_STEP_WRITE) return abandon("cannot write", ENOSPC);
    if (!WriteAll(fd, bytes)) return abandon("cannot write", errno);
    if (failing_step == SAVE_STEP_FLUSH) return abandon("cannot flush to the disk", EIO);
    if (fsync(fd) != 0) return abandon("cannot flush to the disk", errno);
    // The descriptor must not be closed a second time, so this branch does not go through
    // `abandon`.
    if (close(fd) != 0) {
        unlink(temporary.c_str());
        return Fail(error, "cannot write", errno);
    }
    if (failing_step == SAVE_STEP_RENAME || rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = failing_step == SAVE_STEP_RENAME ? EACCES : errno;
        unlink(temporary.c_str());
        return Fail(error, "cannot replace the old file", code);
    }
    FlushFolder(folder);
    KitPersistSavedFiles();
    return true;
}

// On success the caller owns the descriptor and must close it; on refusal the result is -1 and
// nothing stays open.
int FileOpenRegular(const std::string& path, size_t max_bytes, size_t* size, FileReadFailure* failure,
                    std::string* error) {
    const auto refuse = [&](FileReadFailure why, const std::string& what) {
        if (failure != nullptr) *failure = why;
        if (error != nullptr) *error = what;
        return -1;
    };
    // Opened without blocking, so a named pipe put in the file's place cannot stall the game.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR) return refuse(FILE_READ_MISSING, "missing");
        return refuse(FILE_READ_FAILED, std::string("cannot open: ") + std::strerror(code));
    }
    struct stat st;
    // Checking the open descriptor instead of the path means the file examined is the one that
    // will be read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return refuse(FILE_READ_NOT_REGULAR, "not a regular file");
    }
    // A file of exactly max_bytes is accepted.
    if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
        close(fd);
        return refuse(FILE_READ_TOO_LARGE, "larger than " + std::to_string(max_bytes) + " bytes");
    }
    if (failure != nullptr) *failure = FILE_READ_OK;
    if (size != nullptr) *size = static_cast<size_t>(st.st_size);
    return fd;
}

// pread leaves the descriptor's own position alone. A short count means the end or an error:
// asking for 4 bytes at offset 8 of a 10-byte file returns 2.
size_t FileReadAt(int fd, size_t offset, void* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = pread(fd, static_cast<char*>(buffer) + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

namespace {

// Reads a file opened by FileOpenRegular into `bytes` (a string or a byte vector) and closes it.
// Never more than the size it had when opened: a file that grows meanwhile costs nothing more.
template <typename Bytes>
FileReadFailure ReadOpened(int fd, size_t size, Bytes& bytes, std::string* error) {
    bytes.resize(size);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd, reinterpret_cast<char*>(bytes.data()) + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int code = errno;
            close(fd);
            bytes.clear();
            Fail(error, "cannot read", code);
            return FILE_READ_FAILED;
        }
        if (n == 0) break;  // cut short while we read: keep what is there
        done += static_cast<size_t>(n);
    }
    // If 100 bytes were expected and the file ended after 60, the zero-filled tail is cut off and
    // 60 remain.
    bytes.resize(done);
    close(fd);
    return FILE_READ_OK;
}

// The buffer is emptied first, so a refused file never leaves the previous content behind.
template <typename Bytes>
FileReadFailure LoadWhole(const std::string& path, size_t max_bytes, Bytes& bytes, std::string* error) {
    bytes.clear();
    size_t size = 0;
    FileReadFailure failure = FILE_READ_OK;
    const int fd = FileOpenRegular(path, max_bytes, &size, &failure, error);
    if (fd < 0) return failure;
    return ReadOpened(fd, size, bytes, error);
}

}  // namespace

bool FileLoadWhole(const std::string& path, size_t max_bytes, std::string& bytes,
                   std::string* error, FileReadFailure* failure) {
    const FileReadFailure result = LoadWhole(path, max_bytes, bytes, error);
    if (failure != nullptr) *failure = result;
    return result == FILE_READ_OK;
}

FileReadFailure FileLoadBytes(const std::string& path, size_t max_bytes, std::vector<unsigned char>& bytes,
                              std::string* error) {
    return LoadWhole(path, max_bytes, bytes, error);
}

std::string FileSetAside(const std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    // The first try has no number, then "-1" to "-999" follow, for files set aside within the same
    // second.
    for (int n = 0; n < 1000; ++n) {
        const std::string name = n == 0 ? base : base + "-" + std::to_string(n);
        if (Exists(name)) continue;
        // link + unlink never replaces a file that appeared meanwhile, as rename would.
        if (link(path.c_str(), name.c_str()) == 0) {
            // Between link and unlink the file has both names, so an interruption here cannot lose
            // it.
            unlink(path.c_str());
            KitPersistSavedFiles();
            return name;
        }
        // EEXIST means the name was taken after the check, so the loop goes on to the next number.
        if (errno != EEXIST) {
            // File systems without hard links: fall back to a rename onto the name just checked.
            if (rename(path.c_str(), name.c_str()) == 0) {
                KitPersistSavedFiles();
                return name;
            }
            return "";
        }
    }
    // An empty result means that the file was not moved.
    return "";
}
