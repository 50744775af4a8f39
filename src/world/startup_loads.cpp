// The start-up's picture loads, made from the list in its order.
#include "world/startup_loads.h"

#include <cstdio>

#include "platform/kit.h"

void LoadStartupPicture(const StartupLoad& load) {
    const PictureRow* row = load.row;
    // The sounds' and the fonts' entries carry no row and no handles, so they end here before
    // either pointer is followed.
    if (row == nullptr) return;
    if (row->count > 1) {
        char path[64];
        for (int i = 0; i < row->count; ++i) {
            // The row's path is itself the format: with a count of 10, "life/%d.png" fills handles
            // 0 to 9 from 0.png to 9.png.
            std::snprintf(path, sizeof path, row->path, i);
            load.handles[i] = GfxLoad(path, load.flag);
        }
    } else if (row->frames > 1) {
        GfxLoadFrames(row->path, row->frames, row->frames, 1, row->frame_w, row->frame_h, load.handles,
                      load.flag);
    } else {
        *load.handles = GfxLoad(row->path, load.flag);
    }
}

void LoadStartupPictures(int group) {
    for (const StartupLoad& load : kStartupLoads)
        if (load.group == group) LoadStartupPicture(load);
}
