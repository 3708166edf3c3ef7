// The controller of the replay of turn-based pet battles.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetFightModel;
struct PetBattleReport;

class PetFightController : public Controller<PetFightController, PetFightModel> {
public:
    void playPetBattle(const PetBattleReport&, int /*fightType*/, const std::vector<int>& /*args*/ = {}) {
        notYetBuilt();
    }
    void openReportEndView(const std::string& /*text*/) { notYetBuilt(); }
    void closeFightView() { notYetBuilt(); }
};
