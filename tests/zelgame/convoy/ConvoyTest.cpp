/*
 * Plays the server's part in the escort game: tests feed in messages, let time pass and look at
 * the model, the notices and the requests sent back. Escort info decides the player's state, which
 * in turn starts or ends the timed checks for arrival and for following a guarded player. Result
 * messages end in a notice, or in a defeat that waits for the player's revival. The last tests
 * cover the award tables and the answer to a call for help.
 */
#include "core/GameMode.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/ConvoyProtocol.h"
#include "support/Heard.h"
#include "support/InWorld.h"
#include "texts/convoy.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/ConvoyEvents.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/topics/ConvoyArrival.h"
#include "zelgame/convoy/topics/ConvoyGuard.h"
#include "zelgame/convoy/topics/ConvoyResults.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"

namespace {

using namespace std::chrono_literals;
using ConvoyConst::NoticeType;

constexpr int FIRST_POINT_MAP = 202;
constexpr engine::Vec2 FIRST_POINT{8255, 5632};

// State 1 is a running escort; the tests use 2 for guarding another player and 0 for neither.
SC_PLAYER_CONVOY_INFO escorting(int stage = 1, int level = 2) {
    return {.state = 1, .stage = stage, .convoy_level = level, .time_limit = 0};
}

// The start lies 400 to the left of the point, well beyond the arrival circle of 210, so a finish
// request can come only after a walk.
class Convoy : public InWorld {
protected:
    /// Close to the first point, outside its circle.
    Convoy() { startAt(FIRST_POINT_MAP, FIRST_POINT - engine::Vec2{400, 0}); }

