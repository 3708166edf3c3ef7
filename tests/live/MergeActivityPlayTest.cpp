// The activities after a server merge against the development server over real sockets: the merge window from the
// HUD on merge day 1, the login gift, a purchase, the invest plan bought and claimed, a stock change from the server,
// the invest tab kept on day 4, and the windows and buttons gone at the first second of merge day 8 while the rush
// ranks stay; and the territory page's participation award that a territory war in the merge days earns.
#include <map>
#include <string>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "devserver/topics/session/Purse.h"
#include "live/support/Playing.h"
#include "platform/base/Numbers.h"
#include "protocol/MergeActivityProtocol.h"
#include "protocol/PetProtocol.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/combSerCelebrate/view/CombSerCelebrateView.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/mail/MailController.h"
#include "zelgame/mail/model/MailModel.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"
#include "zelgame/mergeRankActivity/model/constData/MergeRankActivityDefine.h"
#include "zelgame/mergeRankActivity/view/MergeRankActivityListViews.h"
#include "zelgame/mergeRankActivity/view/MergeRankActivityMainView.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/mergeactivity/view/MergeActivityView.h"
#include "zelgame/mergeactivity/view/MergeConsumeRankView.h"
#include "zelgame/mergeactivity/view/MergeGirlExchangeView.h"
#include "zelgame/mergeactivity/view/MergeTerritoryView.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"
#include "zelgame/mergepayrebate/model/MergePayRebateModel.h"
#include "zelgame/mergepayrebate/view/MergePayRebatePages.h"
#include "zelgame/mergepayrebate/view/MergePayRebateView.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

namespace Merge = MergeActivityDefine;

// Plays the merge activities as a client connected over real sockets. Its tests move the server
// with game master lines, tap widgets or call the client's controllers, and then wait with
// advanceUntil until the client's models show the answer. A model read straight after a request
// may still hold the old state, so the wait between the two has to stay.
class MergeActivityPlay : public AgainstServer {
protected:
    // The number of bots goes straight to the server's options. It is 0 unless a derived fixture
    // asks for more, as MergeActivityWithBots does with 2.
    explicit MergeActivityPlay(int bots = 0) : AgainstServer(Link::Sockets, {.bots = bots}) {}

    // The base comes first because gm needs the running server and its session. Level 40 and
    // 100000 gold are the ground every test stands on: the purchases and the direct spending of
    // 7000 gold below are paid from it.
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 40");
        gm("gold 100000");
        advance(8s);  // the functions of the new level fly to their buttons
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }

    // The client's model, filled by the server's messages. An expectation on it therefore shows
    // what has reached the client, not what the server holds.
    static MergeActivityModel& merge() { return MergeActivityController::getModel(); }
    // The half second gives the gain window time to come up. It is closed only when it is open, so
    // this may also be called after a claim that gained nothing.
    void closeGains() {
        advance(0.5s);
        if (isOpen<GetItemView>()) close<GetItemView>();
    }
    /// The HUD's pet group button, then its merge exchange button when the group shows more than one.
    void openExchangeFromTheHud() {
        click("btnMRDH");
        advance(0.5s);
        // With a single button in the group the first tap has already opened the exchange, and
        // there is nothing left to choose.
        if (isOpen<MergeGirlExchangeView>()) return;
        for (int at = 1; at <= 4; ++at) {
            const auto path = fmt::format("wtSonBtns/imgAllBtns/btn{}", at);
            // The button is known by its picture, not by its place in the group. Visibility is
            // asked first, so that widget() is not called for a hidden place.
            if (!isVisible(path) || widget<zel::Widget>(path).getBackground() != "img_fourQueen.png") continue;
            click(path);
            advance(0.5s);
            return;
        }
        // FAIL leaves only this helper and the calling test runs on, which is why the caller
        // asserts that the window is open.
        FAIL() << "the pet group has no merge exchange button";
    }
    /// A button of the second line, or of its folder when the line is crowded.
    void tapTopButton(int btnId) {
        const std::string name = FuncOpenDefine::FuncBtnInfo(btnId)->btnName;
        if (isVisible(name)) return click(name);
        // The sons are kept in a local, since the iterator found below points into them and is
        // used until the last line.
        const auto sons = FuncOpenDefine::getSonIds(FuncBtn::Classify_Merge);
        const auto at = std::ranges::find(sons, btnId);
        ASSERT_NE(at, sons.end()) << name << " shows neither on its line nor in the folder";
        click("btnClassMerge");
        advance(0.3s);
        // The folder numbers its buttons from 1 in the order of the son ids: an id found at offset
        // 2 is btn3.
        click(fmt::format("imgAllBtns/btn{}", at - sons.begin() + 1));
    }
    // Goes through the controller and not through a tap, so it works whether the merge window is
    // open on another tab or closed altogether.
    void turnTo(int tab) {
        MergeActivityController::get().openEnter(tab);
        advance(0.3s);
    }
};

