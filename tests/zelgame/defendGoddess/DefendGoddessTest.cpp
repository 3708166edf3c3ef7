/*
 * Feeds server messages to the defence controller and checks what its model keeps, which events go
 * out and which windows open. Much of it depends on the change from one message to the next: a
 * fight begins or ends when the state turns, so a test sends the earlier state first. The first
 * fixture does without a map, while the second puts the player in the sanctuary, where the end of
 * a fight leads to a count-down or a result. A result message has to arrive before the state that
 * ends the fight.
 */
#include <string>
#include <vector>

#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "protocol/DefendGoddessProtocol.h"
#include "schema/goddess_fight.h"
#include "support/InGame.h"
#include "support/InWorld.h"
#include "support/NamePlate.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/DefendGoddessEvents.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/defendGoddess/view/DefendGoddessResultViews.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/view/GuideArrowView.h"
#include "zelgame/tip/view/TipDialogView.h"

namespace {

// The same value means a running fight in the panel message and in the trace message; the tests
// use 0 for none.
constexpr int FIGHTING = 1;

class DefendGoddess : public InGame {
protected:
    static DefendGoddessModel& model() { return DefendGoddessController::getModel(); }
    static std::int64_t now() { return GameData::get().getServerTime(); }
    // The ids in received become award entries with state 1, the boxes already taken. The three
    // table names choose the configuration tables that the model reads its rows from.
    static SC_PANEL_INFO panel(int stage, std::vector<int> received = {}, int state = 0) {
        SC_PANEL_INFO info{.cur_stage = stage,
                           .awardCfgName = "guild_goddess_config",
                           .monsterCfgName = "goddess_monster_config",
                           .skillCfgName = "goddess_skill_config",
                           .state = state};
        for (const int id : received) info.awardList.push_back({.id = id, .state = 1});
        return info;
    }
};

// The dot shows while a box of a stage already reached has not been taken. Stage 0 reaches none;
// stage 5 reaches the boxes at 2 and 4, so taking both puts the dot out.
TEST_F(DefendGoddess, TheRedDotWaitsForTheBoxesOfTheStagesReached) {
    receive(panel(0));
    EXPECT_FALSE(DefendGoddessController::get().checkRedDoc());
    receive(panel(5, {2}));
    EXPECT_TRUE(DefendGoddessController::get().checkRedDoc()) << "boxes at 2 and 4, one taken";
    receive(panel(5, {2, 4}));
    EXPECT_FALSE(DefendGoddessController::get().checkRedDoc());
    EXPECT_TRUE(DefendGoddessController::get().getAwardStage(4));
    EXPECT_EQ(model().getAwardCfgList().size(), 6U);
    // Stage 6 reaches a third box with just 2 and 4 taken, so the dot must come back. That works
    // only if the award table from the earlier panel is still there to be read.
    SC_PANEL_INFO unnamed = panel(6, {2, 4});
    unnamed.awardCfgName.reset();
    receive(unnamed);
    EXPECT_EQ(model().getAwardCfgList().size(), 6U) << "a panel without table names keeps the tables it has";
    EXPECT_TRUE(DefendGoddessController::get().checkRedDoc());
    receive(SC_FETCH_STAGE_AWARD{.stage = 99});
    takeWarnings();
    EXPECT_EQ(model().getAwardList().size(), 2U) << "a stage past the table changes nothing";
    EXPECT_TRUE(DefendGoddessController::get().checkRedDoc());
}

// The request marks the next panel as an answer, which must not raise the question. The idle panel
// after it is needed too: the last message then turns from no fight to a fight, with no request
// waiting for it.
TEST_F(DefendGoddess, OnlyAnUnaskedPanelThatTurnsToAFightAsksToJoin) {
    DefendGoddessController::get().requestPanelInfo();
    receive(panel(0, {}, FIGHTING));
    EXPECT_FALSE(isOpen<TipDialogView>()) << "the reply to its own request";
    receive(panel(0));
    receive(panel(0, {}, FIGHTING));
    EXPECT_TRUE(isOpen<TipDialogView>());
}

// Each trace message is compared with the one before. The first gives begin and power 40, counted
// from 0, but no level event; the second is identical and gives nothing; the third raises the
// level and drops the power from 40 to 10, hence -30; the last ends the fight.
TEST_F(DefendGoddess, TraceChangesAreReportedOnce) {
    std::vector<std::string> fired;
    Owner listener;
    auto& bus = EventBus::get();
    bus.addEventListener<Event::DefendGoddessPowerAdd>(&listener, [&](const Event::DefendGoddessPowerAdd& event) {
        fired.push_back("power " + std::to_string(event.value));
    });
    bus.addEventListener<Event::DefendGoddessBegin>(&listener, [&](const auto&) { fired.push_back("begin"); });
    bus.addEventListener<Event::DefendGoddessEnd>(&listener, [&](const auto&) { fired.push_back("end"); });
    bus.addEventListener<Event::DefendGoddessLvUP>(&listener, [&](const auto&) { fired.push_back("level"); });
    receive(SC_TRACE_PANEL{.state = FIGHTING, .guardBoss = {.boss_tid = 400001, .boss_lv = 1}, .power = 40});
    receive(SC_TRACE_PANEL{.state = FIGHTING, .guardBoss = {.boss_tid = 400001, .boss_lv = 1}, .power = 40});
    receive(SC_TRACE_PANEL{.state = FIGHTING, .guardBoss = {.boss_tid = 400001, .boss_lv = 2}, .power = 10});
    receive(SC_TRACE_PANEL{.state = 0, .guardBoss = {.boss_tid = 400001, .boss_lv = 2}, .power = 10});
    EXPECT_EQ(fired, (std::vector<std::string>{"begin", "power 40", "level", "power -30", "end"}));
}

TEST_F(DefendGoddess, SkillsCoolDownByTheirRowsAndFallBackToTheSecondTable) {
    receive(panel(0));
    receive(SC_SKILL_CD{{{.index = 101, .time = now() - 30}}});
    // The message tells when the skill was used, not when it is ready. Used 30 seconds ago with
    // 150 still to go makes a cool-down of 180 seconds. The message names the skill 101, the
    // model's query names it 1.
    EXPECT_EQ(model().getSkillCDByIndex(1), 150);
    EXPECT_EQ(model().getSkillCDByIndex(2), 0) << "not used";
    // This skill is looked up together with a level, since its price depends on the goddess's
    // level.
    EXPECT_EQ(model().getSkillCfg(103, 3)->power, 150);
    SC_PANEL_INFO other = panel(0);
    // A table name that does not exist must not leave the skills without rows.
    other.skillCfgName = "missing_table";
    receive(other);
    takeWarnings();
    EXPECT_EQ(model().getSkillCfg(102)->time, 180000) << "from the fallback table";
}

// Of the three monsters sent the last has no position, so two are kept, the goddess among them.
TEST_F(DefendGoddess, MonstersWithoutAPlaceAreSkippedAndALoginReturnForgetsThem) {
    receive(SC_ADD_MONS{{{.mon_id = "g", .mon_tid = 400001, .pos = GoddessPoint{5048, 3056}},
                         {.mon_id = "m1", .mon_tid = 400003, .pos = GoddessPoint{8000, 4000}},
                         {.mon_id = "lost", .mon_tid = 400003}}});
    EXPECT_EQ(model().getMonsterList().size(), 2U);
    std::vector<std::string> removed;
    Owner listener;
    EventBus::get().addEventListener<Event::DefendGoddessRemoveMonster>(
        &listener, [&](const Event::DefendGoddessRemoveMonster& event) { removed = event.monsterIds; });
    receive(SC_REMOVE_MONS{{{.mon_id = "m1"}}});
    EXPECT_EQ(removed, (std::vector<std::string>{"m1"}));
    // Sets a cool-down just before the return to the login, so that the 0 read afterwards proves a
    // reset and not merely an unused skill.
    receive(SC_SKILL_CD{{{.index = 101, .time = now()}}});
    game().hooks().doBackLogin();
    step();
    EXPECT_TRUE(model().getMonsterList().empty());
    EXPECT_EQ(model().getSkillCDByIndex(1), 0);
}

// Needs a world with a map and a player's figure, because the end of a fight is shown inside the
// copy and the way out is a request to leave the map.
class GoddessCopy : public InWorld {
protected:
    static constexpr int SANCTUARY = 9401;
    static constexpr engine::Vec2 ALTAR{5048, 3156};

