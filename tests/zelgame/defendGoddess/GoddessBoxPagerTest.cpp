#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "zelgame/defendGoddess/view/GoddessBoxPager.h"

namespace {

using Pager = GoddessBoxPager;

// Two pages of boxes at every second stage; in a page 300 wide the boxes stand at 50, 150 and 250.
const std::vector<int> STAGES{2, 4, 6, 8, 10, 12};
const Pager::Layout LAYOUT{.x = {50, 150, 250}, .width = 300};

TEST(GoddessBoxPager, APageAtRestFillsTheBarUpToItsLastReachedBox) {
    struct Case {
        int page;
        int curStage;
        std::optional<double> bar;
    };
    const Case cases[] = {
        {0, 1, 0.0},        // nothing reached
        {0, 2, 50 / 3.0},   // the first box
        {0, 5, 50.0},       // the second
        {0, 6, 250 / 3.0},  // all three, the next page's first not yet
        {0, 8, 100.0},      // and the next page's first too
        {1, 12, 100.0},     // the last page, all reached
        {1, 9, 50 / 3.0},   // counting stops at the first box beyond
        {-1, 12, std::nullopt},
    };
    for (const Case& one : cases) {
        const auto bar = Pager::resting(STAGES, one.page, one.curStage, LAYOUT);
        ASSERT_EQ(bar.has_value(), one.bar.has_value()) << one.page << " " << one.curStage;
        if (bar) {
            EXPECT_NEAR(*bar, *one.bar, 1e-9) << one.page << " " << one.curStage;
        }
    }
}

TEST(GoddessBoxPager, AMovingListFollowsTheBoxesInView) {
    // Inner width 600: R = 600 - scroll.
    struct Case {
        float scroll;
        float remembered;
        int first, last, current, curStage;
        std::optional<double> bar;
    };
    const Case cases[] = {
        {100, 0, 0, 1, 0, 1, 0.0},                        // nothing reached
        {100, 0, 0, 1, 0, 4, (150 + 200 - 300) / 3.0},    // forward, two reached, R mod W = 200
        {100, 0, 0, 1, 1, 4, 0.0},                        // forward while already on the last visible page
        {100, 0, 0, 1, 0, 12, 100.0},                     // forward, all six: the fourth... past the page edge
        {100, 200, 0, 1, 0, 4, (150 + 200 - 300) / 3.0},  // backward on the first visible page
        {298, 300, 0, 1, 1, 8, std::nullopt},             // backward past a page with R mod W of 2: the bar keeps
        {-1, 0, -1, 0, 0, 12, std::nullopt},
    };
    for (const Case& one : cases) {
        const Pager::Motion motion{.innerWidth = 600,
                                   .scroll = one.scroll,
                                   .rememberedScroll = one.remembered,
                                   .firstVisible = one.first,
                                   .lastVisible = one.last,
                                   .currentPage = one.current};
        const auto bar = Pager::moving(STAGES, one.curStage, LAYOUT, motion);
        ASSERT_EQ(bar.has_value(), one.bar.has_value()) << one.scroll << " " << one.curStage;
        if (bar) {
            EXPECT_NEAR(*bar, *one.bar, 1e-9) << one.scroll << " " << one.curStage;
        }
    }
}

}  // namespace
