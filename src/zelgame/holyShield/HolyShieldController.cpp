/*
 * Sends the four steps of a shield (activation, upgrade, break and star) and brings their replies
 * into the model. The four share the guard _step: a request goes out only if it can be taken, and
 * each reply releases it. After a successful activation, break or star that the model accepts, the
 * upgrade view opens for that shield. Changes of the shields, or of their materials in the bag,
 * send out the three notifications afresh.
 */
#include "zelgame/holyShield/HolyShieldController.h"

#include <initializer_list>

#include "core/GameMode.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/holyShield/HolyShieldEvents.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/holyShield/view/HolyShieldView.h"
#include "zelgame/holyShield/view/HolyShildeUpgradeView.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr auto NOT_ACTIVE = "未激活";
constexpr auto LACKS_MATERIAL = "材料不足";

/// A refusal is told by its reason, the first being that of result 1.
bool succeeded(int result, std::initializer_list<const char*> reasons) {
    // The order of the reasons is the server's numbering for that reply: lacking material is
    // result 3 for activation and star, but 4 for upgrade and break. Any result other than 0
    // counts as failure, whether or not a reason is found.
    if (const auto reason = findNth(reasons, result)) TipController::get().showMsgOnNode(*reason);
    return result == 0;
}

}  // namespace

void HolyShieldController::init() {
    Controller::init();
    guardRequests(_step, {CS_AEGIS_ACTIVATE::ID, CS_AEGIS_UPGRADE::ID, CS_AEGIS_BREAK::ID, CS_AEGIS_STAR::ID});
}

void HolyShieldController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdataShieldInfo>(&HolyShieldController::onUpdataShieldInfo);
    addGlobalEventHandler(&HolyShieldController::onBagUpdate);
}

void HolyShieldController::backLogin() {
    // The shields' info is filled again by the next SC_AEGIS_PANEL.
    getModel().resetInfo();
}

Ptr<BaseView> HolyShieldController::openEnter(std::optional<int> shieldId, int page) {
    // Gives null while the function is not open, so callers must be ready for no view. Without a
    // shield id, shield 1 is shown.
    if (!FuncOpenController::get().isFuncOpen(FuncId::HolyShield, true)) return nullptr;
    return game().ui().open<HolyShieldView>(shieldId.value_or(1), page);
}

void HolyShieldController::sendStep(const auto& request) {
    // A request made while the guard is taken is dropped, not queued.
    if (_step.take()) sendNetMsg(request);
}

void HolyShieldController::reqAegisActivate(int id) {
    sendStep(CS_AEGIS_ACTIVATE{id});
}

void HolyShieldController::reqAegisUpgrade(int id) {
    sendStep(CS_AEGIS_UPGRADE{id});
}

void HolyShieldController::reqAegisBreak(int id) {
    sendStep(CS_AEGIS_BREAK{id});
}

void HolyShieldController::reqAegisStar(int id) {
    sendStep(CS_AEGIS_STAR{id});
}

void HolyShieldController::onSCAegisPanel(const SC_AEGIS_PANEL& packet) {
    getModel().initPanelInfo(packet.shields);
}

void HolyShieldController::onSCAegisActivate(const SC_AEGIS_ACTIVATE& packet) {
    // Released before the result is looked at; otherwise a refused step would block all four
    // requests.
    _step.release();
    if (!succeeded(packet.result, {NOT_ACTIVE, "功能未开启", LACKS_MATERIAL})) return;
    // The model is updated first, so the view opens on the new level; if the model reports false,
    // no view opens.
    if (!getModel().updateShieldLevel(packet.id, packet.level)) return;
    game().ui().open<HolyShildeUpgradeView>(HolyShildeUpgradeView::Activation, packet.id);
}

void HolyShieldController::onSCAegisUpgrade(const SC_AEGIS_UPGRADE& packet) {
    _step.release();
    if (!succeeded(packet.result, {NOT_ACTIVE, "满级", "未突破", LACKS_MATERIAL})) return;
    // An upgrade changes the model alone and opens no view.
    getModel().updateShieldLevel(packet.id, packet.level);
}

void HolyShieldController::onSCAegisBreak(const SC_AEGIS_BREAK& packet) {
    _step.release();
    if (!succeeded(packet.result, {NOT_ACTIVE, "不能突破", "突破上限", LACKS_MATERIAL})) return;
    if (!getModel().updateShieldBreakLevel(packet.id, packet.break_times)) return;
    game().ui().open<HolyShildeUpgradeView>(HolyShildeUpgradeView::Break, packet.id);
}

void HolyShieldController::onSCAegisStar(const SC_AEGIS_STAR& packet) {
    _step.release();
    if (!succeeded(packet.result, {NOT_ACTIVE, "星级上限", LACKS_MATERIAL})) return;
    if (!getModel().updateShieldStarLevel(packet.id, packet.star)) return;
    game().ui().open<HolyShildeUpgradeView>(HolyShildeUpgradeView::Star, packet.id);
}

void HolyShieldController::onUpdataShieldInfo() {
    const auto notify = [](int funId, std::optional<int> shield) {
        // Sent with show false as well, so a notification goes out again once no shield qualifies.
        // Only whether there is such a shield counts here, not which one.
        fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = funId, .show = shield.has_value()});
    };
    notify(FuncId::HolyShieldActive, getModel().isHaveShieldCanActive());
    notify(FuncId::HolyShieldUpStar, getModel().isHaveShieldCanUpStar());
    notify(FuncId::HolyShieldUpLevel, getModel().isHaveShieldCanUpLevel());
}

void HolyShieldController::onBagUpdate(const Event::BagRefresh& change) {
    // Bag changes that touch no shield material are passed over, which spares the three searches.
    if (HolyShieldModel::touchesMaterial(change)) onUpdataShieldInfo();
}
