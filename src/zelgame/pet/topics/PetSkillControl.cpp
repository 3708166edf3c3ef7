/*
 * Keeps the skills on pets, the skill depot and the skill experience pool in step with the server.
 * Answers go into PetModel first, then open windows are refreshed, and events and red dot checks
 * follow. The pool's panel data is asked for once and again after each draw, steered by a flag in
 * the model. The remaining methods send requests, hand on the model's answers or open the pool's
 * windows.
 */
#include "zelgame/pet/topics/PetSkillControl.h"

#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/pet/view/PetSkillView.h"
#include "zelgame/pet/view/PetViews.h"

namespace {

// The values 0, 1 and 2 come from the order and are compared with the packet's operate field, so a
// new entry must not shift them.
enum SkillOperation { SKILL_LEVELLED, SKILL_PUT_ON, SKILL_TAKEN_OFF };

constexpr int TALENT_SLOT = 0;
/// The pet whose gift strengthens the pool.
constexpr int EXP_POOL_PET = 506;

/// False when nothing has changed.
bool applySkillUpdate(PetInfoVo& pet, const SC_PET_UPDATE_SKILL& packet) {
    switch (packet.operate) {
        case SKILL_LEVELLED: return pet.updateSkill(packet.slot, packet.level, packet.skill_id);
        case SKILL_PUT_ON: return pet.wareSkill(packet.slot, packet.skill_id, packet.level);
        case SKILL_TAKEN_OFF: return pet.takeOffSkill(packet.slot);
        default: return false;
    }
}

}  // namespace

void PetSkillControl::onSCPetUpdateSkill(const SC_PET_UPDATE_SKILL& packet) {
    const Pet pet = PetTools::findHeldPet(packet.pet_id, packet.NAME);
    if (!pet || !applySkillUpdate(*pet, packet)) return;
    // A new level can only alter what may be levelled further, while putting on or taking off
    // calls for the promotion check.
    if (packet.operate == SKILL_LEVELLED) {
        PetTools::model().checkXFIsCanLvUp();
    } else {
        PetTools::model().checkXFIsCanPromote();
    }
    fireGlobalEvent(Event::PetSkillChange{.id = packet.pet_id, .sId = packet.skill_id, .sLv = packet.level});
    // The window is refreshed only if it is open, and the effect is played after the slots have
    // been redrawn.
    if (const auto view = game().ui().findView<PetSkillView>()) {
        view->refreshDepotList();
        view->refreshSkillSlot();
        view->refreshTab();
        if (packet.operate == SKILL_PUT_ON) view->playEffectOnXFSlot(packet.slot);
    }
    // Totals are computed again only for a new level in slot 0 of a fitted pet; other skill
    // changes leave them as they are.
    if (packet.operate == SKILL_LEVELLED && packet.slot == TALENT_SLOT && pet->isFitted())
        PetTools::model().updateTotalAttribute();
}

void PetSkillControl::onSCBattleCombiPetSkillnum(const SC_BATTLE_COMBI_PET_SKILLNUM& packet) {
    PetTools::model().setMaxSkillCount(packet.count);
}

int PetSkillControl::getFightAndFitSkillCount() const {
    return PetTools::model().getFightAndCombinePetSkillCount();
}

bool PetSkillControl::isSkillCalLevelUpOnPet(const std::string& petId) const {
    const Pet pet = PetTools::findBusyPet(petId);
    return pet && pet->isAnySkillCanUp();
}

// Besides answering, this sets the notice for the function, so calling it has an effect. Without a
// match the index is passed as 0 and the false flag tells that it names no pet.
bool PetSkillControl::isAnySkillCanLevelUp() const {
    const auto index =
        PetTools::findPetIndex([this](const PetInfoVo& pet) { return isSkillCalLevelUpOnPet(pet.getId()); });
    PetTools::notify(FuncId::Pet_Chuangong, index.has_value(), {.petIndex = index.value_or(0)});
    return index.has_value();
}

void PetSkillControl::csPetDepotList() {
    sendNetMsg(CS_PET_SKILL_WAREHOUSE{});
}

void PetSkillControl::onSCPetSkillWarehouse(const SC_PET_SKILL_WAREHOUSE& packet) {
    PetTools::model().initSkillDepot(packet.skills);
    if (const auto view = game().ui().findView<PetSkillView>()) view->refreshDepotList();
    PetTools::model().checkXFIsCanPromote();
}

