/*
 * Drives the pet dungeon through the messages it would get from the server and checks what the
 * model keeps, what the client sends back and what the windows show. The helpers of the fixture
 * build those messages, with the pets and their line-up sent first where a test needs them, then
 * the ladder's state, then a fight or an auto-run update. Time moves only when a test advances it,
 * so replays, throttles and countdowns are stepped by exact amounts. The tests act on the
 * controller and model that `get()` returns and on windows opened by the controller, by a message
 * or by the test.
 */
#include <limits>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "platform/base/Numbers.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/DupProtocol.h"
#include "protocol/PetDungeonProtocol.h"
#include "protocol/PetProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/model/PetDungeonPrewar.h"
#include "zelgame/petDungeon/view/PetDungeonAutoView.h"
#include "zelgame/petDungeon/view/PetDungeonMissionView.h"
#include "zelgame/petDungeon/view/PetDungeonPrewarView.h"
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"
#include "zelgame/petDungeon/view/PetDungeonView.h"
#include "zelgame/petFight/BattleReports.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/tip/view/TipView.h"

namespace {

using namespace BattleReports;
using namespace std::chrono_literals;
using PetDungeonConst::Status::Auto;
using PetDungeonConst::Status::Normal;

constexpr int DUNGEON = PetConst::FormationType::Dungeon;
/// The attribute that carries a pet's battle power.
constexpr int BATTLE_POWER = 118;

// The binding defaults to 1, so two rewards of one template merge unless a test passes 0 to set
// them apart.
RewardRecord reward(int tid, std::int64_t num, int bind = 1) {
    return {.tid = tid, .num = num, .bind = bind};
}

class PetDungeon : public InGame {
protected:
    static PetDungeonModel& model() { return PetDungeonModel::get(); }
    static PetDungeonController& controller() { return PetDungeonController::get(); }

