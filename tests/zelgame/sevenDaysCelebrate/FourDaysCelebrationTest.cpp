// The four-day celebration of the activity cycle: its rows and states by the cycle's round, ring and day, its red
// dots, and its window.
#include <gtest/gtest.h>

#include "CelebrationFixture.h"
#include "core/ui/UIUtil.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/FourDaysCelebrationProtocol.h"
#include "protocol/LoopActivityProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationEvents.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/fourDaysCelebration/view/FourDaysCelebrationView.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaycelebrationPreview.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateLinkWayView.h"
#include "zelgame/tip/view/pet/TipPetShowViews.h"

namespace {

using namespace CelebrationSample;

// The four-day pet is paid for with this item, 轮回碎片, and not with the 庆典碎片 of the seven-day
// celebration, so holding one kind must not help with the other.
constexpr int CYCLE_FRAGMENT = 2210002;
constexpr int OPEN = LoopActivityDefine::StateOpen;

// The configuration has five rows on day 1, one on day 2 and three on day 3, plus one of another
// round that must be ignored. Tests set the day with runTheCycle and then send progress. Rows are
// told apart by their sort number, which also serves as the id in claims and in finish_index.
class FourDaysCelebration : public CelebrationTest {
protected:
    static FourDaysCelebrationModel& four() { return FourDaysCelebrationController::getModel(); }

    /// Round 2, ring 2 started at 10:00 on the first of the month; its pet day is the third.
    void runTheCycle(int day, int hour = 12) {
        // The day follows from the clock and the cycle's start, so the clock is set before the
        // packets arrive. Calling this again moves to another day of the same cycle and keeps the
        // progress received so far.
        setServerTime(at(day, hour));
        // Days turn at midnight and not every 24 hours: the first runs from 10:00 on the 1st to
        // that midnight, and the end at 0:00 on the 5th leaves the 4th as the last calendar day.
        receive(SC_CYCLE_ACTIVITY_INFO{.loop = 2, .round = 2, .startTime = at(1, 10), .endTime = at(5, 0)});
        receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = LoopActivityDefine::TypeRevelry, .state = OPEN}}});
        receive(SC_FOUR_DAY_ACHIEVE_CFG_LIST{.achieve_list = achievements(), .award_list = days()});
    }
    /// A goal of the running ring on its day: the login days or the level it asks, and what it pays.
    static FourDayAchieveCfg goal(int sort, int day, int type, int need, std::vector<RewardRecord> award) {
        // Link 40 leads to explorations, which the window tests keep shut, so the go button of a
        // row with this default answers with a message.
        return {.sort = sort,
                .round = 2,
                .ring = 2,
                .open_days = day,
                .type = type,
                .need_value = need,
                .content = type == LOGIN ? fmt::format("累计登录{}天", need) : fmt::format("角色等级达到{}级", need),
                .btnDesc = "前往",
                .connect = "40",
                .award = std::move(award)};
    }
    static std::vector<FourDayAchieveCfg> achievements() {
        std::vector<FourDayAchieveCfg> rows;
        // Rows 1 to 3 ask for 1, 2 and 3 login days, rows 4 and 5 for levels 4 and 5. Each need
        // equals the row's sort number, so the expected states can be read off the progress: two
        // logins meet rows 1 and 2 but not 3.
        for (int sort = 1; sort <= 5; ++sort) {
            FourDayAchieveCfg& row =
                rows.emplace_back(goal(sort, 1, sort <= 3 ? LOGIN : LEVEL, sort, {{.tid = 2050001, .num = sort}}));
            row.getdes = "闯关,探险,挖宝";
            // Three links match the three names in getdes, which makes this the one row that opens
            // the choice window.
            if (sort == 5) row.connect = "34,40,19";
        }
        // Row 6 can be claimed at level 35, but only from day 3 on. Tests meet the level early to
        // tell the two conditions apart.
        rows.push_back(goal(6, 3, LEVEL, 35, {{.tid = 2050001, .num = 6}}));
        rows.back().pre_award = {{.tid = 11002209, .num = 1}};
        // The pet day's other rows, still to do.
        rows.push_back(goal(9, 3, LEVEL, 40, {{.tid = 2060001, .num = 3}, {.tid = 2050001, .num = 8}}));
        rows.push_back(goal(10, 3, LOGIN, 10, {{.tid = 2050001, .num = 10}}));
        // This row belongs to round 1, ring 1, and asks for level 1 only. If it slipped through
        // the filter it would show up among day 1's claimable rows.
        rows.push_back({.sort = 7, .round = 1, .ring = 1, .open_days = 1, .type = LEVEL, .need_value = 1});
        // Level 99 is beyond the progress sent in these tests, so day 2 has nothing to claim and
        // adds no red dot of its own.
        rows.push_back({.sort = 8,
                        .round = 2,
                        .ring = 2,
                        .open_days = 2,
                        .type = LEVEL,
                        .need_value = 99,
                        .content = "第二天",
                        .pre_award = {{.tid = 28010004, .num = 1}}});
        return rows;
    }
    static std::vector<FourDayAwardCfg> days() {
        // Display type 0 marks a day that shows an item, type 1 the day that shows a pet. The pet
        // day's itemId is the tid that row 6 gives as its pre_award.
        return {{.round = 2,
                 .ring = 2,
                 .open_days = 1,
                 .display_type = 0,
                 .itemId = 2010001,
                 .show = 70190,
                 .img_tabname = "img_4dayTab1",
                 .img_icon = "img_4dayIcon1",
                 .img_awardname = "img_4dayAward1",
                 .icon_scale = 90},
                {.round = 2,
                 .ring = 2,
                 .open_days = 2,
                 .display_type = 0,
                 .itemId = 28010004,
                 .pic = 1,
                 .img_tabname = "img_4dayTab2",
                 .img_icon = "img_4dayIcon2",
                 .img_awardname = "img_4dayAward2",
                 .icon_scale = 90},
                {.round = 2,
                 .ring = 2,
                 .open_days = 3,
                 .display_type = 1,
                 .itemId = 11002209,
                 .show = 11002209,
                 .img_tabname = "img_4dayTab3",
                 .img_icon = "../secret",
                 .img_awardname = "img_4dayAwardPet",
                 .icon_scale = 100}};
    }
};

