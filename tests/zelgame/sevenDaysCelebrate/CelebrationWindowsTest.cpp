// The celebrations' windows: the day they open on, the showcase, the rows and their buttons, the time left, and
// the preview, link and award windows.
#include <gtest/gtest.h>

#include "CelebrationFixture.h"
#include "core/utils/Time.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/CombSerCelebrateProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SevenDaysCelebrateProtocol.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateController.h"
#include "zelgame/combSerCelebrate/view/CombSerCelebratePreView.h"
#include "zelgame/combSerCelebrate/view/CombSerCelebrateView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/view/GuideArrowView.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaycelebrationPreview.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateAwardView.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateLinkWayView.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateView.h"
#include "zelgame/tip/view/pet/TipPetShowViews.h"

namespace {

/// Explorations, the function of link 40.
constexpr int EXPLORE = 85;

using namespace CelebrationSample;

// The tests set the day and send the records first, then open a window, and read it by widget
// paths in which a number is a place in a list counted from 0. What a row's place holds depends on
// how the rows are sorted at that moment.
class CelebrationWindows : public CelebrationTest {
protected:
    // An arrow that still exists but has been cleared counts as gone, so having a current arrow is
    // not enough.
    static bool isPointing() {
        const auto arrow = GuideController::get().getCurrentArrow();
        return arrow && !arrow->isCleared();
    }
    std::string plainTextOf(std::string_view path) { return widget<zel::RichLabel>(path).getPlainText(); }
    int selectedDay() { return view<SevenDaysCelebrateView>().getSelectedDay(); }
    // Opening goes through the controller, so its check of the celebration's days runs as it does
    // in play. The 100 ms afterwards let the window update before a test reads it.
    void openSeven(const SevenDaysCelebrateArgs& args = {}) {
        SevenDaysCelebrateController::get().openSevenDaysCelebrateView(args);
        advance(100ms);
    }
};

TEST_F(CelebrationWindows, FromTheHudItOpensOnTheEarliestMarkedDayAndClaimsARow) {
    onOpeningDay(5);
    // Five logins are recorded and 1001, 3001 and 5001 are already claimed, so the current day 5
    // has nothing left to claim while earlier days do. Opening on day 2 therefore can't be
    // mistaken for opening on today.
    receive(SC_QTSD_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 5, .finish_index = {1001, 3001, 5001}},
                                          {.type = PET_LEVELS, .cur_process = 30}}});
    EXPECT_FALSE(SevenDaysCelebrateController::getModel().getRedDotByDay(5));
    openSeven();
    inspect<SevenDaysCelebrateView>("item day");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("pgRewards"))) << "no edge of a fourth row";
    EXPECT_EQ(selectedDay(), 2) << "days 2 and 4 have claimable rows";
    EXPECT_TRUE(isVisible("wtDay2/imgSelect"));
    EXPECT_FALSE(isVisible("wtDay5/imgSelect"));
    EXPECT_TRUE(isVisible("wtDay2/wtLight/redDot") || isVisible("wtDay2/wtLight"));

    // Place 0 belongs to row 2002 only until its claim is recorded; further down the same path
    // names the login row.
    click("pgRewards/0/btnGet");
    EXPECT_EQ(lastSent<CS_GET_QTSD_ACHI_AWARD>().id, 2002) << "of two claimable rows the higher id leads";
    EXPECT_EQ(lastSent<CS_GET_QTSD_ACHI_AWARD>().type, PET_LEVELS);
    // The model keeps the type and id of the claim it sent, because the reply itself carries just
    // a result.
    EXPECT_EQ(SevenDaysCelebrateController::getModel().getAwardTypeAndId().id, 2002);
    // The update names one type. The login record is not repeated, yet its five days must still
    // count in the title checked next.
    receive(SC_UPDATE_QTSD_ACHIEVE_LIST{.list = {{.type = PET_LEVELS, .cur_process = 30, .finish_index = {2002}}}});
    advance(100ms);
    // The seven-day title shows the raw progress, 5 of a needed 2. The four-day window caps the
    // same kind of count at the need.
    EXPECT_EQ(plainTextOf("pgRewards/0/rlTitle"), "累计登录2天  (5/2)");
    EXPECT_TRUE(isVisible("pgRewards/0/btnGet"));
    EXPECT_TRUE(isVisible("pgRewards/3/imgGot")) << "the claimed row sank to the end";
    EXPECT_FALSE(isVisible("pgRewards/3/btnGo"));
}

