/*
 * Fills a grid with one button per entry of the model's list and runs the entry's callback on a
 * tap. A change event or a new activation copies the list again and rebuilds the grid from it.
 */
#include "zelgame/moduleNotifi/view/ModuleNotificationView.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "platform/base/Numbers.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"

void ModuleNotificationView::bindAllEvents() {
    bindEvent(_ui.pageGridView, zel::ItemAdd, &ModuleNotificationView::onItemAdd);
    bindEvent(_ui.btnClose, &ModuleNotificationView::delayClose);
}

void ModuleNotificationView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MODULE_NOTIFI_LIST_CHANGE>(&ModuleNotificationView::refresh);
}

void ModuleNotificationView::active() {
    setVisible(true);
    refresh();
    _ui.pageGridView->jumpToTop();
}

void ModuleNotificationView::refresh() {
    // Copied before the reset, because onItemAdd looks its line up in this copy by index.
    _lines = ModuleNotificationController::getModel().getNotifiList();
    _ui.pageGridView->reset(countOf(_lines));
}

void ModuleNotificationView::onItemAdd(const zel::ItemEvent& event) {
    const ModuleNotifiEntry& line = _lines.at(event.index);
    event.item.as<zel::Button>()->setText(line.label);
    // The handler holds its own copy of the line, so a later refresh that replaces _lines cannot
    // leave it dangling.
    bindEvent(event.item, [line] { line.callBack(line.params); });
}

void ModuleNotificationView::delayClose() {
    constexpr double MOMENT = 0.01;
    game().timer().delayCallback(MOMENT, {whileOpen(), [this] { close(); }});
}
