#include "zelgame/mergeactivity/MergeActivityController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/view/MergeActivityView.h"
#include "zelgame/tip/TipController.h"

void MergeActivityController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PlayerLevelUp>(&MergeActivityController::onVipLvUp);
    addGlobalEventHandler<Event::ServerTimeUpdate>(&MergeActivityController::onServerTimeUpdate);
    addGlobalEventHandler(&MergeActivityController::onBagAdd);
}

void MergeActivityController::onVipLvUp() {
    getModel().refreshAwardStates();
}

void MergeActivityController::onServerTimeUpdate() {
    getModel().refreshAwardStates();
}

void MergeActivityController::gameStartCallback() {
    BaseController::gameStartCallback();
    getModel().startTimer();
}

void MergeActivityController::backLogin() {
    getModel().reset();
}

void MergeActivityController::onSysytemReset() {
    getModel().onEnterSecondDay();
}

bool MergeActivityController::isOpen() const {
    return FuncOpenController::get().isFuncOpen(FuncId::MergeActivity) &&
           GameData::get().getServerTime() < getModel().getMergeActivityEndTime();
}

void MergeActivityController::openEnter(std::optional<int> tab, const ViewArg& sub) {
    if (!isOpen()) return TipController::get().showMsgOnNode(lang(text::ActivityNotRunning));
    if (const auto view = game().ui().findView<MergeActivityView>()) {
        view->clearChoosePage();
        return view->active(tab, sub);
    }
    game().ui().open<MergeActivityView>(tab, sub);
}

// A price item of an offered pet has come: the exchange is worth a look again.
void MergeActivityController::onBagAdd(const Event::BagAdd& event) {
    const auto& rows = getModel().getMergeGirlExchangeData();
    const auto& bag = BagController::getModel();
    for (const auto id : event.ids) {
        const auto item = bag.getItemById(id);
        if (!item) continue;
        const auto asked = std::ranges::find(rows, item->itemTid, &MergeExchangePetInfo::item_tid);
        if (asked == rows.end()) continue;
        getModel().setRedIsLooked(false);
        fireGlobalEvent(Event::MergeGirlExchangeEnterRed{});
        return;
    }
}
