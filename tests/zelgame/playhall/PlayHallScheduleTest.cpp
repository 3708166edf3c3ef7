/*
 * Checks the timetable side of the play hall: which activity is current, second or next, when it
 * opens and ends, and which notices and sounds its start sets off. Activity packets go into the
 * model's records; where a record is absent or lacks a time, the configuration tables fill in.
 * From these the model picks the current activity and reports a change of it by event. Records
 * outlast the packet that brought them, until a later one changes them or the player returns to
 * login.
 */
#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "core/utils/Time.h"
#include "platform/engine/audio/AudioManager.h"
#include "protocol/PlayHallProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/HallRows.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

class HallSchedules : public InGame {
protected:
    // At level 40 the player may join most activities used here, while the peak competition stays
    // out of reach, which one test relies on.
    void SetUp() override {
        InGame::SetUp();
        MainPlayData::get().level = 40;
    }

    static PlayHallModel& hall() { return PlayHallController::getModel(); }

    // Leaves times and progress unset, so tests that use it get their times from the tables.
    static HallActivityInfo info(int id, int state) { return {.id = id, .state = state}; }

    // Counts from midnight of the server's day, not the local clock's. Hour 24 is allowed and
    // gives the following midnight.
    static std::int64_t todayAt(int hour, int minute) {
        return Time::getZeroTime(GameData::get().getServerTime()) + hour * Time::HOUR + minute * Time::MINUTE;
    }
};

// A player whom the hall lists as old enough for an activity can also open its function.
TEST_F(HallSchedules, NoActivityTakesPlayersBelowTheLevelAtWhichItsFunctionOpens) {
    const std::pair<int, int> gated[] = {
        {Id::TowerPVP, FuncId::PataPVP},     {Id::PetGuildWar, FuncId::PetGuildWar},
        {Id::WorldBoss1, FuncId::WorldBoss}, {Id::WorldBoss2, FuncId::WorldBoss},
        {Id::WorldBoss3, FuncId::WorldBoss}, {Id::Convoy1, FuncId::Convoy},
        {Id::Convoy2, FuncId::Convoy},       {Id::PeakCompetition, FuncId::PeakCompetition},
        {Id::AreaWar, FuncId::AreaWar},      {Id::MeiRiRenWu, FuncId::DailyTask},
        {Id::JiangHuBang, FuncId::PetArena}, {Id::Exam, FuncId::Answer}};
    for (const auto& [activity, function] : gated) {
        // The hall's level may be higher than the function's, but not lower. The time slots of one
        // activity are each checked against the same function.
        EXPECT_GE(hall().getActivityOpenLv(activity), FuncOpenController::getModel().getFuncOpenLevel(function))
            << hall().getActivityName(activity);
    }
}

// The sample rows: the guild boss (107) sorts before the quiz (109), which sorts before the first world boss (110);
// the arena (101) is open all day and the peak competition (117) is above the player's level.
TEST_F(HallSchedules, ARunningActivityIsCurrentBeforeAnAnnouncedOneAndTheSortOrderDecidesBetweenEquals) {
    // Has to exist before the packet arrives, since it collects the events fired during its
    // lifetime.
    Heard<Event::UpdateActivityNotice> notices;
    receive(SC_ACTIVITY_DATA{.list = {info(Id::GuildBoss, NoticeState::Ready), info(Id::Exam, NoticeState::Start),
                                      info(Id::WorldBoss1, NoticeState::Start)}});
    // The guild boss sorts first but is merely announced, so the two running ones go ahead of it:
    // the quiz (109) is current and the world boss (110) second.
    EXPECT_EQ(hall().getCurActivityData().id, Id::Exam);
    EXPECT_EQ(hall().getSecondActivity(), (std::pair{Id::WorldBoss1, NoticeState::Start}));
    // Three records changed, but the packet leads to a single notice, for the activity chosen in
    // the end.
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].notice.id, Id::Exam);
    EXPECT_EQ(notices[0].notice.state, NoticeState::Start);
}

