// The pages of a server's first seven days: their records' rules by the sample tables, the open rule and its end at
// the seventh midnight, and the frames with their pages.
#include <gtest/gtest.h>

#include "../sevenDaysCelebrate/CelebrationFixture.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/OpenActivityPayProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/Heard.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityFrames.h"
#include "zelgame/openactivity/view/OpenActivityPayPages.h"
#include "zelgame/openactivity/view/OpenActivityTargetPages.h"
#include "zelgame/tip/view/detail/TipDressView.h"

namespace {

using OpenActivityDefine::AlreadyGot;
using OpenActivityDefine::AlreadyGot_LIM;
using OpenActivityDefine::CanGet;
using OpenActivityDefine::CanGet_LIM;
using OpenActivityDefine::CanNotGet;
using OpenActivityDefine::CanNotGet_LIM;
using OpenActivityDefine::CanReGet_LIM;
using OpenActivityDefine::FirstPayGroup;
using OpenActivityDefine::SevenDaysPay;
using namespace openactivity;

// Each test feeds server packets through receive and then reads either the model or the widgets of
// an opened page. The order inside a test matters, because the server day decides which activities
// are open and which rows they list.
class OpeningPages : public CelebrationTest {
protected:
    /// The third day's outfit, one of a kind among the other days' gold.
    static constexpr int DRESS = 21010002;
    // The controller hands out the model by reference, so a test that calls this after a packet
    // reads the state that packet left.
    static OpenActivityModel& model() { return OpenActivityController::getModel(); }
    // Days are numbered from 1. Day 3 carries one DRESS and the other six days ten of item 10002
    // each, so the outfit has a single source in the list and a test can remove it by replacing
    // the awards.
    static SC_7DAYS_PAY_CFG sevenDays() {
        SC_7DAYS_PAY_CFG packet;
        for (int day = 1; day <= 7; ++day) {
            packet.list.push_back(
                {.pay_acc_day = day, .award = {{.tid = day == 3 ? DRESS : 10002, .num = day == 3 ? 1 : 10}}});
        }
        return packet;
    }
    /// The third day of the server, with two days paid and the first of them claimed.
    void payTwoDaysByTheThird() {
        // Functions and day come before the packets. With two days paid and mask 1, day 1 is
        // claimed, day 2 is claimable and days 3 to 7 are not reached, which the page tests below
        // rely on for their row order.
        openAllFunctions();
        onOpeningDay(3);
        receive(sevenDays());
        receive(SC_7DAYS_PAY{.payAccDay = 2, .bits = 1});
    }
    // A fatal assertion needs a method that returns void. It leaves only this helper when it
    // fails, not the test that called it.
    void openSevenDaysPay() {
        OpenActivityController::get().open7DaysPayView();
        step();
        ASSERT_TRUE(isOpen<OpenActivitySevenDaysPayView>());
    }
    // Element 0 of the result is day 1, since stateOf counts days from 1 and the vector from 0.
    static std::vector<int> states(const SevenDaysPayRecord& pay) {
        std::vector<int> list;
        for (int day = 1; day <= 7; ++day) list.push_back(pay.stateOf(day));
        return list;
    }
};

TEST_F(OpeningPages, TheSevenDayPayMaskGivesEachDayItsStateWhicheverPacketComesFirst) {
    receive(sevenDays());
    // Bit 0 of the mask stands for day 1. Mask 5 is binary 101, so days 1 and 3 are claimed; three
    // days paid leave day 2 claimable, and days 4 to 7 lie beyond the paid count.
    receive(SC_7DAYS_PAY{.payAccDay = 3, .bits = 5});
    EXPECT_EQ(states(model().sevenDaysPay()),
              (std::vector<int>{AlreadyGot, CanGet, AlreadyGot, CanNotGet, CanNotGet, CanNotGet, CanNotGet}));
    EXPECT_TRUE(model().sevenDaysPay().isHaveAwardOnSevenDaysPay());

    // The days paid before the award list: the days past the highest claimed one get their states when it comes.
    OpenActivityController::get().backLogin();
    // Only day 1 is claimed here, so day 4 is paid but past the highest set bit. Its state cannot
    // come from the mask alone; it needs the paid count of 4, and day 5 is the first day beyond
    // that count.
    receive(SC_7DAYS_PAY{.payAccDay = 4, .bits = 1});
    receive(sevenDays());
    EXPECT_EQ(model().sevenDaysPay().stateOf(4), CanGet);
    EXPECT_EQ(model().sevenDaysPay().stateOf(5), CanNotGet);
}

TEST_F(OpeningPages, LevyStagesNameTheirLevelOnDayTwoAndWaitForAPayBeforeTheSecondAward) {
    onOpeningDay(2);
    receive(SC_QMZDY_INFO{.todayPayNum = 0,
                          .list = {{.id = 4, .state = CanGet_LIM, .progress = 5},
                                   {.id = 5, .state = CanReGet_LIM},
                                   {.id = 6, .state = CanNotGet_LIM}}});
    // The rows are held by value, so the later packet does not change them until they are fetched
    // again.
    auto rows = model().levyInMess().getLevyInMessListData();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows.at(0).id, 4) << "the claimable stage leads";
    EXPECT_NE(rows.at(1).desc.find("三阶"), std::string::npos) << "stage 5 stands for level step 3";
    EXPECT_EQ(rows.at(0).index.size(), 2U);
    EXPECT_EQ(rows.at(0).index.at(1).itemAcer, 1);
    EXPECT_EQ(rows.at(1).order, 0) << "no pay today";
    EXPECT_TRUE(model().levyInMess().isHaveAwardOnLIMFunc());

