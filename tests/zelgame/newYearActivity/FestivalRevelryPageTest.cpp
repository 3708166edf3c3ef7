// The revelry tab: its day tabs and the day it opens on, the rows' buttons and award cells, the showcase, the bar of
// awards with its markers, and the icons that fly to the bar after a granted row.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/EventBus.h"
#include "core/utils/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "zelgame/common/BarFlight.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalRevelryView.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/props/view/ItemTipsView.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateLinkWayView.h"
#include "zelgame/tip/view/detail/TipDressView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using namespace std::chrono_literals;
using namespace OperateActivityDefine;

constexpr int LOGIN_KIND = 11;
constexpr int SPENT_KIND = 5;
constexpr int ROW_BOOK = 1140001;
constexpr int SHOWN_OUTFIT = 21010001;
constexpr int SHOWN_MOUNT = 30010001;
// The activity is made to start at midnight TODAY - 1 days ago, so the server's present day counts
// as day 6. Tests read day 6 as the present, a lower day as past and day 7 as still to come.
constexpr int TODAY = 6;

/// A row of the day with so many awards: books, pills, stones, gems and bound gold, each row from its own start.
RevelryAchieveRow revelryRow(int index, int day, int type, std::int64_t target, std::string connect = {},
                             int awardCount = 1) {
    const std::array<RewardRecord, 5> prizes{{{.tid = ROW_BOOK, .num = 1},
                                              {.tid = 2050001, .num = 5},
                                              {.tid = 2030003, .num = 2},
                                              {.tid = 2060001, .num = 3},
                                              {.tid = 10002, .num = 50}}};
    std::vector<RewardRecord> awards;
    // Awards are taken in turn from the five prizes, beginning at the row's own index and wrapping
    // round. Row 2 with five awards gets prizes 1, 2, 3, 4 and then 0, so its last cell is the
    // book. Row indexes start from one.
    for (int at = 0; at < awardCount; ++at)
        awards.push_back(prizes.at(static_cast<std::size_t>(index - 1 + at) % prizes.size()));
    return {.index = index,
            .day = day,
            .type = type,
            .target_value = target,
            .content = type == LOGIN_KIND ? "登录游戏" : "消费元宝",
            .btnDesc = "去商城",
            .connect = std::move(connect),
            .getdes = "元宝商城,绑元商城",
            .awards = std::move(awards)};
}

class FestivalRevelryPage : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        openAllFunctions();
        // The sixth day of an eight-day revelry.
        const std::int64_t start = Time::getZeroTime(GameData::get().getServerTime()) - (TODAY - 1) * Time::DAY;
        // The activity is announced as open, and its end is counted from the same midnight as its
        // start. With days at 8 the page has eight tabs, and the present day lies inside the span.
        // The page can be opened after this packet and a call to configure.
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {{.id = 46,
                                                 .activity_type = TypeFestivalRevelry,
                                                 .state = StateOpen,
                                                 .start_time = start,
                                                 .end_time = start + days * Time::DAY,
                                                 .show_start_time = start,
                                                 .show_end_time = start + days * Time::DAY,
                                                 .view_params = R"({"theme": 1})"}}});
    }

    void configure(std::vector<RevelryAchieveRow> rows, std::vector<RevelryAccAward> bar = standardBar()) {
        receive(SC_AA_REVELRY_ACHIEVE_CFG{.rows = std::move(rows), .acc_awards = std::move(bar)});
    }

    // Needs rise from 30 through 60 to 120, and the last one is the full length of the bar. The
    // two entries with is_show set are those that the showcase turns through. The book has no such
    // mark and appears on the bar alone.
    static std::vector<RevelryAccAward> standardBar() {
        return {{.index = 1, .item_tid = ROW_BOOK, .num = 5, .target_value = 30},
                {.index = 2, .item_tid = SHOWN_OUTFIT, .num = 1, .target_value = 60, .is_show = 1},
                {.index = 3, .item_tid = SHOWN_MOUNT, .num = 1, .target_value = 120, .is_show = 1}};
    }

    // Rows, bar and progress have to be received before this call, because the day to select is
    // worked out as the page opens. The clock moves on 100 ms before the view is handed back, so
    // its widgets can be read at once.
    FestivalRevelryView& openPage() {
        NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalRevelry);
        advance(100ms);
        return view<FestivalRevelryView>();
    }

    // Days count from one and the tabs' children from zero, so day 2 is child 1. State 0 is the
    // chosen face and state 1 the other, which is why paths in the tests go through btnTab1 for
    // the chosen day and btnTab2 for the rest.
    int tabState(int day) { return widget<zel::StateContainer>("pgvTabs/" + std::to_string(day - 1)).getState(); }

    // SetUp reads this value when it announces the activity. A derived fixture has to change it in
    // its constructor, which GoogleTest runs before SetUp; a change made in the test body would
    // come too late.
    int days = 8;
};

