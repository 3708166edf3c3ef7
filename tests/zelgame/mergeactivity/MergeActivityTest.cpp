// The merge window and its pages, fed through the real packets.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/MergeActivityProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/InGame.h"
#include "support/LongNames.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/mergeactivity/view/MergeActivityView.h"
#include "zelgame/mergeactivity/view/MergeBuyingView.h"
#include "zelgame/mergeactivity/view/MergeConsumeRankView.h"
#include "zelgame/mergeactivity/view/MergeInvestView.h"
#include "zelgame/mergeactivity/view/MergeTerritoryView.h"

namespace {

// Days since the server opened, as mergedOn sets it.
constexpr int FIRST_WEEK_PAST = 30;

namespace Merge = MergeActivityDefine;

// Item template ids used for the awards and goods below. They have to be in the item tables: an id
// that the tables lack is reported as an error and gets no cell, as the test with id 987 shows.
constexpr int STONE = 2030001;
constexpr int PILL = 1040001;
constexpr int ATTACK_GEM = 35010002;
constexpr int MOUNT_PILL = 2010002;
constexpr int HIGH_MOUNT_PILL = 2010003;
constexpr int TOP_MOUNT_PILL = 2010004;
constexpr int EXP_BOOK = 2060001;
constexpr int GREAT_EXP_BOOK = 2070001;
constexpr int COPPER_BAG = 1060005;
constexpr int REBIRTH_PILL = 2250001;

// The controller owns the model that the received packets fill, so the tests read their results
// from here.
MergeActivityModel& model() {
    return MergeActivityController::getModel();
}

/// The consume ranking's awards as the merge days pay them: the first three places apart, then the rest of the ten.
std::vector<MergeConsumeRankAward> consumeBands() {
    // Both ends of a band are inclusive. The four bands cover places 1 to 10 without a gap or an
    // overlap, and a single place has equal ends.
    return {{.min_rank = 1, .max_rank = 1, .award = {{.tid = TOP_MOUNT_PILL, .num = 9}}},
            {.min_rank = 2, .max_rank = 2, .award = {{.tid = HIGH_MOUNT_PILL, .num = 6}}},
            {.min_rank = 3, .max_rank = 3, .award = {{.tid = GREAT_EXP_BOOK, .num = 4}}},
            {.min_rank = 4, .max_rank = 10, .award = {{.tid = PILL, .num = 1}}}};
}

// The ids of the listed tabs in the order shown, so that one comparison checks both which tabs are
// there and how they sort.
std::vector<int> tabIds() {
    std::vector<int> ids;
    for (const auto& tab : Merge::ShownTabList()) ids.push_back(tab.id);
    return ids;
}

// The fixture sets the server's dates, feeds packets through receive and opens the window on the
// result. A test calls mergedOn first, since without an end time from the buying panel the
// activities are closed and openMerge would find no window.
class MergeActivity : public InGame {
protected:
    // Server time, which the tests move on by adding to serverTimeOffset.
    static std::int64_t now() { return GameData::get().getServerTime(); }