// The reply shows the awards of the claim that waits for it: a second claim sent meanwhile would have the first reply
// show the second's awards, and the second reply a refusal.
TEST_F(CelebrationWindows, AClaimWaitsForItsReplyBeforeAnotherIsSent) {
    onOpeningDay(5);
    receive(SC_QTSD_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 5, .finish_index = {1001, 3001, 5001}},
                                          {.type = PET_LEVELS, .cur_process = 30}}});
    openSeven();
    // Both rows are claimable here, 2002 at place 0 and the two-day login at place 1, so the
    // second click fails to send only because the first claim is unanswered.
    click("pgRewards/0/btnGet");
    click("pgRewards/1/btnGet");
    ASSERT_EQ(sent<CS_GET_QTSD_ACHI_AWARD>().size(), 1U);
    EXPECT_EQ(SevenDaysCelebrateController::getModel().getAwardTypeAndId().id, 2002)
        << "the claim sent is the one kept";
    // A refusal has to end the wait just as a success does, or one failed claim would block the
    // buttons for good. No record changes with it, so the login row is still at place 1 for the
    // next click.
    receive(SC_GET_QTSD_ACHI_AWARD{.result = 1});  // not reached
    click("pgRewards/1/btnGet");
    EXPECT_EQ(sent<CS_GET_QTSD_ACHI_AWARD>().size(), 2U) << "the reply frees the claims";

    // The seven-day claim sent just above is still unanswered. That a merge claim goes out at all
    // shows that the two celebrations wait for their replies separately.
    GameData::get().mergeTime = at(10, 10);
    setServerTime(at(13, 12));
    receive(SC_MERGE_KH_ACHIEVE_LIST{.merge_count = 1, .list = {{.type = LEVEL, .cur_process = 25000}}});
    open<CombSerCelebrateView>();
    advance(100ms);
    // The same button is clicked twice, as a hasty player would. No reply comes in between, so the
    // row keeps its place and one packet is expected.
    click("pgRewards/0/btnGet");
    click("pgRewards/0/btnGet");
    EXPECT_EQ(sent<CS_GET_MERGE_KH_ACHI_AWARD>().size(), 1U) << "the merge celebration's too";
}

TEST_F(CelebrationWindows, ALaterDayOpensItsPreviewAndLeavesTheSelectionAlone) {
    onOpeningDay(4);
    // The current day is 4, but day 2 is asked for. The selection thus differs from both today and
    // the previewed day, and a preview that changed it would show.
    openSeven({.day = 2});
    EXPECT_EQ(selectedDay(), 2);
    click("wtDay6");
    ASSERT_TRUE(isOpen<SevenDaycelebrationPreview>());
    // The pet's tip is looked for after a second, while the preview itself is there right after
    // the click.
    advance(1s);
    EXPECT_TRUE(isOpen<TipSeniorPetShowView>()) << "a pet day's card tip comes with the preview";
    // The tip is closed first so that the preview is inspected uncovered.
    close<TipSeniorPetShowView>();
    inspect<SevenDaycelebrationPreview>("pet day");
    EXPECT_EQ(selectedDay(), 2);
    close<SevenDaycelebrationPreview>();
    click("wtDay5");
    advance(1s);
    // The day's one award stands under the middle of its caption, and the item's ring inside the showcase.
    const zel::Widget& awards = widget("pgItemList");
    // With one award, the item's centre must match the centre of the list's parent to within one
    // unit. A list that filled from the left would put it off to the side.
    EXPECT_NEAR(widget("pgItemList/0").getDerivedRect().center().x,
                awards.getParentWidget()->getDerivedRect().center().x, 1);
    // The ring's extent is taken from drawn pixels, so this part is left out where pixels can't be
    // read; the layout check above runs regardless.
    if (PictureLook::READS_PIXELS) {
        const engine::Rect showcase = widget("wtIcon").getParentWidget()->getDerivedRect();
        const engine::Rect ring = PictureLook::drawnArea(game().director(), widget("wtIcon"));
        // An empty area would equal its own intersection with the showcase and pass the next check
        // without anything having been drawn.
        ASSERT_FALSE(ring.isEmpty());
        EXPECT_EQ(ring.intersection(showcase), ring) << "the ring reaches " << showcase.y - ring.y << " below";
    }
    inspect<SevenDaycelebrationPreview>("item day");
    close<SevenDaycelebrationPreview>();
    // Day 4 is today, the boundary case: a day that has come is selected, and only a later one is
    // previewed.
    click("wtDay4");
    advance(100ms);
    EXPECT_EQ(selectedDay(), 4);
}