TEST_F(FestivalRevelryPage, ItOpensOnTheFirstClaimableDayAndADayToComeCannotBeChosen) {
    // Row 1 can be claimed at once because its target is 0, and it belongs to a day already past.
    // Row 3 has no target either but lies on day 7, so it must count neither for the opening day
    // nor for a red dot.
    configure({revelryRow(1, 2, LOGIN_KIND, 0), revelryRow(2, 2, SPENT_KIND, 100), revelryRow(3, 7, LOGIN_KIND, 0),
               revelryRow(4, 6, SPENT_KIND, 100)});
    FestivalRevelryView& page = openPage();
    EXPECT_EQ(page.getSelectedDay(), 2) << "day 2's row has no target";
    EXPECT_EQ(tabState(2), 0);
    EXPECT_EQ(tabState(1), 1);
    EXPECT_EQ(widget<zel::ListView>("pgvTabs").getScrollOffset(), 0) << "day 2 is among the first five";
    EXPECT_EQ(widget<zel::Label>("pgvTabs/1/btnTab1/labTab").getText(), "第二天");
    EXPECT_GE(contrastOf("pgvTabs/1/btnTab1/labTab"), READABLE_CONTRAST) << "the chosen day's gold tab";
    EXPECT_TRUE(isVisible("pgvTabs/1/btnTab1/redPot"));
    EXPECT_FALSE(isVisible("pgvTabs/6/btnTab2/redPot")) << "day 7 has not come, claimable or not";

    // Child 6 is day 7, one past the present day. The tap gives a notice and leaves the selection
    // on day 2, while the next tap, on day 6, moves both the selection and the tab faces.
    click("pgvTabs/6/btnTab2");
    EXPECT_TRUE(showsText("第七天的狂欢尚未开启"));
    EXPECT_EQ(page.getSelectedDay(), 2);
    click("pgvTabs/5/btnTab2");
    EXPECT_EQ(page.getSelectedDay(), TODAY);
    EXPECT_EQ(tabState(TODAY), 0);
    EXPECT_EQ(tabState(2), 1);
    EXPECT_EQ(widget<zel::ListView>("lv").getItemCount(), 1);

    // The finished index marks row 1 as claimed. The spending rows have no progress and row 3's
    // day has not come, so nothing is left to claim, and the redraw on the reset falls back to day
    // 1 and not to the present day.
    receive(SC_AA_REVELRY_ACHIEVE{.progress = {{.type = LOGIN_KIND, .cur_progress = 1, .finish_index = {1}}}});
    fireGlobalEvent(Event::SystemReset{});
    EXPECT_EQ(page.getSelectedDay(), 1) << "a reset draws the page as an opening, with nothing to claim";
}

class FestivalLongRevelryPage : public FestivalRevelryPage {
protected:
    FestivalLongRevelryPage() { days = 22; }
};

TEST_F(FestivalLongRevelryPage, ItsTabsOpenScrolledFromDaySixAndNameLateDaysInDigits) {
    // The one row lies on day 6, so the page opens there. Five tabs stand in view without
    // scrolling, and the sixth therefore needs an offset above zero.
    configure({revelryRow(1, TODAY, LOGIN_KIND, 0)});
    openPage();
    EXPECT_GT(widget<zel::ListView>("pgvTabs").getScrollOffset(), 0);
    EXPECT_EQ(widget<zel::Label>("pgvTabs/21/btnTab2/labTab").getText(), "第22天");
    EXPECT_EQ(widget<zel::Label>("pgvTabs/19/btnTab2/labTab").getText(), "第二十天");
}

