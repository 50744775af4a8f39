// Pictures decoded ahead of need. When the kit starts (for a drawn game), a worker thread walks
// the game's catalogue of its pictures in name order and decodes each file, while the main thread goes on
// with its frames; a later GfxLoad of one of those files takes a copy of the decoded pixels instead of
// decoding it on the frame. The worker runs the same decoder over the same file, so a load gives
// exactly the picture, the size and the success or failure it would have given by itself.
//
// A load the worker has not reached yet is decoded by the loading thread itself (the worker skips
// it); a load the worker is in the middle of waits for it. Decoded files stay for later loads of
// the same file (a stage started again, one sheet cut into two frame sets). GfxPrefetch puts a
// file ahead of the name order: the game names what it will load next.
#include "platform/gfx/picture_prefetch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/gfx/picture_table.h"
#include "platform/gfx/png_io.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

enum class EntryState { kQueued, kDecoding, kDone };

struct Entry {
    std::string path;  // as GfxLoad resolves it
    EntryState state = EntryState::kQueued;
    bool ok = false;
    LoadedPixels image;
};

struct Prefetch {
    std::vector<Entry> entries;  // fixed once the worker starts
    size_t walked = 0;           // the name order: entries before this one have been taken
    std::deque<Entry*> asked;    // files asked for ahead of the name order, first asked first
    std::mutex mutex;
    std::condition_variable done;
    bool stop = false;
    std::thread worker;
};
Prefetch prefetch;

void Decode(Entry& entry) {
    DecodedImage image;
    const bool ok = PngDecodeFile(entry.path.c_str(), &image);
    LoadedPixels loaded{image.width, image.height, nullptr};
    if (ok) loaded.pixels = PngTakePixels(image);
    const std::lock_guard lock(prefetch.mutex);
    entry.image = std::move(loaded);
    entry.ok = ok;
    entry.state = EntryState::kDone;
    prefetch.done.notify_all();
}

// The next file to decode, taken under the lock: the first one asked for, else the next by name.
Entry* TakeNext() {
    while (!prefetch.asked.empty()) {
        Entry* entry = prefetch.asked.front();
        prefetch.asked.pop_front();
        if (entry->state == EntryState::kQueued) return entry;
    }
    while (prefetch.walked < prefetch.entries.size()) {
        Entry& entry = prefetch.entries[prefetch.walked++];
        if (entry.state == EntryState::kQueued) return &entry;
    }
    return nullptr;
}

void WorkerLoop() {
    for (;;) {
        Entry* entry = nullptr;
        {
            const std::lock_guard lock(prefetch.mutex);
            if (prefetch.stop) return;
            entry = TakeNext();
            if (entry == nullptr) return;  // every file has been decoded or taken
            entry->state = EntryState::kDecoding;
        }
        Decode(*entry);
    }
}

// The game's catalogue of its pictures: only these are decoded ahead, never whatever else lies in
// the folder (a picture nobody loads would cost its memory for nothing).
const char* const* catalogue = nullptr;
int catalogue_count = 0;

// The catalogue's files that are there, in name order (so the same run decodes in the same order).
// A missing one is left to its load, which reports it.
std::vector<std::string> PicturePaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < catalogue_count; ++i) {
        // The chosen language's picture where it has one, as the load will ask for it.
        std::string path = KitDataPath(PicturePathFor(catalogue[i]).c_str());
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) paths.push_back(std::move(path));
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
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
    if (!PrefetchWorkerPossible()) return;
    for (std::string& path : PicturePaths()) {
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
    prefetch.asked.clear();
    prefetch.walked = 0;
}

int KitPicturesDecodedAhead() {
    return static_cast<int>(prefetch.entries.size());
}

void GfxSetPictureCatalogue(const char* const* paths, int count) {
    catalogue = paths;
    catalogue_count = paths != nullptr && count > 0 ? count : 0;
}

void GfxPrefetch(const char* path) {
    if (path == nullptr || !prefetch.worker.joinable()) return;
    Entry* entry = FindEntry(KitDataPath(path));
    if (entry == nullptr) return;
    const std::lock_guard lock(prefetch.mutex);
    if (entry->state == EntryState::kQueued) prefetch.asked.push_back(entry);
}

bool PictureDecode(const std::string& path, LoadedPixels* loaded) {
    Entry* entry = FindEntry(path);
    if (entry == nullptr) {
        DecodedImage image;
        if (!PngDecodeFile(path.c_str(), &image)) return false;
        *loaded = LoadedPixels{image.width, image.height, PngTakePixels(image)};
        return true;
    }
    std::unique_lock lock(prefetch.mutex);
    if (entry->state == EntryState::kQueued) {
        entry->state = EntryState::kDecoding;
        lock.unlock();
        Decode(*entry);
        lock.lock();
    }
    prefetch.done.wait(lock, [entry] { return entry->state == EntryState::kDone; });
    if (!entry->ok) return false;
    *loaded = entry->image;
    return true;
}