    const ConvoyModel& model() { return ConvoyController::getModel(); }
};

TEST_F(Convoy, EscortInfoStartsTheEscortAndPutsItsLevelOnThePlayer) {
    EXPECT_FALSE(ConvoyController::get().isInConvoying());
    EXPECT_FALSE(ConvoyController::get().isConvoyTimesLeft()) << "unknown until the server says";
    receive(SC_PLAYER_CONVOY_TIMES_INFO{.convoy_times = 2});
    EXPECT_TRUE(ConvoyController::get().isConvoyTimesLeft());
    // The message carries the times already used, not those left: 2 leaves one, 3 leaves none.
    receive(SC_PLAYER_CONVOY_TIMES_INFO{.convoy_times = 3});
    EXPECT_FALSE(ConvoyController::get().isConvoyTimesLeft());

    receive(escorting(1, 3));
    EXPECT_TRUE(ConvoyController::get().isInConvoying());
    EXPECT_TRUE(model().getIsConvoyState());
    EXPECT_FALSE(model().getIsNormalState());
    EXPECT_EQ(SceneController::getMainPlayerVo()->getConvoyPetLv(), 3);

    // Level 4 arrives with the guarding state, so the player's record keeps the 3 of the escort
    // before it.
    receive(SC_PLAYER_CONVOY_INFO{.state = 2, .convoy_level = 4});
    EXPECT_TRUE(model().getIsProtectState());
    EXPECT_EQ(SceneController::getMainPlayerVo()->getConvoyPetLv(), 3) << "only a running escort sets the record";
}

TEST_F(Convoy, ReachingThePointAsksToFinishOnceEveryThreeSeconds) {
    receive(escorting());
    advance(2s);  // the walk that the escort info starts
    const auto& finishes = sent<CS_CONVOY_FINISH>();
    // Stops the test here if nothing was sent, since front() needs an element.
    ASSERT_GE(finishes.size(), 1U) << "the walk ends inside the circle";
    EXPECT_EQ(finishes.front().stage, 1);
    const std::size_t first = finishes.size();
    advance(2s);
    EXPECT_EQ(sent<CS_CONVOY_FINISH>().size(), first) << "within three seconds of the last";
    // Now 3.5 seconds have passed since the count was taken: enough for the three-second wait to
    // run out once, too little for a second request after it.
    advance(1500ms);
    EXPECT_EQ(sent<CS_CONVOY_FINISH>().size(), first + 1);
}

TEST_F(Convoy, TheArrivalCircleIsStrictlyInside210) {
    receive(SC_PLAYER_CONVOY_INFO{.state = 1, .stage = 2});  // the second point is on another map: nothing is tested
    advance(1s);
    EXPECT_TRUE(sent<CS_CONVOY_FINISH>().empty());

    auto& arrival = ConvoyArrival::get();
    // Positions are handed in directly, so the edge is tested without a walk: 210 away is still
    // outside, 209 is inside.
    arrival.submitConvoy(FIRST_POINT + engine::Vec2{210, 0}, FIRST_POINT, 1);
    EXPECT_TRUE(sent<CS_CONVOY_FINISH>().empty());
    arrival.submitConvoy(FIRST_POINT + engine::Vec2{209, 0}, FIRST_POINT, 1);
    EXPECT_EQ(sent<CS_CONVOY_FINISH>().size(), 1U);
}

TEST_F(Convoy, AReturnToLoginForgetsTheEscortAndStopsItsChecks) {
    receive(escorting());
    // Passing through guarding and back to escorting touches both states before the return to
    // login, which must leave nothing of either.
    receive(SC_PLAYER_CONVOY_INFO{.state = 2});
    receive(escorting());
    game().doBackLogin();
    step();
    EXPECT_FALSE(ConvoyController::get().isInConvoying());
    EXPECT_FALSE(ConvoyController::get().isConvoyTimesLeft());
    EXPECT_FALSE(ConvoyGuard::get().isFollowing());
    EXPECT_FALSE(ConvoyResults::get().hasPendingDefeat());
    // Requests sent before the login are dropped, so the five seconds below, longer than both
    // repeat intervals, must stay empty by themselves.
    clearSent();
    advance(5s);
    EXPECT_TRUE(sent<CS_CONVOY_FINISH>().empty());
    EXPECT_TRUE(sent<CS_CONVOY_FLY_TO_PROTECT_TARGET>().empty());
}

TEST_F(Convoy, AGuardOutOfSightAsksToFlyAtOnceThenEveryTwoSecondsUntilNoLongerGuarding) {
    // The target is named first, because the server's answer as filled in here holds no player id.
    // That answer starts the follow and the first request.
    ConvoyController::get().sendConvoyProtectTarget("far-away");
    receive(SC_CONVOY_PROTECT_TARGET{.convoy_level = 4, .extra_percent = 500});
    EXPECT_EQ(sent<CS_CONVOY_FLY_TO_PROTECT_TARGET>().size(), 1U);
    advance(1100ms);
    EXPECT_EQ(sent<CS_CONVOY_FLY_TO_PROTECT_TARGET>().size(), 1U);
    // 2.1 seconds after the answer the two-second interval has run out once, hence the second
    // request.
    advance(1s);
    EXPECT_EQ(sent<CS_CONVOY_FLY_TO_PROTECT_TARGET>().size(), 2U);

    receive(SC_PLAYER_CONVOY_INFO{.state = 0});
    EXPECT_FALSE(ConvoyGuard::get().isFollowing()) << "escort info of another state ends the follow";
    advance(5s);
    EXPECT_EQ(sent<CS_CONVOY_FLY_TO_PROTECT_TARGET>().size(), 2U);
}

TEST_F(Convoy, ARobbedEscortShowsItsDefeatOnlyAtTheNextRevival) {
    receive(escorting(2));
    // Result 2 is a robbed escort: the state and the phase go back to their start at once, while
    // the defeat itself is kept for later.
    receive(SC_CONVOY_RESULT{.result = 2, .convoy_level = 2, .award_level = 40, .rob_name = "<b>贼</b>"});
    EXPECT_TRUE(model().getIsNormalState());
    EXPECT_EQ(model().getPhase(), 1);
    EXPECT_TRUE(ConvoyResults::get().hasPendingDefeat());
    receive(SC_CONVOY_RESULT{.result = 1, .is_continue = 0, .convoy_level = 2, .award_level = 40});
    EXPECT_FALSE(ConvoyResults::get().hasPendingDefeat()) << "a later result drops it";

    // A second robbery sets the defeat again, and this time the revival uses it up.
    receive(SC_CONVOY_RESULT{.result = 2, .convoy_level = 2, .award_level = 40});
    fireGlobalEvent(Event::MainPlayerRelive{});
    EXPECT_FALSE(ConvoyResults::get().hasPendingDefeat());
}

TEST_F(Convoy, GuardAndRobberNoticesNameThePlayerSafelyAndRespectTheLimits) {
    // Made before the first message, so that it hears the notices from the start.
    const Heard<Event::ShowConvoyNotice> notices;
    receive(SC_PROTECT_RESULT{.result = 1, .name = "<font color='red'>甲</font>", .award_level = 40});
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices.back().type, NoticeType::Protect);
    const auto guarded = ConvoyResults::get().noticeOf(NoticeType::Protect);
    ASSERT_TRUE(guarded);
    // The name is shown as the player wrote it: its markup is escaped and does not colour the
    // notice.
    EXPECT_EQ(guarded->args.at(0), zel::escapeMarkup("<font color='red'>甲</font>"));
    EXPECT_EQ(guarded->args.at(1), ConvoyAwards::awardText(3933, 0));