    /// Today is that merge day, and the buying panel has come with the activities' end.
    void mergedOn(int day) {
        // A merged server is past its first week, whose buttons would crowd the second line.
        GameData::get().openTime = Time::getZeroTime(now()) - std::int64_t{FIRST_WEEK_PAST} * Time::DAY;
        // Day 1 is the date of the merge itself: mergedOn(4) puts the merge three days before
        // today's midnight. The extra second keeps it inside that date instead of on its edge.
        GameData::get().mergeTime = Time::getZeroTime(now()) - std::int64_t{day - 1} * Time::DAY + 1;
        // The panel must follow the merge time, because endTime() counts from the value just set.
        receive(SC_MERGE_BUYING_PANEL{
            .end_time = endTime(), .personal_infos = personalRows(), .server_infos = serverRows()});
    }
    static std::int64_t endTime() {
        // Counted from the midnight that began the merge date, not from the hour of the merge, so
        // the end falls on a midnight too.
        return Time::getZeroTime(GameData::get().getMergeTime()) + std::int64_t{Merge::TotalActivityDays} * Time::DAY;
    }
    static std::vector<MergeBuyingItemInfo> personalRows() {
        // The rows come out of id order and row 2 has nothing left, to give the sort something to
        // do. remind_times is what is still for sale: 2 left of 3 is shown as 1/3 bought.
        return {{.id = 2,
                 .item = {.tid = STONE, .num = 10},
                 .original_price = 100,
                 .present_price = 30,
                 .remind_times = 0,
                 .total_times = 3},
                {.id = 1,
                 .item = {.tid = PILL, .num = 1},
                 .original_price = 100,
                 .present_price = 30,
                 .remind_times = 2,
                 .total_times = 3},
                {.id = 3,
                 .item = {.tid = STONE, .num = 5},
                 .original_price = 80,
                 .present_price = 50,
                 .remind_times = 1,
                 .total_times = 1},
                {.id = 4,
                 .item = {.tid = ATTACK_GEM, .num = 2},
                 .original_price = 300,
                 .present_price = 150,
                 .remind_times = 5,
                 .total_times = 5}};
    }
    static std::vector<MergeBuyingItemInfo> serverRows() {
        // These rows already stand in id order with stock left in each. Row 1 has 4 left of 10,
        // which the stock push test first repeats and then takes down to 0.
        return {{.id = 1,
                 .item = {.tid = PILL, .num = 1},
                 .original_price = 100,
                 .present_price = 80,
                 .vip_lv = 5,
                 .vip_price = 60,
                 .remind_times = 4,
                 .total_times = 10},
                {.id = 2,
                 .item = {.tid = MOUNT_PILL, .num = 5},
                 .original_price = 200,
                 .present_price = 120,
                 .vip_lv = 3,
                 .vip_price = 100,
                 .remind_times = 37,
                 .total_times = 50},
                // Without a VIP tier every player pays the VIP price, which the server sends as the present one.
                {.id = 3,
                 .item = {.tid = ATTACK_GEM, .num = 1},
                 .original_price = 150,
                 .present_price = 90,
                 .vip_price = 90,
                 .remind_times = 12,
                 .total_times = 20}};
    }
    /// The territory war's places and their prizes, the first held by that guild, and the join award to claim.
    /// The war time is 0 when the merge has no war, 1 once it has come, else the time it starts.
    static SC_MERGE_TERRITORY_PANEL territoryPanel(const std::string& firstGuild, std::int64_t warTime = 0) {
        // The rank list names a guild for the first place alone, so the second place has a prize
        // and no holder. A join_award_state of 1 leaves the join award to be claimed, which lights
        // the page's dot.
        return {.war_time = warTime,
                .rank_awards = {{.rank = 1, .rank_award = {{.tid = REBIRTH_PILL, .num = 30}}},
                                {.rank = 2, .rank_award = {{.tid = REBIRTH_PILL, .num = 20}}},
                                {.rank = 4, .rank_award = {{.tid = COPPER_BAG, .num = 5}}}},
                .join_awards = {{.tid = PILL, .num = 1}},
                .join_award_state = 1,
                .my_rank = 0,
                .rank_list = {{.rank = 1, .guild_name = firstGuild}}};
    }
    // Opens the window, or turns it to the given tab when it is already open. The step lets the
    // opening take effect before the window is looked up. The reference returned holds just as
    // long as the window does.
    MergeActivityView& openMerge(std::optional<int> tab = {}) {
        MergeActivityController::get().openEnter(tab);
        step();
        return view<MergeActivityView>();
    }
    // The page index counts from 1, not 0: a window at its first tab reports 1.
    std::string selectedTabName() {
        return nth(view<MergeActivityView>().getTabData(), view<MergeActivityView>().getSelectPageIndex()).tabName;
    }
};

TEST_F(MergeActivity, TheActivitiesRunFromTheBuyingPanelUntilItsEndTimeAndTellWhyOtherwise) {
    EXPECT_FALSE(MergeActivityController::get().isOpen()) << "no end time yet";
    // Opening while closed must give the player the reason as a message and no window.
    MergeActivityController::get().openEnter();
    step();
    EXPECT_FALSE(isOpen<MergeActivityView>());
    EXPECT_TRUE(showsText(lang(text::ActivityNotRunning)));

    mergedOn(2);
    EXPECT_TRUE(MergeActivityController::get().isOpen());
    // An end time equal to the present already counts as ended. This panel comes after a running
    // one, so it also shows that a later panel replaces the end time.
    receive(SC_MERGE_BUYING_PANEL{.end_time = now()});
    EXPECT_FALSE(MergeActivityController::get().isOpen()) << "the end time belongs to the closed side";
    EXPECT_FALSE(model().isHaveRedOnMergeActivityFunc()) << "closed, whatever the tabs say";
}

TEST_F(MergeActivity, TabsSortByOrderWithAFinishedDoublePayAndLoginGiftLast) {
    mergedOn(1);
    // The consume ranking is listed by its own end time, not by the buying panel's, so it needs
    // this packet; an end time of 0 takes it away again below.
    receive(SC_MERGE_CONSUME_DATA{.end_time = endTime()});
    EXPECT_EQ(tabIds(),
              (std::vector<int>{Merge::MergeDoulePay, Merge::MergeLogin, Merge::MergeConsumeRank, Merge::MergeInvest,
                                Merge::MergeBuying, Merge::MergePay, Merge::MergeTerritory}));
    // A pay_flag of 1 marks the double payment as used up and is_got of 1 the gift as claimed.
    // Both tabs then move behind the territory tab and keep their order between themselves.
    receive(SC_MERGE_DOUBLE_PAY_PANEL{.end_time = endTime(), .pay_flag = 1});
    receive(SC_MERGE_LOGIN_PANEL{.is_got = 1});
    EXPECT_EQ(tabIds(),
              (std::vector<int>{Merge::MergeConsumeRank, Merge::MergeInvest, Merge::MergeBuying, Merge::MergePay,
                                Merge::MergeTerritory, Merge::MergeDoulePay, Merge::MergeLogin}));
    receive(SC_MERGE_CONSUME_DATA{.end_time = 0});
    // mergedOn sends no more than the buying panel again, so the finished double payment and login
    // gift from above still stand last on day 4.
    mergedOn(4);
    EXPECT_EQ(tabIds(), (std::vector<int>{Merge::MergeBuying, Merge::MergePay, Merge::MergeTerritory,
                                          Merge::MergeDoulePay, Merge::MergeLogin}))
        << "no consume ranking, and an unbought plan is gone after day 3";
}

TEST_F(MergeActivity, OpeningAtATabTurnsTheOpenWindowAndAnUnlistedTabOpensTheFirst) {
    // Day 4 with no plan bought is needed here: up to day 3 the invest tab would be listed and
    // opening it would succeed.
    mergedOn(4);
    receive(territoryPanel("龙门镖局", 1));
    openMerge(Merge::MergeTerritory);
    inspect<MergeActivityView>("territory");
    EXPECT_FALSE(widget<zel::ListView>("lvPlaces").getInnerContainer()->getWidgets().empty()) << "the places it offers";
    EXPECT_EQ(selectedTabName(), "领地争霸战");
    // The window is still open on the territory page. Asking for a tab that is not listed must
    // turn it to the first tab rather than leave it where it was.
    openMerge(Merge::MergeInvest);
    EXPECT_EQ(view<MergeActivityView>().getSelectPageIndex(), 1) << "the invest tab is not listed on day 4";
}

TEST_F(MergeActivity, TheFrameShowsNoTitlePlateAndItsCornerButtonPressesThePageClose) {
    mergedOn(4);
    openMerge(Merge::MergeTerritory);
    EXPECT_FALSE(isVisible("dialogTitle")) << "the frame's title is blank";
    EXPECT_FALSE(isVisible("btnClose")) << "the page's own close gives way to the corner's";
    // The two names differ: btnClose is the page's own hidden button and btn_close the one in the
    // frame's corner. Pressing the latter must still close the whole window.
    click("btn_close");
    step();
    EXPECT_FALSE(isOpen<MergeActivityView>());
}

TEST_F(MergeActivity, TheTabDotsFollowTheRedDotConvention) {
    mergedOn(2);
    auto& frame = openMerge(Merge::MergeBuying);
    // Finds the tab by its id on each call, since tabs can change places. The search counts from 0
    // and getTabItem from 1, hence the added one. The id must be listed, or the position would lie
    // past the last tab.
    const auto dotOf = [&](int id) {
        const auto& tabs = frame.getTabData();
        const int position = static_cast<int>(std::ranges::find(tabs, id, &TabListEntry::id) - tabs.begin()) + 1;
        return frame.getTabItem(position)->getChild("redPot")->isVisible();
    };
    EXPECT_TRUE(dotOf(Merge::MergeLogin)) << "a gift not yet claimed";
    // With isRed given, the event sets the dot to that value and the model is not consulted.
    // Without it, the model is asked, and as the gift is still unclaimed the dot comes back.
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = Merge::MergeLogin, .isRed = false});
    EXPECT_FALSE(dotOf(Merge::MergeLogin)) << "set without asking";
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = Merge::MergeLogin});
    EXPECT_TRUE(dotOf(Merge::MergeLogin)) << "asked again";
    // An id that no tab has must leave the other dots alone. The buying tab's dot is off here
    // because the window was opened on that page.
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = 99, .isRed = true});
    EXPECT_FALSE(dotOf(Merge::MergeBuying)) << "the buying page was looked at";
}

