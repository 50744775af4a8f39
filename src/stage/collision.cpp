// Terrain collision: which segments a body's probe circles touch, sorted into floor, wall and
// ceiling. The query only reports; every caller applies its own response.
#include <cmath>

#include "platform/game_math.h"
#include "stage/stage.h"
#include "world/game_pi.h"

namespace {

// The game's own value of pi and the thresholds derived from it, compared exactly as written.
constexpr double kHalfPi = 1.570796315;
constexpr double kQuarterPi = 0.7853981575;
constexpr double kNinthPi = 0.34906584777777777;  // 20 degrees

// Angles run from -pi to pi, so the absolute value treats a segment drawn upwards like one drawn
// downwards. A wall lies within 20 degrees of vertical: 70 to 110 degrees.
bool IsWall(const TerrainSegment& s) {
    return std::fabs(kHalfPi - std::fabs(s.angle)) < kNinthPi;
}
// Flat or sloped less than 45 degrees, with x2 to the right of x1. The order of the end points
// matters: (0,300)-(100,300) has angle 0 and is a floor, while the same line drawn right to left
// is a ceiling.
bool IsFloor(const TerrainSegment& s) {
    return std::fabs(s.angle) < kQuarterPi;
}
// Within 20 degrees of pointing left. Slopes from 45 to 70 and from 110 to 160 degrees belong to
// no kind, so touching one reports nothing.
bool IsCeiling(const TerrainSegment& s) {
    return kPi - std::fabs(s.angle) < kNinthPi;
}

double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// The first segment of each kind in table order is kept; every candidate counts as a contact.
struct Contacts {
    const TerrainSegment* floor = nullptr;
    const TerrainSegment* wall = nullptr;
    const TerrainSegment* ceiling = nullptr;
    int found = 0;

    // found is set even when the slot is already taken. The kept pointer refers into
    // terrain_segments, so it is valid only until the next terrain file is read.
    static void Offer(const TerrainSegment*& slot, const TerrainSegment& s, int& found) {
        if (slot == nullptr) slot = &s;
        found = 1;
    }
    void Floor(const TerrainSegment& s) { Offer(floor, s, found); }
    void Wall(const TerrainSegment& s) { Offer(wall, s, found); }
    void Ceiling(const TerrainSegment& s) { Offer(ceiling, s, found); }
};

}  // namespace

// Projects the centre onto the segment and compares the distance to that foot with the radius. For
// (0,300)-(100,300) and a circle at (50,290), t is 5000 of 10000, the foot is (50,300) and
// distance_sq is 100: radius 12 touches, radius 10 does not.
int CircleTouchesSegment(const ProbeCircle& circle, const TerrainSegment& segment) {
    const double dx = circle.x - segment.x1;
    const double dy = circle.y - segment.y1;
    const double sx = segment.x2 - segment.x1;
    const double sy = segment.y2 - segment.y1;
    // The foot of the perpendicular must lie strictly between the end points.
    const float t = static_cast<float>(dx * sx + dy * sy);
    // A zero-length segment gives t = 0 and leaves here, which keeps the division by length below
    // from dividing by zero.
    if (!(t > 0)) return 0;
    const float length_sq = static_cast<float>(sx * sx + sy * sy);
    if (!(length_sq > t)) return 0;
    const double length = std::sqrt(sx * sx + sy * sy);
    const double ux = sx / length;
    const double uy = sy / length;
    const float p = static_cast<float>(ux * dx + uy * dy);
    const double foot_x = segment.x1 + p * ux;
    const double foot_y = segment.y1 + p * uy;
    const double ex = circle.x - foot_x;
    const double ey = circle.y - foot_y;
    const float distance_sq = static_cast<float>(ex * ex + ey * ey);
    return distance_sq < circle.r * circle.r ? 1 : 0;
}

