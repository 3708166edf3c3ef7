// The pages of a new server's first seven days against the development server over real sockets: a payment through
// the stand-in is rebated, signed in and counted for the group buy, each claimed into the bag, and the frame goes at
// the midnight that ends the seventh day.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/OpenActivityPayProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityFrames.h"
#include "zelgame/openactivity/view/OpenActivityPayPages.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/view/PetSkillBoxView.h"
#include "zelgame/petSkillBox/view/PetSkillGainView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using OpenActivityDefine::AlreadyGot;
using OpenActivityDefine::AlreadyGot_LIM;
using OpenActivityDefine::CanGet;
using OpenActivityDefine::CanGet_LIM;
using OpenActivityDefine::CanNotGet;
using OpenActivityDefine::CanReGet_LIM;
using OpenActivityDefine::FirstPayGroup;
using OpenActivityDefine::SevenDaysPay;

// The item id whose count in the bag measures a claim: goldOfClaim and claimRow both read it
// before and after asking.
constexpr int BOUND_GOLD = 10002;

// Brings the player to level 30 on the first open day before each test, and offers two ways to
// claim. goldOfClaim calls the controller directly and can tell a refusal; claimRow clicks a row
// in an open page and expects the claim to succeed. Both judge by the bag, so a test also checks
// the model's state where it matters that the row is marked as claimed.
class OpeningPagesPlay : public AgainstServer {
protected:
    OpeningPagesPlay() : AgainstServer(Link::Sockets, {.bots = 4}) {}

    // The base SetUp runs first, since the gm commands need the session it prepares. The windows
    // are closed only after the wait, so that what opened during it is gone too and a test starts
    // with its buttons uncovered.
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 30");
        gm("openday 1");
        advance(8s);  // the functions of the new level fly to their buttons
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }
    static OpenActivityModel& pages() { return OpenActivityController::getModel(); }
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
    static OpenActivityController& controller() { return OpenActivityController::get(); }
    /// Asks for a claim and gives the bound gold it brought, 0 when the server refused it.
    std::int64_t goldOfClaim(const std::function<void()>& ask) {
        const auto before = held(BOUND_GOLD);
        ask();
        advance(1s);
        return held(BOUND_GOLD) - before;
    }
    /// Claims a row whose awards hold bound gold, and gives the names that the you-got window listed.
    std::vector<std::string> claimRow(const std::string& path, const std::string& picture = {}) {
        const auto before = held(BOUND_GOLD);
        advance(0.2s);
        click(path);
        advanceUntil([before] { return held(BOUND_GOLD) > before; });
        advanceUntil([this] { return isOpen<GetItemView>(); });
        advance(1s);  // its cells are shown one after another
        if (!picture.empty()) inspect<GetItemView>(picture);
        std::vector<std::string> names;
        for (int cell = 0; isVisible(fmt::format("gridItems/{}", cell)); ++cell)
            names.push_back(textOf(fmt::format("gridItems/{}/content/labName", cell)));
        close<GetItemView>();
        return names;
    }
};