TEST_F(MergeActivity, TheTickClosesBothWindowsAtTheFirstSecondOfDayEightAndEndsOnce) {
    mergedOn(7);
    openMerge();
    int ends = 0;
    const Owner listener;
    // The listener is registered under the address of a local object, which therefore has to live
    // as long as the events are counted.
    EventBus::get().addEventListener<Event::MergeActivityEnd>(&listener, [&] { ++ends; });
    MergeActivityController::get().gameStartCallback();
    // Moves the clock to one second past the next midnight. From day 7 that is the first second of
    // day eight, when the end time has passed.
    GameData::get().serverTimeOffset += Time::getNextDayZeroTime(now()) - now() + 1;
    // Three seconds leave room for further ticks after the one that notices the end, so a count of
    // exactly 1 shows that the end is not announced again.
    advance(std::chrono::seconds(3));
    EXPECT_FALSE(isOpen<MergeActivityView>());
    EXPECT_EQ(ends, 1);
}

TEST_F(MergeActivity, TheInvestTabGoesAtTheFirstTickAfterDayThreeUnlessBought) {
    mergedOn(3);
    MergeActivityController::get().gameStartCallback();
    auto& frame = openMerge(Merge::MergeInvest);
    // Time passes on day 3 first, with the tab still listed, so that what follows is a change seen
    // by a running tick and not the state at its start.
    advance(std::chrono::seconds(2));
    GameData::get().serverTimeOffset += Time::getNextDayZeroTime(now()) - now() + 1;
    advance(std::chrono::seconds(2));
    const auto& tabs = frame.getTabData();
    // The open window must drop the tab by itself, and since the page that was showing is gone,
    // the selection falls back to the first tab.
    EXPECT_EQ(std::ranges::find(tabs, Merge::MergeInvest, &TabListEntry::id), tabs.end());
    EXPECT_EQ(frame.getSelectPageIndex(), 1);
}

TEST_F(MergeActivity, BuyingListsSortSoldOutLastAndShowPricesTagsAndLimits) {
    mergedOn(1);
    openMerge(Merge::MergeBuying);
    inspect<MergeActivityView>("buying personal");
    // Rows 1, 3 and 4 still have stock and go by id; row 2 has none left and goes last although
    // its id is lower than two of them.
    const auto rows = model().getMergeBuyingItemInfoList(Merge::MergeBuyingPersonalType);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[1].id, 3);
    EXPECT_EQ(rows[2].id, 4);
    EXPECT_EQ(rows[3].id, 2) << "sold out";
    // The text shows bought of total, while the packet carries what is left: row 1 has 2 left of 3
    // and shows 1/3, and row 2 with 0 left shows 3/3.
    EXPECT_TRUE(showsText("限购：1/3"));
    EXPECT_TRUE(showsText("限购：3/3"));

    // Switches from the personal list to the server's. The VIP5 text comes from that list's first
    // row, the one with a tier of 5.
    click("sc2");
    inspect<MergeActivityView>("buying server");
    EXPECT_TRUE(showsText("VIP5"));
    // A discount tag hangs in its card's corner clear of the name, however long.
    ASSERT_TRUE(isVisible("pgvList/1/imgTag"));
    EXPECT_FALSE(widget("pgvList/1/imgTag").getDerivedRect().intersects(textFrameOf("pgvList/1/labName")))
        << textOf("pgvList/1/labName");
}