    void SetUp() override {
        // The base set-up runs first: it makes the world in which the map can then be changed.
        InWorld::SetUp();
        changeMap(SANCTUARY, ALTAR);
    }
    // Sends the same goddess and level each time, so that between two calls only the fight's state
    // differs.
    void trace(int state) { receive(SC_TRACE_PANEL{.state = state, .guardBoss = {.boss_tid = 400001, .boss_lv = 1}}); }
};

// A fight that passed no stage shows no result: a count-down takes the members out, unless the next fight begins first.
TEST_F(GoddessCopy, AFightWithoutAStageLeavesTheCopyAfterItsCountdown) {
    trace(FIGHTING);
    trace(0);
    step();
    ASSERT_TRUE(isOpen<GoddessEndTipView>());
    inspect<GoddessEndTipView>("leaving");
    EXPECT_FALSE(widget("wt1").getDerivedRect().intersects(mainPlayerFigure())) << "the count-down hides the player";
    EXPECT_TRUE(isVisible("imgStart")) << "an officer may start the next fight meanwhile";
    EXPECT_TRUE(showsText("未开启下一轮守护将离开")) << "and the count-down says that it waits for that";
    advance(std::chrono::seconds(2));
    const auto arrow = GuideController::get().getCurrentArrow();
    ASSERT_TRUE(arrow && arrow->getPointer()) << "the trace panel points at its way out over the count-down";
    EXPECT_EQ(arrow->getPointer()->getParentWidget(), findWidget("btnQuit"));
    // With the 2 seconds before, 30 have passed and nothing is sent yet. The request goes out in
    // the 31st, since the count-down shows its 0 for a full second before it ends.
    advance(std::chrono::seconds(28));
    EXPECT_TRUE(sent<CS_APPLY_LEAVE_MAP>().empty());
    advance(std::chrono::seconds(1));
    EXPECT_EQ(sent<CS_APPLY_LEAVE_MAP>().size(), 1U);
    EXPECT_FALSE(isOpen<GoddessEndTipView>());

    trace(FIGHTING);
    trace(0);
    step();
    ASSERT_TRUE(isOpen<GoddessEndTipView>());
    trace(FIGHTING);
    step();
    EXPECT_FALSE(isOpen<GoddessEndTipView>()) << "an officer started the next fight";
    // The same 31 seconds that sent the request in the first round. The count must stay at 1, so
    // closing the window has also stopped its count-down.
    advance(std::chrono::seconds(31));
    EXPECT_EQ(sent<CS_APPLY_LEAVE_MAP>().size(), 1U);
}

// Changing the map has to forget the running fight. Otherwise the 0 that arrives in the new copy
// would look like the end of a fight and start the count-down out.
TEST_F(GoddessCopy, ANewCopyAfterAFightLeftMidwayIsNotLeftAgain) {
    trace(FIGHTING);
    changeMap(VILLAGE, {1400, 900});
    changeMap(SANCTUARY, ALTAR);
    trace(0);
    step();
    EXPECT_FALSE(isOpen<GoddessEndTipView>()) << "the fight he left ended while he was away";
}

TEST_F(GoddessCopy, AFightWithAStageLeavesByItsResult) {
    trace(FIGHTING);
    // Comes before the end of the fight and names a stage passed, so the result window takes the
    // place of the count-down.
    receive(SC_CALC_PANEL{.passStage = 2, .awardList = {{.tid = 10006, .num = 300}}, .fightTime = 65});
    trace(0);
    step();
    EXPECT_TRUE(isOpen<DefendGoddessSuccessView>());
    EXPECT_FALSE(isOpen<GoddessEndTipView>());
}

}  // namespace