TEST_F(CelebrationWindows, APetDayShowsItsExchangeGreyUntilTheFragmentsSufficeAndAStampOnceTaken) {
    onOpeningDay(4);
    // Nine is one short of the ten the pet costs.
    holdFragments(9);
    // Four days signed in, the player's own level, and companions short of the day's sum.
    receive(SC_QTSD_ACHIEVE_LIST{.list = {{.type = LOGIN, .cur_process = 4},
                                          {.type = LEVEL, .cur_process = MainPlayData::get().level},
                                          {.type = PET_LEVELS, .cur_process = 42}}});
    openSeven({.day = 4});
    advance(100ms);
    inspect<SevenDaysCelebrateView>("pet day");
    EXPECT_TRUE(showsText("庆典碎片x10"));
    EXPECT_TRUE(showsText("拥有9"));
    // The grey button still takes clicks. It answers with a message and must send nothing to the
    // server.
    click("wtPet/btnRecharge");
    EXPECT_TRUE(showsText("条件不足，暂时无法领取"));
    EXPECT_TRUE(sent<CS_GET_QTSD_BOX_AWARD>().empty());

    // Exactly ten has to count as enough. The empty box list that follows says that no pet has
    // been taken yet.
    holdFragments(10);
    receive(SC_QTSD_BOX{.box_ids = {}});
    advance(100ms);
    click("wtPet/btnRecharge");
    EXPECT_EQ(lastSent<CS_GET_QTSD_BOX_AWARD>().box_id, 1);
    // The server's box list marks the pet as taken, not the click. Once it holds box 1, the stamp
    // stands where the button was.
    receive(SC_QTSD_BOX{.box_ids = {1}});
    advance(100ms);
    EXPECT_TRUE(isVisible("wtPet/imgAlGot"));
    EXPECT_FALSE(isVisible("wtPet/btnRecharge"));
}

TEST_F(CelebrationWindows, AnItemsLinkJumpsToItsRowAndTheGoButtonsFollowOrRefuseLinks) {
    // The functions passed here are the ones left shut, so link 40 is refused while other links
    // stay open.
    openAllFunctions({EXPLORE});
    onOpeningDay(7);
    openSeven({.tid = 2060001});
    advance(1s);
    EXPECT_EQ(selectedDay(), 7);
    // Rows are 139 high, so the third row, at index 2, comes to the top at 2 * 139 = 278. The
    // second waited before gives the scroll time to finish.
    EXPECT_FLOAT_EQ(widget<zel::PagedGridView>("pgRewards").getScrollOffset(), 2 * 139.0F)
        << "the pet levels' row is the third";
    close<SevenDaysCelebrateView>();

    onOpeningDay(5);
    // The same window opened by day alone must stay at the top, which shows that the scroll above
    // came from the item.
    openSeven({.day = 5});
    advance(1s);
    EXPECT_FLOAT_EQ(widget<zel::PagedGridView>("pgRewards").getScrollOffset(), 0) << "no item asked for";
    click("pgRewards/3/btnGo");
    EXPECT_TRUE(showsText("活动已结束")) << "explorations are shut";
    EXPECT_TRUE(isOpen<SevenDaysCelebrateView>());

    // Day 3's fourth row carries several links, so its button opens the choice window instead of
    // following one at once.
    click("wtDay3");
    advance(100ms);
    click("pgRewards/3/btnGo");
    ASSERT_TRUE(isOpen<SevenDaysCelebrateLinkWayView>());
    EXPECT_EQ(view<SevenDaysCelebrateLinkWayView>().getLinkCount(), 3);
    // The refusal from the earlier click would otherwise still float over the window being
    // inspected.
    letMessagesPass();
    inspect<SevenDaysCelebrateLinkWayView>();
    EXPECT_TRUE(showsText("帮派挖宝"));
}

