#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "devserver/topics/world/Drops.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Owner.h"
#include "protocol/TaskProtocol.h"
#include "protocol/TeamProtocol.h"
#include "support/WidgetSearch.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/petPVP/view/PetPVPMainView.h"
#include "zelgame/petPVP/view/PetPVPResultViews.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/model/TaskRecords.h"
#include "zelgame/task/view/ShowTaskAwardView.h"
#include "zelgame/task/view/TaskDialogs.h"
#include "zelgame/task/view/TeamTaskSpecViews.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"

using namespace std::chrono_literals;

namespace {

constexpr int TEAM_LOOP = TaskDefine::TeamTaskID;
constexpr int MOST_FIGHT_SECONDS = 300;

class TeamLoopPlay : public AgainstServer {
protected:
    TeamLoopPlay() : AgainstServer(Link::Sockets) {}

    /// Ends the shows of the functions that the levels opened.
    void settle() {
        constexpr int ROUNDS = 20;
        for (int round = 0; round < ROUNDS; ++round) {
            advance(500ms);
            game().ui().closeAllTopUIWithoutAllwayAlivie();
        }
    }

    static TaskModel& tasks() { return TaskController::getModel(); }
    static int ringOf(const std::vector<TaskRecord>& records) {
        for (const TaskRecord& record : records)
            if (record.task_id == TEAM_LOOP) return record.cycle;
        return 0;
    }

    /// The second player joins the client's team by its invitation and takes the loop too.
    void formTeamWith(RawPlayer& other) {
        TeamController::get().reqCreateTeam(1);
        advanceUntil([] { return TeamController::getModel().isHasTeam(); });
        TeamController::get().reqTeamInvite(other.id());
        advanceUntil([&] { return !other.received<SC_TEAM_INVITE>().empty(); });
        other.send(CS_TEAM_AGREE_INVITE{.inviter_id = MainPlayData::get().playerId});
        advanceUntil([] { return TeamController::getModel().getTeamMemberNum() == 2; });
        other.send(CS_TASK_ACCEPT{.task_id = TEAM_LOOP});
        // The team's window, which the founding opened.
        game().ui().close("TeamUI");
    }
    /// At the loop's level, with the second player in his team, the offered loop walks the leader to its NPC, whose
    /// dialog then offers it.
    void bringTheLoopsDialogWith(RawPlayer& member) {
        gm("level 30");
        advanceUntil([] { return tasks().isNeedAccept(TEAM_LOOP); });
        formTeamWith(member);
        TaskController::gotoTaskTarget(TEAM_LOOP);
        advanceUntil([this] { return isOpen<TaskAcceptView>(); });
    }
};

TEST_F(TeamLoopPlay, ALeadersBossCountsTheRingForTheTeamAndItsFirstRingEndsInALuckyDraw) {
    RawPlayer member(server, "member");
    // The dialog takes the loop; then the ring goes on by itself.
    bringTheLoopsDialogWith(member);
    letMessagesPass();
    inspect<TaskAcceptView>("team-loop");
    click("btn_ok");
    advanceUntil([] { return tasks().getAcceptTask(TEAM_LOOP) && !tasks().isNeedAccept(TEAM_LOOP); });
    // Holding the loop makes the leader's free team one of the ring, at the levels that the loop is offered at.
    advanceUntil([] { return TeamController::getModel().getTeamTarget() == TeamDefine::ManyRing; });
    EXPECT_FALSE(showsText(lang(text::TeamLevelNotFit)));

    // At the loop's point the leader gathers a stone, which calls up the team's own boss.
    for (int second = 0; second < MOST_FIGHT_SECONDS && !TaskController::findTeamBoss(); ++second) {
        if (second % 10 == 9 && MainPlayerStateUtil::getPlayerIsIdle()) TaskController::gotoTaskTarget(TEAM_LOOP);
        advance(1s);
    }
    ASSERT_TRUE(TaskController::findTeamBoss()) << "the stone called up no boss of the team";
    EXPECT_FALSE(TaskController::checkTeamTaskCollected(TaskDefine::TeamTaskCollectID.front()))
        << "a second boss is refused while the first stands";

    // Its fall does the ring for both, and the leader's hand-in shows what the ring paid.
    for (int second = 0; second < MOST_FIGHT_SECONDS && !isOpen<ShowTeamTaskAwardView>(); ++second) advance(1s);
    ASSERT_TRUE(isOpen<ShowTeamTaskAwardView>());
    inspect<ShowTeamTaskAwardView>("first-ring");
    EXPECT_EQ(member.received<SC_TASK_SUBMIT_AWARD>().size(), 1U) << "the member's ring is done too";
    advanceUntil([] { return tasks().getTeamTaskInfo().daily_times == 1; });
    advanceUntil([] { return ringOf(tasks().getAcceptTaskLit()) == 2; });

    // The first ring of a section ends in the lucky draw, announced first.
    advanceUntil([this] { return isOpen<TeamTaskSpecResultView>(); });
    // The boss's drops may still be picked up while the draw shows: their copper is counted apart.
    Owner listening;
    std::int64_t picked = 0;
    server.topic<dev::Drops>().pickedUp.connect({listening, [&](dev::Session& picker, int tid, std::int64_t count) {
                                                     if (&picker == &session() && tid == BagDefine::VirtualItem::Copper)
                                                         picked += count;
                                                 }});
    const std::int64_t copper = dev::baseData(session()).copper;
    click("btnSubmit");
    advanceUntil([this] { return isVisible("btnClose") && !textOf("lblTips").empty(); });
    inspect<TeamTaskSpecResultView>("drawn");
    EXPECT_EQ(textOf("lblCloseTime"), lang(text::ConfirmsInSeconds, 2)) << "the count is cut as the number shows";
    const std::int64_t drawn = std::stoll(textOf("lblTips"));
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 10000);
    advanceUntil([this] { return !isOpen<TeamTaskSpecResultView>(); });
    advanceUntil([&] { return MainPlayData::get().getCopper() == copper + picked + 2 * drawn; });
}

