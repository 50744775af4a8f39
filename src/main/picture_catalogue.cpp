// The game's pictures in name order, spelled out from the picture table. A test loads the start-up
// and every stage and checks that this list is exactly what they asked for.
#include "main/picture_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "world/picture_table.h"

namespace {

constexpr int PathCount() {
    int count = 0;
    for (const PictureRow& row : kPictureRows) count += row.count;
    return count;
}
constexpr int kPathCount = PathCount();
constexpr int kPathMax = 64;

struct Catalogue {
    char text[kPathCount][kPathMax];
    const char* paths[kPathCount];
};

const Catalogue& Built() {
    static const Catalogue catalogue = [] {
        Catalogue built{};
        int n = 0;
        for (const PictureRow& row : kPictureRows) {
            for (int i = 0; i < row.count; ++i, ++n) {
                if (row.count > 1)
                    std::snprintf(built.text[n], kPathMax, row.path, i);
                else
                    std::snprintf(built.text[n], kPathMax, "%s", row.path);
                built.paths[n] = built.text[n];
            }
        }
        std::sort(built.paths, built.paths + kPathCount,
                  [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
        return built;
    }();
    return catalogue;
}

}  // namespace

const char* const* PictureCatalogue() {
    return Built().paths;
}

int PictureCatalogueCount() {
    return kPathCount;
}