TEST_F(FestivalRevelryPage, EachRowsButtonDoesWhatItsStateAndLinksSay) {
    // The four rows cover the button's cases: claimable, two links, a link that is no number, and
    // one link. They also give five awards against four, the two sides of the limit at which the
    // award list starts to scroll. Position 0 is the claimable row and the others follow by index.
    configure({revelryRow(1, TODAY, LOGIN_KIND, 0), revelryRow(2, TODAY, SPENT_KIND, 100, "1,2", 5),
               revelryRow(3, TODAY, SPENT_KIND, 200, "x", 4), revelryRow(4, TODAY, SPENT_KIND, 300, "1")});
    openPage();
    inspect<FestivalRevelryView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lv"))) << "a day's task cut at the list's foot";
    EXPECT_EQ(widget<zel::StateContainer>("lv/0/wtBtn").getState(), 1) << "the claimable row first";
    EXPECT_TRUE(widget<zel::ListView>("lv/1/lvAwards").isScrollEnabled()) << "five awards can be dragged";
    EXPECT_FALSE(widget<zel::ListView>("lv/2/lvAwards").isScrollEnabled()) << "four cannot";
    EXPECT_NE(widget<zel::RichLabel>("lv/1/rlTitle").getPlainText().find("(0/100)"), std::string::npos);

    // No reply comes between the presses, so the row stays claimable and each press sends its own
    // request. A lock added to the button would change the count expected here.
    click("lv/0/wtBtn/btnGetAward");
    click("lv/0/wtBtn/btnGetAward");
    EXPECT_EQ(sent<CS_AA_REVELRY_ACHIEVE_AWARD>().size(), 2U) << "nothing holds a second press";
    EXPECT_EQ(lastSent<CS_AA_REVELRY_ACHIEVE_AWARD>().index, 1);

    click("lv/1/wtBtn/btnGo");
    EXPECT_TRUE(isOpen<SevenDaysCelebrateLinkWayView>()) << "two links are offered";
    close<SevenDaysCelebrateLinkWayView>();
    // The rows below are brought into view first, as a player scrolls to them.
    widget<zel::ListView>("lv").jumpToShowChildByIndex(2);
    click("lv/2/wtBtn/btnGo");
    EXPECT_TRUE(showsText("活动已结束")) << "a link that is no number opens nothing";
    EXPECT_TRUE(isOpen<FestivalActivityView>());
    widget<zel::ListView>("lv").jumpToShowChildByIndex(3);
    // A single valid link skips the choice of ways that two links bring up and goes straight to
    // its target. This step comes last because the festival window is gone afterwards.
    click("lv/3/wtBtn/btnGo");
    EXPECT_FALSE(isOpen<FestivalActivityView>()) << "the gold shop opens in its place";
}

