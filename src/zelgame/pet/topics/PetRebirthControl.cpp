/*
 * Runs a pet's rebirth and the use of its pills: it sends the requests, turns the answer codes
 * into tips or events, and keeps the matching notices up to date. Each of the two spending
 * requests has its own key in the shared latch, so one does not block the other. The notices rest
 * on two searches for a first suitable pet, one for pills and one for rebirth material. They are
 * worked out again after successful answers and whenever the bag changes in the items concerned.
 */
#include "zelgame/pet/topics/PetRebirthControl.h"

#include "schema/pet_tables.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/pet/view/PetViews.h"

namespace {

// The codes count up from -2: no material is -1, failed 0, progress 1 and done 2. They are
// compared with the packet's code, so a name put in between would shift those after it.
enum RebirthCode { REBIRTH_NO_GOLD = -2, REBIRTH_NO_MATERIAL, REBIRTH_FAILED, REBIRTH_PROGRESS, REBIRTH_DONE };
// Runs from -2 to 0. Other codes are taken as success by onSCUsePetDan.
enum PillCode { PILL_MISSING = -2, PILL_AT_LIMIT, PILL_FAILED };
enum RebirthNotice { NOTICE_OF_PILL = 1, NOTICE_OF_MATERIAL };
// Keys of the latch, not values that are sent.
enum RebirthRequest { REBIRTH_STEP, PILL_USE };

/// The first pet with a place whose row of reincarnation_cfg passes.
template <class Test>
std::optional<int> findRebirthCandidate(Test passes) {
    // A closed function gives no candidate, so the notices built on this search go out as not
    // shown.
    if (!PetTools::isOpen(FuncId::Pet_Reincarnation)) return std::nullopt;
    return PetTools::findPetIndex([&](const PetInfoVo& pet) {
        // The row belongs to the pet's present rebirth count; a pet whose count has no row is
        // skipped before `passes` can read it.
        const auto row = conf(table::reincarnation_cfg).find(pet.getReincarnationCount());
        return row && !pet.isFree() && passes(pet, *row);
    });
}

void notifyRebirth(RebirthNotice kind, std::optional<int> petIndex) {
    // An empty index still sends the notice, with false, so the same call serves to turn it on and
    // off.
    PetTools::notify(FuncId::Pet_Reincarnation, petIndex.has_value(), {.petIndex = petIndex}, kind);
}

int countChangesOf(const BagRefreshInfo& change, int tid) {
    return PetTools::countChanged(change, [tid](const ItemDataRow& item) { return item.id == tid; });
}

}  // namespace

void PetRebirthControl::reqCSReincarnation(const std::string& petId, bool autoBuy) {
    // A second tap before the answer would spend the material twice; the automatic run asks after each answer.
    if (!_rebirthSteps.take(REBIRTH_STEP)) return;
    sendNetMsg(CS_REINCARNATION{petId, autoBuy ? 1 : 0});
}

void PetRebirthControl::onSCReincarnation(const SC_REINCARNATION& packet) {
    // Released before the code is looked at, so refusals and unknown codes free it too. It must
    // also precede ReincarnationResult below, or a listener that asks for the next step at once
    // would have its request dropped.
    _rebirthSteps.release(REBIRTH_STEP);
    switch (packet.code) {
        case REBIRTH_NO_GOLD: PetTools::showTip("元宝不足"); break;
        case REBIRTH_NO_MATERIAL: PetTools::showTip("材料不够"); break;
        case REBIRTH_FAILED: PetTools::showTip("转生失败"); break;
        case REBIRTH_PROGRESS:
            fireGlobalEvent(Event::UpdateProgressSuccess{packet.pet_id});
            fireGlobalEvent(Event::UpdateReincarnationDoc{});
            break;
        case REBIRTH_DONE:
            fireGlobalEvent(Event::UpdateReincarnationSuccess{packet.pet_id});
            fireGlobalEvent(Event::UpdateReincarnationDoc{});
            openPetWindow("PetReincarnationSuccessView", {packet.pet_id});
            // A finished rebirth changes the count and with it the table row, so both searches may
            // now find another pet. Mere progress skips this.
            sendNotificationTips();
            sendNotificationTips_2();
            break;
        default: break;
    }
    // Fired for every code, failures included, so a listener has to look at the code itself.
    fireGlobalEvent(Event::ReincarnationResult{packet.pet_id, packet.code});
}

void PetRebirthControl::onSCSendPetDan(const SC_SEND_PET_DAN& packet) {
    PetTools::model().initPetDanInfoList(packet.records);
}

void PetRebirthControl::onSCUpdatePetDan(const SC_UPDATE_PET_DAN& packet) {
    PetTools::model().updatePetDanInfo(packet.pet_id, packet.use_dan_num, packet.next_add_playerfight,
                                       packet.next_add_petfight);
}

void PetRebirthControl::reqUsePetDan(const std::string& petId) {
    if (!_rebirthSteps.take(PILL_USE)) return;
    sendNetMsg(CS_USE_PET_DAN{petId});
}

