/*
 * Asks the server to preview or make a merge, and holds the result back behind a gate with two
 * conditions. sendPetMerge shuts the gate, then onSCPetMerge stores the result and
 * onPetMergeShowResultHandler marks the animation as ended, in either order. Both call
 * checkShowPetMergeResultView, and the later of the two gets through. Apart from that, isCanMerge
 * tells whether a merge is worth suggesting.
 */
#include "zelgame/pet/topics/PetMergeControl.h"

#include <algorithm>

#include "core/Audio.h"
#include "zelgame/pet/model/merge/PetMergeAdvice.h"
#include "zelgame/pet/model/vo/PetMergeResult.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/pet/view/PetViews.h"

namespace {

// Pairs each spare pet with the pets from getFightAndCombinePet and stops at the first pair that
// would gain fight.
bool hasGainfulMerge() {
    const PetModel& model = PetTools::model();
    const auto busy = model.getFightAndCombinePet();
    const auto strengthensOne = [&](const PetInfoVo& spare) {
        return PetMergeAdvice::isSpare(spare) &&
               std::ranges::any_of(busy, [&](const Pet& pet) { return model.checkMergeCanUpFight(&spare, pet); });
    };
    return PetTools::findPetIndex(strengthensOne).has_value();
}

}  // namespace

bool PetMergeControl::isCanMerge(bool announces) const {
    // While a pet has a place to take, it is worth more there.
    constexpr int PLACES = PetConst::FitSlotNum + 1;
    // The count must exceed the places: with 6 fit slots there are 7, so 7 pets fail and 8 pass.
    // The pairwise search runs only after the two cheap checks.
    const bool canMerge = PetTools::isOpen(FuncId::Pet_Combine) && PetTools::model().getPetCount() > PLACES &&
                          hasGainfulMerge() && !PetTools::controller().isAnyPetCanBeCombine();
    // The event carries no answer. A listener that asks again must leave `announces` off, or its
    // question would fire the event once more.
    if (announces) fireGlobalEvent(Event::PET_CAN_MERGE_CHANGE{});
    return canMerge;
}

void PetMergeControl::sendPetMergePreview(const std::string& mainId, const std::string& subId,
                                          const std::string& lookId) {
    sendNetMsg(CS_PET_MERGE_PREVIEW{mainId, subId, lookId});
}

void PetMergeControl::onSCPetMergePreview(const SC_PET_MERGE_PREVIEW& packet) {
    // The event points into the packet, so a listener that needs the pet later must copy it.
    fireGlobalEvent(Event::UpdatePetMergePreview{&packet.pet, packet.awards});
}

void PetMergeControl::sendPetMerge(const std::string& mainId, const std::string& subId, const std::string& lookId) {
    // Shut before sending, so that the last merge's result or ended animation cannot count for
    // this one.
    closeMergeGate();
    sendNetMsg(CS_PET_MERGE{mainId, subId, lookId});
}

void PetMergeControl::onSCPetMerge(const SC_PET_MERGE& packet) {
    PetMergeResult result{.pet = packet.pet, .awards = packet.awards};
    // Without a cached state `before` stays empty; the result window is then skipped, but the
    // event and the sound still come.
    if (const auto before = PetTools::model().getCacheVo(packet.pet.id)) result.before = *before;
    _mergeResult = std::make_shared<const PetMergeResult>(std::move(result));
    if (packet.pet.state == PetConst::PetState::Combine) PetTools::model().updateTotalAttribute();
    checkShowPetMergeResultView(false);
    fireGlobalEvent(Event::PetMergedReturn{});
}

void PetMergeControl::openMergeResultView(const PetMergeResult& result, bool isFastShow) {
    openPetWindow("PetMergeResultView", {result, isFastShow});
}

void PetMergeControl::onPetMergeShowResultHandler(bool isFastShow) {
    _hasMergeAnimationEnded = true;
    checkShowPetMergeResultView(isFastShow);
}

void PetMergeControl::closeMergeGate() {
    _mergeResult = nullptr;
    _hasMergeAnimationEnded = false;
}

void PetMergeControl::checkShowPetMergeResultView(bool isFastShow) {
    if (!_mergeResult || !_hasMergeAnimationEnded) return;
    if (_mergeResult->before) openMergeResultView(*_mergeResult, isFastShow);
    fireGlobalEvent(Event::UpdatePetMerged{});
    game().audio().playEffect("ui_vmht");
}