TEST_F(MergeActivity, ABuyPressSendsOnceAfterItsDelayAndAShortBalanceOffersTheRecharge) {
    mergedOn(1);
    // Plenty for the first row's price of 30, so the presses below are not stopped by the balance.
    MainPlayData::get().gold = 1000;
    openMerge(Merge::MergeBuying);
    // Both presses fall within the delay before sending, so they must end in one request. The
    // clock then moves past that delay, as nothing is sent at the press itself.
    click("pgvList/0/btnBuy");
    click("pgvList/0/btnBuy");
    advance(std::chrono::milliseconds(200));
    ASSERT_EQ(sent<CS_MERGE_BUYING_BUY>().size(), 1U);
    EXPECT_EQ(lastSent<CS_MERGE_BUYING_BUY>().id, 1);
    EXPECT_EQ(lastSent<CS_MERGE_BUYING_BUY>().type, Merge::MergeBuyingPersonalType);

    // The answer takes one from the stock: 2 left becomes 1, and the text goes from 1/3 to 2/3.
    receive(SC_MERGE_BUYING_BUY{.type = Merge::MergeBuyingPersonalType, .id = 1});
    EXPECT_TRUE(showsText("限购：2/3"));
    // An answer for an id outside the list is reported as one error and changes no row. Taking the
    // errors here checks that count.
    receive(SC_MERGE_BUYING_BUY{.type = Merge::MergeBuyingPersonalType, .id = 77});
    EXPECT_EQ(takeErrors().size(), 1U) << "a row the client does not know";

    // Gold of 10 is below the price of 30, so the press leads to the recharge question. The clock
    // still runs past the sending delay, to show that no second request follows later.
    MainPlayData::get().gold = 10;
    click("pgvList/0/btnBuy");
    step();
    EXPECT_TRUE(showsText(lang(text::RechargeAsk)));
    advance(std::chrono::milliseconds(200));
    EXPECT_EQ(sent<CS_MERGE_BUYING_BUY>().size(), 1U);
}

TEST_F(MergeActivity, AServerStockPushChangesOnlyKnownServerRowsAndASellOutMovesTheRowDown) {
    mergedOn(1);
    int changes = 0;
    const Owner listener;
    EventBus::get().addEventListener<Event::MergeBuyingServerItemChange>(&listener, [&] { ++changes; });
    // Row 1 already has 4 left and row 9 is not in the list, so neither may fire the change event.
    // A listener would otherwise redraw for nothing.
    receive(SC_MERGE_BUYING_ITEM_CHANGE{.infos = {{.id = 1, .remind_times = 4}, {.id = 9, .remind_times = 0}}});
    EXPECT_EQ(changes, 0) << "an unchanged count and an unknown row";
    openMerge(Merge::MergeBuying);
    click("sc2");
    // A stock of 0 is a real change and fires once. All 10 of 10 are then bought, and the row's
    // text must be found after it has moved down the open list.
    receive(SC_MERGE_BUYING_ITEM_CHANGE{.infos = {{.id = 1, .remind_times = 0}}});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(showsText("限购：10/10"));
}

TEST_F(MergeActivity, TheBuyingDotShowsUntilLookedAtAndReturnsWhenADayOfTheTimeLeftPasses) {
    mergedOn(1);
    EXPECT_TRUE(model().isShowRedOnMergeBuying());
    // Opening the page counts as looking at it, and the dot goes without any purchase.
    openMerge(Merge::MergeBuying);
    EXPECT_FALSE(model().isShowRedOnMergeBuying());
    // One day later there is one day less to buy in. The activities still run on day 2, so the dot
    // is free to return.
    GameData::get().serverTimeOffset += Time::DAY;
    EXPECT_TRUE(model().isShowRedOnMergeBuying());
}

TEST_F(MergeActivity, TheLoginGiftIsClaimedOnceAndThenMarked) {
    mergedOn(1);
    receive(SC_MERGE_LOGIN_PANEL{.is_got = 0, .awards = {{.tid = STONE, .num = 10}, {.tid = PILL, .num = 1}}});
    openMerge(Merge::MergeLogin);
    inspect<MergeActivityView>("login");
    // The span runs over the items actually drawn and not the list's own frame, which may be wider
    // than two items. Its centre may differ from the button's by one unit at most.
    const engine::Rect items = RowLook::shownSpanOf(widget<zel::ListView>("lv").getItems());
    EXPECT_NEAR(items.center().x, widget("btnGetAward").getDerivedRect().center().x, 1)
        << "the gift's items stand off the centre that the claim button stands on";
    click("btnGetAward");
    EXPECT_EQ(sent<CS_MERGE_LOGIN_AWARD>().size(), 1U);
    // The answer carries no fields; its arrival alone marks the gift as claimed, which takes away
    // both the dot and the button.
    receive(SC_MERGE_LOGIN_AWARD{});
    EXPECT_FALSE(model().isShowRedOnMergeLogin());
    EXPECT_FALSE(isVisible("btnGetAward"));
}

// A claim's row is drawn claimable until the server's answer: a second tap meanwhile would ask again.
TEST_F(MergeActivity, ASecondTapBeforeTheAnswerSendsNothingAndAnAnswerOrARefusalFreesTheRow) {
    mergedOn(2);
    receive(SC_MERGE_LOGIN_PANEL{.is_got = 0, .awards = {{.tid = STONE, .num = 10}}});
    // Day 1 has two payments and no claims, so that after one answered claim it still has one to
    // make. With a single payment, the last press of this test would have nothing to claim.
    receive(SC_MERGE_PAY_PANEL{.low_info_list = {{.day = 1, .pay_times = 2, .award = {{.tid = STONE, .num = 1}}},
                                                 {.day = 2, .pay_times = 1, .award = {{.tid = STONE, .num = 1}}}},
                               .need_pay_num = 300});

    openMerge(Merge::MergeLogin);
    click("btnGetAward");
    click("btnGetAward");
    EXPECT_EQ(sent<CS_MERGE_LOGIN_AWARD>().size(), 1U);
    // A refusal comes as a general error that names the refused packet by its id. That id must
    // release the waiting claim, or the button would stay dead until the window was opened anew.
    receive(SC_SYS_ERROR{.packet_id = CS_MERGE_LOGIN_AWARD::ID, .text_id = text::ActivityNotRunning});
    click("btnGetAward");
    EXPECT_EQ(sent<CS_MERGE_LOGIN_AWARD>().size(), 2U) << "a refusal frees the claim";

    openMerge(Merge::MergePay);
    // Two presses on the first row and one on the second make two requests: the wait is kept per
    // row, so one row's pending claim does not hold up another.
    click("lvDays/0/btnGet");
    click("lvDays/0/btnGet");
    click("lvDays/1/btnGet");
    ASSERT_EQ(sent<CS_MERGE_PAY_AWARD>().size(), 2U) << "each row waits for its own answer";
    // The answer is matched by day, taken here from the first request sent, and frees that row
    // while the other goes on waiting.
    receive(SC_MERGE_PAY_AWARD{.type = 1, .day = sent<CS_MERGE_PAY_AWARD>().front().day});
    click("lvDays/0/btnGet");
    EXPECT_EQ(sent<CS_MERGE_PAY_AWARD>().size(), 3U) << "the answer frees its row";
}