TEST_F(TeamLoopPlay, OneWithoutATeamWhoTakesTheLoopIsShownTheTeamHall) {
    gm("level 30");
    advanceUntil([] { return tasks().isNeedAccept(TEAM_LOOP); });
    settle();
    TaskController::gotoTaskTarget(TEAM_LOOP);
    advanceUntil([this] { return isOpen<TaskAcceptView>(); });
    click("btn_ok");
    advanceUntil([] { return tasks().getAcceptTask(TEAM_LOOP) && !tasks().isNeedAccept(TEAM_LOOP); });
    // Its ring needs a team, which the hall offers, rather than the stones that only a leader may touch.
    advance(2s);
    if (!game().ui().isOpened("TeamFramUI")) TaskController::doTeamTask();
    advanceUntil([] { return game().ui().isOpened("TeamFramUI"); });
    EXPECT_FALSE(TeamController::getModel().isHasTeam());
}

// The boss falls beside the stones, where the leader stands: he gathers the next one by himself once the ring's draw
// is shown, and the next ring's boss comes without a tap on the task.
TEST_F(TeamLoopPlay, FromItsBossesFallBesideTheStonesTheLeaderCallsUpTheNextRingsBossByHimself) {
    RawPlayer member(server, "member");
    bringTheLoopsDialogWith(member);
    click("btn_ok");
    const auto untouchedUntil = [this](const std::function<bool()>& isDone) {
        for (int second = 0; second < MOST_FIGHT_SECONDS && !isDone(); ++second) advance(1s);
        return isDone();
    };
    ASSERT_TRUE(untouchedUntil([] { return static_cast<bool>(TaskController::findTeamBoss()); })) << "the first boss";
    ASSERT_TRUE(untouchedUntil([this] { return isOpen<TeamTaskSpecResultView>(); })) << "the first ring's draw";
    click("btnSubmit");
    advanceUntil([this] { return !isOpen<TeamTaskSpecResultView>(); });
    EXPECT_EQ(ringOf(tasks().getAcceptTaskLit()), 2);
    EXPECT_TRUE(untouchedUntil([] { return static_cast<bool>(TaskController::findTeamBoss()); }))
        << "the second ring's boss";
}