    // Stage 5 keeps the state it had in the first packet; only the day's pay changes from 0 to 60.
    // That alone moves it from order 0 to the front of the list. No progress is sent this time, so
    // the last row reads 0.
    receive(SC_QMZDY_INFO{.todayPayNum = 60, .list = {{.id = 5, .state = CanReGet_LIM}}});
    rows = model().levyInMess().getLevyInMessListData();
    EXPECT_EQ(rows.front().id, 5) << "a pay today lifts the second award among the claimable";
    EXPECT_EQ(rows.back().progress, 0);
    receive(SC_QMZDY_AWARD{.id = 5, .result = 1});
    EXPECT_EQ(model().levyInMess().getLIMAwardState(5), AlreadyGot_LIM);
    // Result 1 marked the stage as claimed. Another result for the same stage must leave that
    // state as it is.
    receive(SC_QMZDY_AWARD{.id = 5, .result = 7});
    EXPECT_EQ(model().levyInMess().getLIMAwardState(5), AlreadyGot_LIM);
}

TEST_F(OpeningPages, TargetsGroupBuysAndTheSkillFeedbackFollowTheirRules) {
    onOpeningDay(3);
    receive(SC_SEVENDAYS_TARGET{.list = {{.id = 11, .state = CanGet, .progress = 1}, {.id = 12, .progress = 1}}});
    const auto targets = model().sevenDayTarget().getSevenDaysTargetListData();
    // Five rows come back although the packet names two, so the rows are not limited to what the
    // server lists. The ids run five to a day: day 3 begins at (3 - 1) * 5 + 1 = 11.
    ASSERT_EQ(targets.size(), 5U);
    EXPECT_EQ(targets.front().id, 11);
    EXPECT_NE(targets.front().desc.find("已完成"), std::string::npos) << "day 3: the met target takes the second text";

    // The tens digit of an id is its tab and the last digit its row, so 21 is the first row of tab
    // 2 and the only claimable one.
    receive(SC_SCTG_INFO{.todayPayNum = 60, .todayPayPeopleNum = 4, .list = {{.id = 21, .state = CanGet}}});
    const auto& group = model().firstPayGroup();
    EXPECT_EQ(group.getFPGAwardState(22), CanNotGet) << "a sort the server did not list";
    EXPECT_EQ(group.getFPGNextSelectedIndexSmart(), 2);
    // Passing 5 gives the same answer as passing nothing, because tab 2 alone holds a claim.
    EXPECT_EQ(group.getFPGNextSelectedIndexSmart(5), 2);
    EXPECT_EQ(group.getFPGAwardItemDatasByTabIndex(2).front().id, 21);

    // The listener must exist before the first packet, as its size counts the events from here on:
    // one for the full list, none for an equal count, a second when the count changes.
    Heard<Event::OpenActivityXFFeedbackDataInit> skills;
    receive(SC_XINFA_FEEDBACK{.todayXFNum = 1,
                              .list = {{.id = 1, .num = 1, .state = CanGet}, {.id = 2, .num = 3, .state = CanNotGet}}});
    receive(SC_XINFA_FEEBACK_NUM{.todayXFNum = 1});
    EXPECT_EQ(skills.size(), 1U) << "the same count changes nothing";
    // Only the count is sent, no states. The model itself compares 3 gained with the 3 that award
    // 2 asks for and turns it claimable.
    receive(SC_XINFA_FEEBACK_NUM{.todayXFNum = 3});
    EXPECT_EQ(model().xfFeedback().getXFFBAwardState(2), CanGet);
    EXPECT_EQ(skills.size(), 2U);
}

