// Start-up options of the kit and the data folder that game paths are resolved against.
#include <string>

#include "platform/kit_harness.h"

namespace {
KitOptions kit_options;
}

void KitConfigure(const KitOptions& options) {
    kit_options = options;
}
const KitOptions& KitGetOptions() {
    return kit_options;
}

std::string KitDataPath(const char* path) {
    if (path == nullptr) return {};
    if (kit_options.data_dir.empty() || path[0] == '/') return path;
    std::string full = kit_options.data_dir;
    if (full.back() != '/') full += '/';
    return full + path;
}
