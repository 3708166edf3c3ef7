/*
 * Drives a reveal by simulated frames in its two roles: showing presented cells one after another,
 * and counting seconds down to an end. The cells are children of a list widget made anew for each
 * test, and the staggering is started before they are presented, so that they wait their turn. The
 * countdown reports through a step callback and an end callback.
 */
#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"
#include "support/InGame.h"
#include "zelgame/common/DrawReveal.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"

using namespace std::chrono_literals;

namespace {

class DrawReveals : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        list = zel::WidgetManager::get().getRootWidget()->createChild("list");
    }
    // The list hangs under the root widget, so it goes before the base tears the game down.
    void TearDown() override {
        list->destroy();
        InGame::TearDown();
    }

    std::vector<Ptr<zel::Widget>> cells(int count) {
        std::vector<Ptr<zel::Widget>> made;
        for (int i = 0; i < count; ++i) made.push_back(list->createChild("cell" + std::to_string(i)));
        return made;
    }

    /// The seconds, to tenths, at which each cell was first seen shown, frame by frame; -1 for one never shown.
    std::vector<int> appearances(const std::vector<Ptr<zel::Widget>>& shown, double seconds) {
        std::vector<int> at(shown.size(), -1);
        for (double passed = 0; passed < seconds; passed += FRAME) {
            step();
            for (std::size_t i = 0; i < shown.size(); ++i) {
                // The frame just stepped ends at passed + FRAME; ten times that plus a half, cut
                // to an integer, rounds to tenths, so 0.21 s gives 2.6 and is kept as 2.
                if (at[i] < 0 && shown[i]->isVisible()) at[i] = static_cast<int>((passed + FRAME) * 10 + 0.5);
            }
        }
        return at;
    }

    Ptr<zel::Widget> list;
    /// Stands for the window that holds the reveal.
    Owner window;
};

TEST_F(DrawReveals, TenPrizesAppearATenthApartFromTwoTenthsAndCellsAfterTheNinthShowAtOnce) {
    DrawReveal reveal{window};
    reveal.startStagger();
    const auto ten = cells(10);
    // Positions count from 1, and position n appears at 0.2 + (n - 1) × 0.1 s: the first at 0.2 s,
    // the tenth at 1.1 s.
    for (int i = 0; i < 10; ++i) reveal.present(ten[i], ten[i], i + 1);
    for (const auto& cell : ten) EXPECT_FALSE(cell->isVisible());

    // The tenth was presented before the ninth appeared, so it still waits its turn.
    EXPECT_EQ(appearances(ten, 1.3), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(reveal.isStaggering()) << "the ninth cell's appearance ends the staggering";
    EXPECT_EQ(reveal.pendingCount(), 0);

    const auto later = cells(1).front();
    // Hidden by hand, so that its being visible can come only from present.
    later->setVisible(false);
    reveal.present(later, later, 11);
    EXPECT_TRUE(later->isVisible());
}

TEST_F(DrawReveals, StoppingCancelsTheAppearancesStillToCome) {
    DrawReveal reveal{window};
    reveal.startStagger();
    const auto three = cells(3);
    for (int i = 0; i < 3; ++i) reveal.present(three[i], three[i], i + 1);
    // By 0.25 s the first cell, due at 0.2 s, has appeared, and the second, due at 0.3 s, has not.
    advance(250ms);
    reveal.stop();
    EXPECT_EQ(reveal.pendingCount(), 0);
    EXPECT_FALSE(reveal.isStaggering());
    advance(1s);
    EXPECT_TRUE(three[0]->isVisible());
    EXPECT_FALSE(three[1]->isVisible());
    EXPECT_FALSE(three[2]->isVisible());
}

TEST_F(DrawReveals, TheCountdownStartsOneBelowOrAtTheFullCountAndEndsAtZero) {
    struct Case {
        bool stepAtOnce;
        int firstShown;
        bool firstIsStart;
        int secondsToEnd;
    };
    for (const Case& c : {Case{true, 29, false, 29}, Case{false, 30, true, 30}}) {
        SCOPED_TRACE(c.stepAtOnce ? "step at once" : "step after a second");
        DrawReveal reveal(window,
                          {.seconds = DestinyGiftBoxDefine::SUCCESS_VIEW_CLOSE_COUNT_DOWN, .stepAtOnce = c.stepAtOnce});
        std::vector<int> shown;
        bool sawStart = false;
        int ends = 0;
        reveal.startCountdown(
            [&](int left, bool isStart) {
                shown.push_back(left);
                sawStart = sawStart || isStart;
            },
            [&] { ++ends; });
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown.front(), c.firstShown);
        EXPECT_EQ(sawStart, c.firstIsStart);

        // With a step at once, 28.5 s bring 28 ticks and 29 - 28 = 1; without it, 29.5 s bring 29
        // ticks and 30 - 29 = 1. The half second keeps the checks away from a tick.
        advance(std::chrono::seconds(c.secondsToEnd - 1) + 500ms);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(shown.back(), 1);
        advance(1s);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(shown.back(), 0);
        EXPECT_FALSE(reveal.isCounting());
        advance(3s);
        EXPECT_EQ(ends, 1) << "the end comes once";
    }
}

TEST_F(DrawReveals, StartingTheCountdownAgainCountsFromTheFullSecondsOnce) {
    DrawReveal reveal{window};
    std::vector<int> shown;
    int ends = 0;
    const auto onStep = [&](int left, bool) { shown.push_back(left); };
    reveal.startCountdown(onStep, [&] { ++ends; });
    // Ten ticks after the 29 shown at once leave 19; the restart goes back to 29, and twenty more
    // ticks leave 9.
    advance(10s + 500ms);
    EXPECT_EQ(shown.back(), 19);
    reveal.startCountdown(onStep, [&] { ++ends; });
    EXPECT_EQ(shown.back(), 29);
    advance(20s);
    EXPECT_EQ(shown.back(), 9) << "one timer counts, not two";
    EXPECT_EQ(ends, 0);
}

}  // namespace
