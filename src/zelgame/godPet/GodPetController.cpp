/*
 * Opens the god pet windows, sends god pet requests and turns the server's answers into model
 * changes followed by global events. Level and breakthrough requests share one latch: it is taken
 * before sending and let go when an update shows that the pet's progress moved. Fight changes
 * gather in a record between updates, and each update pairs them with the gain saved in the model,
 * may show them in a popup, then empties the record. Red dots are worked out on demand from the
 * model, so the handlers here merely announce that the answer may have changed.
 */
#include "zelgame/godPet/GodPetController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/fightShow/FightShowEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/godPet/GodPetEvents.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetBreakView.h"
#include "zelgame/godPet/view/GodPetMainView.h"
#include "zelgame/godPet/view/GodPetMasterView.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/merge/PetPicking.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/tip/TipController.h"

GodPetController::GodPetController() {
    guardRequests(_advancing, {CS_GOD_PET_STEP::ID, CS_GOD_PET_UPGRADE::ID});
}

void GodPetController::openEnter(std::optional<int> godTid) {
    if (!FuncOpenController::get().isFuncOpen(FuncId::GodPetInherit, true)) return;
    game().ui().open<GodPetMainView>(godTid);
}

void GodPetController::openGodPetDevByPetIndex(int godTid) {
    game().ui().open<GodPetMasterView>(godTid);
}

// Goes from the pet to its god pet and on to that god pet's template, because the windows are
// opened by template id.
void GodPetController::openGodPetDevByPetId(const std::string& petId) {
    const auto god = getModel().getGodPetInfoById(petId);
    if (!god) return openEnter(std::nullopt);
    openGodPetDevByPetIndex(god->getPetTid());
}

// The lookup falls back to the first template, so godTid is usable even without an item. An item
// that no template spends therefore leads to the first template: to its master window if it has a
// god pet, else to its page in the main window.
void GodPetController::openDevByItemId(std::optional<int> itemTid) {
    const int godTid = getModel().petTidByCostItem(itemTid);
    if (!itemTid || !getModel().getPetInfo(godTid)) return openEnter(godTid);
    openGodPetDevByPetIndex(godTid);
}

// The started count includes pets merely chosen on this device, as they sit in the same list. With
// 3 templates, 2 started and 2 eligible pets the answer is false, since 2 < 2 fails; a third
// eligible pet makes it true.
bool GodPetController::checkInitGodPet() const {
    const int started = countOf(getModel().getPetInfoList());
    const auto pets = PetController::getModel().getPetsInOrder();
    const auto eligible = std::ranges::count_if(
        pets, [](const auto& pet) { return pet->getQuality() >= PetPicking::GOD_PET_LEAST_QUALITY; });
    return started < getModel().getPetCount() && started < eligible;
}

bool GodPetController::checkRedDocByPetTid(int godTid) const {
    const GodPetModel& model = getModel();
    if (!model.isTemplate(godTid)) return false;
    // Without a god pet the cost check assumes the normal state at level 0, so the first advance
    // must be affordable and a further pet must be free to start it.
    if (!model.getPetInfo(godTid)) return checkInitGodPet() && model.checkUpgradeRedDoc(godTid);
    return model.checkUpgradeRedDoc(godTid);
}

bool GodPetController::checkAllPetRedDoc() const {
    return std::ranges::any_of(getModel().getPetIdList(), [this](int godTid) { return checkRedDocByPetTid(godTid); });
}

// Taking the latch comes first, so a false result means that nothing was sent. It shares the latch
// with the breakthrough request, so either one blocks the other.
bool GodPetController::requestPetStep(const std::string& petId) {
    if (!_advancing.take()) return false;
    sendNetMsg(CS_GOD_PET_STEP{.pet_id = petId});
    return true;
}

bool GodPetController::requsetPetUpgrade(const std::string& petId, int step) {
    if (!_advancing.take()) return false;
    sendNetMsg(CS_GOD_PET_UPGRADE{.pet_id = petId, .state = step});
    return true;
}

// Takes no latch, so a selection can go out while an advance is still waiting.
void GodPetController::requestPetSelect(int godTid, const std::string& petId) {
    sendNetMsg(CS_GOD_PET_SELECT{.god_tid = godTid, .pet_id = petId});
}

void GodPetController::requestPetFight(const std::string& petId, int godTid) {
    sendNetMsg(CS_PREVIEW_GOD_PET{.pet_id = petId, .god_tid = godTid});
}