TEST_F(OpeningPages, TheActivitiesCloseAtTheSeventhMidnightAndOpenOnThePayRebate) {
    openAllFunctions();
    onOpeningDay(7, 23, 59);
    // Thirty seconds before the seventh midnight, which gives the label its 0 minutes and 30
    // seconds.
    setServerTime(at(7, 23, 59, 30));
    ASSERT_TRUE(OpenActivityController::get().isOpen());
    OpenActivityController::get().openEnter(SevenDaysPay);
    step();
    ASSERT_TRUE(isOpen<OpenActivityView>());
    inspect<OpenActivityView>("last day");
    EXPECT_TRUE(isOpen<OpenActivityAccPayRebateView>()) << "any argument opens the pay rebate";
    EXPECT_EQ(textOf("labTime"), "0分30秒");
    // Created after the frame has opened, so what it hears belongs to the closing and not to the
    // opening.
    Heard<Event::OpenActivityEnterIconRed> icon;
    advance(30s);
    EXPECT_TRUE(isOpen<OpenActivityView>()) << "midnight itself is the seventh day's";
    advance(2s);  // the first whole second after midnight, at the next tick
    EXPECT_FALSE(isOpen<OpenActivityView>());
    EXPECT_FALSE(icon.empty());
    EXPECT_FALSE(OpenActivityController::get().isOpen());
    // Once the activities have ended, the request is answered with a message.
    OpenActivityController::get().open7DaysPayView();
    step();
    EXPECT_TRUE(showsText("活动未开启或已结束"));
}

// A game master who moves the server's opening while a page is open moves the end of the activities with it: the
// time left follows at the next second, on the award-row pages and on the seven-day pay page alike.
TEST_F(OpeningPages, TheTimeLeftFollowsAnOpeningThatMovesWhileThePageIsOpen) {
    payTwoDaysByTheThird();
    OpenActivityController::get().openEnter();
    step();
    ASSERT_TRUE(isOpen<OpenActivityAccPayRebateView>());
    EXPECT_EQ(textOf("labTime"), "4天12小时");
    // The server time stays and the opening moves back a day, so the third day at noon becomes the
    // fourth. What is left falls from 4 days 12 hours to 3 days 12 hours, and the second that
    // passes makes it 3 days 11:59:59, shown as 11 hours.
    const auto openADayEarlier = [this] {
        receive(SC_SYS_DATE{.server_time = GameData::get().getServerTime(),
                            .open_time = GameData::get().openTime - Time::DAY});
        advance(1s);
    };
    openADayEarlier();
    EXPECT_EQ(textOf("labTime"), "3天11小时");

    // Both pages carry a labTime, so with the frame closed the next lookups can only mean the
    // seven-day pay page.
    game().ui().close<OpenActivityView>();
    openSevenDaysPay();
    EXPECT_EQ(textOf("labTime"), "3天11小时");
    // Each call starts from the opening time stored by then, so this is a second day taken off,
    // two in all.
    openADayEarlier();
    EXPECT_EQ(textOf("labTime"), "2天11小时");
}

// After the activities ended, a game master who moves the opening back into the first week opens them again, and
// their next end closes the frame as the first did.
TEST_F(OpeningPages, ActivitiesOpenedAgainByAMovedOpeningCloseAgainAtTheirEnd) {
    openAllFunctions();
    onOpeningDay(9);
    // Time has to run on past the end before the reopening, so that the first closing is over when
    // the opening moves.
    advance(2s);
    ASSERT_FALSE(OpenActivityController::get().isOpen());
    // With the opening on day 3, day 9 becomes the seventh day (9 - 3 + 1), and the clock stands
    // ten seconds before its midnight.
    receive(SC_SYS_DATE{.server_time = at(9, 23, 59, 50), .open_time = at(3, 10)});
    ASSERT_TRUE(OpenActivityController::get().isOpen());
    OpenActivityController::get().openEnter();
    step();
    ASSERT_TRUE(isOpen<OpenActivityView>());
    // Ten seconds reach midnight, which still counts as open; the other two carry the clock past
    // it.
    advance(12s);
    EXPECT_FALSE(isOpen<OpenActivityView>()) << "the seventh midnight of the new opening";
}

