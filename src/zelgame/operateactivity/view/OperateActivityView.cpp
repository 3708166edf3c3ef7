/*
 * Hosts the operating activities as tabs whose list comes from the model. Red dot events update
 * the dots alone, while a change of the records rebuilds the tabs and keeps the player's choice.
 */
#include "zelgame/operateactivity/view/OperateActivityView.h"

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/operateactivity.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"

void OperateActivityView::active(std::optional<int> tab) {
    FrameSmallTabView::active(tab);
}

TabList OperateActivityView::getTabList() {
    return OperateActivityController::getModel().getTabList();
}

std::string OperateActivityView::getViewTitle() {
    return lang(text::OperateActivityTitle);
}

void OperateActivityView::addAllGlobalEventHandler() {
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::OperateActivityEnterRed>(&OperateActivityView::onUpdateRedDot);
    addGlobalEventHandler<Event::OperateActivityInfoInit, Event::OperateActivityStateChanged>(
        &OperateActivityView::rebuild);
}

void OperateActivityView::rebuild() {
    const TabList fresh = OperateActivityController::getModel().getTabList();
    if (fresh.empty()) return close();
    const TabList& shown = getTabData();
    const int position = getSelectPageIndex();
    // Positions count from 1 and can shift when a kind opens or closes, so the kind is remembered
    // instead. With kinds 1, 2, 3 and the third tab chosen, closing kind 2 still leads back to
    // kind 3. It must be read before the page is cleared.
    const std::optional<int> kind =
        position >= 1 && position <= countOf(shown) ? std::optional(nth(shown, position).id) : std::nullopt;
    clearChoosePage();
    active(kind);
}
