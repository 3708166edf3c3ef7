/*
 * Applies the server's packets about owned pets to the shared PetModel and announces the result
 * with global events. The model is mostly changed first, so that listeners and red dot checks read
 * the new values. Updates for a single pet start with findHeldPet and stop when it gives nothing.
 * The requests for equipping, showing and renaming only send: the model changes when an answer
 * arrives.
 */
#include "zelgame/pet/topics/PetRosterControl.h"

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/pet/view/PetChangeNameView.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/pet/view/refine/PetEquipmentRefineView.h"

namespace {

constexpr int INFO_OF_NEW_PET = 1;
// The packet reason that lets onSCPetUpdateAttr show the differences to the player; other reasons
// update without that event.
constexpr int REASON_SHOWS_CHANGES = 8;

// PetStateChange goes out for any state, with the old value beside the new. Only Fight and Holdon
// add an event of their own and the medal check, while the two rebirth notices are worked out
// again in every case.
void announceState(const std::string& petId, int state, int stateBefore) {
    PetController& pets = PetTools::controller();
    fireGlobalEvent(Event::PetStateChange{.petid = petId, .value = state, .preVal = stateBefore});
    if (state == PetConst::PetState::Fight) {
        fireGlobalEvent(Event::PetFight{petId});
        pets.onPetMedalNotification();
    } else if (state == PetConst::PetState::Holdon) {
        fireGlobalEvent(Event::PetHoldon{petId});
        pets.onPetMedalNotification();
    }
    pets.sendNotificationTips();
    pets.sendNotificationTips_2();
}

// Writes one attribute and sends the events that belong to it. Types without a case, the fight
// value among them, are still written and may still cause a new sort.
void applyPetAttr(PetInfoVo& pet, const AttrUpdateEntry& entry) {
    using namespace AttributeConsts;
    PetModel& model = PetTools::model();
    const std::string id = pet.getId();
    const int stateBefore = pet.getState();
    // Has to come before the write, because the event carries the gain: a pet of level 30 that
    // receives 33 announces 3. After the write the difference would be 0. PetLevelChange follows
    // below for listeners that need the new level.
    if (entry.type == PET_LEVEL)
        fireGlobalEvent(Event::PetLevelUpdate{id, static_cast<int>(entry.value) - pet.getLevel()});
    pet.updateDataByKey(entry.type, entry.value);
    // Sorting comes before the events, so that a listener asking for a pet's index gets the new
    // one.
    if (model.isNeedResortByKey(entry.type)) model.updateIndexSort();

    switch (entry.type) {
        case PET_LEVEL:
            fireGlobalEvent(Event::PetLevelChange{id});
            fireGlobalEvent(Event::RefreshPetRedDoc{});
            model.checkXFIsCanInlay();
            break;
        case PET_EXP: fireGlobalEvent(Event::PetExpChange{id}); break;
        case PET_STAR: fireGlobalEvent(Event::PetStarChange{id}); break;
        case PET_STATE: announceState(id, pet.getState(), stateBefore); break;
        default: break;
    }
}

/// False when nothing has changed.
bool applyPetEquip(PetInfoVo& pet, const SC_PET_UPDATE_EQUIP& packet) {
    switch (packet.operate) {
        case PetConst::PetEquipOperationType::PutOn: return pet.wareEquip(packet.item);
        case PetConst::PetEquipOperationType::PutOff: return pet.takeOffEquip(packet.item);
        case PetConst::PetEquipOperationType::WearAwakenEquip: return pet.wearAwakenEquip(packet.item);
        default: return false;
    }
}

}  // namespace

void PetRosterControl::onSCPetList(const SC_PET_LIST& packet) {
    PetTools::model().initPetInfoList(packet.pets);
    fireGlobalEvent(Event::PetInit{});
    PetTools::model().checkXFIsCanPromote();
    PetTools::controller().reqPetSkillExpPoolInfo();
}

// Serves new and known pets alike; only a new one brings the inlay check.
void PetRosterControl::onSCPetInfo(const SC_PET_INFO& packet) {
    PetTools::model().updatePetInfoList(packet.pet);
    if (packet.operation == INFO_OF_NEW_PET) PetTools::model().checkXFIsCanInlay();
    fireGlobalEvent(Event::PetInfoUpdateForXF{});
}

void PetRosterControl::onSCPetCardUse(const SC_PET_CARD_USE& packet) {
    const auto obtained = PetTools::model().doWithObtainAPet(packet.tid, packet.pet_id, packet.first, packet.intimacy);
    // The tutorial presents the first pet in a window of its own.
    const bool isPresented = GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PET_GAIN_GUIDE, 1);
    if (obtained && !isPresented) openPetWindowUnlessOpen("PetObtainedSmallView", {*obtained});
    fireGlobalEvent(Event::PetNewGet{packet.tid});
    PetTools::controller().isCanMerge(true);
}

