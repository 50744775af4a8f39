/*
 * Paints a table row's frames side by side on one transparent surface, then finishes the edges
 * directly in the pixels. Painting comes first for the whole sheet, because the rim is grown from
 * the alpha the painters leave behind. The variant is a parameter of its own rather than read from
 * the row, so that a numbered set can be rendered once per number.
 */
#include "render.h"

#include "rim.h"

namespace {

// Pixels over which an additive picture fades out at its border.
constexpr double kEffectBorderFade = 4;

}  // namespace

cairo_surface_t* RenderSheet(const PictureLayout& layout, int variant) {
    // A new ARGB32 surface starts fully transparent, so whatever a painter leaves alone stays
    // clear. Six frames of 180 x 160 make a sheet of 1080 x 160.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.frames * layout.frame_w, layout.frame_h);
    cairo_t* cr = cairo_create(surface);
    for (int f = 0; f < layout.frames; ++f) {
        // Saving and restoring undoes the translation, the clip and any state the painter changed.
        // Without it the offsets would add up: with 80-pixel frames, frame 2 would land at 80 +
        // 160 = 240 instead of 160.
        cairo_save(cr);
        cairo_translate(cr, f * layout.frame_w, 0);
        cairo_rectangle(cr, 0, 0, layout.frame_w, layout.frame_h);
        // Keeps strokes that overshoot a frame from spilling into its neighbour.
        cairo_clip(cr);
        cairo_new_path(cr);
        layout.paint(cr, f, variant);
        cairo_restore(cr);
    }
    // Drawing is finished, so the context can go; the surface has its own reference and lives on.
    cairo_destroy(cr);
    // Both choices depend only on the row and variant, so they are made once for all frames. RimOf
    // wants an alpha picture and FadesAtBorder an additive one, so a sheet gets at most one of the
    // two treatments.
    const RimLight rim = RimOf(layout, variant);
    const bool fade = FadesAtBorder(layout, variant);
    for (int f = 0; f < layout.frames; ++f) {
        // Works cell by cell, since treating the strip as one picture would let a rim grow across
        // into the next frame and would fade only the outer ends.
        AddRim(surface, f * layout.frame_w, 0, layout.frame_w, layout.frame_h, rim);
        if (fade)
            FadeBorder(surface, f * layout.frame_w, 0, layout.frame_w, layout.frame_h, kEffectBorderFade);
    }
    // Ownership passes to the caller, who must release it with cairo_surface_destroy.
    return surface;
}