TEST_F(MergeActivity, TheDoublePayDotGoesWhenThePageIsLeftAndItsTextFollowsTheFlag) {
    mergedOn(1);
    receive(SC_MERGE_DOUBLE_PAY_PANEL{.end_time = endTime(), .pay_flag = 0});
    // A flag of 0 with time left means the offer is still open, and that is what lights the dot.
    EXPECT_TRUE(model().isShowMergeDoublePayIsShowRed());
    openMerge(Merge::MergeDoulePay);
    inspect<MergeActivityView>("double pay");
    EXPECT_TRUE(model().isShowMergeDoublePayIsShowRed()) << "still on while the page shows";
    // Turning to another tab is what counts as having seen the page, not opening it.
    openMerge(Merge::MergePay);
    EXPECT_FALSE(model().isShowMergeDoublePayIsShowRed());
    EXPECT_FALSE(model().getMergeDoublePayIsEnd());
    // The flag is still 0 here; the end time one second in the past is enough to make the offer
    // count as ended.
    receive(SC_MERGE_DOUBLE_PAY_PANEL{.end_time = now() - 1, .pay_flag = 0});
    EXPECT_TRUE(model().getMergeDoublePayIsEnd());
}

TEST_F(MergeActivity, PayRowsSortByStateAndAPressGoesByTheStateDrawn) {
    mergedOn(4);
    // On merge day 4 the rows cover the states: day 1 is unpaid and past, day 2 claimed once and
    // past, day 3 paid and unclaimed, day 4 claimed once and today, day 5 still to come.
    receive(SC_MERGE_PAY_PANEL{
        .low_info_list = {{.day = 1, .pay_times = 0, .award = {{.tid = COPPER_BAG, .num = 1}}},
                          {.day = 2, .pay_times = 1, .award_times = 1, .award = {{.tid = EXP_BOOK, .num = 2}}},
                          {.day = 3, .pay_times = 1, .award = {{.tid = STONE, .num = 5}}},
                          {.day = 4,
                           .pay_times = 1,
                           .award_times = 1,
                           .award = {{.tid = STONE, .num = 1}, {.tid = PILL, .num = 1}, {.tid = 0}}},
                          {.day = 5,
                           .award = {{.tid = STONE, .num = 1}, {.tid = PILL, .num = 1}, {.tid = PILL, .num = 2}}}},
        .high_info_list = {},
        .need_pay_num = 300});
    std::vector<int> days;
    for (const auto& row : model().getLowInfoList()) days.push_back(row.day);
    // Day 3 can be claimed and leads, day 4 waits for a second payment, day 5 is not earned yet,
    // and the past days 1 and 2 close the list.
    EXPECT_EQ(days, (std::vector<int>{3, 4, 5, 1, 2}));
    EXPECT_TRUE(model().isShowMergePayRed());

    openMerge(Merge::MergePay);
    inspect<MergeActivityView>("pay rewards");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvDays"))) << "of five days, those shown whole";
    const Ptr<zel::Widget> page = widget("lvDays").getParentWidget();
    // A rectangle's y is its lower edge and top() its upper one, so equal y values mean that the
    // list reaches the foot of the page.
    EXPECT_NEAR(widget("lvDays").getDerivedRect().y, page->getDerivedRect().y, 1)
        << "the whole rows fill the page down to its foot";
    // Row positions follow the sorted list and not the days, so row 0 is day 3 and the request
    // must carry 3.
    click("lvDays/0/btnGet");
    EXPECT_EQ(lastSent<CS_MERGE_PAY_AWARD>().day, 3);
    // Row 1 is day 4, paid once and claimed once. Its button just tells what is missing, and the
    // number of requests stays at one.
    click("lvDays/1/btnAgain");
    EXPECT_EQ(sent<CS_MERGE_PAY_AWARD>().size(), 1U) << "waiting for a second payment";
    EXPECT_TRUE(showsText(lang(text::MergePayLowAgain)));
}

TEST_F(MergeActivity, ALongPayListSortsByKeysTakenBeforeTheSortAndKeepsEveryRow) {
    // A row's key reads the claims of the whole list: a sort that read them while moving the rows saw a list of
    // duplicates and holes, and its keys changed under it.
    mergedOn(4);
    constexpr int ROWS = 40;
    // Rows claimed twice may be claimed again once the list's claims reach their limit: here the list's total, so
    // that a total read with a row missing or doubled turns their state.
    std::vector<MergePayDayInfo> rows;
    // The days run down from 40 to 1, against the order that the sort gives within a state, so
    // rows have to move. Days divisible by 3 are claimable once; the others were paid and claimed
    // twice.
    for (int day = ROWS; day >= 1; --day) {
        const bool isOnce = day % 3 == 0;
        rows.push_back({.day = day, .pay_times = isOnce ? 1 : 2, .award_times = isOnce ? 0 : 2});
    }
    // Of 40 days 13 divide by 3, which leaves 27 rows with two claims each, 54 in all. With the
    // limit set to 54, a total that misses one such row reads 52, falls below the limit and
    // changes the keys.
    const int claims = std::ranges::count_if(rows, [](const MergePayDayInfo& row) { return row.award_times == 2; }) * 2;
    for (auto& row : rows) row.extra_limit = claims;
    receive(SC_MERGE_PAY_PANEL{.low_info_list = rows, .high_info_list = rows, .need_pay_num = 300});

    // Takes the keys again from the finished list and expects them in rising order, with equal
    // keys allowed. The days must then be 1 to 40 once each, so a lost or doubled row shows even
    // where the keys look sorted.
    const auto check = [](const std::vector<MergePayDayInfo>& list, const auto& keyOf) {
        std::vector<int> days;
        std::vector<int> keys;
        for (const auto& row : list) {
            days.push_back(row.day);
            keys.push_back(keyOf(row));
        }
        EXPECT_TRUE(std::ranges::is_sorted(keys));
        std::ranges::sort(days);
        std::vector<int> everyDay(ROWS);
        std::iota(everyDay.begin(), everyDay.end(), 1);
        EXPECT_EQ(days, everyDay);
    };
    // Each list has its own key function, so the same rows are sent as both lists and each is
    // checked with its own.
    check(model().getLowInfoList(), [](const MergePayDayInfo& row) { return model().getMeregPayLowSort(row); });
    check(model().getHighInfoList(), [](const MergePayDayInfo& row) { return model().getMeregPayHighSort(row); });
}