TEST_F(FestivalRevelryPage, MarkersStandAtTheirNeedAndOnlyAClaimableOneShakesAndClaims) {
    configure({revelryRow(1, TODAY, LOGIN_KIND, 0), revelryRow(2, TODAY, SPENT_KIND, 100, "1,2", 3),
               revelryRow(3, TODAY, LOGIN_KIND, 0)});
    // A value of 70 puts the three markers in three different states: the first is reached and
    // claimed, the second (60) is reached and open, and the third (120) is not reached.
    receive(SC_AA_REVELRY_ACHIEVE{
        .progress = {{.type = LOGIN_KIND, .finish_index = {3}}}, .acc_value = 70, .claimed = {1}});
    FestivalRevelryView& page = openPage();
    zel::Widget& bar = widget<zel::Widget>("wtBar");
    const float width = bar.getWidth();
    // A marker stands at its need divided by the last need, times the bar's width. For the second
    // that is 60 / 120, the middle. The fill uses the same scale, 70 / 120 or about 0.58, so it
    // ends a little past this marker.
    EXPECT_NEAR(widget<zel::Widget>("wtBar/wtAward2").getPositionX(), width / 2, 1);
    EXPECT_NEAR(widget<zel::ProgressBar>("wtBar/barAccAward").getPercent(), 70.0 / 120, 0.01);
    EXPECT_EQ(widget<zel::Label>("wtTotal/labVal").getText(), "70");

    advance(150ms);
    EXPECT_NE(widget<zel::Widget>("wtBar/wtAward2").getRotation(), 0);
    EXPECT_EQ(widget<zel::Widget>("wtBar/wtAward3").getRotation(), 0);
    inspect<FestivalRevelryView>("shaking");
    // A marker that cannot be claimed may answer a tap with a tip for its item. Both kinds of tip
    // are closed on each turn, so the loop does not depend on which one an item opens and nothing
    // is left over the next marker.
    for (const char* other : {"wtBar/wtAward3", "wtBar/wtAward1"}) {
        click(other);
        advance(100ms);
        close<TipDressView>();
        close<ItemTipsView>();
    }
    EXPECT_TRUE(sent<CS_AA_REVELRY_TARGET_AWARD>().empty()) << "one not reached, one claimed";
    EXPECT_TRUE(isVisible("wtBar/wtAward2/imgChoice"));
    EXPECT_FALSE(isVisible("wtBar/wtAward1/imgChoice"));
    click("wtBar/wtAward2");
    EXPECT_EQ(lastSent<CS_AA_REVELRY_TARGET_AWARD>().index, 2);

    // The granted reply alone takes away the highlight and sets the rotation back to 0. The
    // request sent just before changed neither, since the claim counts once the server has
    // answered.
    receive(SC_AA_REVELRY_TARGET_AWARD{.index = 2, .result = 1});
    EXPECT_FALSE(isVisible("wtBar/wtAward2/imgChoice"));
    EXPECT_EQ(widget<zel::Widget>("wtBar/wtAward2").getRotation(), 0);
    close<GetItemView>();
    receive(SC_AA_REVELRY_ACHIEVE{.acc_value = 500, .claimed = {1, 2}});
    // The refresh is called by hand because a higher value does not redraw the bar by itself. The
    // fill stops at 1 for 500 / 120, while the label goes on showing the true total.
    page.onRefreshAll();
    EXPECT_EQ(widget<zel::ProgressBar>("wtBar/barAccAward").getPercent(), 1) << "past the last need the bar is full";
    EXPECT_EQ(widget<zel::Label>("wtTotal/labVal").getText(), "500");
}

TEST_F(FestivalRevelryPage, ABarWithoutAwardsIsEmptyAndOneWhoseLastNeedIsNothingIsFull) {
    struct Case {
        std::vector<RevelryAccAward> bar;
        double percent;
    };
    // Both cases would lead to a division by nothing: no awards means no last need, and a last
    // need of 0 would divide 10 by zero. The first gives an empty bar, the second a full one with
    // its marker at the right end.
    for (const Case& c : {Case{{}, 0}, Case{{{.index = 1, .item_tid = ROW_BOOK, .num = 1, .target_value = 0}}, 1}}) {
        SCOPED_TRACE(c.bar.size());
        configure({revelryRow(1, TODAY, LOGIN_KIND, 0)}, c.bar);
        receive(SC_AA_REVELRY_ACHIEVE{.acc_value = 10});
        openPage();
        EXPECT_EQ(widget<zel::ProgressBar>("wtBar/barAccAward").getPercent(), c.percent);
        if (!c.bar.empty()) {
            EXPECT_NEAR(widget<zel::Widget>("wtBar/wtAward1").getPositionX(), widget<zel::Widget>("wtBar").getWidth(),
                        1);
        }
        close<FestivalActivityView>();
    }
}

