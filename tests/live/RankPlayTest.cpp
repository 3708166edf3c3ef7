/*
 * Opens the rank view against a server with six bots and checks the boards that the client
 * receives. Lists and figures arrive some time after they are asked for, so the test polls the
 * rank model until they are there and only then compares or inspects. The player's level is set
 * first, because the level board is later checked against it.
 */
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "live/support/Playing.h"
#include "protocol/RankProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/rank/RankController.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/rank/model/RankModel.h"
#include "zelgame/rank/view/RankView.h"

using namespace std::chrono_literals;

namespace {

class RankPlay : public AgainstServer {
protected:
    RankPlay() : AgainstServer(Link::Sockets, {.bots = 6}) {}

    static RankModel& boards() { return RankController::getModel(); }
};

TEST_F(RankPlay, TheBoardsRankThePlayerAndTheBotsAndAPreviewBringsTheFigure) {
    gm("level 45");
    RankController::get().openEnter();
    advanceUntil([] { return boards().findRankList(RankDefine::Fight) != nullptr; });
    const auto fight = boards().findRankList(RankDefine::Fight);
    EXPECT_GE(fight->size(), 7U) << "the player and six bots";
    EXPECT_TRUE(std::ranges::is_sorted(*fight, std::ranges::greater{}, &RankEntry::rank_value));
    // The figure of the top row is awaited apart from the list, so that the view is inspected with
    // its preview present.
    advanceUntil(
        [] { return boards().figureOf(boards().findRankList(RankDefine::Fight)->front().player_id).has_value(); });
    advance(0.5s);
    inspect<RankView>("live fight");
    // Each board's top row is previewed as the server has it.
    for (const auto& [tab, name] : {std::pair{2, "live pet"}, {3, "live mount"}, {4, "live wing"}}) {
        click(fmt::format("lvTabs/{}", tab));
        advance(1s);
        inspect<RankView>(name);
    }

    advanceUntil([] { return boards().findRankList(RankDefine::Level) != nullptr; });
    EXPECT_GT(boards().getMyRankData(RankDefine::Level).rank, 0);
    // The value is the level given at the start of the test.
    EXPECT_EQ(boards().getMyRankData(RankDefine::Level).value, 45);

    gm("rankfill 300");
    advanceUntil([] {
        const auto list = boards().findRankList(RankDefine::Fight);
        // The list is looked up afresh on each poll, and checked for null before its size is read.
        return list && list->size() > 300;
    });
}

}  // namespace