TEST_F(MergeActivity, AnInvestPlanOffersUntilBoughtThenClaimsByDayAndVipLevel) {
    mergedOn(2);
    MainPlayData::get().gold = 5000;
    // One level short of the 4 that the VIP awards need, so that the rise to level 4 further down
    // is what opens them.
    MainPlayData::get().vip = 3;
    SC_MERGE_INVEST_DATA data{.is_buy = 0, .need_gold = 888};
    for (int day = 1; day <= Merge::TotalActivityDays; ++day) {
        data.awards.push_back({.day = day,
                               .vip_lv = 4,
                               .normal_award = {{.tid = day % 2 == 0 ? EXP_BOOK : STONE, .num = day}},
                               .vip_award = {{.tid = PILL, .num = 1}}});
    }
    receive(data);
    // Until the plan is bought there is nothing to claim, even though days 1 and 2 have come.
    EXPECT_FALSE(model().isRedOnMergeInvest());
    openMerge(Merge::MergeInvest);
    inspect<MergeActivityView>("invest offered");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvOffer")))
        << "of the plan's days, those shown whole";
    constexpr float COLUMN_GAP = 8;
    // The list stands above the button: its lower edge less the button's upper edge must be the
    // gap of 8.
    EXPECT_NEAR(widget("lvOffer").getDerivedRect().y - widget("btnInvest").getDerivedRect().top(), COLUMN_GAP, 1)
        << "the whole rows fill the room down to the button";
    // The first press opens a question that names the price of 888; the request goes out when that
    // is confirmed.
    click("btnInvest");
    step();
    EXPECT_TRUE(showsText("888"));
    click("btn_sure");
    EXPECT_EQ(sent<CS_MERGE_INVEST_BUY>().size(), 1U);

    receive(SC_MERGE_INVEST_BUY{});
    letMessagesPass();
    inspect<MergeActivityView>("invest bought");
    // Buying on day 2 opens the days already past as well: days 1 and 2 can be claimed at once and
    // day 3 not yet. The page then selects day 1, the earliest with an award.
    EXPECT_TRUE(model().isHaveAwardOnMergeInvest(1));
    EXPECT_TRUE(model().isHaveAwardOnMergeInvest(2));
    EXPECT_FALSE(model().isHaveAwardOnMergeInvest(3));
    EXPECT_EQ(model().getSelectedDaySmart(), 1);

    MainPlayData::get().vip = 4;
    // The states are kept and not worked out at each reading, so the new VIP level takes effect
    // through this event. Day 2's VIP award then becomes claimable.
    fireGlobalEvent(Event::PlayerLevelUp{});
    EXPECT_EQ(model().getMergeInvestData().vipGotStates.at(2), Merge::CanGet);

    // Claims the normal award of day 2 and then runs the daily reset, which works out the states
    // anew. Day 2 has come, so a reset that went by the day alone would offer the claim again.
    receive(SC_MERGE_INVEST_AWARD{.day = 2, .type = Merge::MergeInvestNormalType});
    MergeActivityController::get().onSysytemReset();
    EXPECT_EQ(model().getMergeInvestData().gotStates.at(2), Merge::AlreadyGot)
        << "a second reset on one day keeps a claim";
}

TEST_F(MergeActivity, TheTerritoryPageShowsPlacesAndTheClaimAndTheRankWindowTheGuilds) {
    mergedOn(2);
    // The guild's name holds markup on purpose. A rich label would read it as bold text and drop
    // the tags, so the plain text must still contain them.
    receive(territoryPanel("<b>龙门</b>"));
    EXPECT_TRUE(model().isRedOnMergeTerritory());
    openMerge(Merge::MergeTerritory);
    EXPECT_EQ(widget<zel::RichLabel>("lvPlaces/0/rlGuild").getPlainText(), "帮派：\n<b>龙门</b>")
        << "a player's name shows as typed, on a line of its own";
    // A start one day and five hours ahead puts the page in its state before the war, and the
    // packet replaces the guild's name from the first one.
    receive(territoryPanel("龙门镖局", now() + Time::DAY + 5 * 3600));
    step();
    inspect<MergeActivityView>("territory before the war");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvPlaces"))) << "no place cut by the join award";
    EXPECT_EQ(widget<zel::RichLabel>("lvPlaces/1/rlGuild").getPlainText(), "") << "no guild holds the second place";
    click("scJoin/btnGet");
    EXPECT_EQ(sent<CS_MERGE_TERRITORY_AWARD>().size(), 1U);
    // The empty answer settles the claim, and with it the reason for the page's dot.
    receive(SC_MERGE_TERRITORY_AWARD{});
    EXPECT_FALSE(model().isRedOnMergeTerritory());

    click("btnRank");
    inspect<MergeTerritoryRankView>("with guilds");
    EXPECT_TRUE(showsText("无")) << "the player has no guild";
}

