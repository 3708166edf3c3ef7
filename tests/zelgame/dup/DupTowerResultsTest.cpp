/*
 * Feeds the tower's server messages to the client and checks the window each result opens and the
 * messages sent back. A test first sets the tower's progress with panel(), then delivers a floor
 * report, a sweep or an exit prompt, and lets time run or clicks. Where the player stands matters:
 * without onTheTower() a passed floor's ten seconds end in an apply for the next one, on the
 * tower's map they end in a walk. What sent() returns adds up over a test until clearSent(). The
 * fame title tests share the fixture and set the held title in MainPlayData before they open the
 * view.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "platform/ui/WidgetManager.h"
#include "protocol/DupProtocol.h"
#include "support/InWorld.h"
#include "support/RowLook.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/subcontroller/DupPressureController.h"
#include "zelgame/dup/view/resultView/DupPressureFailView.h"
#include "zelgame/dup/view/resultView/DupPressureFameView.h"
#include "zelgame/dup/view/resultView/DupPressureSuccessView.h"
#include "zelgame/dup/view/resultView/FameTitles.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

using std::chrono::seconds;

// The sample tower: floors 7001 to 7010, the top one 7010.
class DupTowerResults : public InWorld {
protected:
    static constexpr int FLOOR3 = 7003, FLOOR4 = 7004, TOP = 7010;
    static constexpr int CHEST = 2710001, COPPER = 10012;

    // Marks the floors up to and including `passed`: panel(FLOOR3, 7002) gives 7001 and 7002 an
    // is_first of 1 and the other eight 0, panel(0, TOP) marks all ten. `next` goes out as given
    // and is not derived from `passed`, so a test has to keep the two in step.
    void panel(int next, int passed) {
        std::vector<DupTowerFloor> floors;
        for (int id = 7001; id <= TOP; ++id) floors.push_back({.dup_id = id, .is_first = id <= passed ? 1 : 0});
        receive(SC_DUP_STRESS2_PANEL{.dup_stress2_info = floors, .next_dupid = next, .pass_dupid = passed});
    }
    /// On the tower's floor, where a floor's result and failure show, once its start has counted down.
    void onTheTower() {
        constexpr int TOWER_MAP = 2202;
        changeMap(TOWER_MAP, {300, 480});
        advance(seconds(6));
    }
    /// The third floor passed on its own map: ten seconds on, the player walks to where the fourth begins.
    void walkOnFromTheThirdFloor() {
        // A failed ASSERT returns from this helper alone, and the test that called it still goes
        // on to its own next line.
        onTheTower();
        panel(FLOOR3, 7002);
        report(FLOOR3);
        advance(seconds(10));
        ASSERT_TRUE(isOpen<DupPressureSuccessView>());
        ASSERT_FALSE(isVisible("btnContinue")) << "walking on to the next floor";
    }
    // The button and the layer are checked together: a window whose button is back would still be
    // of no use under a layer that holds the screen.
    void expectTheChoiceBack() {
        EXPECT_TRUE(isVisible("btnContinue"));
        EXPECT_FALSE(zel::WidgetManager::get().getRootWidget()->getChild("GuideLayer")) << "the held screen";
    }
    void report(int dupId) {
        receive(SC_DUP_REPORT{
            .dup_id = dupId,
            .award_list = {{.type = 1, .list = {{.tid = COPPER, .num = 300}, {.tid = CHEST, .num = 1}}}}});
    }
};

// The player is not taken to the tower's map here, so the end of the count sends the apply itself
// instead of starting a walk.
TEST_F(DupTowerResults, AFirstPassBelowTheTopGoesOnToTheNextFloorByItselfAfterTenSeconds) {
    panel(FLOOR3, 7002);
    report(FLOOR3);
    ASSERT_TRUE(isOpen<DupPressureSuccessView>());
    inspect<DupPressureSuccessView>("first pass");
    EXPECT_EQ(textOf("labTopic"), "首通奖励");
    EXPECT_TRUE(isVisible("btnContinue"));
    EXPECT_EQ(textOf("labCountDown"), "10秒后自动继续挑战");
    advance(seconds(9));
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
    // The panel request is counted below, so what was sent before the last second has to go first.
    clearSent();
    advance(seconds(1));
    // The floor asked for follows the one reported, 7003 to 7004; the panel still names 7003 as
    // the next.
    EXPECT_EQ(lastSent<CS_DUP_APPLY>().dup_id, FLOOR4);
    EXPECT_EQ(sent<CS_DUP_STRESS2_PANEL>().size(), 1U);
    EXPECT_FALSE(isOpen<DupPressureSuccessView>());
}

// The caption depends on the progress known before the report: 7010 is already marked as passed
// here, while in the test above 7003 lay beyond the passed 7002 and was a first pass.
TEST_F(DupTowerResults, TheTopFloorOffersOnlyLeavingAndARepeatedPassNamesThePassAward) {
    onTheTower();
    panel(0, TOP);
    report(TOP);
    inspect<DupPressureSuccessView>("top");
    EXPECT_EQ(textOf("labTopic"), "通关奖励");
    EXPECT_FALSE(isVisible("btnContinue"));
    EXPECT_FALSE(isVisible("labCountDown"));
    // Longer than the ten seconds after which a lower floor goes on, so a count running unseen
    // would have shown itself by now.
    advance(seconds(15));
    EXPECT_TRUE(sent<CS_DUP_EXIT>().empty());
    click("btnLeave");
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    EXPECT_FALSE(isOpen<DupPressureSuccessView>());
}

// The two floors bring 100 and 250 of the same item, which must end up in one award cell; a second
// cell would mean that they were listed floor by floor. The stage is read from the floor's id,
// 7004 as the fourth, not from the two entries in the list.
TEST_F(DupTowerResults, ASweepSumsOneItemOverItsFloorsAndIsConfirmed) {
    panel(7001, FLOOR4);
    ASSERT_TRUE(DupMainController::get().openEnter(DupDefine::PressureType));  // the tower page, whose 扫荡 sweeps
    receive(SC_DUP_SWEEP{.dup_type = DupDefine::PressureType,
                         .sweep_list = {{.dup_id = 7001, .award_list = {{.tid = COPPER, .num = 100}}},
                                        {.dup_id = FLOOR4, .award_list = {{.tid = COPPER, .num = 250}}}}});
    ASSERT_TRUE(isOpen<DupPressureSuccessView>());
    inspect<DupPressureSuccessView>("sweep");
    EXPECT_EQ(textOf("labTopic"), "收益统计");
    EXPECT_EQ(textOf("labStage"), "已扫荡至第4层");
    EXPECT_TRUE(isVisible("lvAward/award1"));
    EXPECT_FALSE(isVisible("lvAward/award2"));
    click("btnConfirm");
    EXPECT_EQ(lastSent<CS_DUP_SWEEP_AWARD>().dup_type, DupDefine::PressureType);
    EXPECT_FALSE(isOpen<DupPressureSuccessView>());
}

// Both ways out are tried in one test, so the exits add up: one after the ten seconds, two after
// the click on an advice. The second prompt has to open the window anew, as the first exit closed
// it.
TEST_F(DupTowerResults, AFailedRunLeavesAfterTenSecondsOrOnAnAdviceWhosePageWaitsForTheWayOut) {
    onTheTower();
    receive(SC_DUP_EXIT_PROMPT{.dup_type = DupDefine::PressureType, .dup_id = FLOOR3});
    ASSERT_TRUE(isOpen<DupPressureFailView>());
    inspect<DupPressureFailView>();
    EXPECT_EQ(textOf("btnMindSkill"), "炼魂");
    // The other two lead to the character's strengthening and skills, not to the pets'.
    EXPECT_EQ(textOf("btnEquip"), "强化装备");
    EXPECT_EQ(textOf("btnSkill"), "提升技能");
    advance(seconds(10));
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    EXPECT_FALSE(isOpen<DupPressureFailView>());

    receive(SC_DUP_EXIT_PROMPT{.dup_type = DupDefine::PressureType, .dup_id = FLOOR3});
    click("btnEquip");
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 2U);
    EXPECT_FALSE(isOpen<DupPressureFailView>());
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the title tests a suite name of their own.
class DupFameTitles : public DupTowerResults {};

TEST_F(DupFameTitles, TheNextTitleFirstWithTheFloorsItStillNeedsAndHeldTitlesCannotBeChosen) {
    // The titles above the held one come first in rising order, then the held ones, also rising:
    // with 2 held of 4 that is 3, 4 and then 1, 2. With none held the list is simply the table's
    // order.
    EXPECT_EQ(FameTitles::listOrder(2, 4), (std::vector<int>{3, 4, 1, 2}));
    EXPECT_EQ(FameTitles::listOrder(0, 2), (std::vector<int>{1, 2}));
    // A held id outside the table, as a broken server may report it (one far below 0 made a list of billions), lists
    // the table's titles only.
    EXPECT_EQ(FameTitles::listOrder(-5, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(FameTitles::listOrder(7, 2), (std::vector<int>{1, 2}));
    MainPlayData::get().fameTitleId = 1;
    panel(7008, 7007);
    ASSERT_TRUE(DupMainController::get().openEnter(DupDefine::PressureType));  // the tower, whose 声望称号 opens it
    DupPressureController::get().openFameView();
    step();
    ASSERT_TRUE(isOpen<DupPressureFameView>());
    inspect<DupPressureFameView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvFame")));
    EXPECT_EQ(view<DupPressureFameView>().getTitleList().front(), 2);
    // Seven floors are passed, so a title that is 3 short asks for the tenth and one that is 8
    // short for the fifteenth.
    EXPECT_EQ(textOf("labMissing"), "距离【塔中豪杰】还差3层");
    click("lvFame/1");
    EXPECT_EQ(textOf("labMissing"), "距离【问鼎之巅】还差8层");

    // Held ones do not react.
    const int count = static_cast<int>(view<DupPressureFameView>().getTitleList().size());
    // Title 1 is held and held titles are listed last, so the last row is one that must ignore the
    // click. The label keeping its text shows that the choice stayed where it was.
    click(fmt::format("lvFame/{}", count - 1));
    EXPECT_EQ(textOf("labMissing"), "距离【问鼎之巅】还差8层");

    click("imgBossTower");
    EXPECT_FALSE(isOpen<DupPressureFameView>());
}

TEST_F(DupFameTitles, APlayerHoldingEveryTitleSeesNoNextTitle) {
    MainPlayData::get().fameTitleId = 20;
    panel(TOP, TOP);
    ASSERT_TRUE(DupMainController::get().openEnter(DupDefine::PressureType));
    DupPressureController::get().openFameView();
    step();
    inspect<DupPressureFameView>("all held");
    EXPECT_FALSE(isVisible("wtNext"));
    EXPECT_FALSE(isVisible("labMissing"));
}

// The guide has to be running at its second step before the prompt arrives, or the two checks at
// the end would hold without the failure window having done anything.
TEST_F(DupTowerResults, AFailedFloorEndsTheTowerGuide) {
    using GuideDefine::GUIDE_ID::DUP_PRESSURE;
    GuideController& guide = GuideController::get();
    guide.setGuideState(true);
    guide.setCurGuideStep(DUP_PRESSURE, 2);
    receive(SC_DUP_EXIT_PROMPT{.dup_type = DupDefine::PressureType, .dup_id = FLOOR3});
    ASSERT_TRUE(isOpen<DupPressureFailView>());
    EXPECT_FALSE(guide.getGuideState());
    EXPECT_FALSE(guide.checkGuideById(DUP_PRESSURE, 2));
}

// On a floor below the top the player walks to where the next one begins, with the screen held: a walk that will not
// arrive gives him the window back, where the held screen stayed for good.
TEST_F(DupTowerResults, AWalkToTheNextFloorTakenOverByAnotherMoveGivesTheWindowBack) {
    walkOnFromTheThirdFloor();
    // No time passes between the new move and the check: the window must come back as the walk is
    // replaced, not at some later look at the player.
    SceneController::get().mainPlayerMoveTo(0, {400, 480});
    expectTheChoiceBack();
}

TEST_F(DupTowerResults, AWalkToTheNextFloorThatStopsShortGivesTheWindowBack) {
    walkOnFromTheThirdFloor();
    // Stops the player without giving him another goal, so unlike a new move this has to be
    // noticed from his standing still, for which the next second is left.
    SceneQueries::getMainPlayerSo()->doForceIdle();
    advance(seconds(1));
    expectTheChoiceBack();
    // Nothing was cleared since the start, so this covers the ten seconds of the count as well:
    // neither its end nor the broken walk may apply for the fourth floor.
    EXPECT_TRUE(sent<CS_DUP_APPLY>().empty());
}

}  // namespace
