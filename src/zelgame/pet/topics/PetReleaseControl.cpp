/*
 * Releases single pets and tears pet cards down in bulk, and shows what comes back. A release runs
 * from giveUpPet through checks and a question to the request; the pet leaves the model only when
 * onSCPetDrop brings the server's answer. Tear-downs use a latch that csDecomposePet takes and
 * onSCDecomposePet frees. Both ways end in showRefund, and the preview and card queries only pass
 * data between server, model and listeners.
 */
#include "zelgame/pet/topics/PetReleaseControl.h"

#include <algorithm>

#include "core/managers/SystemParam.h"
#include "core/utils/Lang.h"
#include "params/pet_control.h"
#include "platform/base/Log.h"
#include "texts/common.h"
#include "texts/pet_control.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr const char* RELEASE_TITLE = "提示";
/// A pet within these first places, or with a skill that no more pets have, is worth a warning.
constexpr int FEW_PETS = 5;
/// The key of the one tear-down in flight.
constexpr std::int64_t TEAR_DOWN = 0;

// Counts the pets of a strictly higher level and adds one, so equal levels share a rank. With
// levels 80, 70, 70 and 60, both pets of level 70 rank 2 and the last ranks 4.
int levelRankOf(const PetInfoVo& pet) {
    const auto isHigher = [&](const auto& entry) { return entry.second->getLevel() > pet.getLevel(); };
    return 1 + static_cast<int>(std::ranges::count_if(PetTools::model().getPetInfoList(), isHigher));
}

/// Why what the pet wears could not be given back; nothing when it can.
std::optional<std::string> lackOfRoomFor(const PetInfoVo& pet) {
    const BagModel& bag = BagModel::get();
    // Equipment that fits exactly is accepted. With a capacity of 100 and 97 items, a pet wearing
    // three pieces passes and one wearing four is refused.
    if (bag.getCapacity() - bag.getBagItemCount() < pet.getEquipCount()) return lang(text::BagTooFullForPetEquipment);
    const int depotRoom = ConfigManager::getSystemParam(param::XinfaDepotSize) - PetTools::model().getDepotSize();
    if (depotRoom < pet.getLearnSkillCount()) return lang(text::DepotTooFullForXinfa);
    return std::nullopt;
}

// The first match wins, so the order of the checks is the order of importance: aptitude, rare
// skills, intimacy, level. A pet third in aptitude and first in level is asked about with the
// aptitude text and the number 3.
std::string releaseQuestionFor(const PetInfoVo& pet) {
    const PetModel& model = PetTools::model();
    const auto isRare = [&](const PetSkill& skill) { return model.getSkillCountById(skill->getId()) <= FEW_PETS; };
    if (const int rank = model.getAptitudeRankInPets(pet.getId()); rank <= FEW_PETS)
        return lang(text::ReleaseGiftedPetAsk, rank);
    if (std::ranges::any_of(pet.getSkillList(), isRare)) return lang(text::ReleaseRareSkillAsk);
    if (const int rank = model.getIntimacyRankInPets(pet.getId()); rank <= FEW_PETS)
        return lang(text::ReleaseClosePetAsk, rank);
    if (const int rank = levelRankOf(pet); rank <= FEW_PETS) return lang(text::ReleaseHighPetAsk, rank);
    return lang(text::ReleasePetAsk);
}

// Takes its own copy of the list because it sorts it. Items without a config entry count as 0, and
// rewards with equal keys may come out in any order.
void showRefund(std::vector<RewardRecord> rewards) {
    const auto sortOf = [](const RewardRecord& reward) {
        const auto item = ConfigManager::getItemData(reward.tid);
        return item ? item->sort : 0;
    };
    std::ranges::sort(rewards, {}, sortOf);
    TipController::get().showPetDecomposeAward(rewards);
}

}  // namespace

void PetReleaseControl::giveUpPet(const std::string& petId) {
    const Pet pet = PetTools::model().getPetInfo(petId);
    if (!pet) return;
    TipController& tips = TipController::get();
    if (PetTools::model().getPetCount() <= 1) return tips.showMessage(RELEASE_TITLE, lang(text::CannotReleaseOnlyPet));
    // Equipment and learned skills come back to the player, so a lack of room ends the attempt.
    // This window is given no callback, and confirming it sends nothing.
    if (const auto obstacle = lackOfRoomFor(*pet)) {
        tips.showConfirm(RELEASE_TITLE, *obstacle);
        return;
    }
    // Captures the id by value, since the player answers after this call has returned. The
    // callback is tied to _releaseQuestion, through which forgetReleaseQuestion can drop it.
    const auto release = [petId] {
        PetTools::controller().closePetObtaine();
        sendNetMsg(CS_PET_DROP{petId});
    };
    tips.showConfirm(RELEASE_TITLE, releaseQuestionFor(*pet), {&_releaseQuestion, release});
}

void PetReleaseControl::onSCPetDrop(const SC_PET_DROP& packet) {
    // The pet goes first, so that listeners to PetGiveUp and the promotion check already see the
    // list without it.
    PetTools::model().deletePet(packet.pet_id);
    fireGlobalEvent(Event::PetGiveUp{});
    PetTools::model().checkXFIsCanPromote();

    std::vector<RewardRecord> refund;
    // Skill experience comes as a plain number and is turned into a reward entry, so that it is
    // sorted and shown with the items. Zero adds no entry.
    if (packet.skill_exp != 0)
        refund.push_back({.tid = PetConst::PetTearDownMaterial::PetSkillExp, .num = packet.skill_exp, .bind = 1});
    for (const PetRefundEntry& item : packet.items) refund.push_back({.tid = item.key, .num = item.value, .bind = 1});
    if (!refund.empty()) showRefund(std::move(refund));
    PetTools::controller().isCanMerge(true);
}

void PetReleaseControl::csPreviewDropPetAwards(const std::string& petId) {
    sendNetMsg(CS_PRE_VIEW_DROP_PET{petId});
}

void PetReleaseControl::onSCPreViewDropPet(const SC_PRE_VIEW_DROP_PET& packet) {
    for (const RewardRecord& award : packet.awards) log_debug("a release would give {} x {}", award.tid, award.num);
    fireGlobalEvent(Event::PreviewGiveUpPetAwards{packet.awards});
}

void PetReleaseControl::csGetDecomposePet() {
    sendNetMsg(CS_GET_DECOMPOSE_PET{});
}

void PetReleaseControl::onSCGetDecomposePet(const SC_GET_DECOMPOSE_PET& packet) {
    PetTools::model().setDecomposePetData(packet.cards);
}

void PetReleaseControl::csGetDecomposePetAward(const std::vector<PetDecomposeEntry>& cards) {
    sendNetMsg(CS_GET_DECOMPOSE_PET_AWARD{cards});
}

void PetReleaseControl::onSCGetDecomposePetAward(const SC_GET_DECOMPOSE_PET_AWARD& packet) {
    PetTools::model().setPetDecomposeAward(packet.awards);
}

void PetReleaseControl::csDecomposePet(const std::vector<PetDecomposeEntry>& cards) {
    // A call made while the latch is held ends silently and its cards are not sent.
    if (!_tearingDown.take(TEAR_DOWN)) return;
    sendNetMsg(CS_DECOMPOSE_PET{cards});
}

void PetReleaseControl::onSCDecomposePet(const SC_DECOMPOSE_PET& packet) {
    _tearingDown.release(TEAR_DOWN);
    showRefund(packet.awards);
}
