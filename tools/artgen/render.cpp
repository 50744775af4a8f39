#include "render.h"

cairo_surface_t* RenderSheet(const PictureSpec& spec, int variant) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.frames * spec.frame_w, spec.frame_h);
    cairo_t* cr = cairo_create(surface);
    for (int f = 0; f < spec.frames; ++f) {
        cairo_save(cr);
        cairo_translate(cr, f * spec.frame_w, 0);
        cairo_rectangle(cr, 0, 0, spec.frame_w, spec.frame_h);
        cairo_clip(cr);
        cairo_new_path(cr);
        spec.paint(cr, f, variant);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return surface;
}