/// The fifth ring of a loop pays the award of its section of five with its own; the fourth pays its own alone.
TEST_F(TeamLoopPlay, ARingThatEndsASectionOfFivePaysTheSectionsAwardToo) {
    constexpr int GUILD_LOOP = 41001;
    const std::vector<std::tuple<std::string, int, int>> loops{{"ringa", GUILD_LOOP, TaskKind::Guild},
                                                               {"ringb", TEAM_LOOP, TaskKind::Team}};
    for (const auto& [account, taskId, type] : loops) {
        SCOPED_TRACE(account);
        RawPlayer player(server, account);
        player.gm(fmt::format("task {}", taskId));
        const auto paidAt = [&](int ring) {
            auto& held = player.character().kept<SC_TASK_INFO>().accept_tasks;
            const auto record = std::ranges::find(held, taskId, &TaskRecord::task_id);
            ensure(record != held.end(), "the loop is not held");
            record->cycle = ring;
            record->is_finish = 1;
            player.forget();
            player.send(CS_TASK_SUBMIT{.task_id = taskId});
            const auto paid = player.received<SC_TASK_SUBMIT_AWARD>();
            ensure(paid.size() == 1, "the ring paid nothing");
            return std::pair{paid.front().rewards, TaskRecords::sectionAward(type, record->level, 1)};
        };
        const auto [fourth, section] = paidAt(4);
        ASSERT_FALSE(section.empty());
        const auto fifth = paidAt(5).first;
        EXPECT_EQ(fifth.size(), fourth.size() + section.size());
        for (const RewardRecord& reward : section) {
            EXPECT_TRUE(std::ranges::any_of(fifth, [&](const RewardRecord& paid) {
                return paid.tid == reward.tid && paid.num == reward.num;
            })) << reward.tid;
        }
    }
}

}  // namespace