TEST_F(OpeningPagesPlay, APaymentIsRebatedSignedInAndGroupBoughtAndTheFrameGoesAfterTheSeventhDay) {
    ASSERT_TRUE(OpenActivityController::get().isOpen());
    // A sum that matches no product is answered in the system channel. The payment that the rest
    // of the test builds on is the one of 60 below.
    gm("pay 200");
    advanceUntil([] { return saidInSystemChannel("没有200元宝的充值商品"); });
    gm("pay 60");
    advanceUntil([] { return pages().accPayRebate().isHaveAwardOnAPRFunc(); });
    advance(0.5s);
    EXPECT_TRUE(pages().sevenDaysPay().isHaveAwardOnSevenDaysPay()) << "a paid day";
    // One payment on one day counts as one paid day, which is what makes the first row of the
    // seven-day page claimable further down.
    EXPECT_EQ(pages().sevenDaysPay().payAccDay(), 1);

    advanceUntil([this] { return isVisible("btnTZFL"); });
    click("btnTZFL");  // a folder of one opens it at once
    advanceUntil([this] { return isOpen<OpenActivityAccPayRebateView>(); });
    // The word of the paid gold has risen away from the first row's awards.
    letMessagesPass();
    inspect<OpenActivityAccPayRebateView>("paid today");
    // The whole list is compared: the window must name this one item and nothing for the bound
    // gold, although claimRow has just seen that gold arrive.
    EXPECT_EQ(claimRow("lvList/0/wt4/btnGet", "a rebate"), (std::vector<std::string>{"中级经验书"}));
    advanceUntil([] { return !pages().accPayRebate().isHaveAwardOnAPRFunc(); });

    auto& frame = view<OpenActivityView>();
    // The tab is looked up by the page's id, so the test does not depend on the order of the tabs.
    // The same frame is used again for the group buy, so it has to stay open; claimRow closes only
    // the window of gains.
    frame.choosePage(frame.findTab(SevenDaysPay));
    advanceUntil([this] { return isOpen<OpenActivitySevenDaysPayView>(); });
    letMessagesPass();
    inspect<OpenActivitySevenDaysPayView>("first day paid");
    claimRow("lvList/0/wt4/btnGet");
    advanceUntil([] { return pages().sevenDaysPay().stateOf(1) == AlreadyGot; });

    frame.choosePage(frame.findTab(FirstPayGroup));
    advanceUntil([this] { return isOpen<OpenActivityFirstPayGroupView>(); });
    // The row can be claimed only once the model knows of an award, so this wait has to come
    // before the click in claimRow.
    advanceUntil([] { return pages().firstPayGroup().isHaveAwardOnPFGFunc(); });
    letMessagesPass();
    inspect<OpenActivityFirstPayGroupView>("paying players");
    advance(0.2s);
    claimRow("lvList/0/wt4/btnGet");

    gm("openday 7");
    // From 23:59:00, the 58 seconds below lead to about 23:59:58, still the seventh day, where the
    // frame must be open. The next wait then crosses midnight into day 8.
    gm("clockto 23 59");
    advanceUntil([] { return GameData::get().getOpenDays() == 7; });
    advance(58s);
    ASSERT_TRUE(isOpen<OpenActivityView>()) << "the last minute of the seventh day";
    advanceUntil([] { return GameData::get().getOpenDays() == 8; });
    // The frame is given one second after the day changes to close, and the tenth more keeps the
    // check from falling right on that limit.
    advance(1.1s);
    EXPECT_FALSE(isOpen<OpenActivityView>()) << "within a second of the midnight";
    EXPECT_FALSE(isVisible("btnTZFL"));
}

TEST_F(OpeningPagesPlay, TheTargetsTheLevyAndTheSkillFeedbackPayEachClaimOnceAndTheLevysSecondAfterAPay) {
    auto& model = pages();
    advanceUntil([&model] { return model.sevenDayTarget().getSDTAwardState(1) == CanGet; });
    // Level 30 from SetUp meets the first target but not the fourth, which asks for 50. So row 1
    // pays 30 once, and row 4 pays nothing.
    EXPECT_EQ(goldOfClaim([] { controller().csSevendaysTargetAward(1); }), 30) << "the first day's level target";
    EXPECT_EQ(model.sevenDayTarget().getSDTAwardState(1), AlreadyGot);
    EXPECT_EQ(goldOfClaim([] { controller().csSevendaysTargetAward(1); }), 0) << "claimed once";
    EXPECT_EQ(goldOfClaim([] { controller().csSevendaysTargetAward(4); }), 0) << "level 30 has not reached 50";

    advanceUntil([&model] { return model.levyInMess().getLIMAwardState(1) == CanGet_LIM; });
    // This 0 is no refusal: the award is paid, but not in bound gold. The state on the next line
    // proves it, having moved from CanGet_LIM to CanReGet_LIM.
    EXPECT_EQ(goldOfClaim([] { controller().csQmzdyInfo(1); }), 0) << "the first award is copper";
    EXPECT_EQ(model.levyInMess().getLIMAwardState(1), CanReGet_LIM);
    // The same request, now for the second award, is refused as long as nothing has been paid
    // today. After the payment below it brings 50, and a further one brings 0 again.
    EXPECT_EQ(goldOfClaim([] { controller().csQmzdyInfo(1); }), 0) << "the second waits for a pay today";
    gm("pay 60");
    advanceUntil([] { return pages().levyInMess().getLIMTodayMyPayNum() > 0; });
    EXPECT_EQ(goldOfClaim([] { controller().csQmzdyInfo(1); }), 50);
    EXPECT_EQ(model.levyInMess().getLIMAwardState(1), AlreadyGot_LIM);
    EXPECT_EQ(goldOfClaim([] { controller().csQmzdyInfo(1); }), 0);

    gm("openday 5");
    // With a count of 3, row 2 can be claimed while row 3, which needs 5, cannot.
    gm("skillfeed 3");
    advanceUntil([&model] { return model.xfFeedback().getXFFBAwardState(2) == CanGet; });
    EXPECT_EQ(goldOfClaim([] { controller().csXFFeedbackGetAward(2); }), 100);
    EXPECT_EQ(goldOfClaim([] { controller().csXFFeedbackGetAward(2); }), 0);
    EXPECT_EQ(goldOfClaim([] { controller().csXFFeedbackGetAward(3); }), 0) << "five skills are needed";
}

