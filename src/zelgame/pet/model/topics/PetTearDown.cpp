/*
 * Keeps the cards that can be torn down, the award of the last tear-down and whether the red dot
 * was seen. Sorting gives each card its position, and a selection stores only such positions,
 * counted from 1. It therefore fits only the list it was made on, as a new list may shift them.
 * Changes to the cards, the award or the dot are announced by global events.
 */
#include "zelgame/pet/model/topics/PetTearDown.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"

void PetTearDown::setDecomposePetData(const std::vector<PetDecomposeEntry>& cards) {
    _decomposePetData.clear();
    for (const PetDecomposeEntry& card : cards) {
        if (ConfigManager::getItemData(card.pet_id)) {
            _decomposePetData.push_back(card);
        } else {
            log_warn("the unknown card {} cannot be torn down", card.pet_id);
        }
    }
    // The id settles equal sort values, so the positions do not depend on the order of arrival.
    std::ranges::sort(_decomposePetData, {}, [](const PetDecomposeEntry& card) {
        return std::pair{ItemTemplate(card.pet_id).getSort(), card.pet_id};
    });

    fireGlobalEvent(Event::UpdateDecomposePetData{});
    fireGlobalEvent(Event::UpdateDecomposePetRed{});
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::PetDispose, .show = !_decomposePetData.empty()});
}

PetTearDown::CardSelection& PetTearDown::selectColorForPetDecompose(CardSelection& selection, int color,
                                                                    bool isSelected) const {
    for (int position = 1; const auto card = findNth(_decomposePetData, position); ++position) {
        // Deselecting writes false instead of removing the position. Cards of other colours keep
        // their state.
        if (ItemTemplate(card->pet_id).getDefaultcolor() == color) selection[position] = isSelected;
    }
    return selection;
}

std::vector<PetDecomposeEntry> PetTearDown::decomposeSelectedPet(const CardSelection& selection) const {
    std::vector<PetDecomposeEntry> cards;
    for (const auto& [position, isSelected] : selection) {
        // A position past the end of the list finds no card and is passed over.
        const auto card = findNth(_decomposePetData, position);
        if (isSelected && card) cards.push_back(*card);
    }
    return cards;
}

void PetTearDown::setPetDecomposeAward(std::vector<RewardRecord> awards) {
    _decomposePetAward = std::move(awards);
    fireGlobalEvent(Event::UpdateDecomposeAddNum{});
}

PetTearDown::Yield PetTearDown::getPetDecomposeAddNum() const {
    using namespace PetConst::PetTearDownMaterial;
    Yield sums;
    for (const RewardRecord& award : _decomposePetAward) {
        // Books count by the experience they give: 3 books with a first parameter of 100 add 300,
        // and a book without one adds 0. The other materials count by number.
        if (PetConst::ExpBookIndex(award.tid))
            sums.petExp += award.num * ItemTemplate(award.tid).getEffectParam(1).value_or(0);
        if (award.tid == PetSkillExp) sums.skillExp += award.num;
        if (award.tid == PetMaterial) sums.material += award.num;
        if (award.tid == PetHeart) sums.petHearts += award.num;
    }
    return sums;
}

void PetTearDown::isIgnorePetDecomposeRedDoc() {
    _isRedDotSeen = true;
    fireGlobalEvent(Event::UpdateDecomposePetRed{});
}

// Advises against the card only if the talent's count has reached the limit and a fitted or
// fighting companion has the skill. A card with no known companion or skill is recommended.
bool PetTearDown::isCommendUsePetCard(int cardTid) const {
    const auto kind = ConfigManager::getPetCfg(ItemTemplate(cardTid).getEffectParam(1).value_or(0));
    if (!kind || kind->self_skill.empty()) return true;
    const int skillId = kind->self_skill.front();
    return model().getMaxSingleSkillCountBySkillId(skillId) < PetConst::CollectAllPetSkillNum ||
           !PetController::get().isFitAndFightPetHadSkill(skillId);
}

void PetTearDown::clearTearDown() {
    _decomposePetData.clear();
    _decomposePetAward.clear();
    // The red dot counts as unseen again after clearing.
    _isRedDotSeen = false;
}