// Applies changes to the depot, where onSCPetSkillWarehouse sets it up from a list. The window
// comes after the model because it draws from the depot, and the inlay and replace checks need the
// new content too.
void PetSkillControl::onSCUpdatePetSkillWarehouse(const SC_UPDATE_PET_SKILL_WAREHOUSE& packet) {
    PetModel& model = PetTools::model();
    model.updateSkillDepot(packet.skills);
    if (const auto view = game().ui().findView<PetSkillView>()) {
        view->refreshDepotList();
        view->refreshTab();
    }
    // Passes the address of the packet's list, so listeners must copy what they want to keep.
    fireGlobalEvent(Event::PetSkillDepotUpdate{&packet.skills});
    fireGlobalEvent(Event::RefreshPetRedDoc{});
    model.checkXFIsCanInlay();
    model.checkXFIsCanReplace();
}

void PetSkillControl::csPetDecomposeList(const std::vector<DepotSkillRecord>& skills) {
    sendNetMsg(CS_PET_DECOMPOSE_LIST{skills});
}

void PetSkillControl::onSCPetDecomposeListSucc(const SC_PET_DECOMPOSE_LIST_SUCC& packet) {
    fireGlobalEvent(Event::PetXFDecomposeSucc{packet.amount});
}

void PetSkillControl::setAutoBuyXFexp(bool isOn) {
    PetTools::model().setAutoBuyXFexp(isOn);
}

bool PetSkillControl::isAutoBuyXFExp() const {
    return PetTools::model().isAutoBuyXFExp();
}

// Does nothing once the flag says that the data was asked for, so it can be called freely, as on
// every pet list.
void PetSkillControl::reqPetSkillExpPoolInfo() {
    if (!PetTools::model().isAlreadyReqExpPoolInfo()) sendNetMsg(CS_PET_SKILL_EXP_POOL_PANEL{});
}

void PetSkillControl::onSCPetSkillExpPoolPanel(const SC_PET_SKILL_EXP_POOL_PANEL& packet) {
    PetTools::model().updatePetSkillExpPoolInfo(packet.freeTimes, packet.nextFreeTime, packet.buyTimes,
                                                packet.buyCostGold, packet.nextCritType, packet.nextCritTime,
                                                packet.skillExpCritTimes);
    fireGlobalEvent(Event::PetSkillExpPoolRefresh{});
}

void PetSkillControl::reqGetExpPoolData(int getType) {
    sendNetMsg(CS_PET_SKILL_EXP_POOL_GET{getType});
}

void PetSkillControl::onSCPetSkillExpPoolGet(const SC_PET_SKILL_EXP_POOL_GET& packet) {
    // The flag is cleared first, or the guard in reqPetSkillExpPoolInfo could swallow the request
    // and leave free times and costs as they were before the draw. The event below goes out
    // without waiting for the new panel data.
    PetTools::model().setAlreadyReqExpPoolInfo(false);
    reqPetSkillExpPoolInfo();
    fireGlobalEvent(Event::PetSkillExpPoolGetExp{packet.getType, packet.getAddType, packet.getAddExp, packet.times});
}

bool PetSkillControl::isPetExpPoolViewShowRed() const {
    return PetTools::model().isPetExpPoolViewShowRed();
}

bool PetSkillControl::isPetExpPoolViewMultipleView() const {
    return PetTools::model().isPetExpPoolViewMultipleView();
}

// The pet is optional and is handed to the window as it is, empty or not.
void PetSkillControl::openExpPoolView(const std::optional<std::string>& petId) {
    if (PetTools::isOpen(FuncId::PetSkillExpPool, true)) openPetWindow("PetExpPoolView", {petId});
}

void PetSkillControl::openPetExpPoolTipView(const ViewArg& argument) {
    openPetWindowUnlessOpen("PetExpPoolTipView", {argument});
}

// Closes the pool window before the manual opens at the pet that strengthens the pool.
void PetSkillControl::openExpPoolCheckTipView() {
    closePetWindow("PetExpPoolView");
    PetTools::controller().openManualView(EXP_POOL_PET);
}

void PetSkillControl::openExpPoolNormalMultipleView(const Event::PetSkillExpPoolGetExp& result) {
    openPetWindow("PetExpPoolNormalTipView", {result});
}

// Raises the tip when crit times are left, the player's level has reached the pool's and the time
// left is below the first notice. With a notice time of 300, a remainder of 300 stays silent and
// 299 opens it.
void PetSkillControl::isOpenPetExpPoolTip() {
    const PetModel& model = PetTools::model();
    if (_isAlreayAlret || model.getSkillExpCritTimes() <= 0) return;
    if (MainPlayData::get().level < model.getOpenExpPoolLevel()) return;
    if (model.getCritSurplusTime() >= model.getFirstNotifyTime()) return;
    // Set only once all conditions hold, so earlier calls that failed one do not use up the single
    // tip.
    _isAlreayAlret = true;
    openPetExpPoolTipView();
}
