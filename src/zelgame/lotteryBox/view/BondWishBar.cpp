#include "zelgame/lotteryBox/view/BondWishBar.h"

#include <cmath>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"

using namespace engine::action;

namespace {

constexpr double PULSE_HALF = 0.5;
constexpr double AFTER_FLIGHT_PULSE = 1;
constexpr float TAG_RISE = 20;
constexpr double TAG_RISE_SECONDS = 0.5;
constexpr double TAG_FADE_SECONDS = 0.7;
constexpr int TOP_ORDER = 9999;

}  // namespace

engine::Vec2 BondWishBar::parabolaPoint(engine::Vec2 start, float dy) {
    // x = √(dy / k) with k = dy0 / dx²; a start straight above or below the target falls straight.
    if (start.x == 0 || start.y == 0) return {0, dy};
    const float k = start.y / (start.x * start.x);
    const float x = dy / k >= 0 ? std::sqrt(dy / k) : 0;
    return {std::copysign(x, start.x), dy};
}

void BondWishBar::showFull(bool isFull) {
    if (!isFull) {
        _isPulsing = false;
        for (const auto& widget : {_light, _tag}) {
            widget->stopAllActions();
            widget->setVisible(false);
        }
        return;
    }
    if (_isPulsing) return;
    _isPulsing = true;
    _light->setVisible(true);
    _light->runAction(
        repeatForever(sequence({engine::action::fadeIn(PULSE_HALF), engine::action::fadeOut(PULSE_HALF)})));
    _tag->setVisible(true);
    const engine::Vec2 home = _tag->getPosition();
    _tag->runAction(
        repeatForever(sequence({moveBy(TAG_RISE_SECONDS, {0, TAG_RISE}), engine::action::fadeOut(TAG_FADE_SECONDS),
                                call({_steps, [tag = _tag, home] {
                                          tag->setPosition(home);
                                          tag->setAlpha(1);
                                      }})})));
}

void BondWishBar::fly(Ptr<zel::Widget> layer, engine::Vec2 from, engine::Vec2 to, std::function<void()> onEnd) {
    stop();
    _onEnd = std::move(onEnd);
    _target = to;
    _start = from - to;
    _dy = _start.y;
    const auto picture = layer->createChild<zel::Picturebox>("wishFlight");
    picture->setPictureName(FLIGHT_PICTURE);
    picture->sizeToPicture();
    picture->setOrder(TOP_ORDER);
    picture->setDerivedPosition(from);
    _picture = picture;
    if (_dy <= 0) land();
}

void BondWishBar::step() {
    const auto picture = _picture.get();
    if (!picture) return;
    _dy -= FALL_STEP;
    if (_dy < 0) return land();
    picture->setDerivedPosition(_target + parabolaPoint(_start, _dy));
}

void BondWishBar::land() {
    if (const auto picture = _picture.get()) picture->removeSelf();
    _picture = {};
    const auto finish = [this] {
        _redraw();
        if (const auto onEnd = std::exchange(_onEnd, nullptr)) onEnd();
    };
    if (_isPulsing) return finish();
    _light->setVisible(true);
    _light->runAction(
        repeatForever(sequence({engine::action::fadeIn(PULSE_HALF), engine::action::fadeOut(PULSE_HALF)})));
    game().timer().delayCallback(AFTER_FLIGHT_PULSE, {_steps, [this, finish] {
                                                          _light->stopAllActions();
                                                          _light->setVisible(false);
                                                          finish();
                                                      }});
}

void BondWishBar::stop() {
    _steps.dropCallbacks();
    if (const auto picture = _picture.get()) picture->removeSelf();
    _picture = {};
    _isPulsing = false;
    for (const auto& widget : {_light, _tag}) {
        widget->stopAllActions();
        widget->setVisible(false);
    }
}
