/*
 * Fills a notice window from a request and then sends the player on or away. Each text and the
 * picture come from the request if given there, else from the activity's table row if there is
 * one, else they are left empty. The go button and the end of the count-down share onGoClicked(),
 * so both run the confirm callback and then travel to the activity, while closing runs the close
 * callback instead.
 */
#include "zelgame/playhall/view/ActivityNoticeView.h"

#include "core/managers/ActivityTable.h"
#include "core/utils/Lang.h"
#include "texts/playhall.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

void ActivityNoticeView::bindAllEvents() {
    bindEvent(_ui.btnClose, &ActivityNoticeView::onCloseClicked);
    bindEvent(_ui.btnGo, &ActivityNoticeView::onGoClicked);
}

void ActivityNoticeView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateActivityNoticeView>([this](const auto& event) {
        // show() starts no count-down for a request without one and leaves a running one alone, so
        // the former notice's count must be stopped first.
        _countdown.stop();
        show(event.record);
    });
    addGlobalEventHandler<Event::CloseActivityNoticeView>([this](const auto& event) {
        if (getShownId() == event.id) onCloseClicked();
    });
}

void ActivityNoticeView::active(const ActivityNoticeRequest& record) {
    show(record);
}

void ActivityNoticeView::show(const ActivityNoticeRequest& record) {
    const auto& hall = PlayHallController::getModel();
    // The 0 for an absent id serves the table look-ups alone; onGoClicked() tests the optional
    // itself before it travels.
    const int id = record.id.value_or(0);
    _record = record;
    const bool hasRow = static_cast<bool>(ConfigManager::getActivityAll(id));
    _ui.labTitle->setText(record.name ? *record.name : hasRow ? hall.getActivityName2(id) : std::string());
    _ui.imgIcon->setPictureName(record.icon ? *record.icon : hasRow ? hall.getActivityIcon(id) : std::string());
    _ui.rlDesc->setText(record.desc ? *record.desc : hasRow ? hall.getActiivtyNoticeDesc(id) : std::string());
    _ui.btnGo.labName->setText(lang(text::HallNoticeGo));
    _ui.lblCountTime->setVisible(record.cd.has_value());
    if (!record.cd) return;
    // The count shows the seconds as given, then one less each second, and goes at 0.
    _countdown.start(
        *record.cd,
        [this](std::int64_t secondsLeft) { _ui.lblCountTime->setText(lang(text::HallNoticeCountdown, secondsLeft)); },
        [this] { onGoClicked(); });
}

void ActivityNoticeView::onCloseClicked() {
    // Copied before close(), so that nothing of the view is read once it has closed.
    const auto onClose = _record.closeCallBack;
    close();
    if (onClose) onClose();
}

void ActivityNoticeView::onGoClicked() {
    const ActivityNoticeRequest record = _record;
    close();
    if (record.confirmCallBack) record.confirmCallBack();
    if (record.id) PlayHallDefine::goToActivity(*record.id);
}
