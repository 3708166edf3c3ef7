#include "zelgame/forging/ForgingController.h"

#include <algorithm>

#include "core/ui/UI.h"
#include "platform/base/Log.h"
#include "protocol/ExchangeProtocol.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/forging/view/EquipIntensifyView.h"
#include "zelgame/forging/view/EquipStrengShowView.h"
#include "zelgame/forging/view/ForgingView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace {

constexpr int COMPOSE_NOTICE = 2;

/// Either list of a bag refresh holds one of the templates.
bool touches(const BagRefreshInfo& change, const std::set<int>& templates) {
    const BagModel& bag = BagModel::get();
    for (const auto& ids : {change.addIdList, change.refreshIdList}) {
        for (const std::int64_t id : ids) {
            if (const auto item = bag.getItemById(id); item && templates.contains(item->itemTid)) return true;
        }
    }
    return std::ranges::any_of(change.delList, [&](const auto& item) { return templates.contains(item->itemTid); });
}

bool isOpen(int function, bool tellsWhy = false) {
    return FuncOpenController::get().isFuncOpen(function, tellsWhy);
}

}  // namespace

void ForgingController::init() {
    Controller::init();
    _composeMaterials = ComposeRules::initComposeMaterialTid();
    guardRequests(_composing, {CS_REQUEST_COMBI::ID});
    guardRequests(_converting, {CS_ITEM_CONVERT::ID});
    guardRequests(_making, {CS_REQUEST_DAZAO::ID});
    guardRequests(_quickStrength, {CS_EQUIP_STRENGTH::ID});
}

void ForgingController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ForgingController::onComposeMaterialChange);
    addGlobalEventHandler(&ForgingController::onMakeMaterialChange);
    addGlobalEventHandler(&ForgingController::onBagAdd);
    addGlobalEventHandler(&ForgingController::onCopper);
    addGlobalEventHandler(&ForgingController::onGold);
    addGlobalEventHandler(&ForgingController::onBindGold);
}

void ForgingController::backLogin() {
    getModel().reset();
}

void ForgingController::openEnter() {
    game().ui().open<ForgingView>();
}

Ptr<BaseView> ForgingController::openSubView(int tab, const ViewArgs& extra) {
    if (!isOpen(FuncId::Forge_Strength, true)) return nullptr;
    auto window = game().ui().findView<ForgingView>();
    if (!window) window = game().ui().open<ForgingView>(tab);
    return window->openTabViewByIndex(tab, extra);
}

Ptr<BaseView> ForgingController::openStrengView(bool showsArrow, int itemTid) {
    const auto page = openSubView(ForgingConst::Tab::Strength);
    if (showsArrow && page) page.as<EquipIntensifyView>()->showArrow(itemTid);
    return page;
}

Ptr<BaseView> ForgingController::openComposeView(int composeClass, int position) {
    return openSubView(ForgingConst::Tab::Compose, {composeClass, position});
}

Ptr<BaseView> ForgingController::openForgingMakeView(int level, int slot) {
    if (!isOpen(FuncId::Pet_Reincarnation, true)) return nullptr;
    return openSubView(ForgingConst::Tab::Make, {getModel().getMakeItemTidByLvPos(level, slot)});
}

void ForgingController::closeExit() {
    game().ui().close<ForgingView>();
}

Ptr<BaseView> ForgingController::openStrengShowView(int strengthLevel) {
    return game().ui().open<EquipStrengShowView>(strengthLevel);
}

void ForgingController::closeEquipStrengShowView() {
    if (game().ui().isOpened<EquipStrengShowView>()) game().ui().close<EquipStrengShowView>();
}

void ForgingController::guideEquipStreng() {
    if (const auto page = game().ui().findView<EquipIntensifyView>()) page->sendStrengMsg(1);
}

void ForgingController::refreshIntensifyView() {
    _quickStrength.releaseAll();
    if (const auto page = game().ui().findView<EquipIntensifyView>()) {
        page->refreshMessageView();
        page->refreshEquipmentView(false);
    }
}

void ForgingController::csQuickStrength(int slot, int autoBuy) {
    if (_quickStrength.take(slot))
        sendNetMsg(CS_EQUIP_STRENGTH{.pos = slot, .kind = 0, .times = 1, .auto_buy = autoBuy});
}

// The first open tab, in order, that has its red dot.
bool ForgingController::isRedOnForgeBtn() const {
    for (const TabListEntry& tab : ForgingConst::TabView()) {
        if (tab.isOpen && !isOpen(*tab.isOpen)) continue;
        if (tab.showRedDot && tab.showRedDot()) return true;
    }
    return false;
}

