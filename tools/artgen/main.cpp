// artgen: paints every picture of the game's default pack.
//
//   artgen OUTDIR                  writes OUTDIR/dat/img/... (the build runs this)
//   artgen OUTDIR --only TEXT      writes only the pictures whose path contains TEXT
//   artgen --contact-sheet OUTDIR  writes labelled review pages OUTDIR/contact-NN-*.png
//   artgen --icons OUTDIR          writes the desktop icons OUTDIR/icons/hicolor/NxN/apps/raxbane.png
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "contact.h"
#include "draw.h"
#include "icon.h"
#include "pictures.h"
#include "png_out.h"
#include "render.h"

namespace {

// This makes each parent folder in turn, cutting the path at every slash, so out/dat/a.png creates
// out and then out/dat but never a.png. Starting at 1 skips the leading slash of an absolute path.
bool MakeFolders(const std::string& file_path) {
    for (size_t i = 1; i < file_path.size(); ++i) {
        if (file_path[i] != '/') continue;
        const std::string dir = file_path.substr(0, i);
        // A folder that is already there counts as success, which lets repeated runs and
        // neighbouring pictures share folders.
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// The pattern must contain exactly one integer conversion, and a result longer than 255 characters
// is cut short.
std::string NumberedPath(const char* pattern, int n) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

int WriteAll(const std::string& root, const char* only) {
    int written = 0;
    for (int i = 0; i < kPictureCount; ++i) {
        const PictureLayout& layout = kPictures[i];
        for (int n = 0; n < layout.count; ++n) {
            const std::string rel =
                layout.count > 1 ? NumberedPath(layout.path, n) : std::string(layout.path);
            // The filter looks at the path below OUTDIR, so the folder's own name cannot match. It
            // runs before any folder is made, and a filter that matches nothing still succeeds
            // with 0 pictures.
            if (only != nullptr && rel.find(only) == std::string::npos) continue;
            const std::string path = root + "/" + rel;
            if (!MakeFolders(path)) {
                std::fprintf(stderr, "artgen: cannot make the folders of %s\n", path.c_str());
                return 1;
            }
            // In a numbered series the index doubles as the variant; a single picture takes its
            // variant from the layout.
            cairo_surface_t* surface = RenderSheet(layout, layout.count > 1 ? n : layout.variant);
            const bool ok = WritePng(surface, path.c_str(), layout.blend == PICTURE_ADDITIVE);
            // The surface is released before the result is checked, so the failure path does not
            // leak it.
            cairo_surface_destroy(surface);
            if (!ok) {
                std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
                return 1;
            }
            ++written;
        }
    }
    std::printf("artgen: %d pictures written under %s\n", written, root.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Unrecognised arguments leave this at 1. The branches store their result instead of
    // returning, so that FontsRelease runs on every path.
    int result = 1;
    if (argc == 3 && std::strcmp(argv[1], "--contact-sheet") == 0) {
        result = WriteContactSheets(argv[2]) ? 0 : 1;
    } else if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) {
        result = WriteIcons(argv[2]) ? 0 : 1;
        if (result != 0) std::fprintf(stderr, "artgen: cannot write the icons under %s\n", argv[2]);
    } else if (argc == 2) {
        result = WriteAll(argv[1], nullptr);
    } else if (argc == 4 && std::strcmp(argv[2], "--only") == 0) {
        result = WriteAll(argv[1], argv[3]);
    } else {
        std::fprintf(
            stderr,
            "usage: artgen OUTDIR [--only TEXT] | artgen --contact-sheet OUTDIR | artgen --icons OUTDIR\n");
    }
    FontsRelease();
    return result;
}
