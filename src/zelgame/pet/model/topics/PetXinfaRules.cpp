/*
 * Searches companions, their xinfa sets and slots for something worth doing with the copies in the
 * depot, and tells the HUD the outcome. The public checks hand a kind of notice and a member
 * function to notifyFirst, which walks companions and sets, stops at the first hit and fires one
 * event either way. The per-set tests behind it, canFillASlot, canReplaceOne and canRaiseOne, fire
 * nothing. isCanInlayOnXFType and selectXFTypeIndexSmart answer for a single companion, also
 * without an event. Nothing is cached: each call reads the model's present state.
 */
#include "zelgame/pet/model/topics/PetXinfaRules.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/skill.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace {

// Slots count from 1, and the lowest one that is both open and empty wins; a closed slot is passed
// over even when it is empty.
std::optional<int> firstEmptyXinfaSlot(const PetInfoVo& pet, int set) {
    for (int slot = 1; slot <= PetConst::XFSlotNum; ++slot) {
        if (pet.isXFSlotOpen(slot, set) && !pet.getLearnSkillByIndex(slot, set)) return slot;
    }
    return std::nullopt;
}

/// Whether a copy in the depot and a xinfa in an ordinary slot pass the test together.
template <class Test>
bool anyCopyAgainstWorn(const PetSkillList& depot, const PetInfoVo& pet, int set, Test test) {
    for (int slot = 1; slot <= PetConst::XFSlotNum; ++slot) {
        const PetSkill worn = pet.getLearnSkillByIndex(slot, set);
        // Only worn is tested for null, so the depot list must hold no null entries.
        if (worn && std::ranges::any_of(depot, [&](const PetSkill& copy) { return test(*copy, *worn); })) return true;
    }
    return false;
}

}  // namespace

bool PetXinfaRules::isRebirthFuncOpen() {
    return FuncOpenController::get().isFuncOpen(FuncId::Pet_Reincarnation);
}

bool PetXinfaRules::checkXFIsCanInlay() const {
    return model().getDepotSize() > 0 && notifyFirst(XinfaNotice::Inlay, &PetXinfaRules::canFillASlot);
}

bool PetXinfaRules::checkXFIsCanReplace() const {
    return model().getDepotSize() > 0 && notifyFirst(XinfaNotice::Replace, &PetXinfaRules::canReplaceOne);
}

bool PetXinfaRules::checkXFIsCanLvUp() const {
    return notifyFirst(XinfaNotice::LevelUp, &PetXinfaRules::canRaiseOne);
}

// Runs the checks for their events and drops their results; a kind outside the three does nothing.
void PetXinfaRules::checkXFIsCanPromote(const std::vector<int>& kinds) const {
    for (const int kind : kinds) {
        if (kind == XinfaNotice::Inlay) checkXFIsCanInlay();
        if (kind == XinfaNotice::Replace) checkXFIsCanReplace();
        if (kind == XinfaNotice::LevelUp) checkXFIsCanLvUp();
    }
}

bool PetXinfaRules::notifyFirst(int kind, Finding isFound) const {
    if (!FuncOpenController::get().isFuncOpen(FuncId::Pet_Skill)) return false;
    const int lastSet = isRebirthFuncOpen() ? PetConst::RebirthXF : PetConst::NormalXF;
    // Companions count from 1 and the first index without one ends the walk, so the model's list
    // must have no gaps.
    for (int index = 1; const Pet pet = model().getPetInfoByIndex(index); ++index) {
        if (pet->isFree()) continue;
        // Counting up from NormalXF reaches the second set only while RebirthXF is the higher
        // number.
        for (int set = PetConst::NormalXF; set <= lastSet; ++set) {
            if (!(this->*isFound)(*pet, set)) continue;
            // The event carries the companion's index and the set, so only the first match is
            // announced even if several qualify.
            fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::Pet_Skill,
                                                              .show = true,
                                                              .type = kind,
                                                              .params = {.petIndex = index, .tabIndex = set}});
            return true;
        }
    }
    // Reached only after every companion and set has failed; without this event a notice shown
    // earlier would stay up.
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::Pet_Skill, .show = false, .type = kind});
    return false;
}