TEST_F(HallSchedules, AllDayActivitiesAndThoseAboveThePlayersLevelAreNeverCurrentSecondOrNext) {
    receive(SC_ACTIVITY_DATA{
        .list = {info(Id::JiangHuBang, NoticeState::Start), info(Id::PeakCompetition, NoticeState::Start)}});
    // Id 0 means that there is no current activity.
    EXPECT_EQ(hall().getCurActivityData().id, 0);
    EXPECT_FALSE(hall().getSecondActivity());
    // The arena is left out of the choice, not out of the records: asked for by id, it still
    // counts as running.
    EXPECT_TRUE(hall().checkIsActivityIng(Id::JiangHuBang));
    const auto next = hall().getNextActivityNoticeNeededData();
    ASSERT_TRUE(next);
    EXPECT_NE(next->id, Id::PeakCompetition);
    EXPECT_NE(next->id, Id::JiangHuBang);
}

TEST_F(HallSchedules, TheSamePacketTwiceTellsOnceAndTheLastEndingLeavesAnEndedEmptyNotice) {
    Heard<Event::UpdateActivityNotice> notices;
    Heard<Event::DailyActivityUpdate> updates;
    const SC_ACTIVITY_DATA running{.list = {info(Id::GuildBoss, NoticeState::Start)}};
    receive(running);
    receive(running);
    EXPECT_EQ(notices.size(), 1U);
    receive(SC_ACTIVITY_DATA{.list = {info(Id::GuildBoss, NoticeState::End)}});
    ASSERT_EQ(notices.size(), 2U);
    // With nothing left to show, the notice carries id 0 and the state End, which tells its
    // listeners to clear what they display.
    EXPECT_EQ(notices[1].notice.id, 0);
    EXPECT_EQ(notices[1].notice.state, NoticeState::End);
    EXPECT_FALSE(hall().getCurActivityNoticeNeededData());

    // An empty packet changes no record, so the boss stays ended and no notice follows. The
    // general update still fires once per packet: two running, one ended and one empty make four.
    receive(SC_ACTIVITY_DATA{});
    EXPECT_EQ(notices.size(), 2U);
    EXPECT_EQ(updates.size(), 4U);
    EXPECT_TRUE(hall().checkIsActivityEnd(Id::GuildBoss));
}

TEST_F(HallSchedules, ARecordNeverSentIsNotStartedWithTheRowsTotalAndAnUnknownIdIsSkipped) {
    const auto& arena = hall().getActivityInfoById(Id::JiangHuBang);
    EXPECT_EQ(arena.state, NoticeState::NoStart);
    // The total comes from the activity's table row, as no packet has supplied one.
    EXPECT_EQ(arena.total_progress, 5);
    EXPECT_TRUE(hall().checkIsActivityNoStart(Id::JiangHuBang));

    // The unknown id stands first on purpose: it is logged and skipped, and the quiz after it must
    // still be taken in.
    receive(SC_ACTIVITY_DATA{.list = {info(9999, NoticeState::Start), info(Id::Exam, NoticeState::Start)}});
    const auto errors = takeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("activityId = 9999, cfg is nil"), std::string::npos);
    EXPECT_TRUE(hall().checkIsActivityIng(Id::Exam));

    // An unknown state reads as not started.
    receive(SC_ACTIVITY_DATA{.list = {info(Id::Exam, 7)}});
    EXPECT_TRUE(hall().checkIsActivityNoStart(Id::Exam));
}