bool ForgingController::isShowRedDot() {
    bool isRed = false;
    for (const auto& [composeClass, name] : ComposeRules::getTabListDatas()) {
        if (ComposeRules::getIsTabListShowRed(composeClass).first) {
            isRed = true;
            break;
        }
    }
    checkMedalCanCompose();
    return isRed;
}

void ForgingController::checkMedalCanCompose() {
    if (!isOpen(FuncId::Forge_Strength)) return;
    const auto [isRed, position] = ComposeRules::getIsTabListShowRed(ForgingConst::ComposeTabView::Medal);
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{
        .funId = FuncId::Forge_Strength, .show = isRed, .type = COMPOSE_NOTICE, .params = {.index = position}});
}

void ForgingController::getSCEquipSuitInfo(const SC_EQUIP_SUIT_INFO& packet) {
    getModel().initEquipSuitInfo(packet.cur_level, packet.next_level, std::clamp(packet.progress, 0, 8));
    if (packet.progress < 0 || packet.progress > 8) log_error("suit progress {} is out of 0 to 8", packet.progress);
}

void ForgingController::csRequestComposeMaterial(int count, int recipe, bool makesUp) {
    if (!_composing.take(recipe)) return;
    sendNetMsg(CS_REQUEST_COMBI{.count = count, .tid = recipe, .use_gold = makesUp ? 1 : 0});
}

void ForgingController::getComposeMaterial(const SC_REQUEST_COMBI& packet) {
    _composing.releaseAll();
    getModel().initComposeMaterialInfo(packet.count, packet.tid);
}

void ForgingController::csItemConvert(int source, int target, int times) {
    if (!_converting.take(source)) return;
    log_debug("convert {} into {} {} times", source, target, times);
    sendNetMsg(CS_ITEM_CONVERT{.tid = source, .target_tid = target, .times = times});
}

// The page follows the bag and the currencies, whatever the result.
void ForgingController::onSCItemConvert(const SC_ITEM_CONVERT& packet) {
    _converting.releaseAll();
    log_debug("converted {} into {}: result {}", packet.tid, packet.target_tid, packet.result);
}

void ForgingController::csMakeEquip(int count, int tid, int flag) {
    if (!_making.take(tid)) return;
    log_debug("make {} of {}", count, tid);
    sendNetMsg(CS_REQUEST_DAZAO{.count = count, .tid = tid, .flag = flag});
}

void ForgingController::onSCRequestDazao(const SC_REQUEST_DAZAO& packet) {
    _making.releaseAll();
    log_debug("made {}: {}", packet.tid, packet.result);
    fireGlobalEvent(Event::MakeAfterMake{packet.tid});
}

void ForgingController::csMakeLog(int kind) {
    sendNetMsg(CS_REQUEST_DAZAO_LOG{.type = kind});
}

void ForgingController::onSCReponseDazaoLog(const SC_REPONSE_DAZAO_LOG& packet) {
    fireGlobalEvent(Event::MakeLogReturn{packet.type, packet.list});
}

void ForgingController::onComposeMaterialChange(const Event::BagRefresh& event) {
    if (touches(event, _composeMaterials)) fireGlobalEvent(Event::UpdateComposeRed{});
}

void ForgingController::onMakeMaterialChange(const Event::BagRefresh& event) {
    if (!touches(event, getModel().getMakeMaterials())) return;
    fireGlobalEvent(Event::UpdateComposeRed{});
    fireGlobalEvent(Event::RefreshMakeItems{});
}

void ForgingController::onBagAdd(const Event::BagAdd& event) {
    for (const std::int64_t id : event.ids) {
        const auto item = BagModel::get().getItemById(id);
        if (item && ConvertRules::getConvertCfg(item->itemTid)) getModel().setIsLooked(item->itemTid, false);
    }
}

void ForgingController::onCopper(const Event::UpdateCopper& change) {
    getModel().updateIsLooked(change, ForgingConst::ConvertNeedCopper);
    fireGlobalEvent(Event::ForgingConvertMoneyChanged{ForgingConst::ConvertNeedCopper});
}

void ForgingController::onGold(const Event::UpdateGold& change) {
    getModel().updateIsLooked(change, ForgingConst::ConvertNeedGold);
    fireGlobalEvent(Event::ForgingConvertMoneyChanged{ForgingConst::ConvertNeedGold});
}

void ForgingController::onBindGold(const Event::UpdateBindGold& change) {
    getModel().updateIsLooked(change, ForgingConst::ConvertNeedBGold);
    fireGlobalEvent(Event::ForgingConvertMoneyChanged{ForgingConst::ConvertNeedBGold});
}
