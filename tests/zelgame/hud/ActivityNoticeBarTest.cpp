/*
 * Tests the HUD's activity notice bar from the server messages that drive it to what the player
 * sees and can click. Except for the plain check of the countdown text, a test sends an activity
 * list or a function notice, lets game time pass, then reads the bar's text, effects and face or
 * looks for an open window. The activity's state decides the outcome: announced it counts to its
 * opening, running it counts to its end and opens a start notice, ended it takes that notice away.
 * Times are relative to the server clock, which moves on as a test advances.
 */
#include <gmock/gmock.h>

#include "core/ui/UIUtil.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/StateContainer.h"
#include "protocol/DupProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayHallProtocol.h"
#include "protocol/TaskProtocol.h"
#include "support/PictureLook.h"
#include "zelgame/dup/view/resultView/DupTyroSuccessView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudInField.h"
#include "zelgame/hud/view/topRight/ActivityNoticeBar.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/playhall/view/DailyTabView.h"
#include "zelgame/playhall/view/TimeTableView.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

// Puts the HUD fixture's player at level 40 and builds the one activity that the tests send in
// differing states.
class NoticeBar : public HudInField {
protected:
    void SetUp() override {
        HudInField::SetUp();
        // Set after the base has brought the world up, and written straight into the player's data
        // rather than sent by the server.
        MainPlayData::get().level = 40;
    }
    // Start and end are points of server time in seconds, not durations, so callers add to or
    // subtract from now().
    static HallActivityInfo quiz(int state, std::int64_t start, std::int64_t end) {
        return {.id = Id::Exam, .state = state, .start_time = start, .end_time = end};
    }
    // Read anew at each call: after an advance it gives a later second than a value stored before
    // it.
    std::int64_t now() const { return GameData::get().getServerTime(); }
};

TEST(NoticeBarText, HoursMinutesAndSecondsOfWhatIsLeft) {
    // The flag picks the ending: true tells of an opening, false of an end. Here 11109 seconds
    // give 3 hours, 5 minutes and 9 seconds.
    EXPECT_EQ(ActivityNoticeBar::countdownText(3 * 3600 + 5 * 60 + 9, false), "03:05:09后结束");
    EXPECT_EQ(ActivityNoticeBar::countdownText(59, true), "00:00:59后开启");
    // Hours are not carried over into days, so the first field may grow to three digits.
    EXPECT_EQ(ActivityNoticeBar::countdownText(100 * 3600, false), "100:00:00后结束");
}

TEST_F(NoticeBar, AnAnnouncedActivityCountsToItsOpeningAndARunningOneToItsEnd) {
    // Both times are fixed once, so that the messages below describe the same activity while now()
    // moves on.
    const std::int64_t start = now() + 65;
    const std::int64_t end = now() + 725;
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Ready, start, end)}});
    advance(0.6s);
    EXPECT_TRUE(isVisible("wtNotice"));
    EXPECT_EQ(textOf("labDesc"), ActivityNoticeBar::countdownText(start - now(), true));
    EXPECT_FALSE(UIUtil::findEffect(&widget("pbBg"), 70046));
    inspect<HudTopRightView>("notice-ready");

    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Start, start, end)}});
    advance(0.6s);
    EXPECT_TRUE(isOpen<ActivityNoticeView>()) << "the start notice, once";
    // Closed by hand, so that a notice found open further down could only be a second one.
    close<ActivityNoticeView>();
    // The bar's text is of the last whole second it drew, which may lie one before now.
    EXPECT_THAT(textOf("labDesc"), testing::AnyOf(ActivityNoticeBar::countdownText(end - now(), false),
                                                  ActivityNoticeBar::countdownText(end - now() + 1, false)));
    EXPECT_TRUE(UIUtil::findEffect(&widget("pbBg"), 70046));
    inspect<HudTopRightView>("notice-running");
    // The same activity, still running, with an end ten seconds earlier: an update must not
    // announce the start again.
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Start, start, end - 10)}});
    EXPECT_FALSE(isOpen<ActivityNoticeView>());

    // The end lies at most 715 seconds ahead and no message of it is sent, so the bar has to
    // notice zero by itself.
    advance(800s);
    EXPECT_FALSE(UIUtil::findEffect(&widget("pbBg"), 70046)) << "passed zero: the text stays, the effects go";
}