void PetRosterControl::onSCPetUpdateAttr(const SC_PET_UPDATE_ATTR& packet) {
    const Pet pet = PetTools::findHeldPet(packet.pet_id, packet.NAME);
    if (!pet) return;
    std::vector<AttrEntry> differences;
    bool hasFightChanged = false;
    for (const AttrUpdateEntry& entry : packet.attrs) {
        // Must be taken before applyPetAttr overwrites the old value: 1200 over 1000 gives 200. If
        // a type comes twice in one packet, the second difference counts from the first entry's
        // value.
        differences.push_back({.type = entry.type, .value = entry.value - pet->getAttrByKey(entry.type)});
        applyPetAttr(*pet, entry);
        hasFightChanged |= entry.type == AttributeConsts::PET_FIGHT;
    }
    // The rest hangs on the fight value. A packet without that entry has its attributes applied,
    // but totals, added fight and the display of changes are left alone, whatever its reason.
    if (!hasFightChanged) return;
    if (pet->isFitted()) PetTools::model().updateTotalAttribute();
    pet->computeAddFight();
    fireGlobalEvent(Event::PetFightAttrChange{});
    if (packet.reason == REASON_SHOWS_CHANGES) fireGlobalEvent(Event::PetAttrChangeShow{differences});
}

// Sorts after every string change, without asking isNeedResortByKey as the numeric path does.
void PetRosterControl::onSCPetUpdateStringInfo(const SC_PET_UPDATE_STRING_INFO& packet) {
    const Pet pet = PetTools::findHeldPet(packet.pet_id, packet.NAME);
    if (!pet) return;
    pet->updateDataByKey(packet.key, packet.value);
    PetTools::model().updateIndexSort();
}

void PetRosterControl::onSCPetUpdateEquip(const SC_PET_UPDATE_EQUIP& packet) {
    const Pet pet = PetTools::findHeldPet(packet.pet_id, packet.NAME);
    // An unknown operation or one that changed nothing ends here, so neither views nor listeners
    // are troubled.
    if (!pet || !applyPetEquip(*pet, packet)) return;
    if (packet.operate == PetConst::PetEquipOperationType::WearAwakenEquip)
        PetTools::controller().checkAwakenPromotRed();
    if (const auto view = game().ui().findView<PetEquipmentRefineView>()) {
        view->refreshGridView();
        view->refreshRightView();
    }
    // The event carries a pointer into the packet, so a listener that needs the item later has to
    // copy it.
    fireGlobalEvent(Event::PetEquipOperate{
        .petid = packet.pet_id, .equipid = packet.item.id, .operate = packet.operate, .equipData = &packet.item});
}

void PetRosterControl::onSCPetCombiPosChange(const SC_PET_COMBI_POS_CHANGE& packet) {
    // A slot that held a pet which is not would read as taken to every search for an empty one.
    if (packet.operate == PetFitSlots::FIT && !PetTools::findHeldPet(packet.pet_id, packet.NAME)) return;
    // Taking a pet out gets here without the check above, which covers FIT alone. When the model
    // reports no change, no event follows.
    if (!PetTools::model().updatePetCombineList(packet.pet_id, packet.pos, packet.operate)) return;
    fireGlobalEvent(Event::PetCombine{.petid = packet.pet_id, .pos = packet.pos, .operate = packet.operate});
    PetTools::controller().onPetMedalNotification();
    // Savvy is raised for the pet in a slot.
    PetTools::model().sendNotification();
}

void PetRosterControl::reqPutOnEquip(const std::string& petId, std::int64_t itemId) {
    sendNetMsg(CS_PUT_ON_EQUIP{petId, itemId});
}

void PetRosterControl::showMyPet(const std::string& petId) {
    sendNetMsg(CS_PET_SHOW{petId});
}

void PetRosterControl::sendPetChangeNameInfo(const std::string& petId, const std::string& name) {
    openPetWindow("PetChangeNameView");
    // The window is opened by name and then looked up by type to receive the pet and its present
    // name; if it is not found, nothing is filled in.
    if (const auto view = game().ui().findView<PetChangeNameView>()) view->initView(petId, name);
}

void PetRosterControl::csPetChangeName(const std::string& petId, const std::string& name) {
    sendNetMsg(CS_PET_CH_NAME{petId, name});
}

// A refusal leaves the rename window open for another try. A result that is neither in the table
// nor zero ends without a tip, and only zero closes the window and announces the new name.
void PetRosterControl::onSCPetChNameAck(const SC_PET_CH_NAME_ACK& packet) {
    constexpr std::array REFUSALS{text::NameTooLong, text::NameTooShort, text::NameHasForbiddenWords,
                                  text::RenameFailed};
    if (const auto refusal = findNth(REFUSALS, packet.result)) return PetTools::showTip(lang(*refusal));
    if (packet.result != 0) return;
    closePetWindow("PetChangeNameView");
    PetTools::showTip(lang(text::RenameSucceeded));
    fireGlobalEvent(Event::PetChangeName{});
}
