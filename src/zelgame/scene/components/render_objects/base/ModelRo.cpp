/*
 * Decides what a request to play means for a model, and leaves the sets to the derived classes.
 * `playAnimation` skips, holds back or starts a request; `start` sets scale and mirroring and asks
 * `switchToAction` for the index; `finishPlay` hands out the completion. `_request` is the play
 * last started, and `_onEnd` the completion still owed.
 */
#include "zelgame/scene/components/render_objects/base/ModelRo.h"

#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "schema/frame.h"
#include "zelgame/scene/components/render_objects/base/ModelCatalog.h"

namespace {

constexpr int LATE_COMPLETION_TAG = 7001;

}  // namespace

ModelRo::ModelRo(int modelId, bool isFront, Callback<> onDownloaded)
    : AnimationRo(ConfigManager::getFrame(modelId) ? makeShared<engine::AnimationNode>() : nullptr),
      _realId(modelId),
      _isFront(isFront),
      _onDownloaded(std::move(onDownloaded)) {
    if (const auto row = ConfigManager::getFrame(modelId)) {
        const int shownId = checkPack(modelId, row->ext, row->replaceId);
        _model = &ModelCatalog::get().find(*ConfigManager::getFrame(shownId), isFront);
    } else {
        log_error_once("resFrameConfig is nil!{}", modelId);
    }
}

// `rebuild` must come before `start`, which needs the sets of the new model. Going straight to
// `start` passes by the test for an unchanged play and keeps the completion that is owed.
void ModelRo::onPackArrived() {
    _model = &ModelCatalog::get().find(*ConfigManager::getFrame(_realId), _isFront);
    rebuild();
    if (_request.action != Actions::None) start(Request(_request));
    _onDownloaded.take()();
}

void ModelRo::playAnimation(Actions action, Directions direction, bool repeats, Callback<> onEnd, bool force) {
    if (action == Actions::None) return log_error_once("actionName is nil!");
    if (isDestroyed() || !isPlayable(direction)) return;

    dropHeldBack();
    const bool isSameAction = action == _request.action;
    const bool bringsCompletion = static_cast<bool>(onEnd);
    // A mere turn without a new completion keeps the old one. Another action drops it, even when
    // it brings none itself.
    if (bringsCompletion || !isSameAction) _onEnd = std::move(onEnd);

    if (isSameAction && direction == _request.direction && !force) {
        if (!bringsCompletion || repeats) return;
        // A loop that is now wanted once, with a completion, has to start over as a single play.
        if (_request.repeats) return start({action, direction, repeats});
        // The action is over already, and stays on its last frame.
        if (!animation()->isUpdateEnabled()) {
            getNode()->runAction(engine::action::call({this, &ModelRo::finishPlay}), LATE_COMPLETION_TAG);
        }
        return;
    }
    // A play that owes a completion is never held back, since the completion would then wait for
    // the piece to be shown.
    if (!_onEnd && holdBack(action, direction, repeats)) return;
    start({action, direction, repeats});
}

// The scale of `setScale` wins over that of the action, and that over the model's: with 1.2 for
// the action and 1.5 for the model, 1.2 is used.
void ModelRo::start(const Request& request) {
    const auto ownScale = findIn(_animationScale, request.action);
    _currentScale = _scale.value_or(ownScale ? *ownScale : _model->scale);
    applyScale();

    const DrawnDirection drawn = getFlipX(request.direction);
    setFlipX(drawn.isMirrored);
    // A late completion still waiting on the node would otherwise take the `_onEnd` of the new
    // play and run it too early.
    getNode()->stopActionByTag(LATE_COMPLETION_TAG);
    const int index = switchToAction(request.action) + DrawnDirection::indexOf(drawn.direction);
    animation()->play(index, request.repeats, {this, &ModelRo::finishPlay});
    _request = request;
}

// Taking the completion empties `_onEnd` first, so the callback can start a play with a completion
// of its own.
void ModelRo::finishPlay() {
    _onEnd.take()();
}

void ModelRo::stopAnimation() {
    _onEnd = nullptr;
    AnimationRo::stopAnimation();
}

void ModelRo::setAnimationFlip(bool flipped) {
    _isFlipped = flipped;
    if (!isDestroyed()) applyScale();
}

// Mirroring is a negative width: 1.5 becomes (-1.5, 1.5).
void ModelRo::applyScale() {
    getNode()->setScale(_isFlipped ? -_currentScale : _currentScale, _currentScale);
}

double ModelRo::getTotalTime(Actions action, Directions drawn) {
    const auto data = getAnimationByActionAndDir(action, drawn);
    return data ? data->getDuration() : 0;
}

void ModelRo::setTotalTime(Actions action, Directions drawn, double seconds) {
    if (const auto data = getAnimationByActionAndDir(action, drawn)) data->setDuration(seconds);
}

// Merged actions have no source of their own in the model, so their times stay as they are.
void ModelRo::resetTotalTime(Actions action, Directions drawn, double delayFactor) {
    const auto data = getAnimationByActionAndDir(action, drawn);
    const auto source = data ? findIn(_model->actions, action) : nullptr;
    if (source) data->setDelayPerUnit(source->frameDelay * delayFactor);
}

Shared<engine::AnimationSet> ModelRo::getAnimationSet() const {
    return isDestroyed() ? nullptr : animation()->getAnimationSet();
}
