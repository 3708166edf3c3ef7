/*
 * Shakes a frame widget by simulated frames and reads its rotation to see where it turns back, how
 * it pauses and where it rests. Each shake test gets a fresh frame under the root widget. The last
 * test, which needs no game, pairs the names of ways with their links.
 */
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"
#include "support/InGame.h"
#include "zelgame/common/FrameShake.h"
#include "zelgame/common/PetWays.h"

using namespace std::chrono_literals;

namespace {

class FrameShakes : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        frame = zel::WidgetManager::get().getRootWidget()->createChild("frame");
    }
    void TearDown() override {
        frame->destroy();
        InGame::TearDown();
    }

    /// The angles, to whole degrees, where the frame turned back, and where it stood at the end; frame by frame.
    std::vector<float> turnsOver(std::chrono::milliseconds time) {
        std::vector<float> turns;
        float last = frame->getRotation();
        float direction = 0;
        for (double passed = 0; passed < std::chrono::duration<double>(time).count(); passed += FRAME) {
            step();
            const float now = std::round(frame->getRotation());
            const float step = now - last;
            // A turn shows only when the next step goes the other way, so the angle before that
            // step is kept: 2, 4, 2 records 4. Frames without movement leave the direction alone,
            // so a pause adds no turn.
            if (step != 0 && direction != 0 && (step > 0) != (direction > 0)) turns.push_back(last);
            if (step != 0) direction = step;
            last = now;
        }
        turns.push_back(last);
        return turns;
    }

    Ptr<zel::Widget> frame;
};

TEST_F(FrameShakes, OnceTurnsFourTimesAndComesToRestUpright) {
    FrameShake::once(frame);
    advance(450ms);
    EXPECT_NE(frame->getRotation(), 0) << "five steps of a tenth";
    FrameShake::once(frame);
    EXPECT_EQ(turnsOver(700ms), (std::vector<float>{4, -4, 4, 0})) << "a new shake starts from where the last stood";
}

TEST_F(FrameShakes, RepeatingPausesBetweenRoundsUntilStoppedUpright) {
    FrameShake::repeating(frame);
    advance(400ms);
    const float paused = frame->getRotation();
    advance(150ms);
    EXPECT_EQ(frame->getRotation(), paused) << "a pause of two tenths after the four turns";
    // Going down to -4 and up again records -4, the next round's descent records 4, and the
    // closing 4 is where the frame stands at the end, not a turn.
    EXPECT_EQ(turnsOver(1150ms), (std::vector<float>{-4, 4, -4, 4}))
        << "each round stands at +4 first, then turns down to -4 and back up to +4";
    FrameShake::stop(frame);
    EXPECT_EQ(frame->getRotation(), 0);
    advance(300ms);
    EXPECT_EQ(frame->getRotation(), 0);
}

TEST(PetWays, PairsNamesWithNumericLinksAndSizesThePopupByThem) {
    // Pairs go by position: "x" is no number, so the second name drops out, and the third still
    // keeps its own link 1.
    const auto ways = WayLinks::pair("抽取,探险,商城", "46,x,1");
    ASSERT_EQ(ways.size(), 2U);
    EXPECT_EQ(ways[0].name, "抽取");
    EXPECT_EQ(ways[0].linkId, 46);
    EXPECT_EQ(ways[1].name, "商城");
    EXPECT_EQ(ways[1].linkId, 1);
    EXPECT_EQ(WayLinks::pair("抽取,探险", "46").size(), 1U) << "an unpaired name is left out";
    EXPECT_EQ(PetWays::popupHeight(3), 176);
}

}  // namespace