    // Builds the whole ladder state in one message, so a later call replaces the earlier one, and
    // an argument left out goes back to its default. `receiveInfo(5, Normal, 2)`, for example,
    // means top stage 5, no run going, two runs used and nothing banked.
    void receiveInfo(int top, int state = Normal, int runsUsed = 0, std::vector<RewardRecord> banked = {},
                     std::vector<PetDungeonStageAward> stages = {}) {
        receive(SC_PET_DUNGEON_INFO{.cur_stage = 0,
                                    .fight_state = state,
                                    .top_stage = top,
                                    .total_award_list = std::move(banked),
                                    .stage_award_list = std::move(stages),
                                    .auto_fight_times = runsUsed});
    }
    // Two pets stand in the line-up, at cells 4 and 0. The members name their pets by id, so "a"
    // and "b" must match the ids in the pet list, which goes first.
    void receiveFormation() {
        receive(SC_PET_LIST{.pets = {{.id = "a", .tid = 101, .name = "青鸾", .level = 30, .star = 3, .dress = 4100},
                                     {.id = "b", .tid = 102, .name = "紫苏", .level = 28, .star = 2, .dress = 4110}}});
        // The first 1 is the formation in use and the second is the key of the entry that holds
        // its members. Both have to agree for the line-up to be the current one.
        receive(
            SC_FORMATION_INFO{DUNGEON, 1, {{1, {{.pos = 4, .id = "a", .type = 1}, {.pos = 0, .id = "b", .type = 1}}}}});
    }
    /// Five in the line-up and one substitute.
    void receiveFullFormation() {
        // Type 1 marks a pet of the line-up and type 2 the substitute, here the last row at cell
        // 1. The five others take the even cells 0 to 8, so no cell is used twice.
        const struct {
            int tid;
            std::string name;
            int quality, dress, pos, type;
        } kinds[] = {{101, "青鸾", 1, 4100, 0, 1}, {102, "紫苏", 2, 4110, 2, 1}, {103, "红绫", 3, 4120, 4, 1},
                     {104, "星瑶", 4, 4130, 6, 1}, {105, "霜华", 5, 4140, 8, 1}, {107, "小白狐", 2, 4160, 1, 2}};
        SC_PET_LIST pets;
        std::vector<FormationMember> members;
        for (const auto& kind : kinds) {
            // The id is made from the template id, so the pet and its member record match without
            // a second table.
            const std::string id = std::to_string(kind.tid);
            pets.pets.push_back(
                {.id = id, .tid = kind.tid, .name = kind.name, .level = 30, .star = kind.quality, .dress = kind.dress});
            members.push_back({.pos = kind.pos, .id = id, .type = kind.type});
        }
        receive(pets);
        receive(SC_FORMATION_INFO{DUNGEON, 1, {{1, members}}});
    }
    // Answers a fight request with a finished battle, where result 1 is a win. The top stage
    // follows from it: `fight(3, 1)` reports top stage 3, while `fight(4, 2)` also reports 3,
    // since stage 4 was not cleared. The report is a single blow of 10 damage, which keeps the
    // replay short.
    void fight(int stage, int result, std::vector<PetDungeonFightUp> ups = {}) {
        receive(SC_START_FIGHT{.cur_stage = 0,
                               .fight_stage = stage,
                               .top_stage = result == 1 ? stage : stage - 1,
                               .report = duel({attack(1, 1, 0, {hurt(2, 10)})}, result),
                               .award_list = {reward(2050001, 3)},
                               .fight_ups = std::move(ups)});
    }
    // Either result window ends the wait, so a test still has to check which of the two opened.
    void watchToTheEnd() {
        advanceUntil([&] { return isOpen<PetDungeonGetAwardView>() || isOpen<PetDungeonDefeatView>(); });
    }
};

TEST_F(PetDungeon, BeforeAnyStateTheLadderStandsAtItsStart) {
    EXPECT_EQ(model().getTopStage(), 1);
    EXPECT_EQ(model().getCurStage(), 0);
    EXPECT_EQ(model().getAutoFightTimes(), 0);
    EXPECT_FALSE(controller().isShowGetAwardRedDot());
    EXPECT_FALSE(controller().isShowFightTimesRedDot());
}

TEST_F(PetDungeon, ARunsStartIsTakenOnlyOnTheWayFromNormalAndItsStagesMergeByTheWholeItem) {
    receiveInfo(12);
    // This update turns Normal into Auto but brings no stages, and the start stays unset.
    receive(SC_AUTO_FIGHT_UPDATE{.fight_state = Auto, .cur_stage = 1, .top_stage = 12});
    EXPECT_EQ(model().getAutoFightStartStage(), PetDungeonConst::NoStartStage);
    // The state was already Auto, so even the presence of stage 1 in this list does not set a
    // start. The awards make 2 + 5 = 7 bound and 1 unbound, hence two rows that add up to 8. The
    // stages come in as 2, then 1, and the highest is still found.
    receive(
        SC_AUTO_FIGHT_UPDATE{.fight_state = Auto,
                             .cur_stage = 3,
                             .top_stage = 12,
                             .stages = {{2, {reward(2050001, 2), reward(2050001, 1, 0)}}, {1, {reward(2050001, 5)}}}});
    EXPECT_EQ(model().getAutoFightStartStage(), PetDungeonConst::NoStartStage) << "a run going keeps its start";
    const auto& total = model().getTotalAwardList();
    ASSERT_EQ(total.size(), 2U) << "a record of another binding stays a row of its own";
    // Adding both rows keeps the check free of the order in which the bindings are listed.
    EXPECT_EQ(total.front().num + total.back().num, 8);
    EXPECT_EQ(model().getMaxAutoStage(), 2);
    EXPECT_EQ(model().getStageAwardList().size(), 2U);

    // Stop reason 2 is a lost fight, and the failed stage is then the current one, 7.
    receive(SC_AUTO_FIGHT_UPDATE{.fight_state = Normal, .cur_stage = 7, .top_stage = 12, .stop_reason = 2});
    EXPECT_TRUE(model().getIsFailStop());
    EXPECT_EQ(model().getFailStage(), 7);
    // Going from Normal to Auto again begins a new run. Had stages 1 and 2 been kept, the list
    // would hold four entries; two shows that only 3 and 4 remain.
    receive(SC_AUTO_FIGHT_UPDATE{.fight_state = Auto, .cur_stage = 4, .top_stage = 12, .stages = {{4, {}}, {3, {}}}});
    EXPECT_EQ(model().getAutoFightStartStage(), 3);
    EXPECT_EQ(model().getStageAwardList().size(), 2U) << "the last run's stages were dropped";
}

TEST_F(PetDungeon, BankedAwardsListPetCardsThenThePillThenTheRestByQuality) {
    // The records go in out of order, so the expected list can't come from keeping the order of
    // arrival. The two pet cards swap places as well, which shows that cards are sorted among
    // themselves.
    receiveInfo(12, Normal, 0,
                {reward(2050001, 1), reward(2190002, 1), reward(11010101, 1), reward(11010103, 1), reward(2250002, 1)});
    std::vector<int> order;
    for (const RewardRecord& record : model().getTotalAwardList()) order.push_back(record.tid);
    EXPECT_EQ(order, (std::vector<int>{11010103, 11010101, 2190002, 2250002, 2050001}));
}

TEST_F(PetDungeon, StageNamesClampToTheTable) {
    // Ten stages make a chapter. For stage 25, (25 - 1) / 10 + 1 gives chapter 3 and (25 - 1) % 10
    // + 1 gives mission 5. Stage 37 is held to the last one, 30, and 0 is raised to 1.
    EXPECT_EQ(controller().getChapterName(25), "第三章第5关");
    EXPECT_EQ(controller().getChapterName(30 + 7), "第三章第10关");
    EXPECT_EQ(controller().getChapterName(0), "第一章第1关");
}

TEST_F(PetDungeon, RedDotsAndTheRunsAllowance) {
    receiveInfo(4);
    EXPECT_FALSE(controller().isCanAutoFight()) << "runs open from stage 5";
    receiveInfo(5);
    EXPECT_TRUE(controller().isShowFightTimesRedDot());
    // Two used runs exhaust the allowance, so the dot for runs left goes out.
    receiveInfo(5, Normal, 2);
    EXPECT_FALSE(controller().isShowFightTimesRedDot());
    receiveInfo(5, Auto, 0, {reward(2050001, 1)});
    EXPECT_FALSE(controller().isShowGetAwardRedDot()) << "not while a run goes";
    // With both runs used the other dot is dark, so the combined dot can be lit only by the banked
    // award.
    receiveInfo(5, Normal, 2, {reward(2050001, 1)});
    EXPECT_TRUE(PetDungeonConst::petDungeonRedDot());
}

TEST_F(PetDungeon, AFightRequestIsSentOnceASecondAndHoldsPopupsForFiveSeconds) {
    // The second call falls within the same second and sends nothing.
    controller().sendStartFight();
    controller().sendStartFight();
    EXPECT_EQ(sent<CS_START_FIGHT>().size(), 1U);
    EXPECT_TRUE(model().getNoTipFightShow());
    advance(1100ms);
    controller().sendStartFight();
    EXPECT_EQ(sent<CS_START_FIGHT>().size(), 2U);
    // This is 5.6 s after the first request but 4.5 s after the second. A hold counted from the
    // first would be over by now.
    advance(4500ms);
    EXPECT_TRUE(model().getNoTipFightShow()) << "the second request held them anew";
    // Now 5.1 s have passed since the second request, just beyond its five seconds.
    advance(600ms);
    EXPECT_FALSE(model().getNoTipFightShow());
}

TEST_F(PetDungeon, AWonFightEndsInTheAwardWindowWithItsPowerGain) {
    receiveFormation();
    receiveInfo(2);
    std::vector<FightChange> gains;
    Owner listener;
    EventBus::get().addEventListener<Event::UpdateFight>(
        &listener, [&](const Event::UpdateFight& change) { gains.push_back(change); });
    // Two gains are sent, yet one event is expected, whose new value is their sum: 200 + 150 =
    // 350.
    fight(3, 1, {{.up_fight = 200}, {.up_fight = 150}});
    EXPECT_FALSE(model().getNoTipFightShow());
    EXPECT_FALSE(isOpen<PetDungeonGetAwardView>()) << "the result waits for the replay";
    watchToTheEnd();
    ASSERT_TRUE(isOpen<PetDungeonGetAwardView>());
    ASSERT_EQ(gains.size(), 1U);
    EXPECT_EQ(gains.front().oldValue, 10);
    EXPECT_EQ(gains.front().newValue, 350);
    EXPECT_TRUE(showsText("第一章第3关"));
    inspect<PetDungeonGetAwardView>("won");
    // Confirming the award also closes the battle that lies beneath it.
    click("btnConfirm");
    EXPECT_FALSE(isOpen<PetFightView>());
}

TEST_F(PetDungeon, TheAwardWindowShowsEveryMemberOfTheLineUpWithoutAScroll) {
    receiveFullFormation();
    receiveInfo(2);
    fight(3, 1);
    watchToTheEnd();
    ASSERT_TRUE(isOpen<PetDungeonGetAwardView>());
    inspect<PetDungeonGetAwardView>("line-up");
    const auto& list = widget<zel::ListView>("lvPets");
    ASSERT_EQ(list.getItemCount(), 6);
    const engine::Rect view = list.getWorldBoundingBox();
    for (int index = 0; index < list.getItemCount(); ++index) {
        const engine::Rect row = list.getItem(index)->getWorldBoundingBox();
        // The intersection equals the row only when the whole row is inside the view. A row cut
        // off at an edge gives a smaller rectangle and fails.
        EXPECT_EQ(view.intersection(row), row) << "row " << index << " lies out of the list's view";
    }
}

TEST_F(PetDungeon, ABobbingShowcaseStartsFromItsOwnPlaceWheneverItIsDrawnAgain) {
    receiveFormation();
    receiveInfo(12);
    // Stage 20's showcase, the second chapter's, is an item figure that bobs: up for half a second, then down.
    controller().openEnter();
    advance(500ms);
    ASSERT_GT(widget("wtShowcase/figure").getBox().offset.y, 0);
    // The new state redraws the window while the figure is off its place. If the redraw took the
    // current offset as the base, the figure would climb a little with each message.
    receiveInfo(13);
    EXPECT_EQ(widget("wtShowcase/figure").getBox().offset.y, 0) << "the mission window, drawn again half way up";
    controller().closeEnter();
    // Two wins in a row are needed: the first window is left half way through a bob, and the
    // second must not inherit that offset.
    for (int stage : {13, 14}) {
        fight(stage, 1);
        watchToTheEnd();
        ASSERT_TRUE(isOpen<PetDungeonGetAwardView>());
        EXPECT_EQ(widget("modelArea").getBox().offset.y, 0) << "the win window of stage " << stage;
        advance(500ms);
        click("btnConfirm");
    }
}

TEST_F(PetDungeon, ALostFightReplaysItselfAndEndsInTheDefeatWindowAgain) {
    receiveFormation();
    controller().replay();
    EXPECT_FALSE(isOpen<PetFightView>()) << "nothing to replay before a fight";
    fight(4, 2);
    watchToTheEnd();
    ASSERT_TRUE(isOpen<PetDungeonDefeatView>());
    inspect<PetDungeonDefeatView>();
    click("btnReplay");
    // The defeat window must be gone before the next wait, because an open one already meets that
    // wait's condition.
    EXPECT_FALSE(isOpen<PetDungeonDefeatView>());
    ASSERT_TRUE(isOpen<PetFightView>());
    watchToTheEnd();
    EXPECT_TRUE(isOpen<PetDungeonDefeatView>());
    EXPECT_EQ(textOf("labelTitle"), "<text align='center'>第一章4关</text>");
}

TEST_F(PetDungeon, ASecondResultWithinTheSilenceBringsTheMusicBackToItsFirstLevel) {
    receiveFormation();
    // A level other than full volume tells a restored setting from a reset to a default.
    game().audio().setBGScale(0.8);
    fight(3, 2);
    watchToTheEnd();
    EXPECT_EQ(game().audio().getBGScale(), 0);
    // The second result comes while the scale is 0. If it stored the level anew it would store 0,
    // and the music would stay silent after the timer ran out.
    fight(3, 2);
    watchToTheEnd();
    advance(1100ms);
    EXPECT_DOUBLE_EQ(game().audio().getBGScale(), 0.8);
}

TEST_F(PetDungeon, AReturnToLoginOpensNoResultAndForgetsTheAccount) {
    receiveFormation();
    receiveInfo(9, Normal, 1, {reward(2050001, 1)});
    fight(10, 1);
    // The player leaves while the replay is still going, so a result is pending. Ten seconds give
    // it ample time to open its window if leaving had not cancelled it.
    controller().backLogin();
    advance(10s);
    EXPECT_FALSE(isOpen<PetDungeonGetAwardView>());
    EXPECT_EQ(model().getTopStage(), 1);
    EXPECT_EQ(model().getAutoFightTimes(), 0);
    EXPECT_FALSE(controller().canGetAward());
}

TEST_F(PetDungeon, TheCollectionOpensTheAwardWindowAndEmptiesTheBank) {
    receiveFormation();
    // What a run banked, stage by stage, as the server keeps it.
    receiveInfo(12, Normal, 1, {reward(2050001, 4), reward(11010103, 1)},
                {{1, {reward(2050001, 2)}}, {2, {reward(2050001, 2)}}, {3, {reward(11010103, 1)}}});
    open<PetDungeonAutoView>();
    inspect<PetDungeonAutoView>("banked");
    click("btnCollect");
    ASSERT_EQ(sent<CS_PET_DUNGEON_GET_AWARD>().size(), 1U);
    // The answer names no awards, so the window has to take them from the bank before the bank is
    // emptied.
    receive(SC_PET_DUNGEON_GET_AWARD{});
    ASSERT_TRUE(isOpen<PetDungeonGetAwardView>());
    EXPECT_FALSE(controller().canGetAward());
    // The bank holds two templates, so two cells show, although the awards came from three stages.
    EXPECT_EQ(widget<zel::PagedGridView>("gdAward").getItemCount(), 2);
    inspect<PetDungeonGetAwardView>("collection");
}

TEST_F(PetDungeon, ALongRunsStagesAndBankShowInWholeRows) {
    receiveFormation();
    // Thirty stages run, each banking its books; some of what came was bound and some not, each a cell of its own.
    std::vector<PetDungeonStageAward> stages;
    for (int stage = 1; stage <= 30; ++stage) stages.push_back({stage, {reward(2050001, 2), reward(2250002, 5)}});
    // Twelve cells in all: four templates appear twice, once for each binding, and four appear
    // once.
    receiveInfo(30, Normal, 1,
                {reward(2050001, 240), reward(2050001, 36, 0), reward(2060001, 180), reward(2060001, 24, 0),
                 reward(2250002, 600), reward(2250002, 85, 0), reward(2400001, 90), reward(2400001, 12, 0),
                 reward(2180004, 5), reward(11010103, 1), reward(2400003, 3), reward(1060005, 1200)},
                stages);
    open<PetDungeonAutoView>();
    inspectThroughList<PetDungeonAutoView>("gdBanked", "banked-many");
    inspectThroughList<PetDungeonAutoView>("lvStages", "stages-many");
}

TEST_F(PetDungeon, ACollectionAboveTheTableLooksForItsShowcaseFromTheLastStage) {
    // Adding one to this value to reach the next stage would overflow an int, which is undefined
    // behaviour. The stage therefore has to be clamped before any such step, and the name shown is
    // that of stage 30.
    receiveInfo(std::numeric_limits<int>::max(), Normal, 0, {reward(2050001, 1)});
    receive(SC_PET_DUNGEON_GET_AWARD{});
    ASSERT_TRUE(isOpen<PetDungeonGetAwardView>());
    EXPECT_TRUE(showsText("第三章第10关"));
}

TEST_F(PetDungeon, TheRunWindowFollowsTheRun) {
    receiveFormation();
    receiveInfo(12);
    open<PetDungeonAutoView>();
    EXPECT_TRUE(isVisible("btnStart"));
    click("btnStart");
    EXPECT_EQ(sent<CS_START_AUTO_FIGHT>().size(), 1U);
    // Read once and used again for the second run below, so both finish times count from the same
    // moment.
    const auto now = GameData::get().getServerTime();
    receive(SC_AUTO_FIGHT_UPDATE{.fight_state = Auto,
                                 .cur_stage = 2,
                                 .top_stage = 12,
                                 .next_finish_time = now + 5,
                                 .stages = {{1, {reward(2050001, 2)}}}});
    EXPECT_TRUE(isVisible("btnFinish"));
    EXPECT_FALSE(isVisible("btnCollect"));
    // Stages 3 to 12 are still to come: 10 × 20 + 5 = 205 s, which is 3 min 25 s.
    EXPECT_EQ(textOf("labTime"), "00:03:25") << "ten stages of 20 s and the 5 s left of this one";
    EXPECT_TRUE(showsText("美人经验")) << "the expected gain is the pets' experience, as the win window names it";
    inspect<PetDungeonAutoView>("running");
    advance(2s);
    EXPECT_EQ(textOf("labTime"), "00:03:23");
    // No stop reason is given, so this end counts as a finished run and not a loss.
    receive(SC_AUTO_FIGHT_UPDATE{
        .fight_state = Normal, .cur_stage = 12, .top_stage = 12, .stages = {{12, {reward(2050001, 1)}}}});
    EXPECT_TRUE(isVisible("btnCollect"));
    EXPECT_EQ(textOf("labTime"), "00:00:00");
    EXPECT_FALSE(isVisible("labLostName")) << "a run that ended at the top has no stage lost";

    // A run lost on its third stage names that stage above the stages that it cleared.
    receive(SC_AUTO_FIGHT_UPDATE{.fight_state = Auto, .cur_stage = 1, .top_stage = 12, .next_finish_time = now + 20});
    receive(SC_AUTO_FIGHT_UPDATE{.fight_state = Normal,
                                 .cur_stage = 3,
                                 .top_stage = 12,
                                 .stages = {{1, {reward(2050001, 1)}}, {2, {reward(2050001, 1)}}},
                                 .stop_reason = 2});
    EXPECT_EQ(textOf("labLostName"), "第一章第3关");
    inspect<PetDungeonAutoView>("lost");
}

TEST_F(PetDungeon, StartingARunWithoutRunsLeftAsksNothingOfTheServer) {
    // Both runs are used, so the click has to be refused on the client, with a message and no
    // request.
    receiveInfo(12, Normal, 2);
    open<PetDungeonAutoView>();
    click("btnStart");
    EXPECT_TRUE(showsText("今日次数已用完"));
    EXPECT_TRUE(sent<CS_START_AUTO_FIGHT>().empty());
}

TEST_F(PetDungeon, TheMissionWindowShowsTheNextMissionOfItsChapter) {
    receiveFormation();
    // With nothing cleared, mission 1 is next: it carries the arrow and opens the pre-battle
    // window, while mission 2 only names the stage that must come first.
    receiveInfo(0);
    controller().openEnter();
    ASSERT_TRUE(isOpen<PetDungeonMissionView>());
    EXPECT_EQ(view<PetDungeonMissionView>().getChapter(), 1);
    EXPECT_TRUE(isVisible("mission1/imgArrow"));
    click("mission2");
    EXPECT_TRUE(showsText("请先挑战第一章第1关"));
    click("mission1");
    EXPECT_TRUE(isOpen<PetDungeonPrewarView>());
}

// The missions wind over the map: the trail between each and the next lies clear of their nodes, gold behind the
// player and grey ahead.
TEST_F(PetDungeon, TheTrailFromMissionToMissionShowsTheOrderInWhichTheyCome) {
    // Serves as two limits: a trail's centre must lie within this distance of the midpoint between
    // its two ends, and farther than this from every mission node.
    constexpr float NODE_RADIUS = 32;
    receiveFormation();
    receiveInfo(4);
    controller().openEnter();
    advance(1s);
    const auto centreOf = [&](const std::string& path) { return widget(path).getWorldBoundingBox().center(); };
    for (int mark = 1; mark <= PetDungeonConst::MissionsOnMap; ++mark) {
        const std::string trail = fmt::format("trail{}", mark);
        const engine::Vec2 at = centreOf(trail);
        const engine::Vec2 from = centreOf(fmt::format("mission{}/imgNode", mark));
        // The last mark has no mission after it, so its trail leads to the chapter's showcase.
        const engine::Vec2 to =
            centreOf(mark < PetDungeonConst::MissionsOnMap ? fmt::format("mission{}/imgNode", mark + 1)
                                                           : std::string("wtShowcase"));
        EXPECT_LT((at - (from + to) / 2).length(), NODE_RADIUS) << trail << " lies on the way on";
        for (int node = 1; node <= PetDungeonConst::MissionsOnMap; ++node) {
            EXPECT_GT((at - centreOf(fmt::format("mission{}/imgNode", node))).length(), NODE_RADIUS)
                << trail << " lies under mission " << node;
        }
        // The top stage is 4, so trails 1 to 4 are gold, state 0, and the rest grey, state 1.
        EXPECT_EQ(widget<zel::StatePicture>(trail).getState(), mark < 5 ? 0 : 1) << trail;
    }
}

TEST_F(PetDungeon, TheFirstChaptersCompanionShowcaseKeepsItsNameAndPowerOffItsFigure) {
    receiveFormation();
    receiveInfo(0);
    controller().openEnter();
    advance(1s);
    inspect<PetDungeonView>("first chapter");
    EXPECT_GE(contrastOf("labShowName"), READABLE_CONTRAST) << "over its head, not on its hair";
    EXPECT_GE(contrastOf("labPower"), READABLE_CONTRAST) << "under its feet, not on its robe";
    // The chapter's award names stay inside the bottom strip, clear of the window's frame.
    const engine::Rect strip = widget("wtBottom").getWorldBoundingBox();
    const auto& awards = widget("wtBottom/awardRow").getWidgets();
    // Without this an empty row would skip the loop and pass with nothing measured.
    ASSERT_FALSE(awards.empty());
    for (const auto& award : awards) {
        if (!award->isVisible()) continue;
        const engine::Rect name = award->getChild("rlabName")->getWorldBoundingBox();
        // `y` is the lower edge of a rectangle and `top()` the upper one, so the two checks
        // together hold the name within the strip's height.
        EXPECT_GE(name.y, strip.y) << award->getName() << "'s name below the strip";
        EXPECT_LE(name.top(), strip.top()) << award->getName();
    }
}

TEST_F(PetDungeon, AMiddleChapterPagesAndItsShowcaseLightsBeforeItsTenthMission) {
    receiveFormation();
    // Top stage 19 makes 20 the next, the tenth mission of chapter 2. The window therefore opens
    // on chapter 2 with the showcase already lit.
    receiveInfo(19);
    controller().openEnter();
    EXPECT_EQ(view<PetDungeonMissionView>().getChapter(), 2);
    EXPECT_TRUE(isVisible("imgShowLight"));
    inspect<PetDungeonView>("middle chapter");
    click("btnLeft");
    advance(1s);
    EXPECT_EQ(view<PetDungeonMissionView>().getChapter(), 1);
    EXPECT_FALSE(isVisible("btnLeft"));
}

TEST_F(PetDungeon, TheChapterListNamesTheChapterThatOpensALockedCard) {
    receiveFormation();
    // Top stage 12 gives one card of each kind: chapter 1 is cleared, chapter 2 is under way and
    // chapter 3 is locked.
    receiveInfo(12);
    controller().openEnter();
    click("btnChapterList");
    ASSERT_TRUE(isVisible("wtChapterList"));
    inspect<PetDungeonView>("chapter list");
    click("card3");
    EXPECT_TRUE(isOpen<TipView>());
    // This text is the message with nothing between 第 and 章, so finding it would mean that the
    // chapter's number was left out.
    EXPECT_FALSE(showsText("通关第章后开启")) << "the message names the chapter, as the card does";
    click("card1");
    advance(1s);
    EXPECT_TRUE(showsText("本章已通关"));
    click("card2");
    EXPECT_FALSE(isVisible("wtChapterList"));
    EXPECT_TRUE(isVisible("wtNodes"));
}

TEST_F(PetDungeon, ThePreBattleGridOfThePlayerIsMirrored) {
    // The rows change places and the columns stay: cell 0 goes to 6, 4 stays at 4 and 8 goes to 2.
    // Mirroring twice gives the first cell back.
    const std::vector<int> expected{6, 7, 8, 3, 4, 5, 0, 1, 2};
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(PetDungeonPrewar::mirroredPos(cell), expected.at(cell));
}

TEST_F(PetDungeon, ThePreBattleWindowWarnsOfAnEnemyThatCountersTheFormationAndNamesTheOneThatBeatsIt) {
    struct Case {
        int enemy, mine;
        bool warns;
    };
    // The stage after the top one is fought next; stages 1 to 5 stand in formations 1 to 5.
    for (const auto [enemy, mine, warns] :
         {Case{2, 3, true}, Case{2, 5, false}, Case{1, 1, false}, Case{1, 2, false}}) {
        receiveFormation();
        receive(SC_FORMATION_INFO{DUNGEON, mine, {{mine, {{.pos = 4, .id = "a", .type = 1}}}}});
        // The enemy is chosen through the top stage: 1 here brings up stage 2, which stands in
        // formation 2.
        receiveInfo(enemy - 1);
        controller().openPrewarView(DUNGEON);
        EXPECT_EQ(isVisible("wtEnemy/labCounter"), warns) << enemy << " against " << mine;
        if (warns) {
            EXPECT_EQ(textOf("wtEnemy/labCounter"), "当前阵法被克制，推荐使用诛仙阵");
        }
        // Closed in each round so that the next case opens a new window on its own formation and
        // enemy.
        close<PetDungeonPrewarView>();
    }
}

TEST_F(PetDungeon, ThePreBattleWindowOffersABetterLineupBeforeFighting) {
    receiveFormation();
    // Each with the battle power that the line-up shows; the third, left out, is the strongest.
    const auto power = [](std::int64_t value) {
        return std::vector<AttrUpdateEntry>{{.type = AttributeConsts::PET_TURNFIGHT, .value = value}};
    };
    // Replaces the pets but not the formation, so "a" and "b" stay in the line-up and "c" is left
    // out. Its 4780 is above both 3240 and 2650, which triggers the question.
    receive(SC_PET_LIST{
        .pets = {
            {.id = "a", .tid = 101, .name = "青鸾", .level = 30, .star = 3, .dress = 4100, .attr_list = power(3240)},
            {.id = "b", .tid = 102, .name = "紫苏", .level = 28, .star = 2, .dress = 4110, .attr_list = power(2650)},
            {.id = "c", .tid = 103, .name = "红绫", .level = 40, .star = 3, .dress = 4120, .attr_list = power(4780)}}});
    controller().openPrewarView(DUNGEON);
    inspect<PetDungeonPrewarView>();
    click("btnChallenge");
    EXPECT_TRUE(showsText("有更强的美人未上阵"));
    // The challenge must wait for the answer; the request goes out only after the confirming
    // click.
    EXPECT_TRUE(sent<CS_START_FIGHT>().empty());
    click("btn_sure");
    EXPECT_EQ(sent<CS_START_FIGHT>().size(), 1U);
    EXPECT_FALSE(isOpen<PetDungeonPrewarView>());
}

TEST_F(PetDungeon, OlderRunRecordsGoToTheFrontAndMergeByTemplate) {
    receive(SC_AUTO_FIGHT_PANEL{.top_midx = 9,
                                .cur_midx = 3,
                                .start_midx = 1,
                                .records = {{.midx_id = 1, .exp = 100, .awards = {reward(2050001, 1)}}}});
    // The records arrive as 2, then 3, and each is put in front of those before it, so 3 ends up
    // first. Experience adds up to 100 + 50 + 25 = 175.
    receive(SC_AUTO_FIGHT_UPDATE_NEXT_MIDX{
        .records = {{.midx_id = 2, .exp = 50, .awards = {reward(2050001, 2, 0)}}, {.midx_id = 3, .exp = 25}}});
    const auto& older = model().older();
    EXPECT_EQ(older.getPassCur(), 3);
    ASSERT_EQ(older.getRewardAutoPass()->size(), 3U);
    EXPECT_EQ(older.getRewardAutoPass()->front().midx_id, 3);
    EXPECT_EQ(older.getRewardExpMerge(), 175);
    ASSERT_EQ(older.getRewardMerge().size(), 1U) << "by template alone";
    // 1 bound and 2 unbound make one row of 3, unlike the newer awards, where the binding keeps
    // rows apart.
    EXPECT_EQ(older.getRewardMerge().front().num, 3);

    open<PetDungeonAutoView>();
    receive(SC_AUTO_FIGHT_FINISH{.start_midx = 1, .end_midx = 3, .count = 3});
    ASSERT_TRUE(isOpen<PetDungeonAutoOverView>());
    // The grid holds 25 cells although only one merged reward stands behind it.
    EXPECT_EQ(countOf(widget<zel::Widget>("gridAwards").getWidgets()), 25);
    inspect<PetDungeonAutoOverView>();
    // Over the frame that the auto-fight window's leaving opened.
    EXPECT_TRUE(isOpen<PetDungeonView>());
    click("btnQuit");
    EXPECT_FALSE(isOpen<PetDungeonAutoOverView>());
}

}  // namespace