void GodPetController::onSCGodPets(const SC_GOD_PETS& packet) {
    getModel().initGodPetInfo(packet.pets);
    fireGlobalEvent(Event::RefreshGodPetRedDoc{});
}

// The order matters. The model updates a known god pet in place, so `before` would show the new
// step and level once updateGodPet has run; the popup state and the latch are therefore settled
// first. The events follow the model change so that their listeners read current data.
void GodPetController::onSCUpdateGodPet(const SC_UPDATE_GOD_PET& packet) {
    using namespace PetConst::GOD_PET_STATE;
    const GodPetRecord& record = packet.pet;
    const auto before = getModel().getGodPetInfoById(record.pet_id);
    // A pet that had no god pet takes the normal state's popup.
    const int state = before && before->getStep() != record.step ? DemiGOdPet : NorPet;
    // The binding of a chosen pet answers its selection; a level or a state answers the advance.
    if (!before || before->getStep() != record.step || before->getStepLv() != record.step_lv) _advancing.release();
    getModel().updateGodPet(record);
    fireGlobalEvent(Event::GodPetLvChange{record});
    fireGlobalEvent(Event::RefreshGodPetRedDoc{});
    // Once an update has been handled the record stays present though empty, so exists() holds
    // back just the updates that precede both a fight change and an earlier update. The pet's gain
    // is added right before the popup, which makes the record non-empty.
    if (_gains.exists() && record.step_lv > 0 && record.step != DemiGOdPet) {
        _gains.setPetGain(getModel().getLastAddFight());
        showAddFight(state);
    }
    // Emptied whether or not the popup was shown, so that a player change seen before this update
    // is not counted with the next one.
    _gains.reset();
    // The fight preview is asked for again after each update until the final state is reached; its
    // answer arrives in onSCPreviewGodPet.
    if (record.step != GodPet) requestPetFight(record.pet_id, record.god_tid);
}

void GodPetController::onSCGodPetUpgrade(const SC_GOD_PET_UPGRADE& packet) {
    using namespace PetConst::GOD_PET_STATE;
    // Fired before the check below, so listeners also hear of a state that opens no window. The
    // god pet's own data is not touched here; it changes through onSCUpdateGodPet.
    fireGlobalEvent(Event::GodPetStepChange{.id = packet.pet_id, .state = packet.state});
    if (!getModel().getGodPetInfoById(packet.pet_id) || packet.state < DemiGOdPet || packet.state > GodPet) {
        log_error_once("a breakthrough to state {} of pet {}, which no god pet holds or no state is", packet.state,
                       packet.pet_id);
        return;
    }
    game().ui().open<GodPetBreakView>(GodPetBreak{.id = packet.pet_id, .state = packet.state});
}

void GodPetController::onSCPreviewGodPet(const SC_PREVIEW_GOD_PET& packet) {
    // Stored before the event, which carries no data: listeners have to read the value from the
    // model.
    getModel().updatePreviewFight(packet.pet_id, packet.fight);
    fireGlobalEvent(Event::PreviewGodPetFight{});
}

void GodPetController::showAddFight(int state) {
    if (!_gains.holdsAny()) return;
    TipController::get().showFightChangeByGodPetDev(_gains.of(FightShowConst::Pet), _gains.of(FightShowConst::Player),
                                                    state);
}

void GodPetController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&GodPetController::onBagRefresh);
    addGlobalEventHandler(&GodPetController::onUpdateFight);
    // These pet changes can alter the number of eligible pets or whether a pet meets its
    // conditions, and the red dots depend on both.
    addGlobalEventHandler<Event::PetInfoUpdateForXF, Event::ReincarnationResult, Event::PetInit>(
        [] { fireGlobalEvent(Event::RefreshGodPetRedDoc{}); });
}

void GodPetController::onBagRefresh(const Event::BagRefresh& refresh) {
    const GodPetModel& model = getModel();
    // Removed items are searched as well as updated ones, since losing a cost item can put out a
    // red dot just as gaining one can light it.
    const bool changed = std::ranges::any_of(refresh.packet->updates,
                                             [&model](const auto& unit) { return model.checkInCostList(unit.tid); }) ||
                         std::ranges::any_of(refresh.delList, [&model](const auto& item) {
                             return model.checkInCostList(item->itemTid);
                         });
    if (changed) fireGlobalEvent(Event::RefreshGodPetRedDoc{});
}

void GodPetController::onUpdateFight(const Event::UpdateFight& change) {
    _gains.onChange(change.type, change.newValue - change.oldValue);
}