void PetRebirthControl::onSCUsePetDan(const SC_USE_PET_DAN& packet) {
    _rebirthSteps.release(PILL_USE);
    switch (packet.code) {
        // Each refusal returns here, so the success events and the notice below are not reached.
        case PILL_MISSING: return PetTools::showTip("美人之心物品不足");
        case PILL_AT_LIMIT: return PetTools::showTip("使用数量达到上限");
        case PILL_FAILED: return PetTools::showTip("使用美人丹失败");
        default: break;
    }
    fireGlobalEvent(Event::UpdateUsePetDan{packet.pet_id, packet.battle_pet_fight, packet.player_fight});
    fireGlobalEvent(Event::UpdateReincarnationDoc{});
    // Only the pill notice is renewed, since the material search does not read how many pills were
    // used.
    sendNotificationTips();
}

void PetRebirthControl::reqPreViewUseDan(const std::string& petId) {
    // Takes no latch, so each call sends a request; the answer is passed on as
    // UpdatePetBreakTipsView.
    sendNetMsg(CS_PRE_VIEW_USE_DAN{petId});
}

void PetRebirthControl::onSCPreViewUseDan(const SC_PRE_VIEW_USE_DAN& packet) {
    fireGlobalEvent(Event::UpdatePetBreakTipsView{packet.pet_id, packet.attr_list});
}

bool PetRebirthControl::isCanReincarnation(const std::optional<std::string>& petId) const {
    return petId ? PetTools::model().isCanReincarnation(*petId) : PetTools::model().isCanReincarnation();
}

std::optional<int> PetRebirthControl::getPetDanIsCanUse() const {
    // The bag is checked first, as the need is the same for every pet and too few pills make the
    // search pointless.
    if (BagModel::get().getCntByItemTId(PetConst::PET_DAN_NEED_ITEM_ID) < PetConst::PET_DAN_NEED_ITEM_NUM)
        return std::nullopt;
    return findRebirthCandidate([](const PetInfoVo& pet, const ReincarnationRow& row) {
        const PetModel& model = PetTools::model();
        const auto state = model.getReincarnationState(pet.getId());
        // A pet at its maximum can still take pills, so that state passes here, unlike in
        // getPetDanIsCanUse_2. The limit comes from the row of the current count: with a limit of
        // 10, a pet that has used 9 passes and one that has used 10 does not.
        return (state == ReincarnationState::Possible || state == ReincarnationState::AtMaximum) &&
               pet.getReincarnationCount() <= PetConst::MAX_REINCARNATION_NUM &&
               model.getPetDanUseNum(pet.getId()) < row.dan_limit;
    });
}

void PetRebirthControl::sendNotificationTips() const {
    notifyRebirth(NOTICE_OF_PILL, getPetDanIsCanUse());
}

std::optional<int> PetRebirthControl::getPetDanIsCanUse_2() const {
    return findRebirthCandidate([](const PetInfoVo& pet, const ReincarnationRow& row) {
        // The material and its amount differ by row, so the bag is asked for each pet. Having
        // exactly the amount is enough: for a need of 20, 20 passes and 19 does not.
        return PetTools::model().getReincarnationState(pet.getId()) == ReincarnationState::Possible &&
               BagModel::get().getCntByItemTId(row.material_tid) >= row.material_num;
    });
}

void PetRebirthControl::sendNotificationTips_2() const {
    notifyRebirth(NOTICE_OF_MATERIAL, getPetDanIsCanUse_2());
}

void PetRebirthControl::checkIsCanWareRebornEquip() const {
    const auto place = PetTools::model().isCanWareRebornEquip();
    // With no place to wear anything, the notice is sent as false, without pet or position.
    if (!place) return PetTools::notify(FuncId::PetRebornEquipCanWare, false);
    PetTools::notify(FuncId::PetRebornEquipCanWare, true, {.petIndex = place->petIndex, .pos = place->pos});
}

void PetRebirthControl::updateBagPetDanItem(const BagRefreshInfo& change) const {
    // Repeats for each counted change, so two changed pill items send the notice and the event
    // twice.
    for (int left = countChangesOf(change, PetConst::PET_DAN_NEED_ITEM_ID); left > 0; --left) {
        sendNotificationTips();
        fireGlobalEvent(Event::UpdateReincarnationDoc{});
    }
}

void PetRebirthControl::updateBagZhuanshengNeedItem(const BagRefreshInfo& change) const {
    for (int left = countChangesOf(change, PetConst::PetTearDownMaterial::PetMaterial); left > 0; --left) {
        sendNotificationTips_2();
        fireGlobalEvent(Event::UpdateReincarnationDoc{});
    }
}

void PetRebirthControl::onBagRefreshForRebornEquip(const BagRefreshInfo& change) const {
    const auto isRebornEquip = [](const ItemDataRow& item) { return item.type == BagDefine::ItemType::PetRebornEquip; };
    // One check covers the whole refresh, however many pieces changed, because it looks at the
    // model's state and not at the single items.
    if (PetTools::countChanged(change, isRebornEquip) > 0) checkIsCanWareRebornEquip();
}
