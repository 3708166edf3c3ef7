/*
 * Joins a value object, which lasts as long as the scene object, to a render object that may come
 * and go. Visibility and a pending fade-in are kept here, so a new render object starts from them.
 * Each update copies the position to the render object and now and then refreshes its draw order.
 * Most calls that draw do nothing while there is no render object.
 */
#include "zelgame/scene/scene_objects/BaseSo.h"

#include <algorithm>

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Guard.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/scene/DrawNode.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"

namespace {

Ptr<engine::DrawNode> addDebugDrawing(const RenderObjectsComponent& ro) {
    constexpr int ABOVE_ALL_PARTS = 9999;
    const auto drawing = ro.getNode()->add<engine::DrawNode>();
    drawing->setLocalZOrder(ABOVE_ALL_PARTS);
    return drawing;
}

// Earlier actions are stopped first, so a fade-in started during a fade-out does not compete with
// it for the opacity. Anything else running on the node ends as well.
void runAlone(engine::Node& node, engine::Action action) {
    node.stopAllActions();
    node.runAction(std::move(action));
}

}  // namespace

BaseSo::BaseSo(Shared<ObjectVo> vo) : _vo(std::move(vo)) {}

BaseSo::~BaseSo() = default;

void BaseSo::destroy() {
    if (_isEnding) return;
    // Set before any step runs, so a destroy() called from within onDestroy() returns at once. It
    // is separate from _isDestroyed, which hasDestroy() reports: that is still false during
    // onDestroy() and already true when the render object goes.
    _isEnding = true;
    // Each step is guarded: an object that is only half gone would stay on the screen.
    guarded([this] { onDestroy(); });
    _isDestroyed = true;
    guarded([this] { destroyRenderObject(); });
    retire();
}

void BaseSo::createRenderObject(const SceneLayers& layers) {
    constexpr double CENTER_MARK_RADIUS = 10;
    // A repeated call replaces the render object. The virtual destroyRenderObject() also lets a
    // derived class release parts it hung on the old node.
    if (_ro) destroyRenderObject();
    _ro = std::make_unique<RenderObjectsComponent>(*this);
    _ro->setParent(layers.parent);
    _ro->getNode()->setVisible(_isVisible);
    // A fade-in that is still pending starts again from zero on the new node.
    if (_isFadingIn) _ro->getNode()->setOpacity(0);
    _ro->setCheckIDAndMask(getAoiID(), getObjType());
    updatePos();
    _ro->updateZOrder();
    _zOrderTime = 0;
    if (game().config().Debug && game().config().showSoCenterPoint) showVolume(CENTER_MARK_RADIUS);
}

void BaseSo::destroyRenderObject() {
    _ro.reset();
}

void BaseSo::update(double dt) {
    if (!_ro) return;
    updatePos();
    _zOrderTime += dt;
    if (_zOrderTime > UpdateZOrderTime) {
        // Subtracting keeps the remainder: at 0.25 seconds the order is refreshed and 0.05 is
        // carried over. One update refreshes at most once, so a long frame of 1 second leaves 0.8
        // and the following updates refresh too.
        _zOrderTime -= UpdateZOrderTime;
        _ro->updateZOrder();
    }
    if (_isFadingIn) stepFadeIn();
}

void BaseSo::updatePos() {
    if (_ro) _ro->setPosition(getPosition());
}

Ptr<RenderObjectsComponent> BaseSo::getRo() const {
    return _ro.get();
}

const std::string& BaseSo::getId() const {
    return _vo->getId();
}

int BaseSo::getAoiID() const {
    return _vo->getAoiObjID();
}

engine::Vec2 BaseSo::getPosition() const {
    return _vo->getPosition();
}

double BaseSo::getVolume() const {
    return _vo->getVolume();
}

ObjectType BaseSo::getObjType() const {
    return _vo->getAoiType();
}

bool BaseSo::isPlayerType() const {
    return _vo->isPlayerType();
}

