/*
 * Stores the data in active and starts the count in onShow, so that hiding the window pauses the
 * count and showing it again goes on from there.
 */
#include "zelgame/dup/view/tipsView/DupBeginCutDownView.h"

void DupBeginCutDownView::active(DupBeginCutDownData data) {
    if (data.cd <= 0) data.cd = DupDefine::BeginCountDownTime;
    _data = std::move(data);
    // A count left from an earlier opening is dropped here; otherwise onShow would resume it
    // instead of starting one with the new data.
    _countdown.stop();
}

void DupBeginCutDownView::onShow() {
    View::onShow();
    _ui.imgTitle->setVisible(!_data.titleUrl.empty());
    if (!_data.titleUrl.empty()) _ui.imgTitle->setPictureName(_data.titleUrl);
    if (_countdown.resume()) return;
    _countdown.start(_data.cd, [this](std::int64_t left) { _ui.labTime->setText(left); }, [this] { begin(); });
}

void DupBeginCutDownView::onHide() {
    _countdown.pause();
    View::onHide();
}

void DupBeginCutDownView::begin() {
    // The callback may open windows of its own, so the count closes first.
    const Callback<> begin = std::move(_data.callBack);
    close();
    if (begin) begin();
}
