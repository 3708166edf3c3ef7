#include "zelgame/dup/view/tipsView/DupBeginCutDownView.h"

void DupBeginCutDownView::active(DupBeginCutDownData data) {
    if (data.cd <= 0) data.cd = DupDefine::BeginCountDownTime;
    _data = std::move(data);
}

void DupBeginCutDownView::onShow() {
    View::onShow();
    _ui.imgTitle->setVisible(!_data.titleUrl.empty());
    if (!_data.titleUrl.empty()) _ui.imgTitle->setPictureName(_data.titleUrl);
    _ui.labTime->setText(_data.cd);
    if (_timer) killTimer(*_timer);
    _timer = setTimer(1, &DupBeginCutDownView::onSecond);
}

void DupBeginCutDownView::onHide() {
    if (_timer) killTimer(*std::exchange(_timer, std::nullopt));
    View::onHide();
}

void DupBeginCutDownView::onSecond() {
    _ui.labTime->setText(--_data.cd);
    if (_data.cd > 0) return;
    // The callback may open windows of its own, so the count closes first.
    const Callback<> begin = std::move(_data.callBack);
    close();
    if (begin) begin();
}