TEST_F(OpeningPagesPlay, ASevenDayPayAwardLeftUnclaimedIsRefusedOnceTheSeventhDayHasEnded) {
    gm("openday 7");
    gm("pay 60");
    // Waiting for CanGet shows that the award was really there to claim on day 7, so the refusal
    // below comes from the change of day.
    advanceUntil([] { return pages().sevenDaysPay().stateOf(1) == CanGet; });
    gm("newday");
    advanceUntil([] { return GameData::get().getOpenDays() == 8; });
    advance(1s);
    // The first test's claimRow saw this same award bring bound gold, so 0 here does mean that
    // nothing was paid out.
    EXPECT_EQ(goldOfClaim([] { controller().send7daysPay(1); }), 0) << "the week paid for is over";
}

TEST_F(OpeningPagesPlay, AtMidnightThePagesComeForTheNewDayAndNotWithYesterdaysClaims) {
    gm("pay 60");
    advanceUntil([] { return pages().accPayRebate().isHaveAwardOnAPRFunc(); });
    // Row 1 has to be claimed on the first day; otherwise the last check would hold even if claims
    // were carried over midnight.
    EXPECT_GT(goldOfClaim([] { controller().csAccPayRebateGetAward(1); }), 0);
    ASSERT_EQ(pages().accPayRebate().getAPRAwardState(1), AlreadyGot);

    gm("newday");
    advanceUntil([] { return GameData::get().getOpenDays() == 2; });
    advance(2s);
    EXPECT_EQ(pages().accPayRebate().getAPRTodayMyPayNum(), 0);
    // Only the old claim is ruled out: with nothing paid on the new day, the row need not be
    // claimable either.
    EXPECT_NE(pages().accPayRebate().getAPRAwardState(1), AlreadyGot)
        << "the second day's first row is not claimed yet";
}

TEST_F(OpeningPagesPlay, TheSkillFeedbackOpensFromItsButtonPaysARowAndGoesWithTheSeventhDay) {
    gm("openday 5");
    gm("skillfeed 3");
    advanceUntil([this] { return isVisible("btnXFFeedback"); });
    advance(1s);  // the buttons of its line slide to their places
    click("btnXFFeedback");
    advanceUntil([this] { return isOpen<OpenActivityXFFBView>(); });
    ASSERT_EQ(pages().xfFeedback().getXFFBAwardState(1), CanGet);
    claimRow("lvList/0/wt4/wtGroup/scGroup/btnClaim");
    advanceUntil([] { return pages().xfFeedback().getXFFBAwardState(1) == AlreadyGot; });
    EXPECT_TRUE(isOpen<OpenActivityXFFBView>());

    gm("openday 8");
    // Nobody closes the view here: it has to go by itself when the day becomes 8.
    advanceUntil([this] { return !isOpen<OpenActivityXFFBView>(); });
    EXPECT_FALSE(pages().isOpenOnXFFB()) << "no rows are left after the seventh day";
    advance(1s);
    EXPECT_FALSE(isVisible("btnXFFeedback"));
}