// For a floor (0,300)-(100,300), the point (50,290) gives 0 - (-10 * 100) = 1000, so above it on
// the screen is the positive side. A ceiling runs right to left, which makes below it positive. A
// point on the line counts as positive.
int TerrainSideTest(const TerrainSegment& segment, StagePoint point) {
    const double cross = (point.x - segment.x1) * (segment.y2 - segment.y1) -
                         (point.y - segment.y1) * (segment.x2 - segment.x1);
    return cross >= 0 ? 1 : 0;
}

// Each product is negative when the two end points lie on opposite sides of the other line, and
// zero when one lies on it, so touching counts as crossing. Without movement segment_sides is 0,
// and the result is 1 only for a point exactly on the segment's line.
int SegmentsCross(const TerrainSegment& segment, StagePoint from, StagePoint to) {
    const double abx = segment.x2 - segment.x1;
    const double aby = segment.y2 - segment.y1;
    const double cdx = to.x - from.x;
    const double cdy = to.y - from.y;
    const double movement_sides = Cross(abx, aby, to.x - segment.x1, to.y - segment.y1) *
                                  Cross(abx, aby, from.x - segment.x1, from.y - segment.y1);
    const double segment_sides = Cross(cdx, cdy, segment.x2 - from.x, segment.y2 - from.y) *
                                 Cross(cdx, cdy, segment.x1 - from.x, segment.y1 - from.y);
    return movement_sides <= 0 && segment_sides <= 0 ? 1 : 0;
}

// x is not limited to the end points: the line is extended past both, and a nearly vertical one
// gives very large values.
double LineYAt(const TerrainSegment& segment, double x) {
    return segment.y1 + MathTan(segment.angle) * (x - segment.x1);
}

int TerrainCollide(const ProbeCircle* foot_circles, int foot_count, const TerrainSegment** floor_hit,
                   const TerrainSegment** wall_hit, const TerrainSegment** ceiling_hit,
                   ProbeCircle head_circle, ProbeCircle body_circle, StagePoint heroine) {
    // Taken before the end of the query overwrites it.
    const StagePoint previous = terrain_prev_point;
    // Keeps the loop inside the table whatever the stored count says.
    const int count =
        terrain_segment_count < 0
            ? 0
            : (terrain_segment_count > kTerrainSegmentCount ? kTerrainSegmentCount : terrain_segment_count);
    Contacts contacts;
    for (int i = 0; i < count; ++i) {
        const TerrainSegment& segment = terrain_segments[i];
        const bool wall = IsWall(segment);
        const bool floor = IsFloor(segment);
        const bool ceiling = IsCeiling(segment);
        for (int k = 0; foot_circles != nullptr && k < foot_count; ++k) {
            const ProbeCircle& foot = foot_circles[k];
            if (!CircleTouchesSegment(foot, segment)) continue;
            if (wall) contacts.Wall(segment);
            // The crossing test keeps a floor the heroine passed through since the last query,
            // when the foot's centre is already below it. The circle must still touch the segment.
            if (floor &&
                (TerrainSideTest(segment, {foot.x, foot.y}) || SegmentsCross(segment, previous, heroine))) {
                contacts.Floor(segment);
            }
        }
        if (CircleTouchesSegment(head_circle, segment)) {
            if (wall) contacts.Wall(segment);
            if (ceiling && TerrainSideTest(segment, {head_circle.x, head_circle.y}))
                contacts.Ceiling(segment);
        }
        // The body finds floors by side alone; the movement does not count here.
        if (CircleTouchesSegment(body_circle, segment)) {
            if (wall) contacts.Wall(segment);
            if (floor && TerrainSideTest(segment, {body_circle.x, body_circle.y})) contacts.Floor(segment);
        }
    }
    if (floor_hit != nullptr) {
        *floor_hit = contacts.floor;
        if (wall_hit != nullptr) *wall_hit = contacts.wall;
    }
    if (ceiling_hit != nullptr) *ceiling_hit = contacts.ceiling;
    // Every query moves this point on, even one that found nothing, so a second query with the
    // same heroine position sees no movement.
    terrain_prev_point = heroine;
    // Counts contacts of every kind, including one whose slot the caller left null.
    return contacts.found;
}
