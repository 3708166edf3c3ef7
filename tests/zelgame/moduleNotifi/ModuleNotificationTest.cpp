/*
 * Checks the list of improvement hints together with the HUD button and the window that present
 * it. Tests raise and withdraw lines through a global event, then read the model's list directly
 * or watch the button. Whether a line or the button appears also depends on server time, the
 * player's level and the HUD's own visibility event, so the cases move these between
 * notifications.
 */
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"
#include "zelgame/moduleNotifi/view/ModuleNotificationView.h"

using testing::ElementsAre;

class Improvements : public InGame {
protected:
    static void notify(int funId, bool show, std::optional<int> type = {}, ModuleNotifiParams params = {}) {
        fireGlobalEvent(
            Event::MODULE_OPRATE_NOTIFICATION{.funId = funId, .show = show, .type = type, .params = params});
    }
    static const auto& lines() { return ModuleNotificationController::getModel().getNotifiList(); }
    static std::vector<std::string> labels() {
        std::vector<std::string> found;
        for (const ModuleNotifiEntry& line : lines()) found.push_back(line.label);
        return found;
    }

    // Set in the constructor so that the level is in place before SetUp runs the base fixture's
    // part.
    Improvements() { player.level = 24; }
    void SetUp() override {
        InGame::SetUp();
        // Drops whatever lines the base setup may have raised, because the tests compare the whole
        // list.
        ModuleNotificationController::getModel().removeAllModuleNotifi();
    }
};

TEST_F(Improvements, ALineIsKnownByFunctionAndTypeAndStandsLastUntilTheNextChange) {
    notify(FuncId::Pet_Fushen, true);
    notify(FuncId::Pet_Medal, true, 1, {.medalID = 1});
    notify(FuncId::Pet_Medal, true, 2);
    notify(FuncId::Pet_Medal, true, 1, {.medalID = 2});
    // Only the last call carried medalID 2, so this shows that a repeated function and type takes
    // over the new parameters.
    EXPECT_EQ(lines().at(0).params.medalID, 2);
    notify(FuncId::Trump, true);
    EXPECT_THAT(labels(), ElementsAre("神器进阶", "神器精炼", "法宝提升"));
    notify(FuncId::Pet_Medal, false);
    notify(FuncId::Pet_Medal, false, 2);
    // The line that stood last on its arrival has moved to the front with this change.
    EXPECT_THAT(labels(), ElementsAre("法宝提升", "神器精炼"));
}

TEST_F(Improvements, TheSkillLineRestsForTenMinutes) {
    notify(FuncId::Role_Skill, true);
    notify(FuncId::Role_Skill, false);
    // The limit is exclusive: at exactly 600 seconds the line is still refused, at 601 it is
    // accepted. The refused attempt does not start the rest anew.
    GameData::get().serverTimeOffset += 600;
    notify(FuncId::Role_Skill, true);
    EXPECT_TRUE(lines().empty());
    GameData::get().serverTimeOffset += 1;
    notify(FuncId::Role_Skill, true);
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(Improvements, TheButtonIsAnnouncedAfterTheStartAndTheWindowClosesWithIt) {
    Owner listener;
    // Stays empty until the first event, which tells "not announced yet" apart from "announced as
    // hidden".
    std::optional<bool> isShown;
    EventBus::get().addEventListener<Event::MODULE_NOTIFI_SHOW_STATE_CHANGE>(
        &listener, [&](const Event::MODULE_NOTIFI_SHOW_STATE_CHANGE& change) { isShown = change.show; });
    for (const int id : {FuncId::Role_Mount, FuncId::Trump, FuncId::Pet_Equip_Promt}) notify(id, true);
    EXPECT_EQ(isShown, std::nullopt);
    advance(3.1s);
    EXPECT_EQ(isShown, true);

    ModuleNotificationController::get().openNotifiView();
    inspect<ModuleNotificationView>();
    notify(4242, true);
    // Index 3 is the fourth cell, after the three lines raised above. An id with no known action
    // answers with a message.
    click("pageGridView/3");
    EXPECT_TRUE(showsText("未知操作"));

    // The first three lines are never withdrawn here, so it is the lower level that takes the
    // button away. The notification that follows makes the list look at the level again.
    MainPlayData::get().level = 20;
    notify(4242, false);
    advance(0.1s);
    EXPECT_EQ(isShown, false);
    EXPECT_FALSE(isOpen<ModuleNotificationView>());
    game().doBackLogin();
    EXPECT_TRUE(lines().empty());
}

// The HUD shows its access buttons on every ordinary map, the entry's first included, before the list has started.
TEST_F(Improvements, TheButtonStaysHiddenOnAnOrdinaryMapWhileTheListIsEmpty) {
    fireGlobalEvent(Event::UpdateBottomRightViewFuncBtnsVisible{true});
    EXPECT_FALSE(isVisible("btnImprove"));
    // The button needs both a line in the list and the HUD's permission: an empty list hides it
    // under true, and a filled one does not show it under false.
    notify(FuncId::Trump, true);
    fireGlobalEvent(Event::UpdateBottomRightViewFuncBtnsVisible{false});
    EXPECT_FALSE(isVisible("btnImprove"));
    fireGlobalEvent(Event::UpdateBottomRightViewFuncBtnsVisible{true});
    EXPECT_TRUE(isVisible("btnImprove"));
}
