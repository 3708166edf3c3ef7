/*
 * Gathers a class's rows on the first request and returns the same list afterwards, holding
 * pointers into the config table instead of copies.
 */
#include "zelgame/petTalentLoft/model/PetTalentLoftModel.h"

#include "core/managers/ConfigManager.h"

const std::vector<const BeautyBoxExchangeCfgRow*>& PetTalentLoftModel::getPetList(int class_) {
    const auto [list, isNew] = _classLists.try_emplace(class_);
    // A class without rows keeps its empty list, so it is not searched again.
    if (isNew) {
        for (const BeautyBoxExchangeCfgRow& row : ConfigManager::getBeautyBoxExchangeCfg()) {
            if (row.class_ == class_) list->second.push_back(&row);
        }
    }
    return list->second;
}