TEST_F(FourDaysCelebration, TheRoundAndRingsRowsAreClaimableFirstAndALaterDaysRowWaitsForItsDay) {
    runTheCycle(2);
    EXPECT_TRUE(four().checkActivityOpen());
    EXPECT_EQ(four().getCurDayIdx(), 2);
    // The count comes from the configured days of this round and ring, not from the cycle's
    // length, which spans four calendar days.
    EXPECT_EQ(four().getDayCount(), 3) << "the other round's row is left out";
    // The two types arrive in separate packets. The second must add to the first and not replace
    // it, or rows 1 and 2 would lose their login progress.
    receive(SC_FOUR_DAY_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 2, .finish_index = {1}}}});
    receive(SC_FOUR_DAY_ACHIEVE_LIST{.list = {{.type = LEVEL, .cur_process = 4}}});
    std::vector<int> order;
    for (const auto& row : four().getActivityConfig(1)) order.push_back(row.sort);
    // Claimable rows lead with the higher sort first, 4 (level 4 of 4) then 2 (two logins of 2).
    // Rows still to do follow in rising order, 3 and 5, and the claimed row 1 comes last.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 5, 1})) << "the login record stays beside the level one";
    // Level 35 meets row 6 exactly, so the day is the one thing that can still hold it back.
    receive(SC_FOUR_DAY_ACHIEVE_LIST{.list = {{.type = LEVEL, .cur_process = 35}}});
    EXPECT_EQ(four().getAchievementState(6), AwardClaimState::CanNotGet) << "day 3 has not come";
    EXPECT_EQ(four().getPetExhangeItemTid(), CYCLE_FRAGMENT);
    EXPECT_EQ(four().getPetAwardIdByDayIdx(3), 5) << "round 2, ring 2";
    // Day 1 still has claimable rows, while row 6 does not count towards a dot before its day.
    EXPECT_EQ(four().getHasRedDotDayIdx(), 1);

    // No new progress is sent. The row turns claimable because the day has come.
    runTheCycle(3);
    EXPECT_EQ(four().getAchievementState(6), AwardClaimState::CanGet);
    holdFragments(0);
    // Twenty fragments are exactly the pet's price; with 19 the window test below is refused.
    receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 2, .tid = CYCLE_FRAGMENT, .count = 20, .pos = 1}}});
    EXPECT_TRUE(four().hasEnoughFragmentToExchangePet(3).enough);
    receive(SC_FOUR_DAY_BOX{.box_keys = {5}});
    // Row 6 is still claimable, so day 3 may rightly keep its dot. The condition fails only if the
    // dot is on without an achievement behind it, which would mean the pet already taken still
    // asks for attention.
    EXPECT_FALSE(four().getRedDotStateByDayIdx(3) && !four().getAchievementRedDotStateByDayIdx(3));
    // The model outlives the login, so going back has to empty both the progress and the taken
    // pets.
    FourDaysCelebrationController::get().backLogin();
    EXPECT_EQ(four().getAchievementProgress(LOGIN), 0) << "the next account starts afresh";
    EXPECT_FALSE(four().isPetHasGot(5));
}