// Needs both an open empty slot and a copy whose type this set does not wear yet. With a free slot
// but only copies of worn types in the depot, the answer is no.
bool PetXinfaRules::canFillASlot(const PetInfoVo& pet, int set) const {
    const auto isNewKind = [&](const PetSkill& copy) { return !pet.isWareSkillOfType(copy->getPetSkillType(), set); };
    return firstEmptyXinfaSlot(pet, set) && std::ranges::any_of(model().getSkillDepotList(), isNewKind);
}

bool PetXinfaRules::canReplaceOne(const PetInfoVo& pet, int set) const {
    return anyCopyAgainstWorn(
        model().getSkillDepotList(), pet, set,
        [](const PetSkillVo& copy, const PetSkillVo& worn) { return copy.isBetterXinfaThan(worn); });
}

bool PetXinfaRules::canRaiseOne(const PetInfoVo& pet, int set) const {
    // A god pet's search ends at GodXFPos, while filling and replacing stop at XFSlotNum for every
    // companion.
    const int lastSlot = pet.isGodPet() ? PetConst::GodXFPos : PetConst::XFSlotNum;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const PetSkill xinfa = pet.getLearnSkillByIndex(slot, set);
        if (xinfa && xinfa->isCanLvUpXF(pet)) return true;
    }
    return false;
}

bool PetXinfaRules::isCanInlayOnXFType(const PetInfoVo& pet, int set) const {
    if (pet.isFree() || (set == PetConst::RebirthXF && !isRebirthFuncOpen())) return false;
    // A narrower test than the one in canReplaceOne: the type must match and the color must be
    // strictly higher, so an equal copy does not count.
    const auto hasHigherColor = [](const PetSkillVo& copy, const PetSkillVo& worn) {
        return copy.getPetSkillType() == worn.getPetSkillType() && copy.getColor() > worn.getColor();
    };
    return canFillASlot(pet, set) || anyCopyAgainstWorn(model().getSkillDepotList(), pet, set, hasHigherColor);
}

// The normal set wins when both offer something. currentSet comes back only when the rebirth
// function is open and neither set has anything to inlay.
int PetXinfaRules::selectXFTypeIndexSmart(const PetInfoVo& pet, int currentSet) const {
    if (!isRebirthFuncOpen() || isCanInlayOnXFType(pet, PetConst::NormalXF)) return PetConst::NormalXF;
    return isCanInlayOnXFType(pet, PetConst::RebirthXF) ? PetConst::RebirthXF : currentSet;
}

std::optional<int> PetXinfaRules::getXFWillInlayEmptySlotIndex(const PetInfoVo& pet, const PetSkillVo& skill, int set) {
    if (pet.isWareSkillOfType(skill.getPetSkillType(), set)) return std::nullopt;
    return firstEmptyXinfaSlot(pet, set);
}

std::optional<XinfaLevelLimit> PetXinfaRules::checkXFLvBeyondPetLimit(const std::string& petId, int level) const {
    const Pet pet = model().getPetInfo(petId);
    if (!pet) return std::nullopt;
    const int cap = PetConst::getXFLevelCap(pet->getReincarnationCount());
    // The search starts one above the present count, so the result is a count still to be reached.
    // With a cap of 10, level 10 gives nothing, while level 11 gives the needed count together
    // with the cap of 10.
    const auto needed = PetConst::findReincarnationForXFLevel(level, pet->getReincarnationCount() + 1);
    if (level <= cap || !needed) return std::nullopt;
    return XinfaLevelLimit{*needed, cap};
}

PetSkill PetXinfaRules::getXFInfoByItemId(int itemTid) {
    const auto item = ConfigManager::getItemData(itemTid);
    if (!item) {
        log_debug("we can't find itemId:{}", itemTid);
        return nullptr;
    }
    const auto skillId = findNth(item->effect_param, 1);
    const auto level = findNth(item->effect_param, 2);
    // An item with the Gold effect is refused even if its parameter happens to equal a skill id. A
    // missing level counts as 1.
    if (item->effect == PropsDefine::PropEffect::Gold || !skillId || !ConfigManager::getSkill(*skillId)) return nullptr;
    return makeShared<PetSkillVo>(*skillId, level ? *level : 1);
}
