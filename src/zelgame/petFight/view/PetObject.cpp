/*
 * Ties a fighter's value object to its drawing. The value object holds position, health and look;
 * its signals drive the title, the death and the rebuilding of the body. Moves change the value
 * object, and `updatePos` then carries its position to the holder widget and the title. Attacks
 * and hurts each end in one completion step, reached from the end of the play or from a timer. A
 * drawing exists from `createRenderObject` until a death or `destroy`.
 */
#include "zelgame/petFight/view/PetObject.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TimerManager.h"
#include "platform/engine/action/Action.h"
#include "schema/frame.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"
#include "zelgame/scene/view/WindowModel.h"

namespace {

/// How far above a window widget's lower edge a standing figure's feet are.
constexpr float FEET_HEIGHT = 12;
constexpr double WALK_DELAY_FACTOR = 0.5;
constexpr double DEATH_FADE_SECONDS = 0.5;
constexpr int AFTER_IMAGE_OPACITY = 200;
constexpr double AFTER_IMAGE_FADE_SECONDS = 0.6;
/// Fighters lower on the field are drawn in front.
constexpr int DRAW_ORDER_TOP = 10000;

}  // namespace

// The parts keep references to the value object, so `_vo` has to stay declared ahead of them.
PetObject::PetObject(Shared<PFBaseVo> vo) : _vo(std::move(vo)), _animation(*_vo), _title(*_vo), _motion(*_vo) {
    listen();
}

PetObject::~PetObject() {
    destroy();
}

void PetObject::listen() {
    _listening.push_back(_vo->hpChanged.connect({this, &PetObject::onHpChange}));
    _listening.push_back(_vo->dressChanged.connect({this, &PetObject::rebuildBody}));
    _listening.push_back(_vo->configChanged.connect({this, &PetObject::rebuildBody}));
}

// The effects get the new holder before the body is built, since `rebuildBody` places the lasting
// effects on it. `destroy` empties the signal list, so a figure built again after it connects here
// once more.
void PetObject::createRenderObject(Ptr<zel::Widget> parent) {
    if (const Ptr<zel::Widget> earlier = _holder) earlier->destroy();
    const auto holder = parent->createChild("fighter" + std::to_string(_vo->getId()));
    // The death fade runs on the holder alone; this passes it on to what hangs below.
    holder->setCascadeOpacityEnabled(true);
    holder->setPosition(parent->getWidth() / 2, FEET_HEIGHT);
    _holder = holder.get();
    _effects.attach(holder);
    if (_listening.empty()) listen();
    rebuildBody();
}

// Lasting effects hang on the holder, not on the body, so they outlive the change and only move to
// the new height.
void PetObject::rebuildBody() {
    const Ptr<zel::Widget> holder = _holder;
    if (!holder) return;
    _animation.create(holder);
    _animation.setVisible(_isVisible);
    _effects.placeAll(_animation.bodyHeight());
    doIdle();
}

void PetObject::bindTitle(Ptr<zel::Widget> title, const std::string& text) {
    _title.bind(title, text);
    _title.follow(_vo->getPosition());
}

void PetObject::update(double seconds) {
    _motion.update(seconds, {this, &PetObject::leaveAfterImage});
    updatePos();
}

void PetObject::updatePos() {
    const Ptr<zel::Widget> holder = _holder;
    if (!holder) return;
    const engine::Vec2 position = _vo->getPosition();
    holder->setPosition(position);
    // At y 120 the order is 9880 and at y 300 it is 9700, so the lower fighter covers the higher
    // one.
    holder->setLocalZOrder(DRAW_ORDER_TOP - static_cast<int>(position.y));
    _title.follow(position);
}

void PetObject::doMove(engine::Vec2 point, Callback<> onArrival) {
    // This speed also makes the motion leave after-images, which it does at no other.
    _vo->setSpeed(PetFightConst::PetMoveSpeed::Rush);
    _animation.play(Actions::Move, true, {}, WALK_DELAY_FACTOR);
    _motion.moveTo(point, {this, [this, onArrival = std::move(onArrival)] {
                               doIdle();
                               onArrival();
                           }});
}

// Unlike `doMove`, it does not idle on arrival: the looping move plays on until another action
// replaces it.
void PetObject::doFastMove(engine::Vec2 point, Callback<> onArrival) {
    _vo->setSpeed(PetFightConst::PetMoveSpeed::Fast);
    _animation.play(Actions::Move, true);
    _motion.moveTo(point, {this, [this, onArrival = std::move(onArrival)] {
                               _animation.setVisible(true);
                               onArrival();
                           }});
}

void PetObject::doJump(engine::Vec2 point, Callback<> onArrival) {
    // Drops a move still under way, whose arrival then does not run; otherwise the next frame
    // would carry the fighter off again.
    _motion.stop();
    _vo->setPosition(point);
    updatePos();
    game().timerManager().delayToNextFrame({this, [onArrival = std::move(onArrival)](double) { onArrival(); }});
}

void PetObject::doAttack(Callback<> onDone, bool withSound) {
    _attackDone = std::move(onDone);
    _isAttackComplete = false;
    if (const auto sound = PetFightConst::WeaponAudio.find(_vo->getWeaponType()); sound && withSound)
        game().audio().playEffect(*sound);
    _animation.play(Actions::Atk1, false, {this, [this] {
                                               stopTimer(_attackTimer);
                                               completeAttack();
                                           }});
    stopTimer(_attackTimer);
    // Stands in for the end of the play when the placeholder is shown or the drawing goes before
    // the play ends. With a loaded figure it only clears its id, which `fall` reads as a timer
    // that has already run.
    _attackTimer = game().timerManager().delayToTime({this,
                                                      [this](double) {
                                                          _attackTimer = {};
                                                          if (!_animation.isModelLoaded()) completeAttack();
                                                      }},
                                                     _animation.getConfigTotalTime(Actions::Atk1));
}