TEST_F(MergeActivity, ConsumeTargetsSortByStateAndThePageShowsTheCurrentOne) {
    mergedOn(2);
    receive(SC_MERGE_CONSUME_DATA{
        .end_time = endTime(),
        .pet_ids = {601, 603},
        .rank_awards = consumeBands(),
        .consume_awards = {{.id = 1, .limit = 100, .award = {{.tid = EXP_BOOK, .num = 1}}},
                           {.id = 2, .limit = 500, .award = {{.tid = MOUNT_PILL, .num = 2}}},
                           {.id = 3, .limit = 1000, .award = {{.tid = HIGH_MOUNT_PILL, .num = 3}}}},
        .get_connect = "137,146,2",
        .get_image = "2,2,x",
        .get_des = "欢乐抢购,充值翻倍乐"});
    openMerge(Merge::MergeConsumeRank);
    EXPECT_EQ(lastSent<CS_MERGE_CONSUME_INFO>().ID, CS_MERGE_CONSUME_INFO::ID);
    // The page asks for the player's own figures when it opens, and the targets can be judged once
    // this answer is in. With 600 spent and target 1 claimed, target 2 (500) is claimable and
    // target 3 (1000) is not.
    receive(
        SC_MERGE_CONSUME_INFO{.top_name = "<b>豪</b>", .player_rank = 0, .player_consume = 600, .award_id_list = {1}});
    std::vector<int> order;
    for (const auto& target : model().getMergeConsumeAwards()) order.push_back(target.id);
    // Claimable comes first, then not earned, then claimed. The current target is therefore target
    // 2, the first one not yet claimed.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(model().getSelfConsumeAwardVo()->id, 2);
    EXPECT_TRUE(model().isShowMergeConsumeRed());
    EXPECT_TRUE(showsText(lang(text::NotRanked)));
    EXPECT_NE(widget<zel::RichLabel>("lvBands/0/rlTop").getPlainText().find("<b>豪</b>"), std::string::npos)
        << "the top spender's name shows as typed";
    // Sends the same figures again with an ordinary name, so that the picture inspected below is
    // not taken with the markup in it.
    receive(SC_MERGE_CONSUME_INFO{
        .top_name = "百里长风云起", .player_rank = 0, .player_consume = 600, .award_id_list = {1}});
    advance(2500ms);  // the first featured pet has slid in
    inspect<MergeActivityView>("consume rank");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvBands"))) << "of four bands, those shown whole";
    EXPECT_TRUE(isVisible("lvLinks/1")) << "two links have all three pieces";
    EXPECT_FALSE(isVisible("lvLinks/2"));

    click("btnTargets");
    constexpr float ROW_GAP = 6;
    // Three rows have two gaps between them, so the list's height is three row heights and twice
    // the gap of 6.
    EXPECT_NEAR(widget("lvTargets").getHeight(), 3 * widget("lvTargets/0").getHeight() + 2 * ROW_GAP, 1)
        << "the window fits its three targets";
    inspect<MergeConsumeRankPopView>();
    // Row 0 is target 2 after the sort. Row 1 is target 3, whose limit of 1000 is above the 600
    // spent, so pressing it must not add a request.
    click("lvTargets/0/btnGet");
    EXPECT_EQ(lastSent<CS_MERGE_CONSUME_AWARD>().id, 2);
    click("lvTargets/1/btnGet");
    EXPECT_EQ(sent<CS_MERGE_CONSUME_AWARD>().size(), 1U) << "not earned yet";
}

// A way whose link is no number leads nowhere: it is left out, and the names after it stay with their links.
TEST_F(MergeActivity, AConsumeWayWhoseLinkIsNoNumberIsLeftOut) {
    mergedOn(2);
    // The second link is "x", so the second way falls out whole. Were the names joined after the
    // removal instead of before, the second link would wrongly carry the second name and not the
    // third.
    receive(SC_MERGE_CONSUME_DATA{
        .end_time = endTime(), .get_connect = "137,x,2", .get_image = "2,2,1", .get_des = "欢乐抢购,无处,元宝商城"});
    openMerge(Merge::MergeConsumeRank);
    receive(SC_MERGE_CONSUME_INFO{.player_consume = 600});
    EXPECT_EQ(widget<zel::ListView>("lvLinks").getItemCount(), 2);
    EXPECT_EQ(textOf("lvLinks/1/labName"), "元宝商城");
}

// A band's award of a template that the tables lack is left out, and the awards after it still have their cells.
TEST_F(MergeActivity, ABandsUnknownAwardIsLeftOutAndTheRestShow) {
    // This id leads the award list, so a build that stopped at the first failure would show no
    // cell at all. One error naming the id and two cells are expected from three awards.
    constexpr int UNKNOWN = 987;
    mergedOn(2);
    receive(SC_MERGE_CONSUME_DATA{
        .end_time = endTime(),
        .rank_awards = {{.min_rank = 1,
                         .max_rank = 1,
                         .award = {{.tid = UNKNOWN, .num = 1}, {.tid = STONE, .num = 9}, {.tid = PILL, .num = 2}}}}});
    openMerge(Merge::MergeConsumeRank);
    receive(SC_MERGE_CONSUME_INFO{.player_consume = 600});
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("can't find the item:987")));
    EXPECT_EQ(widget<zel::ListView>("lvBands/0/lvAwards").getItemCount(), 2);
}

