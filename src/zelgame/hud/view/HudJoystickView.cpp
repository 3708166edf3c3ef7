/*
 * Steers the main player with a stick whose base moves to where the drag is taken up, and lets
 * experience gains rise one after another. Touch handlers only set the direction and the flag that
 * the stick has left its rest; onUpdate turns them into a target ahead of the player on each
 * update. Releasing the stick clears both. The gains have a queue and a timer chain of their own.
 */
#include "zelgame/hud/view/HudJoystickView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/gm/GmController.h"
#include "zelgame/hud/view/HudPart.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/team/TeamController.h"

namespace {

constexpr float DRAG_DISTANCE = 30;
constexpr float DEAD_ZONE = 10;
constexpr double STEERING_FRAMES = 5;
constexpr double LOOK_AHEAD_SECONDS = 2.5;

constexpr std::size_t MOST_WAITING_GAINS = 21;
// Shorter than the rise of 0.45 seconds, so each number starts while the one before is still on
// its last 0.1.
constexpr double GAIN_GAP_SECONDS = 0.35;
constexpr double GAIN_FADE_SECONDS = 0.1;
constexpr double GAIN_RISE_SECONDS = 0.45;
constexpr float GAIN_RISE = 30;

}  // namespace

void HudJoystickView::bindAllEvents() {
    bindEvent(_ui.touch_area, zel::TouchBegan, [this] { _isFirstMove = true; });
    bindEvent(_ui.touch_area, zel::TouchMoved, &HudJoystickView::onTouchMoved);
    bindEvent(_ui.touch_area, zel::TouchEnded, &HudJoystickView::releaseStick);
    bindEvent(_ui.touch_area, zel::TouchLeaved, &HudJoystickView::releaseStick);
    bindEvent(_ui.btnGm, [] { GmController::get().openEnter(); });
}

void HudJoystickView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PlayerExpChange>(&HudJoystickView::onExpChange);
}

void HudJoystickView::onCreate() {
    _ui.btnGm->setVisible(MainPlayData::get().showGM);
    enableUpdate(true);
}

void HudJoystickView::onTouchMoved(const zel::TouchEvent& touch) {
    if (TeamController::get().getSceneFollowState()) {
        // The exchange uses up the flag that the touch's beginning set, so a whole drag gives the
        // message once.
        if (std::exchange(_isFirstMove, false)) HudPart::showMessage(lang(text::BusyFollowingLeader));
        return;
    }
    if (!GameData::get().connected) return releaseStick();
    if (!_moveBeginPos) {
        // Both are needed to take up the stick: a drag of 30 from where the touch began, and a
        // finger inside event_area. Once steering, neither is asked again.
        const bool isDrag = touch.location.distance(touch.startLocation) >= DRAG_DISTANCE;
        if (!isDrag || !_ui.event_area->getDerivedRect().contains(touch.location)) return;
        beginSteering(touch.location);
    }
    moveStick(touch.location);
}

void HudJoystickView::beginSteering(engine::Vec2 point) {
    const engine::Size base = _ui.bg->getSize();
    const engine::Size area = _ui.active_area->getSize();
    // Has to be read before moveStick() shifts the button, since the dead zone is measured from
    // here.
    _restPos = _ui.btnJoystick->getDerivedPosition();
    // Keeps the whole base inside the area: one 200 wide has its centre no nearer than 100 to
    // either side. The area must be at least as large as the base, or the clamp's bounds would
    // cross.
    _moveBeginPos = engine::Vec2{std::clamp(point.x, base.width / 2, area.width - base.width / 2),
                                 std::clamp(point.y, base.height / 2, area.height - base.height / 2)};
    _ui.bg->setDerivedPosition(*_moveBeginPos);
}

void HudJoystickView::moveStick(engine::Vec2 point) {
    // Measured from the button's resting place, not from the base's centre. Once set, it holds
    // until the release, even if the finger comes back.
    if (point.distance(_restPos) > DEAD_ZONE) _startMove = true;
    const engine::Vec2 pull = point - *_moveBeginPos;
    const float length = pull.length();
    // A finger exactly on the centre would divide by zero; the zero direction makes onUpdate()
    // send nothing.
    _moveDir = length > 0 ? pull / length : engine::Vec2{};
    // The button stays within half the base's width: on a base 200 wide, a pull of (300, 400) has
    // the direction (0.6, 0.8) and puts it at (60, 80) from the centre.
    const engine::Vec2 stick = *_moveBeginPos + _moveDir * std::min(length, _ui.bg->getWidth() / 2);
    const float radius = _ui.btnJoystick->getWidth() / 2;
    _ui.btnJoystick->setDerivedPosition({std::max(stick.x, radius), std::max(stick.y, radius)});
}

// Also runs for touches that never became a drag, and on moves without a connection, so it must do
// no harm when nothing was set.
void HudJoystickView::releaseStick() {
    _ui.bg->resetAlignment();
    _ui.btnJoystick->resetAlignment();
    _moveBeginPos.reset();
    _moveDir = {};
    _startMove = false;
}

std::optional<engine::Vec2> HudJoystickView::pointAhead(double seconds) const {
    // No point is given before the stick has left its dead zone, or while the main player has no
    // position.
    const auto position = _startMove ? SceneController::getMainPlayerPosition() : std::nullopt;
    if (!position) return std::nullopt;
    return *position + _moveDir * static_cast<float>(MainPlayData::get().speed * seconds);
}

std::optional<engine::Vec2> HudJoystickView::getMovePt() const {
    return pointAhead(LOOK_AHEAD_SECONDS);
}

void HudJoystickView::onUpdate(double seconds) {
    if (_moveDir == engine::Vec2{}) return;
    if (const auto target = pointAhead(seconds * STEERING_FRAMES)) SceneController::get().playerRockerMove(*target);
}

void HudJoystickView::showExpView() {
    const MainPlayData& player = MainPlayData::get();
    _ui.exp->setText(fmt::format("{}/{}", player.getFinalExpValue(), player.getFinalMaxExpValue()));
}

void HudJoystickView::onExpChange() {
    showExpView();
    const std::int64_t gain = MainPlayData::get().addExp;
    // With 21 waiting, a further gain gets no number of its own, though the total above is already
    // up to date.
    if (gain <= 0 || _tipMsg.size() >= MOST_WAITING_GAINS) return;
    _tipMsg.push_back(gain);
    if (!_isLeftRunning) showNextGain();
}

void HudJoystickView::showNextGain() {
    using namespace engine::action;
    // The flag stays set until a timer finds the queue empty, so a gain that comes meanwhile waits
    // its turn and no second chain starts.
    _isLeftRunning = !_tipMsg.empty();
    if (!_isLeftRunning) return;

    const Shared<zel::Widget> copy = _ui.addExp->clone();
    getRootWidget()->addChild(copy);
    const auto label = Ptr<zel::Widget>(copy).as<zel::Label>();
    label->setText(fmt::format("+{}", _tipMsg.front()));
    _tipMsg.pop_front();
    // Invisible at first, for the fade-in to start from.
    label->setAlpha(0);
    label->runAction(sequence(
        {spawn({engine::action::fadeIn(GAIN_FADE_SECONDS), moveBy(GAIN_RISE_SECONDS, {0, GAIN_RISE})}), removeSelf()}));
    game().timer().delayCallback(GAIN_GAP_SECONDS, {whileOpen(), [this] { showNextGain(); }});
}
