/*
 * Pins how a vector between two points becomes one of eight or four directions, and how points are
 * projected ahead along one.
 */
#include <gtest/gtest.h>

#include "core/utils/Math.h"

TEST(Math, DirectionsFollowTheAngleToTheVertical) {
    using enum Directions;
    // Four directions have no straight ones, so a zero x counts as left and a zero y as down: {5,
    // 0} gives RightDown.
    const struct {
        engine::Vec2 to;
        Directions ofEight;
        Directions ofFour;
    } cases[] = {
        {{0, 5}, Up, LeftUp},           {{1, 10}, Up, RightUp},     {{5, 5}, RightUp, RightUp},
        {{10, 1}, Right, RightUp},      {{5, 0}, Right, RightDown}, {{0, -5}, Down, LeftDown},
        {{-5, -5}, LeftDown, LeftDown}, {{-5, 0}, Left, LeftDown},  {{0, 0}, None, None},
    };
    for (const auto& [to, ofEight, ofFour] : cases) {
        EXPECT_EQ(Math::getDirectionByPoint({}, to), ofEight) << to.x << "," << to.y;
        EXPECT_EQ(Math::getFourDirectionByPoint({}, to), ofFour) << to.x << "," << to.y;
    }
}

TEST(Math, PointsAheadLieOnTheGroundAndNeedADirection) {
    // The step keeps its length of 10 but climbs at about 26 degrees, not 45: 8.99 across and 4.38
    // up.
    const auto ahead = Math::getSoDirPt({100, 100}, Directions::RightUp, 10);
    EXPECT_NEAR(ahead.x, 108.99, 0.01);
    EXPECT_NEAR(ahead.y, 104.38, 0.01);
    EXPECT_ANY_THROW(Math::getSoDirPt({}, Directions::None, 10));
    EXPECT_EQ(Math::getExtendPt({0, 0}, {0, 4}, 10, true), engine::Vec2(0, 14));
    // Two equal points give no direction to extend along, so the point itself comes back.
    EXPECT_EQ(Math::getExtendPt({3, 3}, {3, 3}, 10), engine::Vec2(3, 3));
}