TEST_F(MergeActivity, TheConsumePagesFeaturedPetStandsWholeInItsCard) {
    // Height of the strip above the card in which nothing of the figure may be drawn.
    constexpr float FIGURE_ROOM_ABOVE = 120;
    mergedOn(2);
    receive(SC_MERGE_CONSUME_DATA{.end_time = endTime(),
                                  .pet_ids = {601, 603},
                                  .rank_awards = consumeBands(),
                                  .consume_awards = {{.id = 1, .limit = 1000, .award = {{.tid = STONE, .num = 2}}}}});
    openMerge(Merge::MergeConsumeRank);
    receive(SC_MERGE_CONSUME_INFO{.top_name = "百里长风云起", .player_consume = 600});
    advance(2500ms);  // the first has slid in
    inspect<MergeActivityView>("consume rank, a pet slid in");
    // The card clips what it holds: unclipped, the figure must draw nothing above it.
    auto& card = widget("wtPets");
    // Must come before the pixels are counted: with clipping on, a figure too tall for the card
    // would be cut at its edge and the count would be 0 in any case.
    card.setClippingEnabled(false);
    const auto frame = card.getDerivedRect();
    // The strip starts at the card's upper edge, has its width and reaches upward from there.
    const engine::Rect above{frame.x, frame.top(), frame.width, FIGURE_ROOM_ABOVE};
    EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), widget("wtPets/wtModels"), above), 0);
    // The long dragon stands clear of the exchange button in the card's corner and of the stars over its name.
    for (const auto* beside : {"wtPets/btnPet", "wtPets/sbPetStars"})
        EXPECT_EQ(
            PictureLook::pixelsDrawnOver(game().director(), widget("wtPets/wtModels"), widget(beside).getDerivedRect()),
            0)
            << beside;
}

TEST_F(MergeActivity, FullRankingsOfSpendersAndGuildsScrollOnWholeRows) {
    mergedOn(2);
    receive(SC_MERGE_CONSUME_DATA{.end_time = endTime()});
    // The ranking is a window of its own and opens here without the activity window behind it.
    MergeActivityController::get().openMergeConsumeRankListView();
    step();
    // Twenty spenders of the longest names, with titles and sums of eight digits; the player has spent the 600 that
    // the page names.
    constexpr int PLACES = 20;
    SC_MERGE_CONSUME_RANK spenders{.player_rank = 0, .player_consume = 600};
    for (int rank = 1; rank <= PLACES; ++rank) {
        // The fields vary by rank to mix the row shapes: every third spender has no VIP level and
        // every second has no title. The sums fall by 100,000 a place, and the twentieth,
        // 10,345,678, still has eight digits.
        spenders.rank_list.push_back({.rank = rank,
                                      .player_id = std::to_string(600 + rank),
                                      .player_name = LongNames::player(static_cast<std::size_t>(rank)),
                                      .player_level = 200 - rank,
                                      .vip_lv = rank % 3 == 0 ? 0 : 12,
                                      .suffix_title_id = rank % 2,
                                      .consume_value = 12'345'678 - rank * 100'000,
                                      .player_avatar = 1000});
    }
    receive(spenders);
    step();
    // Goes through the list and not just its first screen, since a long name may fail to fit on a
    // row that is reached by scrolling.
    inspectThroughList<MergeConsumeRankListView>("lvRank", "many");
    // Both ranking windows call their list lvRank, so the first is closed before the second opens.
    close<MergeConsumeRankListView>();

    // As many guilds as the territory war ranks, of the longest names a guild may take.
    SC_MERGE_TERRITORY_PANEL territory{.war_time = 0, .my_rank = 0};
    for (int rank = 1; rank <= PLACES; ++rank)
        territory.rank_list.push_back({.rank = rank, .guild_name = LongNames::guild(static_cast<std::size_t>(rank))});
    receive(territory);
    openMerge(Merge::MergeTerritory);
    click("btnRank");
    inspectThroughList<MergeTerritoryRankView>("lvRank", "many");
}

TEST_F(MergeActivity, TheConsumeRankingShowsVacantPlacesAndOpensAMenuOnASecondPress) {
    mergedOn(2);
    receive(SC_MERGE_CONSUME_DATA{.end_time = endTime()});
    MergeActivityController::get().openMergeConsumeRankListView();
    step();
    EXPECT_EQ(sent<CS_MERGE_CONSUME_RANK>().size(), 1U);
    // The second place has a player id of "0" and no spending, which marks it as vacant: it shows
    // a text in place of a name. A player_rank of 0 puts the player himself outside the list.
    receive(SC_MERGE_CONSUME_RANK{.player_rank = 0,
                                  .player_consume = 600,
                                  .rank_list = {{.rank = 1,
                                                 .player_id = "77",
                                                 .player_name = "林听雨",
                                                 .player_level = 40,
                                                 .vip_lv = 3,
                                                 .consume_value = 9000,
                                                 .player_avatar = 1000},
                                                {.rank = 2, .player_id = "0", .consume_value = 0}}});
    inspect<MergeConsumeRankListView>("with vacant places");
    EXPECT_FALSE(widget("btnHelp").getDerivedRect().intersects(widget("btn_close").getDerivedRect()))
        << "the help button stands clear of the close button";
    EXPECT_TRUE(showsText(lang(text::MergeConsumeVacant, 2000)));
    EXPECT_TRUE(showsText("无"));
    // The first press on a row does no more than choose it; the menu for that player opens on the
    // second press of the same row.
    click("lvRank/0");
    EXPECT_FALSE(isOpen<FriendOperationView>());
    click("lvRank/0");
    EXPECT_TRUE(isOpen<FriendOperationView>());
    // The menu is closed before the next packet, so that the list is what the checks below look
    // at.
    close<FriendOperationView>();

    // Once he has spent his way onto the list, his place there is framed as his row below it.
    EXPECT_FALSE(isVisible("lvRank/0/own"));
    // The own row is found in the list just received: the second entry carries the player's id.
    // The frame must be on row 1 and must not spread to row 0.
    receive(SC_MERGE_CONSUME_RANK{
        .player_rank = 2,
        .player_consume = 2600,
        .rank_list = {{.rank = 1, .player_id = "77", .player_name = "林听雨", .consume_value = 9000},
                      {.rank = 2, .player_id = MainPlayData::get().getPlayerId(), .consume_value = 2600}}});
    EXPECT_FALSE(isVisible("lvRank/0/own"));
    EXPECT_TRUE(isVisible("lvRank/1/own"));
}

}  // namespace
