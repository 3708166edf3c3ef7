/*
 * Runs a timed bar: active stores the finish callback and starts the animation, and its end calls
 * onFilled. That runs the gather callback held by the shared TargetController, clears it, runs the
 * stored one and closes. Cutting the bar short through deactive clears the gather callback without
 * running it.
 */
#include "zelgame/tip/view/TipProgressView.h"

#include "zelgame/scene/subcontroller/TargetController.h"
#include "zelgame/tip/model/constData/TipDefine.h"

namespace {

const char* progressIconOf(TipDefine::ProgressType kind) {
    if (kind == TipDefine::ProgressType::OnSave) return "img_save.png";
    if (kind == TipDefine::ProgressType::onCallBoss) return "img_summonmonster.png";
    return "img_collect02.png";
}

}  // namespace

void TipProgressView::bindAllEvents() {
    bindEvent(_ui.progress, zel::AnimFinished, &TipProgressView::onFilled);
}

void TipProgressView::active(double seconds, Callback<> onFinish, TipDefine::ProgressType kind) {
    _onFinish = std::move(onFinish);
    _ui.icon->setPictureName(progressIconOf(kind));
    // Starts from empty whatever the bar showed before.
    _ui.progress->jumpToValue(0);
    _ui.progress->animateTo(_ui.progress->getMaximumValue(), seconds);
}

void TipProgressView::deactive() {
    _ui.progress->jumpToValue(0);
    TargetController::get().setGatherCallback({});
}

void TipProgressView::onFilled() {
    const Callback<> onGathered = TargetController::get().getGatherCallback();
    onGathered();
    TargetController::get().setGatherCallback({});
    _onFinish.take()();
    close();
}
