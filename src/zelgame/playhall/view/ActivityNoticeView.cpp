#include "zelgame/playhall/view/ActivityNoticeView.h"

#include "core/managers/ActivityTable.h"
#include "core/utils/Lang.h"
#include "texts/playhall.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

constexpr double TICK_SECONDS = 1;

}  // namespace

void ActivityNoticeView::bindAllEvents() {
    bindEvent(_ui.btnClose, &ActivityNoticeView::onCloseClicked);
    bindEvent(_ui.btnGo, &ActivityNoticeView::onGoClicked);
}

void ActivityNoticeView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateActivityNoticeView>([this](const auto& event) {
        stopCountdown();
        show(event.record);
    });
    addGlobalEventHandler<Event::CloseActivityNoticeView>([this](const auto& event) {
        if (event.id == getShownId()) onCloseClicked();
    });
}

void ActivityNoticeView::active(const ActivityNoticeRequest& record) {
    show(record);
}

void ActivityNoticeView::show(const ActivityNoticeRequest& record) {
    const auto& hall = PlayHallController::getModel();
    const int id = record.id.value_or(0);
    _record = record;
    const bool hasRow = static_cast<bool>(ConfigManager::getActivityAll(id));
    _ui.labTitle->setText(record.name ? *record.name : hasRow ? hall.getActivityName2(id) : std::string());
    _ui.imgIcon->setPictureName(record.icon ? *record.icon : hasRow ? hall.getActivityIcon(id) : std::string());
    _ui.rlDesc->setText(record.desc ? *record.desc : hasRow ? hall.getActiivtyNoticeDesc(id) : std::string());
    _ui.btnGo.labName->setText(lang(text::HallNoticeGo));
    _ui.lblCountTime->setVisible(record.cd.has_value());
    if (!record.cd) return;
    _secondsLeft = *record.cd;
    _ui.lblCountTime->setText(lang(text::HallNoticeCountdown, _secondsLeft));
    _countdown = setTimer(TICK_SECONDS, &ActivityNoticeView::tick);
}

void ActivityNoticeView::tick() {
    if (_secondsLeft < 0) return;
    --_secondsLeft;
    _ui.lblCountTime->setText(lang(text::HallNoticeCountdown, std::max(_secondsLeft, 0)));
    if (_secondsLeft > 0) return;
    stopCountdown();
    onGoClicked();
}

void ActivityNoticeView::stopCountdown() {
    killTimer(_countdown);
    _countdown = 0;
}

void ActivityNoticeView::onCloseClicked() {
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