TEST_F(OpeningPages, TheSevenDayPayPageListsClaimableDaysFirstAndRefusesADayNotPaid) {
    payTwoDaysByTheThird();
    openSevenDaysPay();
    letMessagesPass();
    inspect<OpenActivitySevenDaysPayView>("two days paid");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvList"))) << "of seven days, those shown whole";
    // The showcase's figure in its outfit stands between the outfit's name and its fight power.
    zel::Widget& figure = widget("wtFigure/figure");
    for (const char* beside : {"imgDressName", "wtPower"}) {
        EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), figure, widget(beside).getDerivedRect()), 0)
            << "the figure draws over " << beside;
    }
    EXPECT_EQ(textOf("labDays"), "2天");
    // Row 0 is day 2, the one claimable day. The five unpaid days fill rows 1 to 5, and claimed
    // day 1 drops to row 6.
    EXPECT_NE(textOf("lvList/0/rlTitle").find("累计充值2天"), std::string::npos);
    EXPECT_NE(textOf("lvList/6/rlTitle").find("累计充值1天"), std::string::npos) << "the claimed day last";
    // Emptied before the clicks, so that the check for no request covers the refused click alone.
    clearSent();
    click("lvList/1/wt4/btnGet");
    EXPECT_TRUE(sent<CS_7DAYS_PAY>().empty());
    EXPECT_TRUE(showsText("未达到领取条件"));
    click("lvList/0/wt4/btnGet");
    // The request carries the day, not the row: row 0 asks for day 2.
    EXPECT_EQ(lastSent<CS_7DAYS_PAY>().day, 2);
}

// The figure's tip is that of the outfit among the awards now: an award list that no longer holds one leaves the
// player's own figure, which tells of no outfit.
TEST_F(OpeningPages, TheSevenDayPayFigureTellsOfTheOutfitOfTheAwardsItShows) {
    payTwoDaysByTheThird();
    openSevenDaysPay();
    click("wtFigure");
    step();
    EXPECT_TRUE(isOpen<TipDressView>()) << "the outfit of the third day";
    // The tip has to be gone before the second click, or the last check would find this one still
    // open.
    game().ui().close<TipDressView>();

    SC_7DAYS_PAY_CFG plain = sevenDays();
    for (auto& day : plain.list) day.award = {{.tid = 10002, .num = 10}};
    // The new list arrives while the page is open and no pay packet follows it, so the page has to
    // take up the changed awards by itself.
    receive(plain);
    step();
    click("wtFigure");
    step();
    EXPECT_FALSE(isOpen<TipDressView>()) << "no outfit among the awards any more";
}

TEST_F(OpeningPages, TheFramesPagesDrawTheirRowsAndTheGroupBuyMovesToATabWithAClaim) {
    openAllFunctions();
    onOpeningDay(1);
    receive(SC_PAY_FEEDBACK{.todayPayNum = 100, .list = {{.id = 1, .state = CanGet}, {.id = 4, .state = AlreadyGot}}});
    // Six paid today and so did he: every row of the first three tabs is met, those of the one- and three-player
    // groups already claimed.
    receive(SC_SCTG_INFO{.todayPayNum = 100,
                         .todayPayPeopleNum = 6,
                         .list = {{.id = 11, .state = AlreadyGot},
                                  {.id = 12, .state = AlreadyGot},
                                  {.id = 13, .state = AlreadyGot},
                                  {.id = 21, .state = AlreadyGot},
                                  {.id = 22, .state = AlreadyGot},
                                  {.id = 23, .state = AlreadyGot},
                                  {.id = 31, .state = CanGet},
                                  {.id = 32, .state = CanGet},
                                  {.id = 33, .state = CanGet}}});
    OpenActivityController::get().openEnter();
    step();
    inspect<OpenActivityAccPayRebateView>("one claimable");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvList"))) << "no third row cut under the banner";
    clearSent();
    click("lvList/1/btnGet");
    EXPECT_TRUE(sent<CS_PAY_FEEDBACK_AWARD>().empty()) << "not reached: the fast pay for what is missing";
    click("lvList/0/btnGet");
    EXPECT_EQ(lastSent<CS_PAY_FEEDBACK_AWARD>().id, 1);

    // A tab's position is looked up from its page id, so the test does not depend on the order of
    // the tabs.
    view<OpenActivityView>().choosePage(view<OpenActivityView>().findTab(FirstPayGroup));
    step();
    letMessagesPass();
    inspect<OpenActivityFirstPayGroupView>("tab three");
    // Tabs 1 and 2 have nothing left to claim, so the page opens on tab 3, the first with a
    // claimable row.
    EXPECT_EQ(view<OpenActivityFirstPayGroupView>().selectedTab(), 3);
    click("lvList/0/btnGet");
    EXPECT_EQ(lastSent<CS_SCTG_AWARD>().sort, 31);
    // Rows 32 and 33 are still claimable after the answer for 31, so there is no reason to leave
    // the tab.
    receive(SC_SCTG_AWARD{.sort = 31, .result = 0});
    step();
    EXPECT_EQ(view<OpenActivityFirstPayGroupView>().selectedTab(), 3) << "its other claims keep the tab";
}

