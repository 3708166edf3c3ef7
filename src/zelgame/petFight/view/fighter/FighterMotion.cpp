/*
 * Moves the value object in a straight line, each step being speed times frame time, and lands it
 * exactly on the target.
 */
#include "zelgame/petFight/view/fighter/FighterMotion.h"

#include "zelgame/petFight/model/vo/PFBaseVo.h"

namespace {

/// A walking fighter leaves an after-image each time it has come this far.
constexpr float IMAGE_SPACING = 100;

}  // namespace

void FighterMotion::moveTo(engine::Vec2 point, Callback<> onArrival) {
    _target = point;
    _vector = point - _vo.getPosition();
    _total = _vector.length();
    _remaining = _total;
    _onArrival = std::move(onArrival);
    _isMoving = true;
}

void FighterMotion::update(double seconds, const Callback<>& leaveImage) {
    if (!_isMoving) return;
    const float step = _vo.getSpeed() * static_cast<float>(seconds);
    if (_vo.getSpeed() == PetFightConst::PetMoveSpeed::Rush) {
        // With steps of 30 the count reaches 120 after four frames, and the fifth leaves an image
        // before it moves.
        if (_sinceImage > IMAGE_SPACING) {
            leaveImage();
            _sinceImage = 0;
        }
        _sinceImage += step;
    }
    // A move of no length fails this test and arrives at once, so `_total` is never a zero
    // divisor.
    if (step < _remaining) {
        _vo.setPosition(_vo.getPosition() + _vector * (step / _total));
        _remaining -= step;
        return;
    }
    _vo.setPosition(_target);
    _isMoving = false;
    const Callback<> arrival = std::move(_onArrival);
    arrival();
}