// One player goes through the whole merge in order, and the later steps lean on the earlier ones:
// the plan bought on day 1 is what keeps the invest tab on day 4.
TEST_F(MergeActivityPlay, FromMergeDayOneToEightTheWindowIsPlayedAndThenGoes) {
    EXPECT_FALSE(isVisible("btnMergeActivity")) << "before any merge";
    gm("openday 9");  // a merged server is past its first week, whose buttons would crowd the line
    gm("mergeday 1 1");
    // The game master's line is answered by messages, so the button may be tapped only once the
    // controller knows that the activity is open.
    advanceUntil([] { return MergeActivityController::get().isOpen(); });
    advance(1s);
    EXPECT_TRUE(MergeRankActivityController::getModel().isMergeRankActivityOpen());
    click("btnMergeActivity");
    advanceUntil([this] { return isOpen<MergeActivityView>(); });
    // nth counts from 1, so this is the leading tab.
    EXPECT_EQ(nth(view<MergeActivityView>().getTabData(), 1).id, Merge::MergeDoulePay) << "an unused double pay leads";

    turnTo(Merge::MergeLogin);
    click("btnGetAward");
    // The red mark going out is the sign that the server has answered the claim.
    advanceUntil([] { return !merge().isShowRedOnMergeLogin(); });
    closeGains();

    turnTo(Merge::MergeBuying);
    // A copy, not a reference: the purchase changes the model's row, and the wait below needs the
    // old count to compare with.
    const auto before = merge().getMergeBuyingItemInfoList(Merge::MergeBuyingPersonalType).front();
    click("pgvList/0/btnBuy");
    advanceUntil([&before] {
        const auto row = merge().findMergeBuyingItem(Merge::MergeBuyingPersonalType, before.id);
        // The row bought is the first of the list, the same one that front() gave. With 5
        // purchases left before, the wait ends at 4.
        return row && row->remind_times == before.remind_times - 1;
    });
    closeGains();

    click("sc2");
    // Looks the row up anew at each call, because the stock changes under it. The result is used
    // unchecked, so goods 1 must be in the server's list.
    const auto serverStock = [] { return merge().findMergeBuyingItem(Merge::MergeBuyingServerType, 1)->remind_times; };
    const int stock = serverStock();
    // A purchase by somebody else: the player's client has asked for nothing, and its stock must
    // still fall by one.
    gm("mergebotbuy 1");
    advanceUntil([&] { return serverStock() == stock - 1; });
    gm("mergestockset 1 0");
    advanceUntil([] { return merge().findMergeBuyingItem(Merge::MergeBuyingServerType, 1)->remind_times == 0; });
    // The model already holds the 0 here; the page gets a moment more to show it. With a limit of
    // 20 and none left, the text reads 20 of 20.
    advance(0.2s);
    EXPECT_TRUE(showsText("限购：20/20")) << "the server's stock reaches the open page";

    turnTo(Merge::MergeInvest);
    click("btnInvest");
    // The purchase is sent only after a confirmation, which needs a moment to open before its
    // button can be tapped.
    advance(0.3s);
    click("btn_sure");
    advanceUntil([] { return merge().getMergeInvestData().isBuy; });
    advance(0.5s);
    // The first day's award can be claimed on the very day the plan is bought.
    EXPECT_TRUE(merge().isHaveAwardOnMergeInvest(1));
    click("pvDays/0/wtNormal/btnGet");
    advanceUntil([] {
        // Either sign ends the wait: no award left for day 1, or the state marked as taken. The
        // state is looked up only while the first sign is missing.
        return !merge().isHaveAwardOnMergeInvest(1) ||
               merge().getMergeInvestData().gotStates.at(1) == Merge::AlreadyGot;
    });
    closeGains();
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();

    // Skips days 2 and 3. A plan can no longer be bought on day 4, so the tab can be listed only
    // because this player already owns one.
    gm("mergeday 4 1");
    advanceUntil([] { return GameData::get().getMergeDays() == 4; });
    advance(2s);
    EXPECT_TRUE(merge().isMergeInvestOpen()) << "a bought plan stays listed after day 3";
    EXPECT_TRUE(merge().isHaveAwardOnMergeInvest(4));

    gm("mergeday 7 1");
    // One minute before midnight on the last merge day, so that the next newday crosses into day
    // 8.
    gm("clockto 23 59");
    advanceUntil([] { return GameData::get().getMergeDays() == 7; });
    turnTo(Merge::MergeBuying);
    // The window was closed before day 4 and turnTo has opened it again. Without this assertion
    // the wait for its closing could be met by a window that never opened.
    ASSERT_TRUE(isOpen<MergeActivityView>());
    gm("newday");
    advanceUntil([this] { return !isOpen<MergeActivityView>(); });
    advance(1s);
    EXPECT_FALSE(isVisible("btnMergeActivity")) << "the merge button goes with the seventh day";
    EXPECT_FALSE(isVisible("btnMergePayRebate"));
    EXPECT_FALSE(merge().isOpenOnMergeGirlExchange()) << "the pets' offer goes with the seventh day";
    // Day 8 still belongs to the rush ranks; they close when day 9 comes.
    EXPECT_TRUE(MergeRankActivityController::getModel().isMergeRankActivityOpen()) << "the rush ranks last a day more";
}