TEST_F(OpeningPages, TheUnlistedPagesAndTheSkillFeedbackFrameShowAndGo) {
    openAllFunctions();
    onOpeningDay(5);
    receive(SC_QMZDY_INFO{.todayPayNum = 0, .list = {{.id = 1, .state = CanReGet_LIM, .progress = 4}}});
    // No tab lists the levy or the seven-day target: each shows in the frame, with its close button, and no tab chosen.
    open<OpenActivityView>(OpenActivityDefine::LevyInMess);
    inspect<OpenActivityLevyInMessView>("second award waits");
    EXPECT_TRUE(view<OpenActivityLevyInMessView>().isWithin(view<OpenActivityView>()));
    EXPECT_TRUE(view<OpenActivityView>().getCloseButton()->isVisible());
    EXPECT_EQ(view<OpenActivityView>().getSelectPageIndex(), 0);
    EXPECT_NE(textOf("lvList/0/rlDesc").find("角色强化达到10级的玩家满3人"), std::string::npos)
        << "a stage names the day's feature and its level";
    EXPECT_NE(textOf("lvList/0/rlDesc").find("(3/3)"), std::string::npos) << "a count past its target stops at it";
    EXPECT_TRUE(showsText("再领一份"));
    // The second award is waiting but today's pay is 0, so the button asks about a recharge.
    click("lvList/0/btnGet");
    EXPECT_TRUE(showsText("是否前往充值")) << "no pay today: to the recharge window first";
    game().ui().close("TipDialogView");
    view<OpenActivityView>().choosePage(view<OpenActivityView>().findTab(SevenDaysPay));
    step();
    EXPECT_FALSE(isOpen<OpenActivityLevyInMessView>()) << "a tab takes the page's place";
    close<OpenActivityView>();

    receive(SC_SEVENDAYS_TARGET{.list = {{.id = 21, .state = CanGet, .progress = 9}}});
    // The page id goes straight to the frame. The controller's openEnter would lead to the pay
    // rebate whatever its argument.
    open<OpenActivityView>(OpenActivityDefine::SevenDays);
    inspect<OpenActivitySevenDaysView>("day five");
    EXPECT_TRUE(view<OpenActivitySevenDaysView>().isWithin(view<OpenActivityView>()));
    EXPECT_NE(textOf("rlTopTitle").find("通天塔争霸"), std::string::npos);
    close<OpenActivityView>();
    // The page lives inside the frame and goes with it.
    EXPECT_FALSE(isOpen<OpenActivitySevenDaysView>());

    receive(SC_XINFA_FEEDBACK{.todayXFNum = 2,
                              .list = {{.id = 1, .num = 1, .state = CanGet, .awards = {{.tid = 10002, .num = 5}}},
                                       {.id = 2,
                                        .num = 3,
                                        .state = CanNotGet,
                                        .awards = {{.tid = 10002, .num = 10}, {.tid = 2050001, .num = 2}}}}});
    ASSERT_TRUE(model().isOpenOnXFFB());
    OpenActivityController::get().openXFFeedback();
    step();
    inspect<OpenActivityXFFBView>("two rows");
    // The shown count is the smaller of gained and needed: 2 gained against 1 reads 1/1, while 2
    // against 3 stays 2/3.
    EXPECT_NE(textOf("lvList/0/rlDesc").find("(1/1)"), std::string::npos) << "two gained of one: the target reached";
    EXPECT_NE(textOf("lvList/1/rlDesc").find("(2/3)"), std::string::npos);
    // The count is still 2 and only the list is empty, so it is the missing rows that close the
    // frame.
    receive(SC_XINFA_FEEDBACK{.todayXFNum = 2});
    step();
    EXPECT_FALSE(isOpen<OpenActivityXFFBView>()) << "no row left";
}

}  // namespace