TEST_F(CelebrationWindows, EmptyPiecesOfALinkListAreDropped) {
    openAllFunctions({EXPLORE});
    // Splitting at the commas gives 40 and an empty piece. Were the empty one kept, the list would
    // count two links and open a choice with a blank entry.
    CelebrationActions::go("40,", "探险,");
    EXPECT_FALSE(isOpen<SevenDaysCelebrateLinkWayView>()) << "one link and a trailing comma need no choice";
    EXPECT_TRUE(showsText("活动已结束")) << "link 40 was followed at once; explorations are shut";

    // The links come down to 34, 40 and 19, the space before 19 being harmless, and the names to
    // 挖宝, 探险 and 闯关. Index 1 therefore pairs 40 with 探险.
    CelebrationActions::go(",34,,40, 19,", "挖宝,,探险,闯关");
    ASSERT_TRUE(isOpen<SevenDaysCelebrateLinkWayView>());
    EXPECT_EQ(view<SevenDaysCelebrateLinkWayView>().getLinkCount(), 3);
    EXPECT_EQ(textOf("pgv1/1/lab1"), "探险") << "names pair with links by place once both drop their empty pieces";
}

TEST_F(CelebrationWindows, ALinkThatIsNoNumberIsLeftOutWithItsName) {
    openAllFunctions();
    // Unlike an empty piece, x holds a place and takes the second name, 帮派挖宝, with it. If bad
    // links were dropped before the pairing, 40 would move up and wrongly get that name.
    CelebrationActions::go("34,x,40", "美人闯关,帮派挖宝,美人探险");
    ASSERT_TRUE(isOpen<SevenDaysCelebrateLinkWayView>());
    EXPECT_EQ(view<SevenDaysCelebrateLinkWayView>().getLinkCount(), 2);
    EXPECT_EQ(textOf("pgv1/1/lab1"), "美人探险") << "the link after it keeps its own name";
    EXPECT_FALSE(showsText("帮派挖宝"));
}

TEST_F(CelebrationWindows, TheTimeLeftCountsDownToTheMidnightThatEndsTheSeventhDay) {
    // At 23:00 on the seventh day one hour is left, the point where the label changes from hours
    // and minutes to minutes and seconds.
    onOpeningDay(7, 23, 0);
    openSeven();
    EXPECT_EQ(textOf("labTime"), "剩余时间：1小时0分");
    advance(1s);
    EXPECT_EQ(textOf("labTime"), "剩余时间：59分59秒") << "the last hour counts minutes and seconds";
    // With the second already passed this makes 1 + 3538 = 3539 of the hour's 3600 seconds, which
    // leaves 61, shown as 1分1秒. The next 61 seconds reach midnight exactly.
    advance(std::chrono::seconds(59 * 60 - 2));
    EXPECT_EQ(textOf("labTime"), "剩余时间：1分1秒");
    advance(61s);
    EXPECT_EQ(textOf("labTime"), "不在活动时间内");
    // Running out of time changes the label but does not close the window under the player.
    EXPECT_TRUE(isOpen<SevenDaysCelebrateView>());
}

TEST_F(CelebrationWindows, OpeningClearsTheResetMarkAndStoresTheDayForTheHud) {
    onOpeningDay(2);
    // The mark is set by hand, so that finding it cleared afterwards can only be the work of
    // opening the window.
    SevenDaysCelebrateController::getModel().setSystemResetRedDot(true);
    openSeven();
    advance(100ms);
    EXPECT_FALSE(SevenDaysCelebrateController::getModel().getSystemResetRedDot());
    // The window has to be closed before day 8 is tried, or the check that it did not open would
    // find the old one.
    close<SevenDaysCelebrateView>();
    // Day 8 is the first day past the celebration. The controller then shows a message and opens
    // nothing.
    onOpeningDay(8);
    SevenDaysCelebrateController::get().openSevenDaysCelebrateView();
    EXPECT_FALSE(isOpen<SevenDaysCelebrateView>());
    EXPECT_TRUE(showsText("不在活动时间内"));
}

TEST_F(CelebrationWindows, ARankLinkPointsAtTheFirstAwardThatServesTheRankAndTheArrowGoesWithTheWindow) {
    onOpeningDay(2);
    openSeven({.lookType = OpenActivityDefine::RankType::level});
    advance(0.8s);
    advance(0.4s);
    ASSERT_TRUE(isPointing()) << "the pet levels' row gives experience books";
    inspect<SevenDaysCelebrateView>("rank guide");
    // The arrow belongs to the guide controller and not to the window, so closing the window has
    // to clear it explicitly.
    close<SevenDaysCelebrateView>();
    EXPECT_FALSE(isPointing()) << "closing takes the arrow away";

    openSeven({.lookType = OpenActivityDefine::RankType::skill});
    // This waits longer than the 1.2 seconds after which the level arrow was seen, so a missing
    // arrow means no target was found and not that it is late.
    advance(1.5s);
    EXPECT_FALSE(isPointing()) << "no row of day 2 gives skill experience";
}