// A leader of two whom auto-fight has taken to the field's monsters, with a ring of the loop in hand, taps the loop on
// the trace and goes on short-handed: the tap takes him to the stones, auto-fight put aside, and the ring's boss comes.
TEST_F(TeamLoopPlay, ATapOnTheLoopTakesALeaderWhoFightsTheFieldsMonstersToTheStonesThatCallItsBoss) {
    RawPlayer member(server, "member");
    bringTheLoopsDialogWith(member);
    click("btn_ok");
    advanceUntil([] { return tasks().getAcceptTask(TEAM_LOOP) != nullptr; });
    const int field = TaskRecords::targetOf(*tasks().getAcceptTask(TEAM_LOOP)).map_id;
    advanceUntil(
        [field] { return MainPlayData::get().mapId == field && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    OnHookController::get().startHookByCondition();
    advance(5s);
    ASSERT_FALSE(TaskController::findTeamBoss()) << "auto-fight, not the stones";

    TaskController::doTeamTask();
    advanceUntil([this] { return isVisible("btn_sure"); });
    click("btn_sure");
    for (int second = 0; second < MOST_FIGHT_SECONDS && !TaskController::findTeamBoss(); ++second) advance(1s);
    EXPECT_TRUE(TaskController::findTeamBoss()) << "the ring's boss, called up at the stones";
}

// The whole loop as a leader plays it, with auto-fight on whenever a boss stands, every other ring's card closed at
// once and the others left to close by themselves, the lucky draws rolled, the arrows of the functions that his levels
// open followed (the arena's to the end of its fight, the boss family's up to its question whether he would leave the
// team, which he declines), and a member who drops at the third ring and comes back during it: every ring's boss is
// called up by the leader himself, who never stands still while the loop has a ring to do.
TEST_F(TeamLoopPlay, ALeaderCallsUpEveryRingsBossByHimselfThroughTheWholeLoopAndAMembersDrop) {
    constexpr int RINGS = 20;
    constexpr int DROP_AT_RING = 3;
    constexpr int AWAY_SECONDS = 7;
    constexpr int MOST_IDLE_SECONDS = 10;
    std::optional<RawPlayer> member(std::in_place, server, "member");
    // The companion that the story gives every player long before this level: the arena's guide fights with her.
    gm("pet 101");
    gm("petout 1");
    bringTheLoopsDialogWith(*member);
    click("btn_ok");
    advanceUntil([] { return tasks().getAcceptTask(TEAM_LOOP) != nullptr; });
    const auto tapIfInReach = [this](std::string_view path) {
        const auto target = findWidget(path);
        if (target && !WidgetSearch::findObstacle(*target, target->getScreenCenter())) click(path);
    };
    bool hasFoughtInTheArena = false;
    std::string trace;
    int idleFor = 0;
    int ringsDone = 0;
    int droppedAt = -1;
    for (int second = 0; second < RINGS * MOST_FIGHT_SECONDS && ringsDone < RINGS; ++second) {
        advance(1s);
        tapIfInReach("guideBtn");
        if (isOpen<TeamTaskSpecResultView>()) tapIfInReach("btnSubmit");
        // A guide that would take him into a dungeon asks him to leave the ring team first: he stays.
        if (game().ui().isOpened("TipDialogView")) tapIfInReach("btn_cancel");
        const int ring = ringOf(tasks().getAcceptTaskLit());
        if (ring % 2 == 0 && isOpen<ShowTeamTaskAwardView>()) tapIfInReach("btn_ok");
        // The arena's guided fight: its result, then the arena itself, whose closing ends the guide.
        if (isOpen<PetPVPDefeatView>() || isOpen<PetPVPSuccessView>()) {
            tapIfInReach("btnOk");
            hasFoughtInTheArena = true;
        } else if (hasFoughtInTheArena && isOpen<PetPVPMainView>()) {
            close<PetPVPMainView>();
        }
        ringsDone = tasks().getTeamTaskInfo().daily_times;
        const bool hasBoss = static_cast<bool>(TaskController::findTeamBoss());
        auto& hook = OnHookController::get();
        if (hasBoss && !hook.getIsAutoBattle()) hook.startHookByCondition();
        if (ring == DROP_AT_RING && droppedAt < 0) {
            droppedAt = second;
            member.reset();
        } else if (!member && second - droppedAt >= AWAY_SECONDS) {
            member.emplace(server, "member", RawPlayer::Returning{});
        }
        // A tutorial holds the player by right until he follows it.
        const bool standsIdle = MainPlayerStateUtil::getPlayerIsIdle() && !hasBoss &&
                                !GuideController::get().getGuideState() &&
                                !MainPlayerStateUtil::getPlayerIsChangingMap();
        idleFor = standsIdle && tasks().getAcceptTask(TEAM_LOOP) && ringsDone < RINGS ? idleFor + 1 : 0;
        const auto at = SceneQueries::getMainPlayerPosition().value_or(engine::Vec2());
        trace +=
            fmt::format("{}s: ring {}, {} done, map {} at {:.0f},{:.0f}, boss {}, idle {}, auto-fight {}, guide {}\n",
                        second, ring, ringsDone, MainPlayData::get().mapId, at.x, at.y, hasBoss, standsIdle,
                        hook.getIsAutoBattle(), GuideController::get().getGuideState());
        ASSERT_LE(idleFor, MOST_IDLE_SECONDS) << "the leader stands still between rings\n" << trace;
    }
    EXPECT_EQ(ringsDone, RINGS) << trace;
    EXPECT_TRUE(member && member->session().character) << "the member came back";
}

// A function opens while the leader walks to the stones, and its guide stands him. Once he has followed it to its end,
// he goes on to the stones and calls up the ring's boss: his team waits there for him. His story waits meanwhile: the
// guide's last step, which lets him go and then ends, takes up the loop once, not the loop and then the story.
TEST_F(TeamLoopPlay, ALeaderWhomAGuideStopsOnHisWayToTheStonesGoesOnToThemOnceHeHasFollowedIt) {
    constexpr int MOST_GUIDE_SECONDS = 60;
    // A talk of the story, which he has yet to go on with, as a player of this level has.
    constexpr int STORY_TALK = 20005;
    RawPlayer member(server, "member");
    bringTheLoopsDialogWith(member);
    click("btn_ok");
    advanceUntil([] { return tasks().getAcceptTask(TEAM_LOOP) != nullptr; });
    gm(fmt::format("task {}", STORY_TALK));
    advanceUntil([] { return tasks().getMainTaskID() == STORY_TALK; });
    const int field = TaskRecords::targetOf(*tasks().getAcceptTask(TEAM_LOOP)).map_id;
    advanceUntil([field] {
        return MainPlayData::get().mapId == field && MainPlayerStateUtil::getPlayerIsAutoFinding() &&
               !MainPlayerStateUtil::getPlayerIsChangingMap();
    });
    // The treasure opens at this level, with a guide.
    gm("level 31");
    advanceUntil([] { return GuideController::get().getGuideState(); });
    advance(1s);
    ASSERT_FALSE(MainPlayerStateUtil::getPlayerIsMove()) << "the guide let him walk on";
    for (int second = 0; second < MOST_GUIDE_SECONDS && GuideController::get().getGuideState(); ++second) {
        advance(1s);
        if (isVisible("guideBtn")) click("guideBtn");
    }
    ASSERT_FALSE(GuideController::get().getGuideState()) << "the guide did not end";
    for (int second = 0; second < MOST_FIGHT_SECONDS && !TaskController::findTeamBoss(); ++second) advance(1s);
    EXPECT_TRUE(TaskController::findTeamBoss()) << "the leader did not go on to the stones after the guide";
}
