// The fight board with a long list against a short one: the window's activation and a sweep of forty rows, frame by
// frame, ending in a row's selection. Before each round the side's list arrives through the packet path, the player's
// own row last.
#include "Bench.h"
#include "core/ui/UI.h"
#include "platform/base/Guard.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/RankProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/rank/view/RankView.h"

namespace {

constexpr int SWEPT_ROWS = 40;
constexpr double FRAME = 1.0 / 60;

class BenchBoards : public InGame {
public:
    BenchBoards() { InGame::SetUp(); }

    /// Through the packet path, the player's own row last.
    void receiveFightList(int rows) { receive(SC_RANK_LIST{.rank_type = RankDefine::Fight, .list = listOf(rows)}); }

    void openAndSweep() {
        game().ui().close<RankView>();
        step();
        auto& window = *game().ui().open<RankView>(RankDefine::Fight);
        step();
        const auto list = findWidget("lvRank").as<zel::PagedGridView>();
        ensure(list && list->getItemCount() > SWEPT_ROWS, "the board shows too short a list");
        const float rowHeight = list->getItemSize().height;
        list->scrollToOffset(rowHeight * SWEPT_ROWS, 1);
        while (list->isScrolling()) step(FRAME);
        click(fmt::format("lvRank/{}", list->getEndIndex()));
        ensure(window.getSelectedPosition() > SWEPT_ROWS / 2, "the sweep did not reach the rows below");
    }

private:
    void TestBody() override {}

    static std::vector<RankEntry> listOf(int rows) {
        std::vector<RankEntry> list;
        for (int place = 1; place < rows; ++place) {
            list.push_back({.player_id = std::to_string(10'000 + place),
                            .player_name = fmt::format("侠士{}", place),
                            .player_level = 40,
                            .player_vip = place % 7,
                            .player_avatar = 1001,
                            .guild_name = place % 3 == 0 ? "" : "青岚",
                            .rank_value = 100'000 - place,
                            .model_id = 11000});
        }
        list.push_back({.player_id = MainPlayData::get().getPlayerId(), .player_name = "自己", .rank_value = 1});
        return list;
    }
};

}  // namespace

BENCH_FIGURE(rank_list_growth, bench::atMost(1.3)) {
    BenchBoards boards;
    const auto sweep = [&] { boards.openAndSweep(); };
    return bench::timeRatio({.prepare = [&] { boards.receiveFightList(10'000); }, .work = sweep},
                            {.prepare = [&] { boards.receiveFightList(100); }, .work = sweep});
}
