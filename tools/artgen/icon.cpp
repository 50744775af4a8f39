#include "icon.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <iterator>

#include "painters.h"
#include "png_out.h"

namespace {

constexpr int kIconSizes[] = {
    16,   // menus and window lists
    24,   // small panel launchers
    32,   // the usual window icon
    48,   // desktop menus
    64,   // large menus
    128,  // application overviews
    256,  // high-density displays
};
static_assert(std::size(kIconSizes) == 7, "one row per icon size");

constexpr double kPortraitSize = 56.0;  // the portrait's own frame in the status display

bool MakeFolder(const std::string& dir) {
    for (size_t i = 1; i <= dir.size(); ++i) {
        if (i < dir.size() && dir[i] != '/') continue;
        if (mkdir(dir.substr(0, i).c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

bool WriteIcons(const std::string& root) {
    for (const int size : kIconSizes) {
        char dir[512];
        std::snprintf(dir, sizeof dir, "%s/icons/hicolor/%dx%d/apps", root.c_str(), size, size);
        if (!MakeFolder(dir)) return false;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        // Painted as vectors at every size rather than shrunk from the largest, so small icons stay crisp.
        cairo_scale(cr, size / kPortraitSize, size / kPortraitSize);
        PaintPortrait(cr, 0, CHAR_HEROINE);
        cairo_destroy(cr);
        const std::string path = std::string(dir) + "/raxbane.png";
        const bool ok = WritePng(surface, path.c_str(), false);
        cairo_surface_destroy(surface);
        if (!ok) return false;
    }
    return true;
}