TEST_F(FestivalRevelryPage, TheShowcaseTurnsItsOutfitAndAppearanceOrShowsItsPictureWithoutThem) {
    configure({revelryRow(1, TODAY, LOGIN_KIND, 0)});
    // The second award is claimed and the third, at 120, is beyond the value of 70. The showcase
    // thus has one item with the claimed mark and no need text, and one with the need text.
    receive(SC_AA_REVELRY_ACHIEVE{.acc_value = 70, .claimed = {2}});
    FestivalRevelryView& page = openPage();
    EXPECT_EQ(page.getShownPosition(), 1);
    EXPECT_TRUE(isVisible("wtLeft/wtName/imgDressTag"));
    EXPECT_TRUE(isVisible("wtLeft/wtModel/imgGot")) << "the outfit was claimed";
    EXPECT_EQ(widget<zel::Label>("wtLeft/wtModel/labNeedVal").getText(), "");
    EXPECT_FALSE(isVisible("wtLeft/imgStaticImage"));
    // Just over four seconds is enough for exactly one turn, from the outfit at position 1 to the
    // mount at position 2.
    advance(4100ms);
    EXPECT_EQ(page.getShownPosition(), 2);
    EXPECT_FALSE(isVisible("wtLeft/wtName/imgDressTag")) << "an appearance has no outfit tag";
    EXPECT_EQ(widget<zel::Label>("wtLeft/wtModel/labNeedVal").getText(), "狂欢值120可领");
    inspect<FestivalRevelryView>("appearance");
    close<FestivalActivityView>();

    configure({revelryRow(1, TODAY, LOGIN_KIND, 0)},
              {{.index = 1, .item_tid = ROW_BOOK, .num = 5, .target_value = 30}});
    // Going back to the login comes between two sendings of the same configuration. The activity's
    // own announcement is not sent again, and the page still opens. With no award marked is_show,
    // the static picture takes the showcase's place and the fight box is hidden.
    NewYearActivityController::get().backLogin();
    configure({revelryRow(1, TODAY, LOGIN_KIND, 0)},
              {{.index = 1, .item_tid = ROW_BOOK, .num = 5, .target_value = 30}});
    openPage();
    EXPECT_TRUE(isVisible("wtLeft/imgStaticImage"));
    EXPECT_FALSE(isVisible("wtLeft/wtFight"));
}

TEST_F(FestivalRevelryPage, AGrantedRowStaysOnItsDayAndItsIconsFlyToTheBarOnceItsAwardsAreSeen) {
    configure(
        {revelryRow(1, TODAY, LOGIN_KIND, 0), revelryRow(2, TODAY, LOGIN_KIND, 0), revelryRow(3, 3, LOGIN_KIND, 0)});
    receive(SC_AA_REVELRY_ACHIEVE{.acc_value = 20});
    FestivalRevelryView& page = openPage();
    EXPECT_EQ(page.getSelectedDay(), 3);
    // The page opened on day 3, the first with a claim. The present day is chosen by hand so that
    // the grant of row 1 can show that a day is kept while it still has something to claim.
    click("pgvTabs/5/btnTab2");

    // The new value arrives before the granted reply, and the label keeps the old 20 until the
    // icons land. That old number is needed for the gain: 50 - 20 gives the +30 read below.
    receive(SC_AA_REVELRY_ACHIEVE{.acc_value = 50});
    receive(SC_AA_REVELRY_ACHIEVE_AWARD{.index = 1, .result = 1});
    EXPECT_EQ(page.getSelectedDay(), TODAY) << "row 2 is still to claim";
    ASSERT_TRUE(isOpen<GetItemView>());
    EXPECT_EQ(page.bar().flyingCount(), 0) << "nothing flies while the awards show";
    EXPECT_EQ(widget<zel::Label>("wtTotal/labVal").getText(), "20") << "a rise alone does not redraw the bar";
    close<GetItemView>();
    EXPECT_EQ(page.bar().flyingCount(), 8);
    // After 550 ms the eight icons have landed, but the glow and the gain label are still there. A
    // much longer wait could miss both.
    advance(550ms);
    EXPECT_EQ(page.bar().flyingCount(), 0);
    const auto shader = widget<zel::Widget>("wtBar/barAccAward").getShader();
    EXPECT_EQ(shader ? shader->name : "", BarFlight::GLOW_SHADER);
    EXPECT_EQ(widget<zel::Label>("wtTotal/labGain").getText(), "+30");
    EXPECT_EQ(widget<zel::Label>("wtTotal/labVal").getText(), "50");

    // Row 2 was the last claim on day 6, so the selection now leaves it for day 3, where row 3 is
    // still open.
    receive(SC_AA_REVELRY_ACHIEVE_AWARD{.index = 2, .result = 1});
    EXPECT_EQ(page.getSelectedDay(), 3) << "the first day with a claim";
    close<GetItemView>();
    close<FestivalActivityView>();
    advance(1s);
    EXPECT_EQ(page.bar().flyingCount(), 0) << "closing the page ends the flight";
}

}  // namespace
