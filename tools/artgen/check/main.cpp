// artcheck: how readable the picture pack under a data folder is in play.
//
//   artcheck DATADIR [--threshold T] [--only TEXT]
//
// Prints the contrast of every actor sheet against every stage it is drawn over (CIEDE2000, the
// weak spot and the worst spot, weakest first) and the outer-ring peak of every effect picture.
// Exits 1 when a pair is below the threshold or an effect does not fade out at its border.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "readability.h"
#include "readability_limits.h"

namespace {

struct Row {
    std::string actor, sheet, stage;
    Contrast c;
};

}  // namespace

int main(int argc, char** argv) {
    double threshold = kContrastThreshold;
    const char* only = nullptr;  // measure only the sheets and effects whose path contains this
    bool usage_ok = argc >= 2 && argc % 2 == 0;
    for (int i = 2; usage_ok && i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--threshold") == 0) {
            threshold = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--only") == 0) {
            only = argv[i + 1];
        } else {
            usage_ok = false;
        }
    }
    if (!usage_ok) {
        std::fprintf(stderr, "usage: artcheck DATADIR [--threshold T] [--only TEXT]\n");
        return 2;
    }
    const std::string dir = argv[1];
    auto chosen = [&](const char* path) { return only == nullptr || std::strstr(path, only) != nullptr; };
    StageLook stages[kStageViewCount];
    for (int s = 0; s < kStageViewCount; ++s) {
        if (!ComposeStage(dir, kStageViews[s], &stages[s])) {
            std::fprintf(stderr, "artcheck: cannot read the stage %s\n", kStageViews[s].name);
            return 2;
        }
    }
    std::vector<Row> rows;
    for (const ActorSheet& a : kActorSheets) {
        if (!chosen(a.path)) continue;
        RgbaImage sheet;
        if (!ReadRgbaPng(dir + "/" + a.path, &sheet)) {
            std::fprintf(stderr, "artcheck: cannot read %s\n", a.path);
            return 2;
        }
        for (int s = 0; s < kStageViewCount; ++s) {
            if ((a.stages >> s & 1u) == 0) continue;
            rows.push_back({a.actor, a.path, kStageViews[s].name, MeasureContrast(sheet, a, stages[s])});
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) { return x.c.weak < y.c.weak; });
    int failures = 0;
    std::printf("contrast (CIEDE2000 at the silhouette edge; weak = 10th percentile of placements)\n");
    std::printf("%-12s %-34s %-11s %6s %6s\n", "actor", "sheet", "stage", "weak", "worst");
    for (const Row& r : rows) {
        const bool below = r.c.weak < threshold;
        failures += below;
        std::printf("%-12s %-34s %-11s %6.1f %6.1f%s\n", r.actor.c_str(), r.sheet.c_str(), r.stage.c_str(),
                    r.c.weak, r.c.worst, below ? "  BELOW" : "");
    }
    std::printf("\neffect borders (outermost ring: brightness for additive pictures, alpha otherwise)\n");
    for (const EffectPicture& e : kEffectPictures) {
        if (!chosen(e.path)) continue;
        RgbaImage pic;
        if (!ReadRgbaPng(dir + "/" + e.path, &pic)) {
            std::fprintf(stderr, "artcheck: cannot read %s\n", e.path);
            return 2;
        }
        const int peak = OuterRingPeak(pic, e);
        const bool hard = peak > kEdgeRingLimit;
        failures += hard;
        std::printf("%-34s %4d%s\n", e.path, peak, hard ? "  HARD EDGE" : "");
    }
    std::printf("\nthreshold %.1f, edge limit %d: %d failing\n", threshold, kEdgeRingLimit, failures);
    return failures == 0 ? 0 : 1;
}