TEST_F(HallSchedules, TimesComeFromTheServerOrFromTheTablesOpenTime) {
    // The quiz's row says 17:00#17:11.
    EXPECT_EQ(hall().getOpenTimestamp(Id::Exam), todayAt(17, 0));
    EXPECT_EQ(hall().getEndTimestamp(Id::Exam), todayAt(17, 11));
    receive(
        SC_ACTIVITY_DATA{.list = {{.id = Id::Exam, .state = NoticeState::Ready, .start_time = 1234, .end_time = 0}}});
    // A start time from the server replaces the table's 17:00, whereas an end time of 0 counts as
    // not given and leaves 17:11 in place.
    EXPECT_EQ(hall().getOpenTimestamp(Id::Exam), 1234);
    EXPECT_EQ(hall().getEndTimestamp(Id::Exam), todayAt(17, 11));

    const auto current = hall().getCurActivityNoticeNeededData();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->openTimestamp, 1234);
    // For an activity that is merely announced, the notice gives an end of 0, although
    // getEndTimestamp answers 17:11. A running one carries its end, as the escort's 14:30 shows
    // further down.
    EXPECT_EQ(current->endTimestamp, 0);
    EXPECT_EQ(current->icon, "icons/playhall/028.png");
}

TEST_F(HallSchedules, OpenTimeReadsWithBlanksAndCountsUnreadablePartsAsZero) {
    struct Case {
        const char* text;
        int startMinute;
        int endMinute;
    };
    // Hours and minutes are read separately, and a part that is not wholly a number counts as 0.
    // So "xx:15" gives 0 * 60 + 15 = 15, and "2a:oo" gives 0, not 120. An end of 24:00 stays at
    // 1440 and does not wrap round to 0.
    for (const Case& each : {Case{"20:00#20:30", 1200, 1230}, Case{" 20 : 00 # 20:30 ", 1200, 1230},
                             Case{"00:00#24:00", 0, 1440}, Case{"xx:15#2a:oo", 15, 0}, Case{"", 0, 0}}) {
        const auto window = parseDayWindow(each.text);
        EXPECT_EQ(window.start.minuteOfDay(), each.startMinute) << each.text;
        EXPECT_EQ(window.end.minuteOfDay(), each.endMinute) << each.text;
    }
    EXPECT_EQ(HallRows::onServerDay({24, 0}), todayAt(24, 0));
}

TEST_F(HallSchedules, TheNextActivityIsTheEarliestNotStartedOne) {
    // The first world boss opens at 10:00, before every other time-bound row.
    auto next = hall().getNextActivityNoticeNeededData();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, Id::WorldBoss1);
    EXPECT_EQ(next->openStr, "10:00开启");

    // Ending the boss and starting the escort takes both out of the running for next, since that
    // place is for activities not yet started.
    receive(SC_ACTIVITY_DATA{.list = {info(Id::WorldBoss1, NoticeState::End), info(Id::Convoy1, NoticeState::Start)}});
    next = hall().getNextActivityNoticeNeededData();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, Id::WorldBoss2);  // 16:00, the escort's 12:00 runs already

    const auto current = hall().getCurActivityNoticeNeededData();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->name, "护送美人");
    EXPECT_EQ(current->endTimestamp, todayAt(14, 30));
}

TEST_F(HallSchedules, ARunningDailyKindIsFoundAmongTheCandidates) {
    EXPECT_FALSE(hall().checkIsActivityIngByType(PlayHallDefine::RiChangActivityType::WorldBoss));
    // The third time slot alone is enough for the kind to count as running; the quiz, merely
    // announced, does not.
    receive(SC_ACTIVITY_DATA{.list = {info(Id::WorldBoss3, NoticeState::Start), info(Id::Exam, NoticeState::Ready)}});
    EXPECT_TRUE(hall().checkIsActivityIngByType(PlayHallDefine::RiChangActivityType::WorldBoss));
    EXPECT_FALSE(hall().checkIsActivityIngByType(PlayHallDefine::RiChangActivityType::Exam));
}

TEST_F(HallSchedules, AWeekendRowIsHeldOnlyOnItsDaysOrWhileItRuns) {
    // The guild pet war is held on Saturdays and Sundays.
    const int wday = Time::toDate(GameData::get().getServerTime()).wday;
    // Days are numbered from 1 for Sunday to 7 for Saturday. The expectation follows the server's
    // date, so the test holds on whichever day it runs.
    const bool weekend = wday == 1 || wday == 7;
    EXPECT_EQ(hall().isHaveTheActivityToday(Id::PetGuildWar), weekend);
    EXPECT_TRUE(hall().isHaveTheActivityToday(Id::Exam));
    // Being under way overrides the calendar, which matters when the test runs on a weekday.
    receive(SC_ACTIVITY_DATA{.list = {info(Id::PetGuildWar, NoticeState::Start)}});
    EXPECT_TRUE(hall().isHaveTheActivityToday(Id::PetGuildWar));
}