// A player reaches every window of the merge by taps: the merge window's every tab and the windows its pages open,
// and the buttons of the pay rebate, the rush ranks and the celebration, on the second line or in its folder.
TEST_F(MergeActivityPlay, EveryMergeWindowIsReachedByTapsFromTheHud) {
    gm("openday 9");
    gm("mergeday 1 1");
    advanceUntil([] { return MergeActivityController::get().isOpen(); });
    advance(2s);
    click("btnMergeActivity");
    advanceUntil([this] { return isOpen<MergeActivityView>(); });
    const auto tabs = view<MergeActivityView>().getTabData();
    EXPECT_EQ(tabs.size(), 7U) << "every tab is offered on the first merge day";
    // Tab widgets, nth and getSelectPageIndex all count from 1, so a single number serves the
    // three: the seventh entry is tab7 and is reported as 7.
    for (int position = 1; position <= countOf(tabs); ++position) {
        const auto& tab = nth(tabs, position);
        // Puts the page's name into the message when one of the tabs fails, since all seven share
        // the same expectations.
        SCOPED_TRACE(tab.pageName);
        click(fmt::format("tab{}", position));
        advance(0.3s);
        EXPECT_EQ(view<MergeActivityView>().getSelectPageIndex(), position);
        EXPECT_TRUE(game().ui().findView(tab.pageName)) << "the tab shows its page";
    }
    // Named by its id because the loop has left the window on the last tab, wherever this page
    // stands.
    turnTo(Merge::MergeConsumeRank);
    click("btnRank");
    advanceUntil([this] { return isOpen<MergeConsumeRankListView>(); });
    // The list is closed before the next button is tapped, because that button lies on the page
    // beneath.
    close<MergeConsumeRankListView>();
    click("btnTargets");
    advanceUntil([this] { return isOpen<MergeConsumeRankPopView>(); });
    close<MergeConsumeRankPopView>();
    turnTo(Merge::MergeTerritory);
    click("btnRank");
    advanceUntil([this] { return isOpen<MergeTerritoryRankView>(); });
    // The next three buttons belong to the HUD, so the merge window and the ranking have to go
    // first. The same clearing stands between the windows that follow.
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();

    tapTopButton(FuncBtn::MergePayRebate);
    advanceUntil([this] { return isOpen<MergePayRebateView>(); });
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();
    tapTopButton(FuncBtn::MergeRushRank);
    advanceUntil([this] { return isOpen<MergeRankActivityMainView>(); });
    click("btnDetails");
    advanceUntil([this] { return isOpen<MergeRankActivityRankListView>(); });
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();
    tapTopButton(FuncBtn::MergeCelebration);
    advanceUntil([this] { return isOpen<CombSerCelebrateView>(); });
}