    receive(SC_PROTECT_RESULT{.result = 7, .name = "乙"});
    EXPECT_EQ(notices.size(), 1U) << "a code outside 1 to 3 has no notice";

    // With three protections and three robberies on record, the same successful results switch to
    // the texts for a reached limit.
    receive(SC_PLAYER_CONVOY_TIMES_INFO{.protect_times = 3, .rob_times = 3});
    receive(SC_PROTECT_RESULT{.result = 1, .name = "丙", .award_level = 40});
    EXPECT_EQ(ConvoyResults::get().noticeOf(NoticeType::Protect)->langID, text::ProtectLimitReached);
    // The result brings its own count, and 4 replaces the 3 in the model.
    receive(SC_ROB_RESULT{.name = "丁", .rob_times = 4, .convoy_level = 2, .award_level = 40});
    EXPECT_EQ(ConvoyResults::get().noticeOf(NoticeType::Rob)->langID, text::RobLimitReached);
    EXPECT_EQ(model().getRobTimes(), 4);
}

TEST(ConvoyAwardText, CountsAreRaisedByTheRateAndKeepTheirFraction) {
    // The rate counts in ten-thousandths on top of the whole: 100 with 5000 gives 100 * 1.5 = 150.
    // A cell shows whole items, so 7.5 becomes 7 there, while the text keeps the fraction.
    EXPECT_DOUBLE_EQ(ConvoyAwards::scaled(100, 5000), 150);
    EXPECT_DOUBLE_EQ(ConvoyAwards::scaled(5, 5000), 7.5);
    EXPECT_EQ(ConvoyAwards::cellCount(5, 5000), 7);
}

TEST_F(Convoy, AwardColumnsFollowTheEscortLevelAndTheRowsTheirLevel) {
    const auto row = ConvoyAwards::rowOf(40);
    ASSERT_TRUE(row);
    EXPECT_EQ(ConvoyAwards::awardIdOf(*row, 1, ConvoyAwards::Kind::First), 2001);
    EXPECT_EQ(ConvoyAwards::awardIdOf(*row, 4, ConvoyAwards::Kind::SecondRob), 3772);
    // There is no column for escort level 5 and no row for level 39; both give the id 0 and not an
    // error.
    EXPECT_EQ(ConvoyAwards::awardIdOf(*row, 5, ConvoyAwards::Kind::First), 0);
    EXPECT_EQ(ConvoyAwards::awardIdAt(39, 1, ConvoyAwards::Kind::First), 0);
    // The rate of 5000 raises each amount by half: 15000, 30000 and 5 become 22500, 45000 and 7.5.
    EXPECT_EQ(ConvoyAwards::awardText(3933, 5000), "22500铜钱，45000经验，7.5好感点");
}

TEST_F(Convoy, AnsweringACallIsRefusedWhileEscortingAndAsksOtherwise) {
    const ConvoyHelpLink link{.convoyLevel = 4, .playerID = "p9", .playerName = "<i>阿九</i>", .extraPercent = 0};
    receive(escorting());
    ConvoyController::get().helpByLink(link);
    EXPECT_TRUE(showsText("无法保护他人"));
    advance(3s);
    // State 0 ends the escort, so the same link now leads to a question, and its confirmation asks
    // to protect the player named in the link.
    receive(SC_PLAYER_CONVOY_INFO{.state = 0});
    ConvoyController::get().helpByLink(link);
    step();
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_CONVOY_PROTECT_TARGET>().player_id, "p9");
}

}  // namespace