// The quiz and the guild boss name start sounds in their rows; the first world boss names none.
TEST_F(HallSchedules, AStartSoundsAtOnceOrOnceTheLoadingIsOverWhereTheLastStartWins) {
    // The notice window that a start opens has a sound of its own.
    const auto playing = [] {
        std::vector<std::string> sounds;
        for (const auto& sound : engine::AudioManager::get().effects().getSounds()) {
            // Keeps the part after the last slash. For a path without one, rfind returns npos, and
            // adding 1 wraps to 0, so the whole path is kept.
            const std::string name = sound.path.substr(sound.path.rfind('/') + 1);
            if (name.starts_with("activity_")) sounds.push_back(name);
        }
        return sounds;
    };
    receive(SC_ACTIVITY_DATA{.list = {info(Id::WorldBoss1, NoticeState::Start)}});
    EXPECT_TRUE(playing().empty());
    receive(SC_ACTIVITY_DATA{.list = {info(Id::WorldBoss1, NoticeState::End), info(Id::Exam, NoticeState::Start)}});
    EXPECT_EQ(playing(), (std::vector<std::string>{"activity_exam.ogg"}));
    // The quiz has to end first, so that its next start is a change again. Its sound is then
    // stopped by hand to begin the loading part from silence.
    receive(SC_ACTIVITY_DATA{.list = {info(Id::Exam, NoticeState::End)}});
    engine::AudioManager::get().effects().stopAll(Audio::NPCSpeechChannel);
    ASSERT_TRUE(playing().empty());

    game().ui().open("LoadingView");
    receive(SC_ACTIVITY_DATA{.list = {info(Id::Exam, NoticeState::Start)}});
    // One start is held back at a time, so the guild boss replaces the quiz while the loading view
    // is open.
    receive(SC_ACTIVITY_DATA{.list = {info(Id::GuildBoss, NoticeState::Start)}});
    EXPECT_TRUE(playing().empty()) << "nothing sounds behind the loading screen";
    fireGlobalEvent(Event::LoadGameSceneComplete{});
    EXPECT_EQ(playing(), (std::vector<std::string>{"activity_guildboss.ogg"})) << "the later start took its place";
    // The held start is used up by the first completion; a second one must not play it again.
    fireGlobalEvent(Event::LoadGameSceneComplete{});
    EXPECT_EQ(playing().size(), 1U);
}

TEST_F(HallSchedules, AReturnToLoginForgetsRecordsAndMarksButKeepsTodaysList) {
    receive(SC_ACTIVITY_TODAY_OPENS{.list = {Id::Exam, Id::GuildBoss}});
    receive(SC_ACTIVITY_DATA{.list = {info(Id::Exam, NoticeState::Start)}});
    // The marks are set before the return to login, so that the checks after it prove they were
    // cleared.
    hall().setAlreadyShowedANV(Id::Exam);
    hall().setBattleFieldEnteredFlag(Id::TowerPVP, 1);
    EXPECT_TRUE(hall().getIsTodayOpenByActivityID(Id::GuildBoss));

    PlayHallController::get().backLogin();
    EXPECT_EQ(hall().getCurActivityData().id, 0);
    EXPECT_TRUE(hall().checkIsActivityNoStart(Id::Exam));
    EXPECT_FALSE(hall().isAlreadyShowANV(Id::Exam));
    EXPECT_FALSE(hall().isBattleFieldEntered(Id::TowerPVP, 1));
    // Today's list is the one thing here that survives backLogin, in the order in which the server
    // sent it.
    EXPECT_EQ(hall().getTimeTableList(), (std::vector<int>{Id::Exam, Id::GuildBoss}));
}

}  // namespace