// The client's clock may be a moment behind the server's, which has begun the cycle or passed midnight already.
TEST_F(FourDaysCelebration, TheDayTurnsWhenTheClientsClockReachesTheCyclesStartAndEachMidnight) {
    // The packets are sent by hand here because runTheCycle would set the clock to a whole hour,
    // and this test needs it one second before the start.
    setServerTime(at(1, 10) - 1);
    receive(SC_CYCLE_ACTIVITY_INFO{.loop = 2, .round = 2, .startTime = at(1, 10), .endTime = at(5, 0)});
    receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = LoopActivityDefine::TypeRevelry, .state = OPEN}}});
    receive(SC_FOUR_DAY_ACHIEVE_CFG_LIST{.achieve_list = achievements(), .award_list = days()});
    receive(SC_FOUR_DAY_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 1}}});
    // Day 0 means that the cycle has not begun, although its packets are already in.
    EXPECT_EQ(four().getCurDayIdx(), 0) << "the cycle's start is a second ahead";
    // No packet comes during these two seconds, so the model itself has to notice the start and
    // turn the day.
    advance(2s);
    EXPECT_EQ(four().getCurDayIdx(), 1);
    EXPECT_EQ(four().getAchievementState(1), AwardClaimState::CanGet);

    setServerTime(at(1, 23, 59, 59));
    // The server's reset arrives while the client's clock still reads 23:59:59. Taking it as the
    // new day would count a day too early, and ignoring midnight afterwards would leave day 1 in
    // place.
    receive(SC_SYSTEM_RESET{});
    EXPECT_EQ(four().getCurDayIdx(), 1) << "the client's clock is a second short of midnight";
    advance(3s);
    EXPECT_EQ(four().getCurDayIdx(), 2);
}

TEST_F(FourDaysCelebration, OpeningAskedForAnotherLoopOrOutsideTheCycleIsRefused) {
    // No cycle packet has been received at this point, so there is no period to be in.
    FourDaysCelebrationController::get().openEnter();
    EXPECT_TRUE(showsText("不在活动时间内"));
    // This gives the first message time to go before the next one is looked for.
    advance(3s);
    runTheCycle(1);
    // The running cycle is loop 2, so a request for loop 1 is refused even though the celebration
    // itself is open.
    FourDaysCelebrationController::get().openEnter(1);
    EXPECT_TRUE(showsText("本期活动未开放"));
    EXPECT_FALSE(isOpen<FourDaysCelebrationView>());
}

