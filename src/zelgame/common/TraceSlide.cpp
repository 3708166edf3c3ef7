/*
 * Slides a body between its home position and a place left of it. home() reads that position once,
 * and both goals are reckoned from it, so a second slideOut() with the same offset goes no
 * further. Both slides run through moveTo(), whose tag lets a new move replace the running one.
 */
#include "zelgame/common/TraceSlide.h"

#include "platform/engine/action/Action.h"
#include "platform/ui/Widget.h"

namespace {

/// The tag of the slide's own move, so that it stops no other action of the body.
constexpr int SLIDE_TAG = 0x51de;

}  // namespace

void TraceSlide::slideOut(float offset, Callback<> onEnd) {
    const engine::Vec2 start = home();
    _isOut = true;
    moveTo({start.x - offset, start.y}, std::move(onEnd));
}

void TraceSlide::slideBack(Callback<> onEnd) {
    const engine::Vec2 start = home();
    // Changed as the move starts, so a toggle() during the move turns the body round.
    _isOut = false;
    moveTo(start, std::move(onEnd));
}

void TraceSlide::toggle(float offset, Callback<> onOut, Callback<> onBack) {
    if (_isOut) return slideBack(std::move(onBack));
    slideOut(offset, std::move(onOut));
}

void TraceSlide::resetHome() {
    _isOut = false;
    if (!_home) return;
    _body->stopActionByTag(SLIDE_TAG);
    _body->setPosition(*_home);
}

void TraceSlide::moveTo(engine::Vec2 goal, Callback<> onEnd) {
    using namespace engine::action;
    _body->stopActionByTag(SLIDE_TAG);
    _body->runAction(sequence({engine::action::moveTo(_moveSeconds, goal), call(std::move(onEnd))}), SLIDE_TAG);
}

engine::Vec2 TraceSlide::home() {
    if (!_home) _home = _body->getPosition();
    return *_home;
}