// The play's end and the timer can both lead here, so the flag lets only the first through. The
// callback leaves its field, and idling starts, before it runs: it may begin the next action,
// whose own callback and play would otherwise be overwritten.
void PetObject::completeAttack() {
    if (_isAttackComplete) return;
    _isAttackComplete = true;
    const Callback<> done = std::move(_attackDone);
    _attackDone = {};
    doIdle();
    done();
}

void PetObject::doHurt(std::int64_t value, int hitEffect) {
    if (!isDrawn()) return;
    const int effectId = hitEffect != 0 ? hitEffect : PetFightConst::HitEffect;
    _isHurtComplete = false;
    // A fatal loss starts the fade through `onHpChange`, and the hurt then plays during it.
    _vo->setHp(_vo->getHp() - value);
    _effects.playHurt(effectId, _vo->getCampType());
    _animation.play(Actions::Hurt, false, {this, [this] {
                                               stopTimer(_hurtTimer);
                                               completeHurt();
                                           }});
    stopTimer(_hurtTimer);
    _hurtTimer = game().timerManager().delayToTime({this,
                                                    [this](double) {
                                                        _hurtTimer = {};
                                                        if (!_animation.isModelLoaded()) completeHurt();
                                                    }},
                                                   _animation.getConfigTotalTime(Actions::Hurt));
}

void PetObject::completeHurt() {
    if (_isHurtComplete) return;
    _isHurtComplete = true;
    doIdle();
    // A hurt in the middle of its own attack ends that attack.
    if (!_isAttackComplete) completeAttack();
}

void PetObject::doIdle() {
    _animation.idle();
}

void PetObject::onHpChange() {
    _title.showHealth();
    if (_vo->getHp() <= 0) doDie();
}

void PetObject::doDie() {
    _title.remove();
    const Ptr<zel::Widget> holder = _holder;
    if (!holder || !isDrawn()) return;
    holder->runAction(engine::action::sequence(
        {engine::action::fadeTo(DEATH_FADE_SECONDS, 0), engine::action::call({this, [this] { fall(); }})}));
}

// A fighter felled in the middle of its own action still ends what the action waits for: its move runs on, and an
// attack or hurt completes by its timer, now that no figure will report the end of its play.
void PetObject::fall() {
    removeDrawing();
    // A timer still pending will find no loaded model and complete the action itself. One that has
    // already run left that to the play, which is now gone, so it is done here.
    if (!_isHurtComplete && _hurtTimer == TimerId{}) completeHurt();
    if (!_isAttackComplete && _attackTimer == TimerId{}) completeAttack();
}

void PetObject::playEffect(int effectId) {
    if (isDrawn()) _effects.playOnce(effectId);
}

void PetObject::addEffect(int effectId, int location) {
    if (isDrawn()) _effects.add(effectId, location, _animation.bodyHeight());
}

void PetObject::removeEffect(int effectId) {
    _effects.remove(effectId);
}

void PetObject::removeAllEffect() {
    _effects.removeAll();
}

void PetObject::setVisible(bool visible) {
    _isVisible = visible;
    _animation.setVisible(visible);
}

void PetObject::leaveAfterImage() {
    const Ptr<zel::Widget> holder = _holder;
    const auto parent = holder ? holder->getParent() : nullptr;
    if (!parent || !isDrawn()) return;
    const auto row = conf(table::frame).find(_animation.modelId());
    if (!row) return;
    const auto image = WindowModel::ofBody(row->id);
    image->setPosition(holder->getPosition() + engine::Vec2(row->offsetX, row->offsetY));
    image->setOpacity(AFTER_IMAGE_OPACITY);
    // Added to the holder's parent, so that the image stays behind while the fighter walks on, one
    // step lower in order so that the fighter covers it.
    parent->addChild(image, holder->getLocalZOrder() - 1);
    // The walk's own pace, which the walker shares with it, and held on the frame that it shows.
    image->playInUI(static_cast<int>(Actions::Move), _vo->getDir(), false, {}, WALK_DELAY_FACTOR);
    image->holdFrame();
    image->runAction(
        engine::action::sequence({engine::action::fadeOut(AFTER_IMAGE_FADE_SECONDS), engine::action::removeSelf()}));
    // Images remove themselves after their fade; dropping their dead entries keeps the list from
    // growing through a long fight.
    std::erase_if(_afterImages, [](const Weak<engine::Node>& node) { return !node; });
    _afterImages.emplace_back(image.get());
}

void PetObject::stopTimer(TimerId& timer) {
    if (timer != TimerId{}) game().timerManager().removeTimer(timer);
    timer = {};
}

void PetObject::removeDrawing() {
    _title.remove();
    // Effects are looked up on the holder, so they go before it does.
    _effects.removeAll();
    _animation.remove();
    if (const Ptr<zel::Widget> holder = _holder) holder->destroy();
    _holder = nullptr;
    // After-images are not children of the holder, so destroying it does not reach them.
    for (const Weak<engine::Node>& image : _afterImages) {
        if (const Ptr<engine::Node> node = image) node->destroy();
    }
    _afterImages.clear();
}

// Waiting actions are dropped without running their callbacks, and the raised flags turn a late
// completion into nothing. The value object is shared and can outlive the figure, hence the
// disconnecting.
void PetObject::destroy() {
    removeDrawing();
    for (Connection& connection : _listening) connection.disconnect();
    _listening.clear();
    _motion.stop();
    stopTimer(_attackTimer);
    stopTimer(_hurtTimer);
    _attackDone = {};
    _isAttackComplete = _isHurtComplete = true;
    dropCallbacks();
}
