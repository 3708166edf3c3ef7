/*
 * Checks when a drag turns to the previous or next figure, how a swipe measures movement, and how
 * a step number is written upright.
 */
#include "support/InGame.h"
#include "zelgame/common/FigureShow.h"

namespace {

class FigureShow : public InGame {};

TEST_F(FigureShow, ADragTurnsOnlyBeyondItsThreshold) {
    using Turn = FigureSwipe::Turn;
    const std::pair<float, Turn> cases[] = {
        {50, Turn::None}, {51, Turn::Previous}, {-50, Turn::None}, {-51, Turn::Next}, {0, Turn::None}};
    for (const auto& [distance, turn] : cases) EXPECT_EQ(FigureSwipe::turnOf(distance), turn) << distance;

    FigureSwipe swipe;
    EXPECT_EQ(swipe.distance({80, 0}), 0) << "nothing is tracked yet";
    // follow measures from the last followed point and distance from the first: 130 - 100 = 30,
    // then 120 - 130 = -10, while 120 - 100 = 20.
    swipe.begin({100, 10});
    EXPECT_EQ(swipe.follow({130, 12}), 30);
    EXPECT_EQ(swipe.follow({120, 12}), -10);
    EXPECT_EQ(swipe.distance({120, 12}), 20);
    swipe.clear();
    EXPECT_FALSE(swipe.isTracking());
}

TEST_F(FigureShow, TheStepStandsUprightAsAChineseNumeral) {
    EXPECT_EQ(uprightStepText(7), "七\n阶");
    EXPECT_EQ(uprightStepText(12), "十\n二\n阶");
}

}  // namespace
