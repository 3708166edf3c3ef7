/*
 * Decides what happens to a depot xinfa and to the raising of a worn one, without changing the
 * pet. Putting on and decomposing share one search for a worn xinfa of the same type, and both
 * compare colour first and level only between equal colours. The answers carry a slot and a
 * question id for the caller to act on.
 */
#include "zelgame/pet/model/nature/XinfaTabRules.h"

#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace XinfaTabRules {
namespace {

constexpr int ASK_LOWER_LEVEL = 10726;
constexpr int ASK_HIGHER_COLOUR = 10727;
constexpr int ASK_WEAKEST = 10714;
constexpr int OFFER_FOR_LOWER_COLOUR = 10718;
constexpr int OFFER_FOR_LOWER_LEVEL = 10720;
constexpr int ASK_RARE = 10719;

/// The worn xinfa of the same type among slots 1 to 9, with its slot.
std::optional<std::pair<int, PetSkill>> sameTypeWorn(const PetInfoVo& pet, const PetSkillVo& xinfa, int set) {
    // The search ends at the first match, so the lowest slot counts if a type is worn twice.
    for (int slot = 1; slot <= PetConst::XFSlotNum; ++slot) {
        const auto worn = pet.getLearnSkillByIndex(slot, set, true);
        if (worn && worn->getPetSkillType() == xinfa.getPetSkillType()) return std::pair{slot, worn};
    }
    return std::nullopt;
}

}  // namespace

int wireSlot(int slot, int set) {
    // Only the rebirth set is shifted; other sets send the slot as it is.
    return set == PetConst::RebirthXF ? slot + PetConst::RebirthXFLimitIndex : slot;
}

std::optional<PutOn> choosePutOn(const PetInfoVo& pet, const PetSkillVo& xinfa, int set,
                                 const std::function<SlotState(int)>& stateOf) {
    // A worn xinfa of the same type is replaced even when another slot is free, which is why this
    // comes before the search for one. A question is asked only when the worn one is better; with
    // equal colour and level the swap needs none.
    if (const auto same = sameTypeWorn(pet, xinfa, set)) {
        const PetSkillVo& worn = *same->second;
        int ask = 0;
        if (worn.getColor() > xinfa.getColor()) {
            ask = ASK_HIGHER_COLOUR;
        } else if (worn.getColor() == xinfa.getColor() && xinfa.getLevel() < worn.getLevel()) {
            ask = ASK_LOWER_LEVEL;
        }
        return PutOn{same->first, worn.getId(), ask};
    }
    for (int slot = 1; slot <= PetConst::XFSlotNum; ++slot) {
        // Slots that are locked or loaded are passed over, and the lowest free one is taken.
        if (stateOf(slot) == SlotState::Free) return PutOn{slot, 0, 0};
    }
    std::optional<PutOn> weakest;
    PetSkill weakestSkill;
    for (int slot = 1; slot <= PetConst::XFSlotNum; ++slot) {
        const auto worn = pet.getLearnSkillByIndex(slot, set, true);
        if (!worn) continue;
        // Lowest colour loses first, then lowest level. Both comparisons are strict, so of equally
        // weak ones the lowest slot is replaced. If no slot holds anything, the result stays
        // empty.
        const bool isWeaker =
            !weakestSkill || worn->getColor() < weakestSkill->getColor() ||
            (worn->getColor() == weakestSkill->getColor() && worn->getLevel() < weakestSkill->getLevel());
        if (!isWeaker) continue;
        weakestSkill = worn;
        weakest = PutOn{slot, worn->getId(), ASK_WEAKEST};
    }
    return weakest;
}

Decompose chooseDecompose(const PetInfoVo& pet, const PetSkillVo& xinfa, int set) {
    // The offer to wear it instead is made only when this xinfa beats the worn one of its type.
    // Otherwise the rarity test below decides, even though a same type is worn.
    if (const auto same = sameTypeWorn(pet, xinfa, set)) {
        const PetSkillVo& worn = *same->second;
        if (worn.getColor() < xinfa.getColor()) return {OFFER_FOR_LOWER_COLOUR, same->first};
        if (worn.getColor() == xinfa.getColor() && xinfa.getLevel() > worn.getLevel())
            return {OFFER_FOR_LOWER_LEVEL, same->first};
    }
    const bool isRare =
        xinfa.getColor() == PetConst::SkillColor::Orange || xinfa.getColor() == PetConst::SkillColor::Gold;
    return {isRare ? ASK_RARE : 0, 0};
}

std::optional<std::int64_t> autoBuyPrice(std::int64_t missing, std::int64_t ratePerGold) {
    if (ratePerGold <= 0) return std::nullopt;
    // Rounds up to whole gold: 250 missing at 100 per gold costs 3. Nothing missing costs 0, which
    // still differs from having no price.
    return (std::max<std::int64_t>(missing, 0) + ratePerGold - 1) / ratePerGold;
}

LevelUp decideLevelUp(const LevelUpCase& asked) {
    // The cap is tested before the experience, so nothing is sent at the top level however much is
    // owned.
    if (asked.level >= asked.maxLevel) return LevelUp::AtCap;
    if (asked.have >= asked.need) return LevelUp::Send;
    if (!asked.autoBuy || !asked.price) return LevelUp::TooLittle;
    // One purse must cover the whole price alone: 60 gold and 60 bound gold do not pay a price of
    // 100.
    return *asked.price <= asked.gold || *asked.price <= asked.bindGold ? LevelUp::BuyAndSend : LevelUp::OfferRecharge;
}

}  // namespace XinfaTabRules
