/*
 * Drives the exchange window as a player would: opens it, reads the layout of its rows, clicks
 * their buttons and looks at the requests sent. The server's side is played by receive, both for
 * the counts of used times and for the answer to an exchange. The last test uses the window only
 * to load the entries of each sex and then checks the entries themselves.
 */
#include "Smithing.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/ExchangeProtocol.h"
#include "schema/item_data.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/exchange/view/ExchangeContentView.h"
#include "zelgame/exchange/view/ExchangeView.h"

namespace {

class ExchangeWindow : public Smithing {
protected:
    void openExchange(int sex = 1) {
        // The sex is set before the entries are requested, since it decides which of them are
        // offered. The second at the end gives the window time to open.
        MainPlayData::get().sex = sex;
        ExchangeController::get().csExchangeInfo();
        ExchangeController::get().openEnter();
        advance(1s);
    }
};

TEST_F(ExchangeWindow, AnExchangeableEntryIsSentAndOneWithoutTimesSaysSo) {
    hold(STONE, 5);
    // Uses up the times of entry 5, which the list then puts last, in row 4.
    receive(SC_EXCHANGE_INFO{.list = {{5, 3}}});
    openExchange();
    ASSERT_TRUE(isOpen<ExchangeContentView>());
    EXPECT_FALSE(isVisible("tab1/redPot")) << "opening the page dismisses what could be exchanged";
    inspect<ExchangeView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgvList")));
    // Rows of one, two and three materials read from the left, the "=" and the result right after the last of them.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const std::string path = "pgvList/" + std::to_string(row) + "/";
        // The path without its closing slash names the row itself, whose left edge the costs are
        // measured from.
        const engine::Rect card = widget(path.substr(0, path.size() - 1)).getDerivedRect();
        EXPECT_LT(widget(path + "pbMaterial1").getDerivedRect().x - card.x, 40) << "no empty room before the costs";
        float lastCost = 0;
        for (const char* place : {"pbMaterial1", "pbMaterial2", "pbMaterial3"}) {
            // The places run from left to right, so after the loop this holds the right edge of
            // the last visible material. Hidden places are skipped, or a row with one cost would
            // be measured against an empty cell.
            if (isVisible(path + place)) lastCost = widget(path + place).getDerivedRect().right();
        }
        const engine::Rect equals = widget(path + "pbEqual").getDerivedRect();
        EXPECT_GT(equals.x, lastCost);
        EXPECT_LT(widget(path + "pbGoalItem").getDerivedRect().x - lastCost, 80);
    }
    click("pgvList/0/btnExchange");
    EXPECT_EQ(lastSent<CS_REQUEST_EXCHANGE>().id, 1);
    EXPECT_EQ(lastSent<CS_REQUEST_EXCHANGE>().count, 1);
    // The first request has no answer yet, so this click must send nothing.
    click("pgvList/0/btnExchange");
    EXPECT_EQ(sent<CS_REQUEST_EXCHANGE>().size(), 1U) << "one exchange in flight";
    // Empties the record of sent requests, so that the checks below count only what is clicked
    // from here on.
    clearSent();
    // Row 4 lies below the visible part of the list, and a step is needed after the jump before
    // the row can be checked and clicked.
    widget<zel::PagedGridView>("pgvList").jumpToBottom();
    step();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgvList"))) << "at the end";
    click("pgvList/4/btnExchange");
    EXPECT_TRUE(sent<CS_REQUEST_EXCHANGE>().empty());
    EXPECT_TRUE(showsText(lang(text::ExchangeNoTimes)));

    // The answer frees the button. The refused click on row 4 sent nothing, so the one request
    // counted next is the new one.
    receive(SC_REQUEST_EXCHANGE{.id = 1, .times = 1});
    click("pgvList/0/btnExchange");
    EXPECT_EQ(sent<CS_REQUEST_EXCHANGE>().size(), 1U) << "until its answer";
}

TEST_F(ExchangeWindow, WhatIsHeldOfAMaterialStaysOnOneLineBelowItsCell) {
    purse(71100);
    receive(SC_EXCHANGE_INFO{});
    openExchange();
    ASSERT_TRUE(showsText("71100")) << "the copper held, beside the 50000 that the fifth entry needs";
    inspect<ExchangeView>("held");
}

// A fragment is traded for fragments of its own kind: companions' shards for a companion's shard, the fashion
// fragment for a dress's, and never three companions' shards for a robe. Each player sees the rows of their sex.
TEST_F(ExchangeWindow, AFragmentIsTradedOnlyForFragmentsOfItsOwnKind) {
    const auto kindOf = [](int tid) { return ConfigManager::getItemData(tid)->subtype; };
    // Fragments are told by the ending of their item name, and their kind by the subtype. Other
    // materials, such as stones, may be mixed freely and are passed over.
    const auto isFragment = [](int tid) { return ConfigManager::getItemData(tid)->name.ends_with("碎片"); };
    // Counts the materials really compared. Without the check at the end the test would also pass
    // if no name matched.
    int fragments = 0;
    for (const int sex : {1, 2}) {
        openExchange(sex);
        receive(SC_EXCHANGE_INFO{});
        for (const ExchangeEntry& entry : ExchangeController::getModel().getNeededDataInUI()) {
            for (const RewardRecord& material : entry.materials) {
                if (!isFragment(material.tid)) continue;
                ++fragments;
                EXPECT_EQ(kindOf(material.tid), kindOf(entry.reward.tid))
                    << "entry " << entry.id << " makes " << ConfigManager::getItemData(entry.reward.tid)->name;
            }
        }
        // Closed before the next round, which opens the window anew for the other sex.
        close<ExchangeView>();
    }
    EXPECT_GE(fragments, 4);
}

}  // namespace
