// The controller of the pet dungeon.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetDungeonModel;
struct SC_TURN_BASE_MAIN_PANEL;
struct SC_FIGHT_RESULT;
struct SC_AUTO_FIGHT_PANEL;
struct SC_AUTO_FIGHT_UPDATE_NEXT_MIDX;
struct SC_AUTO_FIGHT_FINISH;
struct SC_RESET_MIDX;

class PetDungeonController : public Controller<PetDungeonController, PetDungeonModel> {
public:
    void openEnter(int /*page*/, std::optional<int> /*stage*/ = {}) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void openAutoView() { notYetBuilt(); }
    /// Asks for a fight, at most once a second.
    void sendStartFight() { notYetBuilt(); }
    void closePrewarView() { notYetBuilt(); }
    void closeEnter() { notYetBuilt(); }
    void closePetDungeonSuccessView() { notYetBuilt(); }
    /// The open exploration page goes on with its guide step.
    void guideGotoExplore() { notYetBuilt(); }
    /// The open exploration popup starts.
    void guideStartExplore() { notYetBuilt(); }
    /// Closes the exploration popup and the pet dungeon window.
    void closePetExplore() { notYetBuilt(); }

    // The older packets of the companion dungeon, which arrive with the dungeons.
    void onSCTurnBaseMainPanel(const SC_TURN_BASE_MAIN_PANEL& /*packet*/) { notYetBuilt(); }
    void onSCFightResult(const SC_FIGHT_RESULT& /*packet*/) { notYetBuilt(); }
    void onSCAutoFightPanel(const SC_AUTO_FIGHT_PANEL& /*packet*/) { notYetBuilt(); }
    void onSCAutoFightUpdateNextMidx(const SC_AUTO_FIGHT_UPDATE_NEXT_MIDX& /*packet*/) { notYetBuilt(); }
    void onSCAutoFightFinish(const SC_AUTO_FIGHT_FINISH& /*packet*/) { notYetBuilt(); }
    void onSCResetMidx(const SC_RESET_MIDX& /*packet*/) { notYetBuilt(); }
};