// A recharge pays the pay rewards' rows of the day in both lists, and the gold spent on the buying page the first
// consume target, each claimed by taps on its page.
TEST_F(MergeActivityPlay, ARechargeAndTheGoldSpentPayThePayRewardsAndTheConsumeTargetByTaps) {
    constexpr int ONCE_GOODS_POSITION = 3;  // the fourth of four goods that can still be bought, at 680 gold
    constexpr int FIRST_TARGET = 1, FIRST_TARGET_STONES = 20, STONE = 2030001;
    gm("openday 9");
    gm("mergeday 1 1");
    advanceUntil([] { return MergeActivityController::get().isOpen(); });
    // The payment comes after the merge day has begun, so that it counts for the merge's pay
    // rewards.
    gm("pay 300");
    advanceUntil([] { return merge().isShowMergePayRed(); });
    closeGains();
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();

    // Reads how often day 1 of a list has been claimed. The list is fetched afresh at each call,
    // so the lambda can stand in a wait.
    const auto claimedOnDayOne = [](int listType) {
        const auto& days =
            listType == MergeActivityModel::HIGH_LIST ? merge().getHighInfoDayList() : merge().getLowInfoDayList();
        return days.at(1).award_times;
    };
    turnTo(Merge::MergePay);
    // The page opens on the low list, so its first row can be claimed without choosing a list.
    click("lvDays/0/btnGet");
    advanceUntil([&] { return claimedOnDayOne(MergeActivityModel::LOW_LIST) == 1; });
    closeGains();
    // Both lists use the same widget path, so this switch decides which list the next tap claims
    // from. The wait on the high list's own count proves that it took effect.
    click("cbHigh");
    advance(0.3s);
    click("lvDays/0/btnGet");
    advanceUntil([&] { return claimedOnDayOne(MergeActivityModel::HIGH_LIST) == 1; });
    closeGains();
    // One payment gives one claim in each list. The further award shows the hint with the sum
    // still needed.
    EXPECT_FALSE(merge().isShowMergePayRed()) << "a second award waits for a second payment";
    click("lvDays/0/btnAgain");
    advance(0.3s);
    EXPECT_TRUE(showsText(lang(text::MergePayHighAgain, merge().getNeedPayNum())));

    turnTo(Merge::MergeBuying);
    click(fmt::format("pgvList/{}/btnBuy", ONCE_GOODS_POSITION));
    // These goods can be bought once, so the count falls from 1 to 0. The 680 gold they cost is
    // the spending that reaches the first consume target.
    advanceUntil([] { return merge().findMergeBuyingItem(Merge::MergeBuyingPersonalType, 4)->remind_times == 0; });
    closeGains();
    // Counted after the purchase and before the claim, so that the difference is the target's
    // award alone: 7 stones before must be 27 after.
    const auto stones = BagModel::get().getCntByItemTId(STONE);
    turnTo(Merge::MergeConsumeRank);
    advanceUntil([] { return merge().isShowMergeConsumeRed(); });
    click("btnTargets");
    advanceUntil([this] { return isOpen<MergeConsumeRankPopView>(); });
    click("lvTargets/0/btnGet");
    // Waits for the target's own mark and only then compares the bag, so the count is not read
    // before the claim is answered.
    advanceUntil([] { return merge().getAwardID(FIRST_TARGET); });
    EXPECT_EQ(BagModel::get().getCntByItemTId(STONE), stones + FIRST_TARGET_STONES);
    EXPECT_FALSE(merge().isShowMergeConsumeRed());
}

