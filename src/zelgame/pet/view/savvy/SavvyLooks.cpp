/*
 * Gives the savvy views their shared texts and widget looks, keeping nothing between calls. The
 * pet lookup reads the pet model and the material count reads the bag, both at the moment of the
 * call, while the other functions work from their arguments and item data. Views must therefore
 * call again after a change, and the bag test here tells them when a material is concerned.
 */
#include "zelgame/pet/view/savvy/SavvyLooks.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/topics/PetLooks.h"

namespace SavvyLooks {

// The combine list maps a slot to a pet id, and the id is then looked up among the pets; a miss in
// the list gives an empty result.
Pet fittedPet(int pos) {
    const PetModel& model = PetController::getModel();
    const auto petId = findIn(model.getPetCombineList(), pos);
    return petId ? model.getPetInfo(*petId) : Pet();
}

void showSlot(const SlotParts& parts, const PetInfoVo& pet, int step) {
    PetLooks::showQualityLook(pet, {.name = parts.name, .stars = parts.stars, .head = parts.head});
    parts.slot->setState(stepState(step));
    parts.grade->setText(lang(text::StepN, step));
    // The grade must be shown again here because the savvy page hides it for an empty slot.
    parts.grade->setVisible(true);
}

// Steps outside the range take the nearest end, so -1 gives 0 and a step above the maximum gives
// the maximum.
int stepState(int step) {
    return std::clamp(step, 0, PetSavvy::MAX_SAVVY_STEP);
}

std::string countMarkup(std::int64_t held, std::int64_t needed) {
    // Holding exactly enough counts as enough: 3 of 5 is red, 5 of 5 is green.
    const char* colour = held < needed ? "#fb1a1a" : "#00b011";
    return fmt::format("<font color= {}>{}/{}</font>", colour, held, needed);
}

std::string countText(int itemTid, std::int64_t needed) {
    return countMarkup(BagModel::get().getCntByItemTId(itemTid), needed);
}

// The plus is put before any number, so callers hide the label when there is no rise.
std::string riseText(std::int64_t rise) {
    return fmt::format("+{}", rise);
}

void showMaterialName(Ptr<zel::Label> label, int itemTid) {
    const auto item = ConfigManager::getItemData(itemTid);
    // An unknown item clears the name and falls back to colour 0, so the label does not keep the
    // previous item's look.
    label->setText(item ? item->name : "");
    UIUtil::setNameColorByStep(label, item ? item->defaultcolor : 0, NameColors::Bag);
}

// Deletions are searched as well as updates, since the last of a material may leave as a deletion.
// Without a packet the answer is false.
bool touches(const BagRefreshInfo& change, int itemTid) {
    if (!change.packet) return false;
    const auto isMaterial = [itemTid](const auto& entry) { return entry.tid == itemTid; };
    return std::ranges::any_of(change.packet->updates, isMaterial) ||
           std::ranges::any_of(change.packet->deletions, isMaterial);
}

std::string hundredths(std::int64_t value) {
    constexpr double PERCENT = 100;
    // The division is done in floating point to keep the fraction: 1250 gives 12.5, not 12.
    return numberText(static_cast<double>(value) / PERCENT);
}

// A kind with no entry in the text list gives an empty string.
std::string multiplierText(int kind, int value) {
    const auto textId = findNth(PetConst::PetAptitudeArrtLangID, kind);
    return textId ? lang(*textId, hundredths(value)) : "";
}

void showMultiplierLine(const MultiplierParts& parts, const SavvyMultiplierLine& line) {
    parts.text->setText(multiplierText(line.type, line.value));
    parts.isNew->setVisible(line.isNew);
    parts.rise->setVisible(line.rise > 0);
    parts.rise->setText(hundredths(line.rise) + "%");
}

}  // namespace SavvyLooks
