/*
 * Passes the bonds' requests to the server and its answers to the model, the tips and the windows.
 * A request goes out only when its latch can be taken, and each answer frees the latch before
 * anything else, so a refused step does not block the next tap. Activation travels through the pet
 * controller, while training is sent from here. Apart from the wipe on the return to login, the
 * stored records change only through the two data packets; the answers to single steps just bring
 * up tips and, for a level, an event.
 */
#include "zelgame/fetters/FettersController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/fetters.h"
#include "schema/item_data.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/fetters/FettersEvents.h"
#include "zelgame/fetters/model/FettersDefine.h"
#include "zelgame/fetters/model/FettersModel.h"
#include "zelgame/fetters/view/FettersTotalAttrView.h"
#include "zelgame/fetters/view/FettersUpgradeView.h"
#include "zelgame/fetters/view/FettersView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int SUCCEEDED = 0;
constexpr int FIRST_POSITION = 1;
/// The bonds' requests of a kind share one latch, whatever the bond.
constexpr std::int64_t ANY_BOND = 0;

bool isTrainingMaterial(int tid) {
    // An item id that the table lacks counts as no material.
    const auto item = ConfigManager::getItemData(tid);
    return item && item->type == FettersDefine::MATERIAL_TYPE && item->subtype == FettersDefine::MATERIAL_SUBTYPE;
}

}  // namespace

// Each latch is tied to the packets it covers. Levels and breaks share the training latch, so a
// level step still waiting for its answer also holds back a break.
FettersController::FettersController() {
    guardRequests(_activating, {CS_FETTER_ACTIVE::ID});
    guardRequests(_training, {CS_FETTER_TRAIN_UPGRADE::ID, CS_FETTER_TRAIN_BREAK::ID});
}

void FettersController::openFettersView() {
    if (!FuncOpenController::get().isFuncOpen(FuncId::Fetters, true)) return;
    const int position = getModel().getFettersCanActiveIndex();
    // 0 means that no bond has anything to do; list positions start at 1, so the first one takes
    // its place.
    game().ui().open<FettersView>(position == 0 ? FIRST_POSITION : position);
}

void FettersController::openFettersUpgrade(std::optional<int> fettersIndex) {
    game().ui().open<FettersUpgradeView>(fettersIndex);
}

void FettersController::openFettersTotalSpcView() {
    game().ui().open<FettersTotalAttrView>();
}

// Wider than the model's method of the same name, which looks at activation alone.
bool FettersController::isShowFettersRed() const {
    return getModel().isShowFettersRed() || getModel().isShowAllFettersTrainRed();
}

bool FettersController::isShowAllFettersTrainRed() const {
    return getModel().isShowAllFettersTrainRed();
}

void FettersController::reqFetterActive(int fetterId) {
    if (_activating.take(ANY_BOND)) PetController::get().reqFetterActive(fetterId);
}

void FettersController::reqFetterTrainUpgrade(int fetterId) {
    if (_training.take(ANY_BOND)) sendNetMsg(CS_FETTER_TRAIN_UPGRADE{.fetters_id = fetterId});
}

void FettersController::reqFetterTrainBreak(int fetterId) {
    if (_training.take(ANY_BOND)) sendNetMsg(CS_FETTER_TRAIN_BREAK{.fetters_id = fetterId});
}

void FettersController::onSCFetterActive(const SC_FETTER_ACTIVE& packet) {
    _activating.releaseAll();
    const auto row = ConfigManager::getFettersCfg(packet.fetters_id);
    // Effects are numbered from 1: with three effects, 1 to 3 pass, while 0 and 4 are logged and
    // bring up no tip, as they name no entry of the list.
    if (!row || packet.effect_index < 1 || packet.effect_index > countOf(row->effects)) {
        log_error_once("an activated effect {} of bond {} that the table lacks", packet.effect_index,
                       packet.fetters_id);
        return;
    }
    TipController::get().fettersActiveTips(nth(row->effects, packet.effect_index).effect_pic);
}

void FettersController::onSCFetterData(const SC_FETTER_DATA& packet) {
    // The full data frees the latch as well, so the wait ends with whichever of the two packets
    // comes first.
    _activating.releaseAll();
    getModel().updateFetterData(packet.fetters);
}

void FettersController::onSCFetterTrainPanel(const SC_FETTER_TRAIN_PANEL& packet) {
    _training.releaseAll();
    getModel().updateFetterTrainPanelData(packet.trainings);
}

void FettersController::onSCFetterTrainUpgrade(const SC_FETTER_TRAIN_UPGRADE& packet) {
    _training.releaseAll();
    if (packet.result != SUCCEEDED) return;
    TipController::get().fettersUpgradeTips(packet.player_fight, packet.pet_fight);
    fireGlobalEvent(Event::FettersUpgradeSucc{});
}

void FettersController::onSCFetterTrainBreak(const SC_FETTER_TRAIN_BREAK& packet) {
    _training.releaseAll();
    if (packet.result != SUCCEEDED) return;
    TipController::get().fettersBreakTips(packet.player_fight, packet.pet_fight);
}

void FettersController::backLogin() {
    getModel().clear();
}

void FettersController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&FettersController::onBagRefresh);
}

void FettersController::onBagRefresh(const Event::BagRefresh& refresh) {
    // Once for each material that came, changed or went.
    for (const auto& record : refresh.packet->updates) {
        // The event carries no data. Costs are worked out from the bag at the moment they are
        // asked for, so listeners have to ask again once a count has changed.
        if (isTrainingMaterial(record.tid)) fireGlobalEvent(Event::UpdateFetterTrainPanelData{});
    }
    for (const auto& item : refresh.delList) {
        if (isTrainingMaterial(item->itemTid)) fireGlobalEvent(Event::UpdateFetterTrainPanelData{});
    }
}