// The territory page's participation award: a territory war fought to its end in the merge days earns it, and the page
// takes it into the bag.
TEST_F(MergeActivityPlay, AWarFoughtToItsEndInTheMergeDaysEarnsTheTerritoryPagesParticipationAward) {
    constexpr int JOIN_AWARD_PILL = 1060005, JOIN_AWARD_PILLS = 5;
    // Raised above the 40 of SetUp for the guild and the war.
    gm("level 50");
    gm("openday 9");
    gm("guildjoin 1 1");  // the guild that holds the first territory
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    gm("warstation");
    gm("warstart");
    advanceUntil([] {
        const auto& war = AreaWarController::getModel();
        // hasArea stands first because getArea is asked only for an area the client has already
        // been told of.
        return war.hasArea(1) && war.getArea(1).state == static_cast<int>(AreaWarConst::AreaState::Fight);
    });
    // The merge begins while the war is already being fought. What counts for the award is that
    // the war ends within the merge days.
    gm("mergeday 1 1");
    advanceUntil([] { return MergeActivityController::get().isOpen(); });
    EXPECT_FALSE(merge().isRedOnMergeTerritory()) << "nothing fought yet";

    AreaWarController::get().enterScene();
    // Entering is answered by the server, and the time in the war starts only once the client
    // stands on its map.
    advanceUntil([] { return MapTypeUtil::isInAreaWarMap(); });
    advance(6s);          // past the lock
    gm("clockto 20 31");  // the time runs out and the holder keeps the territory
    // Being taken off the map shows that the war is over; the red mark, waited for separately,
    // shows that the award was earned.
    advanceUntil([] { return !MapTypeUtil::isInAreaWarMap(); });
    advanceUntil([] { return merge().isRedOnMergeTerritory(); });
    advance(2s);
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();

    // Taken after the war, so that nothing the war itself paid is counted as the page's award.
    const auto pills = BagModel::get().getCntByItemTId(JOIN_AWARD_PILL);
    turnTo(Merge::MergeTerritory);
    click("btnGet");
    advanceUntil([] { return merge().getMergeTerritoryData().joinAwardState == Merge::AlreadyGot; });
    EXPECT_EQ(BagModel::get().getCntByItemTId(JOIN_AWARD_PILL), pills + JOIN_AWARD_PILLS);
    EXPECT_FALSE(merge().isRedOnMergeTerritory());
}

// The merge window goes with the seventh day, and what its pages had earned goes with it.
TEST_F(MergeActivityPlay, WhatTheMergePagesLeftUnclaimedPaysNothingAfterTheMergeDays) {
    constexpr int JOIN_AWARD_PILL = 1060005;
    constexpr int INVEST_DAY_ITEM = 2030001;
    const auto held = [](int tid) { return BagModel::get().getCntByItemTId(tid); };
    gm("openday 9");
    gm("mergeday 1 1");
    advanceUntil([] { return MergeActivityController::get().isOpen(); });
    // Two awards are earned and left lying, this one and the plan's first day. Both waits matter:
    // without them a later refusal might only mean that nothing had been earned.
    gm("mergejoin");  // as a territory war fought to its end would
    advanceUntil([] { return merge().isRedOnMergeTerritory(); });
    MergeActivityController::get().csMergeInvestBuy();
    advanceUntil([] { return merge().getMergeInvestData().isBuy; });

    gm("mergeday 8 1");
    advanceUntil([] { return GameData::get().getMergeDays() == 8; });
    // Counted after the change to day 8, so that only what the two late claims bring could make a
    // difference.
    const auto pills = held(JOIN_AWARD_PILL);
    const auto items = held(INVEST_DAY_ITEM);
    // Both claims are sent without the window, which is gone by now. This way it is the server
    // that has to turn them down.
    sendNetMsg(CS_MERGE_TERRITORY_AWARD{});
    MergeActivityController::get().csMergeInvestAward(1, Merge::MergeInvestNormalType);
    // Nothing is expected to change, so there is no condition to wait for; a fixed second gives a
    // wrong payment time to arrive.
    advance(1s);
    closeGains();
    EXPECT_EQ(held(JOIN_AWARD_PILL), pills) << "the territory page's award";
    EXPECT_EQ(held(INVEST_DAY_ITEM), items) << "the plan's first day";
}

// The end of the merge days pays the consume ranking's band and the guild's territory place by mail, once a merge.
TEST_F(MergeActivityPlay, TheEndOfTheMergeDaysMailsTheRankingsBandAndTheGuildsPlaceOnce) {
    // Counts only mails that carry an award, so one with the same title and nothing attached does
    // not pass for a payment.
    const auto mailsTitled = [](const std::string& title) {
        return std::ranges::count_if(MailController::getModel().getMailList(),
                                     [&](const MailVo& mail) { return mail.mailTitle == title && mail.hasAward(); });
    };
    gm("level 50");
    gm("openday 9");
    gm("guildjoin 1 1");
    advanceUntil([] { return GuildController::getModel().getHasGuild(); });
    gm("mergeday 1 1");
    advanceUntil([] { return MergeActivityController::get().isOpen(); });
    // Spends the gold directly on the server, without a shop. It has to happen on a merge day to
    // count for the ranking, and the assertion stops the test if the balance did not cover it.
    ASSERT_TRUE(server.topic<dev::Purse>().pay(session(), {{AttributeConsts::UPDATE_GOLD, 7000}}, {}, 0));
    gm("mergeguild 1");
    advance(1s);
    EXPECT_EQ(mailsTitled("合服消费冲榜奖励"), 0) << "nothing is paid while the ranking runs";

    gm("mergeday 8 1");
    // Both mails must have come before the day moves on. The next step then tests only whether
    // another day pays them again.
    advanceUntil([&] { return mailsTitled("合服消费冲榜奖励") == 1 && mailsTitled("合服领地争霸奖励") == 1; });
    gm("mergeday 9 1");
    // A second mail would need time to arrive, and the counts of 1 mean something only after this
    // wait.
    advance(2s);
    EXPECT_EQ(mailsTitled("合服消费冲榜奖励"), 1);
    EXPECT_EQ(mailsTitled("合服领地争霸奖励"), 1);
}

