/*
 * Passes playback calls on to the animation node and ignores them once the object is destroyed. It
 * also chooses what to draw while a pack is missing, and gives the lease on the animations back at
 * the end.
 */
#include "zelgame/scene/components/render_objects/base/AnimationRo.h"

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/update/DownloadExtLogic.h"
#include "platform/base/Log.h"

Ptr<engine::AnimationData> AnimationRo::getCurrentAnimationData() const {
    return isDestroyed() ? nullptr : animation()->getCurrentAnimationData();
}

double AnimationRo::getAnimationTime() const {
    const auto current = getCurrentAnimationData();
    return current ? current->getDuration() : 0;
}

void AnimationRo::stopAnimation() {
    if (!isDestroyed()) animation()->stop();
}

void AnimationRo::pauseAction() {
    if (!isDestroyed()) animation()->pause();
}

void AnimationRo::resumeAction() {
    if (!isDestroyed()) animation()->resume();
}

void AnimationRo::setShader(const std::string& name, const Shader::Values& values) {
    Shader::setShader(getNode(), name, values);
}

void AnimationRo::setFlipX(bool flipped) {
    if (!isDestroyed()) animation()->setFlippedX(flipped);
}

int AnimationRo::checkPack(int id, const std::string& pack, int replaceId) {
    if (!game().config().IsExt || DownloadExtLogic::get().hasExt(pack)) return id;
    // Asks to be told when the pack comes, so onPackArrived can draw the real id.
    DownloadExtLogic::get().addDownloadCallbackFun(pack, {this, &AnimationRo::onPackArrived});
    // Without a replacement the wanted id is returned, although its pack is not there yet.
    return replaceId != 0 ? replaceId : id;
}

// The node may be gone already when BaseRo::forgetNode began the end. The lease is given back
// either way.
void AnimationRo::onDestroy() {
    _lease.release();
    // The node is kept to the end of the frame, but not its animations: a change of map lets them go at once.
    if (!isDestroyed()) animation()->switchTo(nullptr);
}

bool AnimationRo::isPlayable(Directions direction) {
    if (direction > Directions::None) return true;
    log_error_once("dir is under 0 or nil!");
    return false;
}
