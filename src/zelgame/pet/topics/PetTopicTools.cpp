/*
 * Thin helpers over the pet model, the function switch, the tips and the notice event, shared by
 * the pet topics. They hold no state of their own.
 */
#include "zelgame/pet/topics/PetTopicTools.h"

#include "platform/base/Log.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/tip/TipController.h"

namespace PetTools {

bool isOpen(int funcId, bool tellsWhy) {
    return FuncOpenController::get().isFuncOpen(funcId, tellsWhy);
}

void showTip(const std::string& text) {
    TipController::get().showMsgOnNode(text);
}

void notify(int funId, bool show, const ModuleNotifiParams& params, std::optional<int> type) {
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = funId, .show = show, .type = type, .params = params});
}

// The log line is the only trace of a missing pet here; the caller still gets the empty result and
// has to test it.
Pet findHeldPet(const std::string& petId, std::string_view packetName) {
    Pet pet = model().getPetInfo(petId);
    if (!pet) log_warn("{} is about the pet {}, which is not held", packetName, petId);
    return pet;
}

Pet findBusyPet(const std::string& petId) {
    const Pet pet = model().getPetInfo(petId);
    return pet && !pet->isFree() ? pet : Pet();
}

std::optional<int> findPetIndex(const std::function<bool(const PetInfoVo&)>& passes) {
    // The model counts pets from 1, so the last index is the count itself.
    for (int index = 1; index <= model().getPetCount(); ++index) {
        if (passes(*model().getPetInfoByIndex(index))) return index;
    }
    return std::nullopt;
}

// Counts entries, not amounts: one stack that grew by 50 adds 1, and an item named in both lists
// adds 2.
int countChanged(const BagRefreshInfo& change, const std::function<bool(const ItemDataRow&)>& passes) {
    int count = 0;
    const auto countIn = [&](const auto& entries) {
        for (const auto& entry : entries) {
            const auto item = ConfigManager::getItemData(entry.tid);
            if (item && passes(*item)) ++count;
        }
    };
    countIn(change.packet->updates);
    countIn(change.packet->deletions);
    return count;
}

}  // namespace PetTools