TEST_F(MergeActivityPlay, AMergePetIsExchangedOnceFromThePetGroupButton) {
    gm("openday 9");
    gm("mergeday 2 1");
    advanceUntil([] { return merge().isOpenOnMergeGirlExchange(); });
    gm("mergepetkit 10");
    // The red mark shows that the kit has reached the client and that an exchange can be paid for.
    advanceUntil([] { return merge().isRedOnMergeGirlExchange(); });
    advance(1s);
    openExchangeFromTheHud();
    ASSERT_TRUE(isOpen<MergeGirlExchangeView>());
    // Positions count from 1 as nth does, so a 0 could not be looked up and the test stops there.
    const int shown = view<MergeGirlExchangeView>().getShownPosition();
    ASSERT_GT(shown, 0);
    const int pets = PetController::getModel().getPetCount();
    click("btnExchange");
    advanceUntil([shown] { return nth(merge().getMergeGirlExchangeData(), shown).is_exchanged == 1; });
    // The mark on the offer and the new pet are waited for one after the other, so neither has to
    // arrive first.
    advanceUntil([pets] { return PetController::getModel().getPetCount() == pets + 1; });
    advance(1s);
    if (isOpen<PetObtainedSmallView>()) close<PetObtainedSmallView>();
    EXPECT_TRUE(isVisible("imgGot")) << "the shown pet turns to its obtained look";
    // Asked again for the same pet, as a client that skips the greyed button would, the server says it was had.
    sendNetMsg(CS_MERGE_EXCHANGE_PET{.index = nth(merge().getMergeGirlExchangeData(), shown).index});
    advanceUntil([this] { return showsText(lang(text::Claimed)); });
    // The refusal has arrived by now, so a pet given twice would show here as two more than
    // before.
    EXPECT_EQ(PetController::getModel().getPetCount(), pets + 1);
    click("btnHelp");
    advance(0.3s);
    EXPECT_TRUE(showsText("规则说明"));
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();
    EXPECT_FALSE(merge().isRedOnMergeGirlExchange()) << "looked at";
}

