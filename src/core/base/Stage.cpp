/*
 * Keeps the window's sizes, hands scenes to the director and runs timers on its own clock. The
 * director's resize signal leads to resize, and its scheduler calls onFrame once openTimer has
 * registered it. Each frame sends the frame event first and visits the timers after. The sizes
 * from init do not follow a resize; they stay until init runs again.
 */
#include "core/base/Stage.h"

#include <algorithm>

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/base/Scene.h"
#include "platform/base/Guard.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Scheduler.h"
#include "platform/engine/texture/TextureStore.h"

Stage& Stage::get() {
    return game().stage();
}

engine::Size Stage::windowSizeFor(const Config& config) {
    constexpr engine::Size NOTCHED_PHONE{2436, 1125};
    constexpr engine::Size DESKTOP{1280, 720};
    return config.isIPhoneX ? NOTCHED_PHONE : DESKTOP;
}

Stage::Stage(const Config& config, engine::Director& director)
    : designSize(config.designSize.width, config.designSize.height), _director(director) {
    resize(director.getWinSize());
    director.onResize.connect({this, &Stage::resize});
}

void Stage::resize(engine::Size size) {
    // An empty size would make the fit scale 0 and the divisions below meaningless.
    if (size.isEmpty()) return;
    width = size.width;
    height = size.height;
    adjustDesignSize = {width / getFitScale(), height / getFitScale()};
}

float Stage::getFitScale() const {
    return std::min(width / designSize.width, height / designSize.height);
}

void Stage::init() {
    // From 16:9 to 4:3 the proportions narrow by a quarter, and the bridge size changes by these amounts.
    constexpr float NARROWING = 0.25F;
    constexpr engine::Vec2 BRIDGE_CHANGE{-256, 48};
    // A 1024 by 768 window with a 1280 by 720 design gives (1 - 0.75) / 0.25 = 1, so the bridge
    // becomes 1024 by 768 and scaleFactor 1.
    const float narrowness = (1 - width * designSize.height / (height * designSize.width)) / NARROWING;
    scale = height / designSize.height;
    bridgeWidth = designSize.width + BRIDGE_CHANGE.x * narrowness;
    bridgeHeight = designSize.height + BRIDGE_CHANGE.y * narrowness;
    scaleFactor = width / bridgeWidth;
    openTimer();
}

void Stage::runWithScene(Scene& scene) {
    _currentScene = &scene;
    _director.runWithScene(scene.getNode()->shared_from_this());
}

void Stage::replaceScene(Scene& scene) {
    if (_currentScene) {
        _currentScene->touchEnabled = false;
        _currentScene->clear();
    }
    runWithScene(scene);
    scene.preload();
    _director.textures().removeUnused();
}

Ptr<Scene> Stage::getCurrentScene() const {
    return _currentScene;
}

TimerId Stage::addTimer(Callback<> callback, double interval, int maxTimes) {
    ensure(interval > 0 && (maxTimes > 0 || maxTimes == ENDLESS), "a stage timer needs an interval and a count");
    return _timers.add(++_lastTimerId, {std::move(callback), interval, maxTimes, _timerNow + interval});
}

void Stage::openTimer() {
    if (!_clockEntry) _clockEntry = _director.scheduler().schedule({this, &Stage::onFrame});
}

void Stage::closeTimer() {
    _director.scheduler().unschedule(std::exchange(_clockEntry, 0));
    _timerNow = 0;
    _timers.clear();
}

void Stage::onFrame(double delta) {
    guarded([&] { dispatchEvent(Event::Frame{delta}); });
    _timerNow += delta;
    // The bound is read before the visit, so a timer added by a timer's callback waits for the
    // next frame.
    _timers.visitUpTo(_lastTimerId, [this](TimerId id, StageTimer& timer) {
        if (timer.nextCall > _timerNow) return;
        // Counts from the due time, not from now: with an interval of 0.1 and a call due at 0.1, a
        // frame that ends at 0.35 calls once and leaves the next due at 0.2, for the following
        // frame.
        timer.nextCall += timer.interval;
        // Removal comes before the call; the table's visit still holds the entry, so the callback
        // survives its own removal.
        if (timer.maxTimes != ENDLESS && --timer.maxTimes == 0) _timers.remove(id);
        guarded(timer.callback);
    });
}

void Stage::setRefresh(bool enabled) {
    _wantsRefresh = enabled;
    if (!_overrideEnd) _director.setRedrawEnabled(enabled);
}

void Stage::enterForeground() {
    constexpr double OVERRIDE_SECONDS = 3;
    const auto endOverride = [this] {
        // Has to be 0 before setRefresh, which otherwise only stores the wish.
        _overrideEnd = 0;
        setRefresh(_wantsRefresh);
        setDirty("enterForeground");
    };
    _director.setRedrawEnabled(true);
    setDirty("enterForeground");
    _director.scheduler().unschedule(_overrideEnd);
    _overrideEnd = _director.scheduler().scheduleOnce({this, endOverride}, OVERRIDE_SECONDS);
}