// The lights of a running activity run round the bar and round its icon, not beside them.
TEST_F(NoticeBar, ARunningActivitysLightsRunRoundTheBarAndRoundItsIcon) {
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Start, now() - 60, now() + 600)}});
    advance(0.6s);
    // A running activity opens its start notice too; it is put away before the lights are
    // measured.
    close<ActivityNoticeView>();
    const auto panelLights = UIUtil::findEffect(&widget("pbState0"), 70043);
    const auto iconLights = UIUtil::findEffect(&widget("pbBg"), 70046);
    // Both are dereferenced below, so a missing effect has to end the test here.
    ASSERT_TRUE(panelLights && iconLights);
    const engine::Rect round = PictureLook::drawnArea(game().director(), *panelLights);
    const engine::Rect bar = widget("wtNotice").getDerivedRect();
    // How far the lights may reach beyond the bar: with its left side at 900 they may begin at
    // 892, not at 891. For the icon it is the distance allowed between the two centres.
    constexpr float HUGGING = 8;
    EXPECT_GE(round.x, bar.x - HUGGING) << "the bar's lights stand out on its left";
    EXPECT_LE(round.right(), bar.right() + HUGGING) << "and on its right";
    EXPECT_GE(round.y, bar.y - HUGGING);
    EXPECT_LE(round.top(), bar.top() + HUGGING);
    const engine::Rect ring = PictureLook::drawnArea(game().director(), *iconLights);
    const engine::Rect icon = widget("pbIcon").getDerivedRect();
    EXPECT_NEAR(ring.x + ring.width / 2, icon.x + icon.width / 2, HUGGING) << "the icon's lights stand round it";
    constexpr float CORNER = 0.1F;
    // A ring leaves the corners of its area empty, where a square frame of lights would draw into
    // them.
    EXPECT_EQ(PictureLook::pixelsInCorners(game().director(), *iconLights, CORNER), 0) << "and run round it";
}

TEST_F(NoticeBar, WithoutACurrentActivityTheNextOneLeadsToTheTimetable) {
    receive(SC_ACTIVITY_DATA{});  // the bar is worked out anew for the player's level
    advance(0.6s);
    ASSERT_TRUE(isVisible("wtNotice"));
    EXPECT_TRUE(showsText("10:00开启")) << "the earliest of those the server has not started";
    inspect<HudTopRightView>("notice-next");
    // The same button leads elsewhere once an activity is current, as the next test shows.
    click("wtState0");
    EXPECT_TRUE(isOpen<TimeTableView>());
}

TEST_F(NoticeBar, AnAnnouncedQuizLeadsToItsRowOfTheHall) {
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Ready, now() + 65, now() + 725)}});
    advance(0.6s);
    click("wtState0");
    ASSERT_TRUE(isOpen<DailyTabView>());
    EXPECT_EQ(view<DailyTabView>().getSelectedIndex(), 5);
}

TEST_F(NoticeBar, TheEndOfTheCurrentActivityClosesItsStartNotice) {
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Start, now() - 5, now() + 600)}});
    advance(0.6s);
    ASSERT_TRUE(isOpen<ActivityNoticeView>());
    // No time passes between this message and the check, so the notice has to close as the end is
    // received.
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::End, now() - 5, now())}});
    EXPECT_FALSE(isOpen<ActivityNoticeView>());
}

