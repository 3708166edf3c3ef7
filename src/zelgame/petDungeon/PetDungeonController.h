// The controller of the pet dungeon.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetDungeonModel;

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
};
