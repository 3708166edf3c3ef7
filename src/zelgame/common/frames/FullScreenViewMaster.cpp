#include "zelgame/common/frames/FullScreenViewMaster.h"

#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

FullScreenViewMaster::FullScreenViewMaster(const ViewContext& context, std::string_view layoutFile)
    : TabFrame(context, layoutFile) {
    bindEvent(getFrameWidget("btn_addgold_1"), [] { onAddGoldClicked_1(); });
    bindEvent(getFrameWidget("btn_addgold_2"), &FullScreenViewMaster::onAddGoldClicked_2);
}

void FullScreenViewMaster::onShow() {
    TabFrame::onShow();
    refreshCurrencies();
}

void FullScreenViewMaster::addAllGlobalEventHandler() {
    TabFrame::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::UpdateGold, Event::UpdateCopper>(&FullScreenViewMaster::refreshCurrencies);
}

void FullScreenViewMaster::refreshCurrencies() {
    const MainPlayData& player = MainPlayData::get();
    getFrameWidget("labGold_1").as<zel::Label>()->setText(player.gold);
    getFrameWidget("labGold_2").as<zel::Label>()->setText(player.copper);
}

void FullScreenViewMaster::onAddGoldClicked_1() {
    ChargeController::get().openEnter();
}

void FullScreenViewMaster::onAddGoldClicked_2() {
    using TipDefine::GoldType;
    const auto button = getFrameWidget("btn_addgold_2");
    TipController::get().showHowToBeRich(GoldType::FullSilver, TopCurrencyConst::GetWay(GoldType::FullSilver),
                                         button->getDerivedPosition());
}

void FullScreenViewMaster::setBgImg(const std::string& picture) {
    getFrameWidget("img_bg").as<zel::Picturebox>()->setPictureName(picture);
}

ViewArgs FullScreenViewMaster::getPageArgs(const TabListEntry& tab, const ViewArgs& extra) const {
    ViewArgs args = extra;
    if (tab.subIndex) args.insert(args.begin(), *tab.subIndex);
    return args;
}