bool BaseSo::isPlayerShowInUI() const {
    // voAs is an unchecked static_cast, so the type test has to come first. The same order holds
    // in the pet, robot and boss tests below.
    return isPlayerType() && voAs<PlayerVo>()->getShowInUI();
}

bool BaseSo::isMainPetType() const {
    return _vo->isMainPet();
}

bool BaseSo::isDynamicPetType() const {
    return isPetType() && voAs<BasePetVo>()->isDynamicPet();
}

bool BaseSo::isRobotType() const {
    return getObjType() == ObjectType::Monster && voAs<MonsterVo>()->getType() == BattleConsts::MONSTER_TYPE_ROBOT;
}

bool BaseSo::isBossMonsterType() const {
    return getObjType() == ObjectType::Monster && voAs<MonsterVo>()->isBoss();
}

void BaseSo::setVisible(bool visible) {
    _isVisible = visible;
    if (_ro) _ro->setAllPartVisible(visible);
}

void BaseSo::setNeedFadeIn(bool fadesIn) {
    // False is ignored; it does not cancel a fade-in that is already under way.
    if (!fadesIn) return;
    _isFadingIn = true;
    if (_ro) _ro->getNode()->setOpacity(0);
}

void BaseSo::fadeOut(double seconds) {
    if (_ro) runAlone(*_ro->getNode(), engine::action::fadeOut(seconds));
}

void BaseSo::fadeIn(double seconds) {
    if (_ro) runAlone(*_ro->getNode(), engine::action::fadeIn(seconds));
}

void BaseSo::setChoosed(bool isChosen) {
    RenderObjectsComponent::choose(isChosen ? this : nullptr);
}

Weak<EffectAnimationRo> BaseSo::playTempEffect(int effectId, const TempEffect& how) {
    return _ro ? _ro->playTempEffect(effectId, how) : nullptr;
}

void BaseSo::showDialogInTime(const std::string& text, double seconds) {
    if (!_ro) return;
    if (const auto title = _ro->getParts<Parts::Title>()) title->showDialogInTime(text, seconds);
}

// The first showing happens at once and the timer adds the others. With showTime 2, gapTime 5 and
// count 3, the text appears at 0, 7 and 14 seconds, the timer being asked for two runs.
void BaseSo::showDialogInTimeRepeat(const std::string& text, double showTime, double gapTime, int count) {
    showDialogInTime(text, showTime);
    if (count == 1) return;
    auto& timers = game().timerManager();
    timers.removeTimer(_dialogTimer);
    _dialogTimer = timers.addTimer({this, [this, text, showTime] { showDialogInTime(text, showTime); }},
                                   showTime + gapTime, count > 1 ? count - 1 : TimerManager::FOREVER);
}

void BaseSo::subHitedEffectCount() {
    // Held at zero, so an unmatched call cannot make room for more effects than the limit.
    _hitedEffectCount = std::max(_hitedEffectCount - 1, 0);
}

bool BaseSo::canShowHitedEffect() const {
    constexpr int MOST_HIT_EFFECTS = 5;
    return _hitedEffectCount < MOST_HIT_EFFECTS;
}

void BaseSo::showBoundingBox() {
    constexpr float LINE_WIDTH = 2;
    if (_ro) addDebugDrawing(*_ro)->drawRect(_ro->getCheckRect(), {255, 0, 0}, LINE_WIDTH);
}

void BaseSo::showVolume(double radius) {
    constexpr int SEGMENTS = 50;
    if (_ro) addDebugDrawing(*_ro)->drawSolidCircle({}, static_cast<float>(radius), {255, 0, 0, 125}, SEGMENTS);
}

void BaseSo::stepFadeIn() {
    constexpr int OPACITY_STEP = 10;
    const int opacity = _ro->getNode()->getOpacity() + OPACITY_STEP;
    // The step is added per update, whatever dt is, so the fade's length depends on the frame
    // rate. The flag stays set when the sum lands exactly on OPAQUE; one more update then clears
    // it, and min holds the opacity at the limit.
    _isFadingIn = opacity <= engine::OPAQUE;
    _ro->getNode()->setOpacity(std::min<int>(opacity, engine::OPAQUE));
}