TEST_F(MergeActivityPlay, APaymentIsRebatedOnBothPagesOfTheMergePayRebate) {
    gm("openday 9");
    gm("mergeday 1 1");
    advanceUntil([] { return MergePayRebateController::get().isOpen(); });
    auto& rebates = MergePayRebateController::getModel();
    advance(2s);
    // The first row of this list is read further down, so an empty list has to stop the test here.
    ASSERT_FALSE(rebates.getInfolistByDay(1).empty());
    gm("pay 300");
    // The one payment feeds two sums, the merge's total and today's, and each page of the rebate
    // pays by its own.
    advanceUntil([&rebates] { return rebates.getTotalCharge() == 300 && rebates.getAPRTodayMyPayNum() == 300; });
    advance(1s);
    EXPECT_TRUE(MergePayRebateController::get().isRedOnFunc());
    closeGains();
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    step();

    tapTopButton(FuncBtn::MergePayRebate);
    advanceUntil([this] { return isOpen<MergeAccRebateView>(); });
    // Counts the claimed rows instead of watching one of them, because a row may change its place
    // when it is claimed.
    const auto claimedOnDayOne = [&rebates] {
        return std::ranges::count(rebates.getInfolistByDay(1), Merge::AlreadyGot, &PayDayRow::state);
    };
    ASSERT_EQ(nth(rebates.getInfolistByDay(1), 1).state, Merge::CanGet) << "60 and 300 gold are reached";
    for (int claim = 1; claim <= 2; ++claim) {
        // The same top place is tapped both times. The count can reach 2 only if the next
        // claimable row has moved up after the first claim.
        click("lvList/0/wt4/btnGet");
        advanceUntil([&] { return claimedOnDayOne() == claim; });
        closeGains();
    }
    EXPECT_FALSE(MergePayRebateController::get().isRedOnAccRebate());

    click("tab2");
    advanceUntil([this] { return isOpen<MergeDayRebateView>(); });
    const auto claimedToday = [&rebates] {
        return std::ranges::count(rebates.getAccPayRebateListData(), Merge::AlreadyGot, &AccPayRebateListRow::state);
    };
    for (int claim = 1; claim <= 2; ++claim) {
        click("lvList/0/wt4/btnGet");
        advanceUntil([&] { return claimedToday() == claim; });
        closeGains();
    }
    // The mark of the whole function goes out only now, after the second page has been claimed as
    // well.
    EXPECT_FALSE(MergePayRebateController::get().isRedOnFunc());

    gm("newday");
    // Today's sum starts again at 0 with the new day, while the total of 300 has to outlive the
    // change.
    advanceUntil([&rebates] { return rebates.getAPRTodayMyPayNum() == 0; });
    EXPECT_EQ(rebates.getTotalCharge(), 300) << "the accumulated pay stays, today's starts again";
}

// The bond contest's first place asks 80 levels and its second 60: a leader short of the first takes the second.
TEST_F(MergeActivityPlay, ARushRankLeaderShortOfTheFirstPlacesLeastTakesTheNextPlaceHeReaches) {
    constexpr int BOND_CONTEST = MergeRankActivityDefine::MergeRankFetterTab;
    gm("openday 9");
    gm("mergeday 1 1");
    advanceUntil([] { return MergeRankActivityController::getModel().isMergeRankActivityOpen(); });
    // Written straight into the server's record of the character. Level 65 lies between the two
    // demands, enough for the second place's 60 and short of the first place's 80.
    session().character->kept<SC_FETTER_TRAIN_PANEL>().trainings = {{.id = 1, .level = 65}};
    MergeRankActivityController::get().reqMergeRankActivityPanel(BOND_CONTEST);
    MergeRankActivityController::get().reqMergeRankActivityRank(BOND_CONTEST);
    const MergeRankActivityModel& rush = MergeRankActivityController::getModel();
    advanceUntil([&rush] { return rush.getMergeRankActivityPanelVo(BOND_CONTEST).first_value == 65; });
    // The ranking may be missing until its answer has come, and it is dereferenced right below.
    advanceUntil([&rush] { return static_cast<bool>(rush.getMergeRankActivityRankVo(BOND_CONTEST)); });
    EXPECT_EQ(rush.getMergeRankActivityPanelVo(BOND_CONTEST).self_rank, 2);
    const auto& list = *rush.getMergeRankActivityRankVo(BOND_CONTEST);
    ASSERT_GE(list.size(), 2U);
    EXPECT_EQ(list.at(0).player_name, "") << "nobody reaches the first place";
    EXPECT_EQ(list.at(1).player_id, MainPlayData::get().getPlayerId());
}

// Adds two bots that can outspend the player, and the steps shared by the tests of the spending
// contest: win it, see it end, then ask for a place and measure what the bag gained.
class MergeActivityWithBots : public MergeActivityPlay {
protected:
    static constexpr int SPENDING_CONTEST = 8;
    static constexpr int PLACE_AWARD = 2620001;

    MergeActivityWithBots() : MergeActivityPlay(2) {}

