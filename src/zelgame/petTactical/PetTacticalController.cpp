/*
 * Sends the raise of a pet's array, hands the answer to the model and posts the red dots for level
 * and break. The dots are worked out again at game start, after an answer that the model could
 * apply, and when a spell material changes in the bag. A latch lets one raise at a time wait for
 * its answer.
 */
#include "zelgame/petTactical/PetTacticalController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petTactical/PetTacticalEvents.h"
#include "zelgame/petTactical/model/PetTacticalDefine.h"
#include "zelgame/petTactical/model/PetTacticalModel.h"
#include "zelgame/petTactical/view/PetTacticalTipsView.h"
#include "zelgame/petTactical/view/PetTacticalUpLvlEffectView.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace {

bool isSpellMaterial(int tid) {
    const auto item = ConfigManager::getItemData(tid);
    return item && item->type == PetTacticalDefine::MATERIAL_TYPE &&
           item->subtype == PetTacticalDefine::MATERIAL_SUBTYPE;
}

void post(int kind, const SpellRedRecord& record) {
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{
        .funId = FuncId::PetSpell, .show = record.isShow, .type = kind, .params = {.petID = record.petID}});
}

}  // namespace

PetTacticalController::PetTacticalController() {
    guardRequests(_raising, {CS_SPELL_ARRAY_UP_LV::ID});
}

void PetTacticalController::gameStartCallback() {
    isShowSpellRed();
}

void PetTacticalController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetTacticalController::onBagUpdate);
}

void PetTacticalController::openPetTacticalUpLvlView() {
    PetController::get().openSubView(PetConst::ViewTab::PetTactical);
}

void PetTacticalController::openPetTacticalTipsView(const SpellTipArgs& args) {
    game().ui().open<PetTacticalTipsView>(args);
}

void PetTacticalController::openPetTacticalUpLvlEffectView(const std::string& petId) {
    game().ui().open<PetTacticalUpLvlEffectView>(petId);
}

void PetTacticalController::reqSpellArrayUpLv(const std::string& petId) {
    if (!_raising.take()) return;
    sendNetMsg(CS_SPELL_ARRAY_UP_LV{.pet_id = petId});
}

void PetTacticalController::onSCSpellArrayUpLvReturn(const SC_SPELL_ARRAY_UP_LV_RETURN& packet) {
    // Released before the model is asked, so that an answer for an unknown pet still frees the
    // next raise.
    _raising.release();
    if (getModel().updateSpellArrayUpLv(packet.info, packet.pet_id)) isShowSpellRed();
}

bool PetTacticalController::isShowSpellRed() {
    const auto dots = getModel().isShowSpellRed();
    // No result means that the function is not open, and nothing is posted. Otherwise both kinds
    // are posted even when not shown, which reports a dot that no longer applies as off.
    if (!dots) return false;
    post(PetTacticalDefine::LevelRaise, dots->level);
    post(PetTacticalDefine::BreakRaise, dots->breakThrough);
    return dots->level.isShow || dots->breakThrough.isShow;
}

void PetTacticalController::onBagUpdate(const Event::BagRefresh& refresh) {
    const auto touched = [this](int tid) {
        if (!isSpellMaterial(tid)) return;
        fireGlobalEvent(Event::PetSpellUpdateRed{});
        isShowSpellRed();
    };
    // Changed records and removed items come in separate lists, and both matter, since using up a
    // material can make a raise impossible. Each material found fires the event and posts the
    // dots, so two in one refresh do it twice.
    for (const auto& record : refresh.packet->updates) touched(record.tid);
    for (const auto& item : refresh.delList) touched(item->itemTid);
}
