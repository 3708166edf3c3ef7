// The welfare's material exchange, the welfare window's last page: a limited exchange made for the field's
// materials until its times run out, and what it turned the materials into in the bag.
#include <algorithm>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/exchange/model/ExchangeModel.h"

namespace {

/// The exchange of four mount pills and two feathers for a better pill, at most five times.
constexpr int LIMITED_EXCHANGE = 2;
constexpr int LIMITED_TIMES = 5;
constexpr int EXCHANGED_PILL = 2010002;
constexpr int EXCHANGE_PILL = 2010001;
constexpr int EXCHANGE_FEATHER = 2020001;
constexpr int PILLS_AN_EXCHANGE = 4;
constexpr int FEATHERS_AN_EXCHANGE = 2;

std::int64_t exchangeHolds(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

ExchangeEntry limitedEntry() {
    const auto rows = ExchangeController::getModel().getNeededDataInUI();
    const auto found = std::ranges::find(rows, LIMITED_EXCHANGE, &ExchangeEntry::id);
    return found == rows.end() ? ExchangeEntry{} : *found;
}

}  // namespace

TEST_F(PlayThrough, TheWelfareWindowsExchangePageTurnsTheFieldsMaterialsIntoAPillUntilItsTimesRunOut) {
    gm("level 30");
    // The materials of the field, enough for one more exchange than the limit allows.
    gm(fmt::format("item {} {}", EXCHANGE_PILL, PILLS_AN_EXCHANGE * (LIMITED_TIMES + 1)));
    gm(fmt::format("item {} {}", EXCHANGE_FEATHER, FEATHERS_AN_EXCHANGE * (LIMITED_TIMES + 1)));
    awaitThat("the materials", [] { return exchangeHolds(EXCHANGE_FEATHER) > 0; });
    playWhatComes();

    // The invest plan is the welfare's first page, and the exchange its last.
    tapHud("btnWelfare");
    waitFor("InvestPlanView");
    tapTab("ExchangeContentView");
    advance(0.5s);
    inspect("WelfareView", "exchange");
    const std::int64_t pills = exchangeHolds(EXCHANGED_PILL);
    for (int times = 1; times <= LIMITED_TIMES; ++times) {
        const auto rows = ExchangeController::getModel().getNeededDataInUI();
        const auto row = std::ranges::find(rows, LIMITED_EXCHANGE, &ExchangeEntry::id);
        ASSERT_NE(row, rows.end());
        click(fmt::format("pgvList/{}/btnExchange", row - rows.begin()));
        awaitThat(fmt::format("exchange {}", times), [times] { return limitedEntry().exchanged == times; });
        advance(0.3s);
    }
    EXPECT_EQ(exchangeHolds(EXCHANGED_PILL), pills + LIMITED_TIMES);
    EXPECT_EQ(exchangeHolds(EXCHANGE_FEATHER), FEATHERS_AN_EXCHANGE) << "one exchange's materials are left";
    EXPECT_FALSE(limitedEntry().hasTimes) << "the limit is reached";
    backToHud();
}
