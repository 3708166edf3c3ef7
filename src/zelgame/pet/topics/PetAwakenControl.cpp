/*
 * Sends the requests for awakening and for composing its equipment, applies the replies and works
 * out the red hints. Replies about a pet update the held pet, and an awakening or a successful
 * composition is announced by a global event. The hint methods combine the pet model's judgements
 * with the state of the awakening shop.
 */
#include "zelgame/pet/topics/PetAwakenControl.h"

#include <array>

#include <fmt/format.h>

#include "core/ui/QualityLooks.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"

void PetAwakenControl::reqPetAwaken(const std::string& petId) {
    sendNetMsg(CS_PET_AWAKEN{petId});
}

void PetAwakenControl::onSCPetAwaken(const SC_PET_AWAKEN& packet) {
    const Pet pet = PetTools::findHeldPet(packet.pet_id, packet.NAME);
    if (!pet) return;
    // All fields change before the event fires, so its listeners read the new level and fight
    // value. The equipment list is emptied because a new level starts without any worn pieces.
    pet->awakenLv = packet.awaken_lv;
    pet->awakenFight = packet.awaken_fight;
    pet->awakenEquipList.clear();
    fireGlobalEvent(Event::PetAwakenLv{packet.pet_id});
}

void PetAwakenControl::onSCAwakenAttrList(const SC_AWAKEN_ATTR_LIST& packet) {
    if (const Pet pet = PetTools::findHeldPet(packet.pet_id, packet.NAME)) pet->updateAwakenAttrList(packet.attrs);
}

void PetAwakenControl::reqComposeAwakenEquip(int tid, bool isAuto) {
    sendNetMsg(CS_COMPOSE_AWAKEN_EQUIP{tid, isAuto ? 1 : 0});
}

void PetAwakenControl::onSCComposeAwakenEquip(const SC_COMPOSE_AWAKEN_EQUIP& packet) {
    constexpr std::array REFUSALS{"觉醒功能未开启", "觉醒失败", "材料不足"};
    // Result 0 is success and has to match no refusal. A refusal shows its text and also fires an
    // event with the request's id, so that a listener can tell which request failed. Other unknown
    // codes end without a tip.
    if (const auto refusal = findNth(REFUSALS, packet.result)) {
        PetTools::showTip(*refusal);
        return fireGlobalEvent(Event::PetRequestRefused{.packetId = CS_COMPOSE_AWAKEN_EQUIP::ID});
    }
    if (packet.result != 0) return;
    const ItemDataRow& item = *ConfigManager::getItemData(packet.tid);
    const auto name =
        fmt::format("<font color={}>{}</font>", Quality::PropNameColorExceptBag.at(item.defaultcolor), item.name);
    PetTools::showTip(lang(text::AwakenComposeSucceeded, name, 1));
    fireGlobalEvent(Event::PetAwakenCombine{packet.tid});
}

bool PetAwakenControl::isCanPetAwakenOrWear(const std::optional<std::string>& petId) const {
    if (!PetTools::isOpen(FuncId::PetAwaken)) return false;
    // Without an id the question covers all pets and the shop.
    if (!petId) return isCanAwaken() || isCanWear() || isWearShopRed();
    const Pet pet = PetTools::model().getPetInfo(*petId);
    // The shop hint counts only for a pet in the Fight state; any other pet must be able to awaken
    // or wear something itself. An id that the model doesn't know gives false.
    return pet && ((pet->getState() == PetConst::PetState::Fight && isWearShopRed()) || isCanAwakenOrWear(*pet));
}

bool PetAwakenControl::isCanAwakenOrWear(const PetInfoVo& pet) const {
    const PetModel& model = PetTools::model();
    // A pet for which isFree holds never raises the hint, whatever the model would judge.
    return !pet.isFree() && (model.judgePetCanWearAwakenEquipByPet(pet) || model.judgePetCanAwaken(pet));
}

bool PetAwakenControl::isCanAwaken() const {
    return PetTools::model().judgeHavePetCanAwaken();
}

bool PetAwakenControl::isCanWear() const {
    return PetTools::model().judgeHavePetCanWearAwakenEquip();
}

bool PetAwakenControl::isWearShopRed() const {
    return ShopController::getModel().getPetAwakenFreeNum() > 0 && PetTools::model().getIsFirstShop();
}

void PetAwakenControl::checkAwakenPromotRed() const {
    // Both results are passed on even when false, so that a hint can also be switched off.
    PetTools::notify(FuncId::Pet_Awaken_CanAwaken, isCanAwaken());
    PetTools::notify(FuncId::Pet_Awaken_CanWear, isCanWear());
}