    static MergeRankActivityModel& rush() { return MergeRankActivityController::getModel(); }
    static int stateOfPlace(int sort) {
        for (const auto& row : rush().getMergeRankActivityPanelVo(SPENDING_CONTEST).rank_awards) {
            if (row.sort == sort) return row.state;
        }
        // Given when the panel has no row for that place.
        return -1;
    }
    /// Asks for a place of the spending contest and gives what the bag gained of its award.
    std::int64_t claimPlace(int sort) {
        const auto before = BagController::getModel().getCntByItemTId(PLACE_AWARD);
        MergeRankActivityController::get().reqMergeRankActivityAward(SPENDING_CONTEST, sort);
        // A fixed wait, because a refused claim changes nothing that could be waited for. The
        // difference is then 0, while a paid first place gives 3.
        advance(1s);
        closeGains();
        return BagController::getModel().getCntByItemTId(PLACE_AWARD) - before;
    }
    /// Merged a day ago, with more bought in the shops while the spending contest ran than either bot spends; then
    /// the evening of the eighth day, after the contest's noon end, when the first place is his to claim.
    void spendMostAndSeeTheContestEnd() {
        gm("openday 9");
        gm("mergeday 1 1");
        advanceUntil([] { return rush().isMergeRankActivityOpen(); });
        // Spent on merge day 1, while the contest still counts. An assertion that fails here
        // leaves only this helper, and the test's own expectations then report the missing place.
        ASSERT_TRUE(server.topic<dev::Purse>().pay(session(), {{AttributeConsts::UPDATE_GOLD, 7000}}, {}, 0));
        gm("mergeday 8 1");
        advanceUntil([] { return stateOfPlace(1) == MergeRankActivityDefine::AwardClaimable; });
    }
};

TEST_F(MergeActivityWithBots, WhatTheGameMasterHasTheBotsSpendRaisesTheirPlacesInTheConsumeRanking) {
    gm("openday 9");
    gm("mergeday 1 1");
    advanceUntil([] { return MergeActivityController::get().isOpen(); });
    // Each player's latest spending by id, overwritten with every list that arrives. It is
    // declared before the listener's owner and so outlives it.
    std::map<std::string, std::int64_t> spent;
    Owner listening;
    EventBus::get().addEventListener<Event::UpdateMergeConsumeRankList>(
        &listening, [&spent](const Event::UpdateMergeConsumeRankList& event) {
            for (const auto& entry : event.rankList) {
                // Entries with the id "0" are skipped, so the map stays empty until a listed
                // player has a real id.
                if (entry.player_id != "0") spent[entry.player_id] = entry.consume_value;
            }
        });
    gm("mergebotspend 20000");  // above what the ranking asks
    // The ranking is asked for after each spending; its answer raises the event that fills the
    // map.
    MergeActivityController::get().reqMergeConsumeRank();
    advanceUntil([&spent] { return !spent.empty(); });
    const auto before = spent;
    gm("mergebotspend 500");
    MergeActivityController::get().reqMergeConsumeRank();
    // The maps are ordered by id, so begin() names the smallest id in both. Listed with 20000
    // before, that player must now stand at 20500.
    advanceUntil([&] { return spent.begin()->second != before.begin()->second; });
    EXPECT_EQ(spent.begin()->second, before.begin()->second + 500);
}

TEST_F(MergeActivityWithBots, ARushRankPaysThePlaceHeldAtItsEndOnceWhateverTheOthersSpendAfterIt) {
    spendMostAndSeeTheContestEnd();
    EXPECT_EQ(claimPlace(1), 3) << "the first place";

    // Each bot now stands far above the player's 7000. In a ranking still running he would fall to
    // third, the place claimed below.
    gm("mergebotspend 20000");
    MergeRankActivityController::get().reqMergeRankActivityPanel(SPENDING_CONTEST);
    advance(1s);
    EXPECT_EQ(rush().getMergeRankActivityPanelVo(SPENDING_CONTEST).self_rank, 1) << "where he stood at the end";
    // The bag must gain nothing, although the live spending would now give him this place.
    EXPECT_EQ(claimPlace(3), 0) << "the third place, where the bots' later spending would put him";
    MergeRankActivityController::get().reqMergeRankActivityRank(SPENDING_CONTEST);
    advance(1s);
    const auto list = rush().getMergeRankActivityRankVo(SPENDING_CONTEST);
    ASSERT_TRUE(list && !list->empty());
    EXPECT_EQ(list->front().player_id, MainPlayData::get().getPlayerId()) << "the list stands as at the end";
}

TEST_F(MergeActivityWithBots, APlaceLeftUnclaimedPaysNothingOnceTheRushRanksHaveClosed) {
    spendMostAndSeeTheContestEnd();
    gm("mergeday 9 1");
    // The client has to know of the close before the claim goes out, so that the claim is truly a
    // late one.
    advanceUntil([] { return !rush().isMergeRankActivityOpen(); });
    EXPECT_EQ(claimPlace(1), 0) << "the first place he held, asked for after the close";
}

}  // namespace
