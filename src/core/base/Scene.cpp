/*
 * Turns the touches on the scene's node into events on the global bus, for one finger at a time.
 * Each touch is counted and then passed to `touch`, which follows an accepted finger until it ends
 * or is cancelled and drops the others.
 */
#include "core/base/Scene.h"

#include <cmath>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/input/InputEvents.h"

Scene::Scene(engine::Size size) {
    const auto passOn = [this](Event::TouchPhase phase) {
        return [this, phase](const engine::Touch& finger) {
            countFingers(phase);
            touch({phase, finger.location, phase == Event::Touch_moved ? finger.delta() : Vec2(), finger.id});
            return true;
        };
    };
    setContentSize(size);
    _ccnode->setSwallowTouches(false);
    _ccnode->setTouchListener({.began = {this, passOn(Event::Touch_began)},
                               .moved = {this, passOn(Event::Touch_moved)},
                               .ended = {this, passOn(Event::Touch_ended)},
                               .cancelled = {this, passOn(Event::Touch_over)}});
}

bool Scene::touch(const TouchEventData& record) {
    // An empty `_touchId` equals no id, so the moves and the end of a refused finger are dropped
    // too.
    const bool isFollowed = record.etype == Event::Touch_began ? acceptsBegin(record.id) : record.id == _touchId;
    if (!isFollowed) return touchParent;
    if (record.etype == Event::Touch_ended || record.etype == Event::Touch_over) _touchId.reset();
    // Were a listener's error to reach the engine, it would not report the touch's end, and no other would be taken.
    guarded([&] { fireGlobalEvent(record); });
    return touchParent;
}

bool Scene::acceptsBegin(int touchId) {
    const long long now = std::llround(game().clock().steadySeconds() * 1000);
    // In milliseconds. A gap of exactly `TOUCH_CD` is enough, and a refused begin does not restart
    // the wait.
    if (_touchId || (_beginTick && *_beginTick > now - TOUCH_CD)) return false;
    _beginTick = now;
    _touchId = touchId;
    return true;
}

void Scene::countFingers(Event::TouchPhase phase) {
    if (phase == Event::Touch_moved) return;
    const bool isBegin = phase == Event::Touch_began;
    // Counted up before the log and down after it, so a lone finger is logged as 1 both times.
    if (isBegin) ++_fingerCount;
    if (_logsTouches) log_info("=============================touchs {}:{}", isBegin ? "began" : "ended", _fingerCount);
    if (!isBegin) --_fingerCount;
}