// A start notice that opened over the new companion's card would stand over its keep button until closed.
TEST_F(NoticeBar, AStartNoticeWaitsForTheNewCompanionsCardAndOpensOnceItIsKept) {
    receive(SC_PET_INFO{1, {.id = "new", .tid = 101, .name = "青鸾", .level = 1, .star = 3}});
    // Refers by id to the companion sent just before, which is why that record comes first.
    receive(SC_PET_CARD_USE{.tid = 101, .pet_id = "new"});
    ASSERT_TRUE(isOpen<PetObtainedSmallView>());
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Start, now() - 5, now() + 600)}});
    // Far longer than the 0.6 seconds in which a notice opens elsewhere, so its absence means
    // waiting and not lateness.
    advance(4s);
    EXPECT_FALSE(isOpen<ActivityNoticeView>()) << "the card waits for its answer";
    ASSERT_TRUE(game().ui().isTopModal(view<PetObtainedSmallView>()));

    click("btnGet");
    advance(1s);
    EXPECT_FALSE(isOpen<PetObtainedSmallView>());
    EXPECT_TRUE(isOpen<ActivityNoticeView>()) << "then the notice comes, once";
}

// A dungeon's result waits at the windows' order for its answer: the notice that starts meanwhile waits for it too.
TEST_F(NoticeBar, AStartNoticeWaitsForADungeonsResultAndOpensOnceItIsClosed) {
    constexpr int STORY_DUNGEON = 201;
    receive(SC_DUP_REPORT{
        .dup_id = STORY_DUNGEON, .pass_time = 80, .award_list = {{.type = 1, .list = {{.tid = 10006, .num = 3000}}}}});
    step();
    ASSERT_TRUE(isOpen<DupTyroSuccessView>());
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Start, now() - 5, now() + 600)}});
    advance(4s);
    EXPECT_FALSE(isOpen<ActivityNoticeView>()) << "the result waits for its answer";

    click("btnClose");
    advance(1s);
    EXPECT_FALSE(isOpen<DupTyroSuccessView>());
    EXPECT_TRUE(isOpen<ActivityNoticeView>()) << "then the notice comes";
}

TEST_F(NoticeBar, AWaitingStartNoticeIsDroppedWhenItsActivityEnds) {
    receive(SC_PET_INFO{1, {.id = "new", .tid = 101, .name = "青鸾", .level = 1, .star = 3}});
    receive(SC_PET_CARD_USE{.tid = 101, .pet_id = "new"});
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Start, now() - 5, now() + 600)}});
    // The end arrives while the card still holds the notice back: there is no window to close,
    // only a waiting one to forget.
    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::End, now() - 5, now())}});
    advance(4s);
    // Keeping the companion is what lets a waiting notice open, so one that was not dropped would
    // come now.
    click("btnGet");
    advance(0.1s);
    EXPECT_FALSE(isOpen<ActivityNoticeView>());
}

TEST_F(NoticeBar, AFunctionToComeShowsWhileNoActivityIsCurrentAndGivesWayToOne) {
    receive(SC_MODULE_NOTICE{.func_id = 46});
    advance(1.2s);
    ASSERT_TRUE(isVisible("wtNotice"));
    EXPECT_EQ(widget<zel::StateContainer>("scState").getState(), ActivityNoticeBar::FunctionFace);
    inspect<HudTopRightView>("notice-function");

    receive(SC_ACTIVITY_DATA{.list = {quiz(NoticeState::Ready, now() + 65, now() + 725)}});
    // The bar changes its face only once it is out of sight: 0.2 seconds after the message it
    // still shows the function, and by 1.2 seconds the activity.
    advance(0.2s);
    EXPECT_EQ(widget<zel::StateContainer>("scState").getState(), ActivityNoticeBar::FunctionFace)
        << "sliding out first";
    advance(1s);
    EXPECT_EQ(widget<zel::StateContainer>("scState").getState(), ActivityNoticeBar::ActivityFace);
}

}  // namespace
