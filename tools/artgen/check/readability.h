// How well the pack reads in play: the colour contrast of every actor's silhouette against each
// stage it fights on, and whether every effect picture fades out before its border.
//
// Both work on the written PNG files, so they judge what the game loads, whoever painted it.
#pragma once

#include <string>
#include <vector>

#include "world/picture_table.h"

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // straight (not premultiplied) RGBA rows
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Reads a PNG as straight RGBA; false when it is missing or does not decode.
bool ReadRgbaPng(const std::string& file, RgbaImage* out);

// An actor's sheet: a row of `frames` frames of frame_w x frame_h (only the first `shown` are ever
// drawn), and the stages it is drawn over.
struct ActorSheet : PictureRow {
    const char* actor;  // who it is, for the report
    int shown;          // frames the game draws (the knight's last two never are)
    unsigned stages;    // bit s: the backdrop of kStageViews[s]
};

// What stands behind an actor: a backdrop with its stage's ground strip along the bottom.
struct StageView {
    const char* name;
    const char* backdrop;  // 800 x 600
    const char* ground;    // 100 x 100, repeated every 100 pixels from y = 500
};

constexpr int kStageViewCount = 6;
extern const StageView kStageViews[kStageViewCount];
extern const std::vector<ActorSheet> kActorSheets;

// The stage as the actors see it: the backdrop with its ground strip, and its colours in CIELAB.
struct StageLook {
    RgbaImage image;
    std::vector<float> lab;  // L, a, b per pixel
};
// False when a file is missing.
bool ComposeStage(const std::string& data_dir, const StageView& view, StageLook* out);
// Fills `lab` from `image`.
void ComputeStageLab(StageLook* look);

// Contrast of one sheet against one stage, in CIEDE2000 units. Every shown frame is placed on a
// grid of centres over the play field; its silhouette band (the pixels of at least half coverage
// within 2 pixels of its edge: outline, rim and the colour just inside) is composited over the
// stage as drawn and compared with the stage pixel behind each; the placement scores the median of
// those differences. `weak` is the 10th percentile of all placement scores (a spot a player meets
// often), `worst` the lowest one.
struct Contrast {
    double weak = 0;
    double worst = 0;
    int placements = 0;
};
Contrast MeasureContrast(const RgbaImage& sheet, const ActorSheet& layout, const StageLook& stage);

// Pictures drawn as effects (by the effect pool, the slashes, the bosses' effects and shots), as a
// row of frames; additive ones are judged by brightness, the others by alpha.
struct EffectPicture : PictureRow {
    // Half the height of the centre line left unjudged on the left column and top row: the
    // opening's streak is stretched from the screen's left and top edges, where its border lies
    // on the screen's own and is the beam itself; 0 for every other picture.
    int beam_half = 0;
};
extern const std::vector<EffectPicture> kEffectPictures;

// The brightest value (max of R, G, B for additive pictures, alpha for the others) on the outermost
// ring of pixels of any frame (except a beam's ends): 0 means the picture fades out completely
// before its border.
int OuterRingPeak(const RgbaImage& picture, const EffectPicture& layout);

// CIEDE2000 difference of two sRGB colours (0..255 channels), and of two CIELAB colours (L, a, b).
double DeltaE2000(const unsigned char* a, const unsigned char* b);
double DeltaE2000Lab(const double* lab1, const double* lab2);
