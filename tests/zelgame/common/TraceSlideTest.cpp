/*
 * Drives a panel's slide out and back on a bare widget, and checks its position and the end
 * callbacks after moves that finish and moves that are cut short. Time passes only through
 * advance, so a test can stop a move at a chosen moment.
 */
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"
#include "support/InGame.h"
#include "zelgame/common/TraceSlide.h"

using namespace std::chrono_literals;

namespace {

// Is an Owner too, so that the callbacks made in a test can belong to it.
class TraceSlides : public InGame, public Owner {
protected:
    void SetUp() override {
        InGame::SetUp();
        body = zel::WidgetManager::get().getRootWidget()->createChild("traceBody");
    }
    // The body goes first, while the game that holds its root widget still stands.
    void TearDown() override {
        body->destroy();
        InGame::TearDown();
    }

    Ptr<zel::Widget> body;
};

TEST_F(TraceSlides, OutAndBackReturnsExactlyHomeHoweverOftenAndWhereverAMoveWasCut) {
    body->setPosition({120, 300});
    TraceSlide slide(body);
    std::vector<std::string> ends;
    const auto out = Callback<>{this, [&] { ends.push_back("out"); }};
    const auto back = Callback<>{this, [&] { ends.push_back("back"); }};

    // The panel goes left by the distance: 120 - 250 = -130.
    slide.toggle(250, out, back);
    EXPECT_TRUE(slide.isOut());
    advance(0.1s);
    EXPECT_TRUE(ends.empty()) << "the panel's own actions wait for the end of the move";
    advance(0.15s);
    EXPECT_EQ(body->getPosition(), (engine::Vec2{-130, 300}));
    EXPECT_EQ(ends, (std::vector<std::string>{"out"}));

    ends.clear();
    for (int round = 0; round < 3; ++round) {
        // Three toggles from the outer place amount to one move home, and a fourth goes out again.
        // Of the four just the two left to finish report, so three rounds give six ends.
        slide.toggle(250, out, back);
        advance(0.07s);  // cut halfway: the next move starts from wherever the body stands
        slide.toggle(250, out, back);
        advance(0.07s);
        slide.toggle(250, out, back);
        advance(0.3s);
        EXPECT_EQ(body->getPosition(), (engine::Vec2{120, 300})) << round;
        slide.toggle(250, out, back);
        advance(0.3s);
        EXPECT_EQ(body->getPosition(), (engine::Vec2{-130, 300})) << round;
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"back", "out", "back", "out", "back", "out"}))
        << "a move cut by another runs no end";
}

TEST_F(TraceSlides, ReopeningPutsTheBodyHomeAtOnce) {
    body->setPosition({40, 80});
    TraceSlide slide(body);
    // No slide has noted a home yet, so the body must stay where it is.
    slide.resetHome();
    EXPECT_EQ(body->getPosition(), (engine::Vec2{40, 80})) << "nothing was taken yet";
    slide.slideOut(100);
    advance(0.3s);
    slide.resetHome();
    EXPECT_FALSE(slide.isOut());
    EXPECT_EQ(body->getPosition(), (engine::Vec2{40, 80}));
}

}  // namespace