TEST_F(FourDaysCelebration, TheWindowShowsTheDaysAwardMissionsAndPetAndPreviewsALaterDay) {
    openAllFunctions({85});
    runTheCycle(1);
    // Nine logins meet the three login rows, and no level has been sent. The list therefore reads
    // 3, 2, 1 and then 4, 5, and the places clicked below rely on that order.
    receive(SC_FOUR_DAY_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 9}}});
    FourDaysCelebrationController::get().openEnter();
    advance(100ms);
    inspect<FourDaysCelebrationView>("item day");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgvMissionItemList")));
    const std::string firstTab = "pgvDayTabItemList/0";
    const std::string dot = fmt::format("{}/{}", firstTab, WidgetMarks::RED_DOT_NAME);
    ASSERT_TRUE(isVisible(dot)) << "day 1 has a claim waiting";
    constexpr float CLEARANCE = 4;
    const engine::Rect dotArea = PictureLook::drawnArea(game().director(), widget(dot));
    const engine::Rect icon = PictureLook::drawnArea(game().director(), widget(firstTab + "/imgIcon"));
    // The dot's area is widened by 4 on each side, so 8 in width and height, which makes a near
    // touch fail as well as a real overlap.
    EXPECT_FALSE(icon.intersects(
        {dotArea.x - CLEARANCE, dotArea.y - CLEARANCE, dotArea.width + 2 * CLEARANCE, dotArea.height + 2 * CLEARANCE}))
        << "the tab's red dot stands clear of the pill's horse, not on its ears";
    EXPECT_EQ(view<FourDaysCelebrationView>().getSelectedDay(), 1);
    EXPECT_EQ(widget<zel::RichLabel>("pgvMissionItemList/0/rlblTitle").getPlainText(), "累计登录3天  (3/3)")
        << "a count above the need shows the need";
    click("pgvMissionItemList/0/btnReceive");
    EXPECT_EQ(lastSent<CS_GET_ACHI_AWARD>().id, 3);
    EXPECT_EQ(four().getGainAwardTypeAndId().id, 3);
    // Place 3 holds row 4 with its single link 40, and place 4 holds row 5 with three links. Both
    // go buttons work although the claim above is still unanswered.
    click("pgvMissionItemList/3/btnGo");
    EXPECT_TRUE(showsText("活动已结束")) << "explorations are shut";
    click("pgvMissionItemList/4/btnGo");
    EXPECT_TRUE(isOpen<SevenDaysCelebrateLinkWayView>());
    close<SevenDaysCelebrateLinkWayView>();

    // Tabs count from 0, so this is day 3, two days ahead of the current one.
    click("pgvDayTabItemList/2");
    advance(1s);
    ASSERT_TRUE(isOpen<SevenDaycelebrationPreview>()) << "day 3 has not come";
    close<TipSeniorPetShowView>();
    close<SevenDaycelebrationPreview>();
    EXPECT_EQ(view<FourDaysCelebrationView>().getSelectedDay(), 1);

    // The window is closed before the cycle moves on, so that it is built anew for day 3.
    close<FourDaysCelebrationView>();
    runTheCycle(3);
    receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, {{.id = 2, .tid = CYCLE_FRAGMENT, .count = 19, .pos = 1}}});
    // Nine logins of 10, and level 30 where 35 and 40 are asked, leave the three rows of the pet
    // day to do. They stand in rising order, with row 6 on top.
    receive(SC_FOUR_DAY_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 9}, {.type = LEVEL, .cur_process = 30}}});
    FourDaysCelebrationController::get().openEnter();
    advance(100ms);
    // Day 1's login rows are still unclaimed, so the pet day is picked by hand and not left to
    // where the window opens.
    click("pgvDayTabItemList/2");
    advance(1s);
    inspect<FourDaysCelebrationView>("pet day");
    const std::string petTab = "pgvDayTabItemList/2";
    const engine::Rect stars = PictureLook::drawnArea(game().director(), widget(petTab + "/spbStar"));
    // An empty area intersects nothing, so stars that were not drawn would pass the overlap check
    // below.
    ASSERT_FALSE(stars.isEmpty()) << "the pet's stars show on its day's tab";
    EXPECT_FALSE(stars.intersects(textFrameOf(petTab + "/sconTab/imgSelect/lblDay")))
        << "the stars leave 第3天 readable";
    EXPECT_EQ(widget<zel::RichLabel>("pgvMissionItemList/0/rlblTitle").getPlainText(), "角色等级达到35级  (30/35)");
    EXPECT_TRUE(isVisible("pgvMissionItemList/0/lvAwardItemList/0")) << "the day's task shows what it gives";
    EXPECT_TRUE(showsText("轮回碎片x20"));
    // One fragment is missing. The button takes the click and explains, and no request may leave
    // the client.
    click("btnExchange");
    EXPECT_TRUE(showsText("条件不足，暂时无法领取"));
    EXPECT_TRUE(sent<CS_GET_FOUR_DAY_BOX_AWARD>().empty());
}

