// Pictures decoded ahead of need. When the kit starts (for a drawn game), a worker thread walks
// every PNG file under dat/img/ in name order and decodes it, while the main thread goes on with
// its frames; a later GfxLoad of one of those files takes a copy of the decoded pixels instead of
// decoding it on the frame. The worker runs the same decoder over the same file, so a load gives
// exactly the picture, the size and the success or failure it would have given by itself.
//
// A load the worker has not reached yet is decoded by the loading thread itself (the worker skips
// it); a load the worker is in the middle of waits for it. Decoded files stay for later loads of
// the same file (a stage started again, one sheet cut into two frame sets).
#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/gfx_internal.h"
#include "platform/kit_harness.h"

namespace {

enum class EntryState { kQueued, kDecoding, kDone };

struct Entry {
    std::string path;  // as GfxLoad resolves it
    EntryState state = EntryState::kQueued;
    bool ok = false;
    DecodedImage image;
};

struct Prefetch {
    std::vector<Entry> entries;  // fixed once the worker starts
    std::mutex mutex;
    std::condition_variable done;
    bool stop = false;
    std::thread worker;
};
Prefetch prefetch;

void Decode(Entry& entry) {
    DecodedImage image;
    const bool ok = PngDecodeFile(entry.path.c_str(), &image);
    const std::lock_guard lock(prefetch.mutex);
    entry.image = std::move(image);
    entry.ok = ok;
    entry.state = EntryState::kDone;
    prefetch.done.notify_all();
}

void WorkerLoop() {
    for (Entry& entry : prefetch.entries) {
        {
            const std::lock_guard lock(prefetch.mutex);
            if (prefetch.stop) return;
            if (entry.state != EntryState::kQueued) continue;
            entry.state = EntryState::kDecoding;
        }
        Decode(entry);
    }
}

// Every PNG under the folder, in name order (so the same run decodes in the same order).
std::vector<std::string> PicturePaths(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".png") paths.push_back(it->path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

Entry* FindEntry(const std::string& path) {
    const auto it = std::lower_bound(prefetch.entries.begin(), prefetch.entries.end(), path,
                                     [](const Entry& entry, const std::string& p) { return entry.path < p; });
    return it != prefetch.entries.end() && it->path == path ? &*it : nullptr;
}

}  // namespace

void PicturePrefetchStart() {
    PicturePrefetchStop();
#ifdef __EMSCRIPTEN__
    return;  // a page has no threads: every picture is decoded when it is loaded
#endif
    const std::string folder = KitDataPath("dat/img");
    // KitDataPath gives "dat/img/..." paths the same spelling as the folder walked here.
    for (std::string& path : PicturePaths(folder)) {
        Entry entry;
        entry.path = std::move(path);
        prefetch.entries.push_back(std::move(entry));
    }
    if (prefetch.entries.empty()) return;
    prefetch.stop = false;
    prefetch.worker = std::thread(WorkerLoop);
}

void PicturePrefetchStop() {
    if (prefetch.worker.joinable()) {
        {
            const std::lock_guard lock(prefetch.mutex);
            prefetch.stop = true;
        }
        prefetch.worker.join();
    }
    prefetch.entries.clear();
}

bool PictureDecode(const std::string& path, DecodedImage* image) {
    Entry* entry = FindEntry(path);
    if (entry == nullptr) return PngDecodeFile(path.c_str(), image);
    std::unique_lock lock(prefetch.mutex);
    if (entry->state == EntryState::kQueued) {
        entry->state = EntryState::kDecoding;
        lock.unlock();
        Decode(*entry);
        lock.lock();
    }
    prefetch.done.wait(lock, [entry] { return entry->state == EntryState::kDone; });
    if (!entry->ok) return false;
    image->width = entry->image.width;
    image->height = entry->image.height;
    image->argb = entry->image.argb;
    return true;
}
