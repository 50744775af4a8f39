// The terrain query: contact of circles with segments, the three kinds, the first-in-file rule
// and the crossing of the heroine's movement.
#include <cmath>
#include <initializer_list>

#include "player/player.h"
#include "stage/stage.h"
#include "test_support.h"

namespace {

TerrainSegment Segment(double x1, double y1, double x2, double y2) {
    return {x1, y1, x2, y2, std::atan2(y2 - y1, x2 - x1)};
}

class CollisionTest : public WorldTest {
   protected:
    void SetTerrain(std::initializer_list<TerrainSegment> segments) {
        terrain_segment_count = 0;
        for (const TerrainSegment& s : segments) terrain_segments[terrain_segment_count++] = s;
    }
    // The heroine's own probes for a centre (x, y).
    int Heroine(double x, double y) {
        player.x = x;
        player.y = y;
        const ProbeCircle feet[2] = {{x - 20, y + 40, 15}, {x + 20, y + 40, 15}};
        return TerrainCollide(feet, 2, &floor_hit, &wall_hit, &ceiling_hit, {x, y - 20, 10}, {x, y, 30},
                              {player.x, player.y});
    }
    // One circle passed as foot, head and body.
    int Probe(ProbeCircle c) {
        return TerrainCollide(&c, 1, &floor_hit, &wall_hit, &ceiling_hit, c, c, {player.x, player.y});
    }
    const TerrainSegment* floor_hit = nullptr;
    const TerrainSegment* wall_hit = nullptr;
    const TerrainSegment* ceiling_hit = nullptr;
};

TEST_F(CollisionTest, ACircleTouchesOnlyBetweenTheEndPoints) {
    const TerrainSegment floor = Segment(0, 500, 100, 500);
    EXPECT_EQ(CircleTouchesSegment({50, 490, 15}, floor), 1);
    EXPECT_EQ(CircleTouchesSegment({0.5, 490, 15}, floor), 1);
    // Overlapping an end point from beyond it, or centred exactly over it, is no contact.
    EXPECT_EQ(CircleTouchesSegment({100, 495, 15}, floor), 0);
    EXPECT_EQ(CircleTouchesSegment({105, 500, 15}, floor), 0);
    EXPECT_EQ(CircleTouchesSegment({0, 495, 15}, floor), 0);
    EXPECT_EQ(CircleTouchesSegment({-3, 500, 15}, floor), 0);
}

TEST_F(CollisionTest, AtExactlyTheRadiusThereIsNoContact) {
    const TerrainSegment floor = Segment(0, 500, 100, 500);
    EXPECT_EQ(CircleTouchesSegment({50, 485, 15}, floor), 0);
    EXPECT_EQ(CircleTouchesSegment({50, 485.01, 15}, floor), 1);
    EXPECT_EQ(CircleTouchesSegment({50, 515, 15}, floor), 0);
    const TerrainSegment slope = Segment(0, 0, 30, 40);               // length 50
    EXPECT_EQ(CircleTouchesSegment({15 + 8, 20 - 6, 10}, slope), 0);  // 10 from the middle
    EXPECT_EQ(CircleTouchesSegment({15 + 8, 20 - 6, 10.001}, slope), 1);
}

TEST_F(CollisionTest, ACircleOverAJointTouchesNeitherSegment) {
    SetTerrain({Segment(0, 500, 100, 500), Segment(100, 500, 200, 500)});
    EXPECT_EQ(Probe({100, 495, 15}), 0);
    EXPECT_EQ(floor_hit, nullptr);
    EXPECT_EQ(Probe({101, 495, 15}), 1);
    EXPECT_EQ(floor_hit, &terrain_segments[1]);
}

TEST_F(CollisionTest, SegmentsAreSortedByTheirAngle) {
    struct Case {
        double degrees;
        int kind;  // 0 none, 1 floor, 2 wall, 3 ceiling
    };
    const Case cases[] = {
        {0, 1},   {30, 1},  {-44, 1}, {45, 0},  {50, 0},  {-50, 0}, {69, 0},  {71, 2},   {90, 2},
        {-90, 2}, {109, 2}, {111, 0}, {135, 0}, {159, 0}, {161, 3}, {180, 3}, {-170, 3},
    };
    for (const Case& c : cases) {
        const double a = c.degrees * 3.14159265358979 / 180;
        const TerrainSegment s = Segment(400, 300, 400 + 100 * std::cos(a), 300 + 100 * std::sin(a));
        SetTerrain({s});
        // A point a little to the positive side of the middle of the segment.
        const double mx = 400 + 50 * std::cos(a) + 5 * std::sin(a);
        const double my = 300 + 50 * std::sin(a) - 5 * std::cos(a);
        ASSERT_EQ(TerrainSideTest(s, {mx, my}), 1);
        player.x = mx;
        player.y = my;
        terrain_prev_point = {mx, my};
        const int found = Probe({mx, my, 10});
        EXPECT_EQ(found, c.kind != 0 ? 1 : 0) << c.degrees;
        EXPECT_EQ(floor_hit != nullptr, c.kind == 1) << c.degrees;
        EXPECT_EQ(wall_hit != nullptr, c.kind == 2) << c.degrees;
        EXPECT_EQ(ceiling_hit != nullptr, c.kind == 3) << c.degrees;
    }
}

TEST_F(CollisionTest, TheHeroineLandsOnTheGroundStrip) {
    SetTerrain({Segment(0, 500, 800, 500)});
    terrain_prev_point = {100, 450};
    EXPECT_EQ(Heroine(100, 455), 1);
    ASSERT_EQ(floor_hit, &terrain_segments[0]);
    EXPECT_EQ(LineYAt(*floor_hit, 100) - 40, 460);
    EXPECT_EQ(wall_hit, nullptr);
    EXPECT_EQ(ceiling_hit, nullptr);
    // Standing with her centre 40 above the floor, the feet still touch it.
    EXPECT_EQ(Heroine(100, 460), 1);
    EXPECT_EQ(floor_hit, &terrain_segments[0]);
}

TEST_F(CollisionTest, TheFirstFloorInTheFileWins) {
    SetTerrain({Segment(0, 505, 800, 505), Segment(0, 500, 800, 500)});
    terrain_prev_point = {100, 455};
    Heroine(100, 455);
    EXPECT_EQ(floor_hit, &terrain_segments[0]);
    SetTerrain({Segment(0, 500, 800, 500), Segment(0, 505, 800, 505)});
    Heroine(100, 455);
    EXPECT_EQ(floor_hit, &terrain_segments[0]);
}

TEST_F(CollisionTest, EachKindKeepsItsOwnFirstSegment) {
    SetTerrain({Segment(0, 500, 800, 500), Segment(130, 600, 130, 300), Segment(125, 600, 125, 300),
                Segment(800, 435, 0, 435)});
    terrain_prev_point = {100, 460};
    EXPECT_EQ(Heroine(100, 460), 1);
    EXPECT_EQ(floor_hit, &terrain_segments[0]);
    EXPECT_EQ(wall_hit, &terrain_segments[1]);
    EXPECT_EQ(ceiling_hit, &terrain_segments[3]);
}

TEST_F(CollisionTest, AFootBelowAFloorCountsOnlyWhenTheHeroineCrossedIt) {
    SetTerrain({Segment(0, 500, 800, 500)});
    // Her feet end 10 below the line; her centre came up across it since the last call.
    terrain_prev_point = {100, 520};
    EXPECT_EQ(Heroine(100, 470), 1);
    EXPECT_EQ(floor_hit, &terrain_segments[0]);
    EXPECT_EQ(terrain_prev_point.y, 470);
    // The same feet without a crossing find nothing.
    terrain_prev_point = {100, 475};
    EXPECT_EQ(Heroine(100, 470), 0);
    EXPECT_EQ(floor_hit, nullptr);
}

TEST_F(CollisionTest, RisingThroughAPlatformFindsItOnlyOnceAboveIt) {
    SetTerrain({Segment(0, 300, 800, 300)});
    terrain_prev_point = {400, 380};
    for (double y : {360.0, 340.0, 320.0, 310.0}) {
        EXPECT_EQ(Heroine(400, y), 0) << y;
        EXPECT_EQ(floor_hit, nullptr) << y;
    }
    // Her centre above the line, the body circle finds the platform: she lands on it once she falls.
    EXPECT_EQ(Heroine(400, 290), 1);
    EXPECT_EQ(floor_hit, &terrain_segments[0]);
    EXPECT_EQ(Heroine(400, 260), 1);  // standing: feet centred on the line
    EXPECT_EQ(floor_hit, &terrain_segments[0]);
}

TEST_F(CollisionTest, TheMovementTestedIsAlwaysTheHeroines) {
    SetTerrain({Segment(0, 300, 800, 300)});
    player.x = 400;
    player.y = 600;
    terrain_prev_point = {400, 100};  // she crossed the line since the last call
    const ProbeCircle enemy_feet[2] = {{590, 305, 10}, {610, 305, 10}};
    const ProbeCircle far{600, 100, 1};
    EXPECT_EQ(
        TerrainCollide(enemy_feet, 2, &floor_hit, &wall_hit, &ceiling_hit, far, far, {player.x, player.y}),
        1);
    EXPECT_EQ(floor_hit, &terrain_segments[0]);
    EXPECT_EQ(terrain_prev_point.x, 400);
    EXPECT_EQ(terrain_prev_point.y, 600);
    // Now her movement is a point below the line: the same feet find nothing.
    EXPECT_EQ(
        TerrainCollide(enemy_feet, 2, &floor_hit, &wall_hit, &ceiling_hit, far, far, {player.x, player.y}),
        0);
}

TEST_F(CollisionTest, TheBodyCircleNeedsThePositiveSide) {
    SetTerrain({Segment(0, 300, 800, 300)});
    terrain_prev_point = {400, 100};
    player.x = 400;
    player.y = 600;
    const ProbeCircle below{400, 310, 30};
    const ProbeCircle above{400, 290, 30};
    EXPECT_EQ(
        TerrainCollide(nullptr, 0, &floor_hit, &wall_hit, &ceiling_hit, below, below, {player.x, player.y}),
        0);
    EXPECT_EQ(
        TerrainCollide(nullptr, 0, &floor_hit, &wall_hit, &ceiling_hit, above, above, {player.x, player.y}),
        1);
    EXPECT_EQ(floor_hit, &terrain_segments[0]);
}

TEST_F(CollisionTest, AWallsSideFollowsItsWrittenDirection) {
    const TerrainSegment down = Segment(300, 200, 300, 500);
    const TerrainSegment up = Segment(300, 500, 300, 200);
    EXPECT_EQ(TerrainSideTest(down, {350, 300}), 1);
    EXPECT_EQ(TerrainSideTest(down, {250, 300}), 0);
    EXPECT_EQ(TerrainSideTest(up, {350, 300}), 0);
    EXPECT_EQ(TerrainSideTest(up, {250, 300}), 1);
    EXPECT_EQ(TerrainSideTest(down, {300, 700}), 1);  // on the line: cross 0
}

TEST_F(CollisionTest, ACeilingNeedsTheHeadBelowIt) {
    SetTerrain({Segment(800, 300, 0, 300)});
    terrain_prev_point = {400, 328};
    EXPECT_EQ(Heroine(400, 328), 1);  // head at 308, radius 10: touches from below
    EXPECT_EQ(ceiling_hit, &terrain_segments[0]);
    EXPECT_DOUBLE_EQ(LineYAt(*ceiling_hit, 400) + 70 * 0.5 - 10, 325);
    SetTerrain({Segment(0, 300, 800, 300)});  // written left to right it is a floor, not a ceiling
    EXPECT_EQ(Heroine(400, 328), 0);
    EXPECT_EQ(ceiling_hit, nullptr);
}

TEST_F(CollisionTest, SlotsAreWrittenOnlyWhenGiven) {
    SetTerrain({Segment(0, 500, 800, 500), Segment(130, 600, 130, 300)});
    const TerrainSegment sentinel{};
    wall_hit = &sentinel;
    player.x = 100;
    player.y = 460;
    terrain_prev_point = {100, 460};
    const ProbeCircle feet[2] = {{80, 500, 15}, {120, 500, 15}};
    const ProbeCircle far{400, 100, 1};
    // No floor slot: the wall slot is not written either, yet the contact is reported.
    EXPECT_EQ(TerrainCollide(feet, 2, nullptr, &wall_hit, nullptr, far, far, {player.x, player.y}), 1);
    EXPECT_EQ(wall_hit, &sentinel);
}

TEST_F(CollisionTest, AnEmptyStageStillRemembersTheHeroine) {
    terrain_segment_count = 0;
    player.x = 123;
    player.y = 456;
    EXPECT_EQ(Heroine(123, 456), 0);
    EXPECT_EQ(floor_hit, nullptr);
    EXPECT_EQ(terrain_prev_point.x, 123);
    EXPECT_EQ(terrain_prev_point.y, 456);
}

TEST_F(CollisionTest, SegmentsCrossIncludesTouching) {
    const TerrainSegment floor = Segment(0, 300, 100, 300);
    EXPECT_EQ(SegmentsCross(floor, {50, 250}, {50, 350}), 1);
    EXPECT_EQ(SegmentsCross(floor, {50, 250}, {50, 300}), 1);  // ends on the line
    EXPECT_EQ(SegmentsCross(floor, {50, 250}, {50, 299}), 0);
    EXPECT_EQ(SegmentsCross(floor, {150, 250}, {150, 350}), 0);  // beyond its end
    EXPECT_EQ(SegmentsCross(floor, {100, 250}, {100, 350}), 1);  // through its end point
}

TEST_F(CollisionTest, LineYAtFollowsTheSlope) {
    const TerrainSegment slope = Segment(100, 500, 300, 400);
    EXPECT_DOUBLE_EQ(LineYAt(slope, 100), 500);
    EXPECT_DOUBLE_EQ(LineYAt(slope, 200), 450);
    EXPECT_DOUBLE_EQ(LineYAt(slope, 400), 350);  // the line goes on past the segment
}

}  // namespace