// The feedback's go button leads to the xinfa boxes, whose xinfa count for the day at once; the next day counts afresh.
TEST_F(OpeningPagesPlay, TheXinfaOfTheDaysBoxesCountForTheSkillFeedbackAndTheNextDayCountsAfresh) {
    gm("openday 5");
    // Stones for the box openings below, each of which must lower the stone count.
    gm("stones 3000");
    advanceUntil([] { return pages().isOpenOnXFFB(); });
    controller().openXFFeedback();
    advanceUntil([this] { return isOpen<OpenActivityXFFBView>(); });
    advance(0.3s);
    click("lvList/0/wt4/wtGroup/scGroup/btnGo");
    advanceUntil([this] { return isOpen<PetSkillBoxView>(); });
    advance(0.3s);
    const auto& boxes = PetSkillBoxController::getModel();
    // One opening need not bring a xinfa that counts, so up to 20 are tried, stopping at the first
    // that raises the day's count. If none does, the ASSERT_GT after the loop ends the test.
    for (int opening = 0; opening < 20 && pages().xfFeedback().getXFFBTodayXFNum() == 0; ++opening) {
        const auto stones = boxes.getStoneCnt();
        click("btnOpen");
        // The count was taken before the click, so its fall shows that the opening was carried out
        // and paid for.
        advanceUntil([&boxes, stones] { return boxes.getStoneCnt() < stones; });
        advance(0.5s);
        // One opening can show several windows of gains in turn, of either kind. They are
        // confirmed until none is left, since an open one would cover btnOpen for the next round.
        while (isOpen<PetSkillGainView>() || isOpen<PetSkillPartGainView>()) {
            click("btnSure");
            advance(0.3s);
        }
    }
    ASSERT_GT(pages().xfFeedback().getXFFBTodayXFNum(), 0);
    EXPECT_EQ(pages().xfFeedback().getXFFBAwardState(1), CanGet) << "the row of one xinfa";
    EXPECT_EQ(goldOfClaim([] { controller().csXFFeedbackGetAward(1); }), 50);

    gm("newday");
    advanceUntil([] { return GameData::get().getOpenDays() == 6; });
    advance(1s);
    EXPECT_EQ(pages().xfFeedback().getXFFBTodayXFNum(), 0);
    // The row claimed on day 5 goes back to CanNotGet, neither still claimed nor claimable,
    // because the new day's count is 0.
    EXPECT_EQ(pages().xfFeedback().getXFFBAwardState(1), CanNotGet);
    EXPECT_EQ(goldOfClaim([] { controller().csXFFeedbackGetAward(1); }), 0) << "yesterday's xinfa";
}

}  // namespace

// The seven-day pay page shows its outfit on the player's own figure: a woman is offered, and given, the woman's.
TEST_F(OpeningPagesPlay, TheSevenDayPayOffersEachPlayerTheOutfitOfHerOwnSex) {
    // Static, because std::ranges::find takes the value by reference: the lambda below, which
    // captures nothing, could not use a plain local constant that way.
    static constexpr int OUTFIT_DAY = 3;
    constexpr int MANS_ROBE = 21010002, WOMANS_ROBE = 21011002;
    // Gives the item id of the first award of day 3, or 0 when the day is missing or has no award;
    // 0 matches neither robe, so a missing row fails the check.
    const auto outfitDay = [](const std::vector<openactivity::SevenDaysPayDayAward>& days) {
        const auto day = std::ranges::find(days, OUTFIT_DAY, &openactivity::SevenDaysPayDayAward::pay_acc_day);
        return day != days.end() && !day->award.empty() ? day->award.front().tid : 0;
    };
    EXPECT_EQ(outfitDay(pages().sevenDaysPay().awardCfg()), MANS_ROBE) << "the man's";

    RawPlayer woman(server, "woman", RawPlayer::Unmade{});
    woman.makeCharacter(GameConsts::SEX_WOMAN);
    woman.gm("level 30");
    woman.gm("openday 1");
    // Comes back under the same name once the character is made and levelled, and judges the last
    // configuration this connection received.
    RawPlayer returning(server, "woman", RawPlayer::Returning{});
    const auto configs = returning.received<openactivity::SC_7DAYS_PAY_CFG>();
    ASSERT_FALSE(configs.empty());
    EXPECT_EQ(outfitDay(configs.back().list), WOMANS_ROBE);
}
