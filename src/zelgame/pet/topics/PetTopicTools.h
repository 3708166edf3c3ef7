// What the topics of the pet controller share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/PetProtocol.h"
#include "schema/item_data.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace PetTools {

inline PetController& controller() {
    return PetController::get();
}

inline PetModel& model() {
    return PetController::getModel();
}

bool isOpen(int funcId, bool tellsWhy = false);
void showTip(const std::string& text);
void notify(int funId, bool show, const ModuleNotifiParams& params = {}, std::optional<int> type = {});

/// For a packet about a pet: logs when it is not held.
Pet findHeldPet(const std::string& petId, std::string_view packetName);
/// Empty for a pet that is free, or that is not held.
Pet findBusyPet(const std::string& petId);
/// The index of the first pet in the display order that passes.
std::optional<int> findPetIndex(const std::function<bool(const PetInfoVo&)>& passes);

/// How many of the change's updated and removed items pass. Those of an unknown template do not.
int countChanged(const BagRefreshInfo& change, const std::function<bool(const ItemDataRow&)>& passes);

}  // namespace PetTools
