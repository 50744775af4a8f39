/*
 * Lays out every picture of the pack on labelled overview pages and writes each page as a PNG.
 * WriteContactSheets goes through the pages; for each, WritePage first places the items in rows
 * from left to right and only then creates the surface, because the page height is known once all
 * are placed. DrawSheet then renders each item over a backing that suits its blend mode and
 * outlines its frames.
 */
#include "contact.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "draw.h"
#include "pictures.h"
#include "png_out.h"
#include "render.h"

namespace {

constexpr double kPageW = 1600;
constexpr double kMargin = 24;
constexpr double kLabelH = 34;
constexpr double kGap = 22;

// Filled by WritePage and read by DrawSheet. The layout pointer refers to an entry of kPictures
// and is not owned.
struct Item {
    const PictureLayout* layout;
    int variant;  // -1: a numbered set, shown whole
    double scale;
    double w, h;  // placed size including the label
    double x, y;
};

// Later rules override earlier ones. With 1552 usable pixels, a row 2000 wide shrinks to 0.776, a
// frame 800 wide is halved even if it would fit, and low sheets are doubled when the doubled row
// still fits: four frames of 80 x 80 become 640 wide.
double ItemScale(const PictureLayout& s, int copies) {
    const double w = s.frames * s.frame_w * copies;
    double scale = 1;
    if (w > kPageW - 2 * kMargin) scale = (kPageW - 2 * kMargin) / w;
    if (s.frame_w == 800) scale = 0.5;
    if (s.frame_h <= 120 && w * 2 <= kPageW - 2 * kMargin) scale = 2;
    return scale;
}

void Checker(cairo_t* cr, double x, double y, double w, double h, bool additive) {
    // Additive pictures add light to what is behind them, so black shows just their own
    // contribution.
    if (additive) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Cuts the last squares to the sheet's edge: at a width of 20 the third square shows only 4
    // pixels. The restore below lifts the clip again.
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j) {
        for (int i = 0; i * 8 < w; ++i) {
            const double v = ((i + j) % 2) ? 0.42 : 0.5;
            cairo_set_source_rgb(cr, v, v, v + 0.03);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void DrawSheet(cairo_t* cr, const Item& it) {
    const PictureLayout& s = *it.layout;
    const int copies = it.variant < 0 ? s.count : 1;
    const double sheet_w = s.frames * s.frame_w;
    const double y0 = it.y + kLabelH;
    for (int c = 0; c < copies; ++c) {
        // Copies of a numbered set stand 4 picture pixels apart, and the gap is scaled along with
        // them; WritePage reserves the same 4 per copy.
        const double x0 = it.x + c * (sheet_w + 4) * it.scale;
        Checker(cr, x0, y0, sheet_w * it.scale, s.frame_h * it.scale, s.blend == PICTURE_ADDITIVE);
        cairo_surface_t* pic = RenderSheet(s, it.variant < 0 ? c : it.variant);
        cairo_save(cr);
        cairo_translate(cr, x0, y0);
        cairo_scale(cr, it.scale, it.scale);
        cairo_set_source_surface(cr, pic, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pic);
        // Frame borders, so the cut of every sheet can be checked by eye.
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 1, 0.85, 0.2, 0.8);
        for (int f = 0; f < s.frames; ++f) {
            // The half-pixel inset centres the thin line on pixels when the edges are whole
            // numbers, and keeps it inside the frame.
            cairo_rectangle(cr, x0 + f * s.frame_w * it.scale + 0.5, y0 + 0.5, s.frame_w * it.scale - 1,
                            s.frame_h * it.scale - 1);
        }
        cairo_stroke(cr);
    }
    char label[320];
    if (s.frames > 1) {
        std::snprintf(label, sizeof label, "%s   %d x %dx%d", s.path, s.frames, s.frame_w, s.frame_h);
    } else {
        std::snprintf(label, sizeof label, "%s   %dx%d%s", s.path, s.frame_w, s.frame_h,
                      copies > 1 ? "  (0..9)" : "");
    }
    const TextStyle st = Lettering(15, Hex(0xe8e8f0), Hex(0xe8e8f0), Hex(0x202030), 0);
    DrawText(cr, label, it.x, it.y + 22, ALIGN_LEFT, st);
}

bool WritePage(const std::string& path, int page) {
    std::vector<Item> items;
    double x = kMargin, y = kMargin + 50, row_h = 0;
    for (int i = 0; i < kPictureCount; ++i) {
        const PictureLayout& s = kPictures[i];
        if (s.page != page) continue;
        const int copies = s.count;
        Item it{&s, copies > 1 ? -1 : s.variant, ItemScale(s, copies), 0, 0, 0, 0};
        // An estimate of 9 pixels per character, with 16 characters allowed for the size text, so
        // that a narrow picture with a long path does not run its label into its neighbour.
        const double label_w = 9.0 * (std::string(s.path).size() + 16);
        it.w = std::max(label_w, (s.frames * s.frame_w + 4) * copies * it.scale);
        it.h = kLabelH + s.frame_h * it.scale;
        // Starts a new row when the item would cross the right margin. An item too wide for any
        // row stays where it is if it is already first, which avoids an empty row above it.
        if (x + it.w > kPageW - kMargin && x > kMargin) {
            x = kMargin;
            y += row_h + kGap;
            row_h = 0;
        }
        it.x = x;
        it.y = y;
        x += it.w + kGap;
        row_h = std::max(row_h, it.h);
        items.push_back(it);
    }
    const int page_h = static_cast<int>(y + row_h + kMargin);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kPageW), page_h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.13, 0.14, 0.18);
    cairo_paint(cr);
    const TextStyle title = Lettering(28, Hex(0xffffff), Hex(0xffffff), Hex(0x202030), 0);
    DrawText(cr, kPageTitles[page], kMargin, kMargin + 28, ALIGN_LEFT, title);
    for (const Item& it : items) DrawSheet(cr, it);
    cairo_destroy(cr);
    const bool ok = WritePng(surface, path.c_str(), false);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

bool WriteContactSheets(const char* out_dir) {
    mkdir(out_dir, 0755);
    // Indexed by page number, so the order must follow the page constants. A slug missing at the
    // end would leave a null pointer for the name below.
    constexpr const char* kSlugs[PAGE_COUNT] = {"screens", "interface", "heroine", "slashes",
                                                "enemies", "effects",   "stage1",  "stage2",
                                                "stage3",  "stage4",    "stage5"};
    for (int p = 0; p < PAGE_COUNT; ++p) {
        char name[64];
        std::snprintf(name, sizeof name, "/contact-%02d-%s.png", p + 1, kSlugs[p]);
        const std::string path = std::string(out_dir) + name;
        // The first failure ends the run; pages written before it stay on disk.
        if (!WritePage(path, p)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("artgen: %s\n", path.c_str());
    }
    return true;
}