// As in the other celebrations, the reply shows the awards of the claim kept for it: a second claim sent meanwhile
// would have the first reply show the second's awards.
TEST_F(FourDaysCelebration, AClaimWaitsForItsReplyBeforeAnotherIsSent) {
    openAllFunctions({85});
    runTheCycle(1);
    receive(SC_FOUR_DAY_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 9}}});
    FourDaysCelebrationController::get().openEnter();
    advance(100ms);
    // Nine logins put row 3 at place 0 and row 2 at place 1, both claimable, so only the
    // unanswered first claim can stop the second click.
    click("pgvMissionItemList/0/btnReceive");
    click("pgvMissionItemList/1/btnReceive");
    ASSERT_EQ(sent<CS_GET_ACHI_AWARD>().size(), 1U);
    EXPECT_EQ(four().getGainAwardTypeAndId().id, 3) << "the claim sent is the one kept";
    // A refusal frees the claims as a success would. It changes no record, so row 2 is still at
    // place 1.
    receive(SC_GET_ACHI_AWARD{.result = 1});  // not reached
    click("pgvMissionItemList/1/btnReceive");
    EXPECT_EQ(sent<CS_GET_ACHI_AWARD>().size(), 2U) << "the reply frees the claims";
}

TEST_F(FourDaysCelebration, TheHudButtonAsksAgainWhenThePetsFragmentsChangeAndHearsItsEventOnlyWhileOpen) {
    const auto fragments = [this](std::int64_t count) {
        // The update rewrites the count of one and the same bag item, id 2, so the fragments can
        // fall as well as rise.
        receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG,
                              .updates = {{.id = 2, .tid = CYCLE_FRAGMENT, .count = count, .pos = 1}}});
    };
    runTheCycle(3);
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnRevelry"));
    // The button is kept by pointer because it is still read after the celebration has ended, when
    // a search by path need not find it.
    const Ptr<zel::Widget> button = &widget("btnRevelry");
    EXPECT_FALSE(UIUtil::isRedDocVisible(button)) << "nothing to claim, no fragments";

    // Only the bag tells of the fragments: no celebration packet comes with them.
    fragments(20);
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "enough for the third day's pet";
    // One fewer than the price must take the dot away again, so the button has to follow losses
    // too.
    fragments(19);
    EXPECT_FALSE(UIUtil::isRedDocVisible(button));

    // A wrong dot is planted by hand. With 19 fragments and nothing to claim the model has no
    // reason for one, so its going proves that the button heard the event and asked again.
    UIUtil::setRedDocVisible(button, true);
    fireGlobalEvent(Event::UpdateFourDaysCelebrationRedDot{});
    EXPECT_FALSE(UIUtil::isRedDocVisible(button)) << "heard while the celebration runs";
    receive(SC_CYCLE_ACTIVITY_STATE{
        .list = {{.type = LoopActivityDefine::TypeRevelry, .state = LoopActivityDefine::StateEnd}}});
    advance(0.5s);
    // The same dot is planted after the end. This time it must stay, which shows that the button
    // no longer listens and did not merely get a different answer.
    UIUtil::setRedDocVisible(button, true);
    fireGlobalEvent(Event::UpdateFourDaysCelebrationRedDot{});
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "not heard once its kind has ended";
}

}  // namespace
