// Reading and writing records.txt.
#include "harness/records_store.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/catalogue.h"
#include "platform/file_save.h"
#include "records/run.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordsName = "records.txt";
// A larger file fails in FileLoadWhole, so it counts as unreadable rather than damaged: it stays
// where it is and saving is turned off.
constexpr size_t kRecordsMaxBytes = 1 << 20;

// False while records.txt holds something we could not read and could not move away: it is left
// alone rather than written over.
bool save_allowed = true;

std::string RecordsPath(const std::string& folder) {
    return (fs::path(folder) / kRecordsName).string();
}

}  // namespace

// A named folder wins even in a harness run. Otherwise a harness run gets "", which turns off both
// loading and saving of records.
std::string RecordsFolderOf(bool harness_run, const std::string& records_dir) {
    if (!records_dir.empty()) return records_dir;
    if (harness_run) return "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over in favour of HOME, so the folder never depends on
    // the directory the game was started from.
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "raxbane").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".local" / "share" / "raxbane").string();
    return "";
}

void RecordsLoadFrom(const std::string& folder) {
    // All three are reset before the first return, so a run without a folder or without a file
    // begins with empty records, no complaint and saving allowed.
    RecordsClear(records);
    run.records_problem[0] = '\0';
    save_allowed = true;
    if (folder.empty()) return;
    const std::string path = RecordsPath(folder);
    std::string text;
    std::string error;
    if (!FileLoadWhole(path, kRecordsMaxBytes, text, &error)) {
        // Relies on FileLoadWhole starting its error with "missing" when there is no file. If that
        // wording changed, a first run would show a problem and never save.
        if (error.rfind("missing", 0) == 0) return;  // nothing played yet
        std::fprintf(stderr, "game: %s: records not read: %s; they are not written either\n", path.c_str(),
                     error.c_str());
        save_allowed = false;
        RunSetText(run.records_problem, sizeof run.records_problem, Tr("記録ファイルを読めませんでした"));
        return;
    }
    if (RecordsParse(text, records, error)) return;
    const std::string aside = FileSetAside(path);
    // Saving stays on only if the damaged file was moved away; otherwise the next save would
    // replace it.
    save_allowed = !aside.empty();
    std::fprintf(stderr, "game: %s: records damaged: %s; %s, starting with empty records\n", path.c_str(),
                 error.c_str(), aside.empty() ? "could not be set aside" : ("set aside as " + aside).c_str());
    RunSetText(run.records_problem, sizeof run.records_problem,
               Tr("記録ファイルが壊れていたため別名で残し、記録を空にして始めました"));
}

bool RecordsSaveTo(const std::string& folder) {
    // Having nowhere to save, or leaving an unreadable file alone, counts as success: false is
    // kept for a write that was tried and failed.
    if (folder.empty() || !save_allowed) return true;
    std::string error;
    if (!FileMakeFolders(folder)) {
        std::fprintf(stderr, "game: %s: cannot make the records folder\n", folder.c_str());
        return false;
    }
    // A file set aside as damaged is never written over: the save goes to records.txt afresh.
    const std::string path = RecordsPath(folder);
    if (FileSaveWhole(path, RecordsFormat(records), &error)) return true;
    std::fprintf(stderr, "game: %s: records not written: %s\n", path.c_str(), error.c_str());
    return false;
}