TEST_F(CelebrationWindows, TheAwardWindowListsTheClaimsAwardsWithTheirNames) {
    // No claim was sent and no reply received: the type and the id are enough for the window to
    // look up the awards and their names.
    SevenDaysCelebrateController::get().openSevenDaysCelebrateAwardView(1, 1001);
    advance(100ms);
    inspect<SevenDaysCelebrateAwardView>();
    EXPECT_TRUE(showsText("铜钱"));
    EXPECT_TRUE(showsText("庆典碎片"));
}

TEST_F(CelebrationWindows, TheMergeWindowOpensOnItsDayWithWholeTenThousandsAndNamesEachDaysItem) {
    // The merge falls on the 10th and its celebration counts the day before as its first: the 9th
    // is day 1, the 10th day 2, and the 13th day 5, which the window selects below.
    GameData::get().mergeTime = at(10, 10);
    setServerTime(at(13, 12));
    receive(SC_MERGE_KH_ACHIEVE_LIST{.merge_count = 1,
                                     .list = {{.type = LOGIN, .cur_process = 4},
                                              {.type = LEVEL, .cur_process = MainPlayData::get().level},
                                              {.type = SPENDING, .cur_process = 25000}}});
    open<CombSerCelebrateView>();
    advance(100ms);
    inspect<CombSerCelebrateView>("item day");
    EXPECT_EQ(view<CombSerCelebrateView>().getSelectedDay(), 5) << "seven days, the first before the merge";
    EXPECT_EQ(textOf("wtDay4/wtPetName/lbpetRewardName"), "星瑶");
    EXPECT_EQ(textOf("wtDay1/lblDayRewardName"), "初级坐骑进阶丹");
    // Five characters that do not fit one line break three and two, never four and one.
    auto& longName = widget<zel::Label>("wtDay5/lblDayRewardName");
    // The measurements that follow hold only for a name of five characters, so a different name
    // stops the test here.
    ASSERT_EQ(longName.getText(), "完美强化石");
    const engine::Size character = engine::measureText("完", longName.getTextStyle());
    // A text taller than one character has wrapped. With lines at most three characters wide, five
    // can only split as three and two, since four and one would need a width of four. The extra 1
    // allows for rounding.
    EXPECT_GT(longName.getTextSize().height, character.height);
    EXPECT_LE(longName.getTextSize().width, 3 * character.width + 1);
    EXPECT_TRUE(showsText("可获得完美强化石")) << "the day's card names its prize, not the common 强化石";
    EXPECT_FALSE(isVisible("labTime"));
    // 25000 is two and a half ten-thousands. The fraction is cut and not rounded up, so the row
    // never shows more than was spent.
    EXPECT_EQ(plainTextOf("pgRewards/2/rlTitle"), "累计消费5万元宝  (2万/5万)");

    click("wtDay3");
    advance(100ms);
    EXPECT_TRUE(showsText("可获得天机秘卷"));
    click("wtDay4");
    advance(100ms);
    inspect<CombSerCelebrateView>("pet day");
    // Day 6 lies after the current day 5, so the click opens the merge celebration's own preview,
    // a different class from the seven-day one.
    click("wtDay6");
    advance(1s);
    ASSERT_TRUE(isOpen<CombSerCelebratePreView>());
    inspect<CombSerCelebratePreView>();
}

TEST_F(CelebrationWindows, WithoutTheMergeActivityTheMergeCelebrationDoesNotOpen) {
    // A merge time alone is not enough: no achievement list with a merge count has arrived, so the
    // controller must refuse. The other merge tests open the view itself and do not pass this
    // check.
    GameData::get().mergeTime = at(10, 10);
    CombSerCelebrateController::get().openCombSerCelebrateView();
    EXPECT_FALSE(isOpen<CombSerCelebrateView>());
    EXPECT_TRUE(showsText("本期活动未开放"));
}

}  // namespace
