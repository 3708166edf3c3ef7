/*
 * Turns slot and quality numbers into texts and effect ids, and builds the bag's tabs together
 * with the checks for their red dots. The checks are handed over as functions, so they read the
 * models when called, not when the list is built.
 */
#include "zelgame/bag/model/constData/BagDefine.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/items.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/model/PetModel.h"

namespace BagDefine {

std::string PlayerEquipType2Name(int slot) {
    // Relies on the slot texts being numbered in slot order: slot 3 takes the id two after
    // SlotWeapon.
    return slot >= 1 && slot <= PlayerEquipMaxNum ? lang(text::SlotWeapon + slot - PlayerEquipType::Weapon) : "";
}

std::string ItemColorToStr(int quality) {
    return quality >= QUALITY_GREEN && quality <= QUALITY_RED ? lang(text::QualityGreen + quality - QUALITY_GREEN) : "";
}

int getQualityEffectIdByColor(int quality) {
    constexpr int PURPLE_GLOW = 70099;
    // Quality 3 gives 70099, 4 gives 70100 and 5 gives 70101.
    return quality >= QUALITY_PUPLE && quality <= QUALITY_RED ? PURPLE_GLOW + quality - QUALITY_PUPLE : 0;
}

TabList getTabList() {
    // A tab made without a check gets an empty function.
    const auto tab = [](int id, std::string name, std::function<bool()> showRedDot = {}) {
        return TabListEntry{id, "BagContentView", std::move(name), std::move(showRedDot)};
    };
    return {
        tab(BagTab::ALL, lang(text::WordAll), checkAllTabRed),
        tab(BagTab::PET, lang(text::WordPet),
            [] { return ModelManager::getModel<PetModel>().isShowPetDecomposeRedDot(); }),
        tab(BagTab::PETEQUIP, lang(text::PetEquipmentName), judgePetEquipCanDecompose),
        tab(BagTab::EQUIP, lang(text::WordEquipment), judgePlayerEquipCanDecompose),
        tab(BagTab::Gem, "宝石"),
        tab(BagTab::AWAKEN, "觉醒"),
        tab(BagTab::MATERIAL, lang(text::WordMaterial)),
        tab(BagTab::OTHER, lang(text::WordOther), checkOtherTabRed),
    };
}

bool checkAllTabRed() {
    return BagModel::get().checkHasChooseAward();
}

bool checkOtherTabRed() {
    return checkAllTabRed();
}

// The shared condition adds both kinds of equipment, so 9 player pieces and 1 pet piece light both
// tabs, while a kind with none stays dark.
bool judgePetEquipCanDecompose() {
    return BagModel::get().checkCanShowBagDecomposeRedDoc() && BagModel::get().canDecomposePetEquipCount > 0;
}

bool judgePlayerEquipCanDecompose() {
    return BagModel::get().checkCanShowBagDecomposeRedDoc() && BagModel::get().canDecomposeEquipCount > 0;
}

}  // namespace BagDefine
