/*
 * Moves the shared pieces of the trace panels: a body that slides away and leaves an opener,
 * experience icons that update a number on landing, and light dots that end in a button highlight.
 * The icons and dots are pictures with fixed, numbered names on the scene's effect layer. A new
 * flight therefore takes over the pictures of one still running, and stopping finds them by name.
 * Since that layer is not part of a panel, a closing panel must call the stop functions itself.
 */
#include "zelgame/peakCompetition/view/trace/PeakTraceParts.h"

#include <string>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/utils/Color.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "zelgame/hud/view/HudPart.h"
#include "zelgame/scene/SceneController.h"

namespace {

using namespace engine::action;

constexpr auto EXP_ICON = "ui/other/exp.png";
// Both the launch and the removal count from 1 to this number, giving expEffect1 and expEffect2;
// the same holds for DOTS.
constexpr int EXP_ICONS = 2;
constexpr float EXP_START_HEIGHT = 100;
constexpr float EXP_TARGET_Y = 30;
constexpr float EXP_TARGET_LEAD_X = 40;
// The pause before take-off, used by the icons and the dots alike.
constexpr double FLIGHT_WAIT = 0.2;
constexpr double EXP_FLIGHT = 0.7;
constexpr int ICON_ORDER = 9999;

constexpr float RISE_GAP = 20;
constexpr float RISE_HEIGHT = 28;
constexpr double RISE_FADE = 0.1;
constexpr double RISE_MOVE = 0.3;
constexpr double RISE_STAY = 0.8;

constexpr int DOTS = 3;
constexpr engine::Vec2 DOT_START_SHIFT{150, 100};
constexpr engine::Vec2 DOT_END_SHIFT{20, 20};
constexpr double DOT_FLIGHT = 0.4;
constexpr double BUTTON_LIGHT = 0.5;

Ptr<zel::Widget> layer() {
    return game().scene().uiEffectLayer.get();
}

// Gives a picture ready to fly, reusing one of that name if it is still there. Its old actions are
// stopped first; otherwise the earlier flight would go on beside the new one and call its landing
// as well.
Ptr<zel::Picturebox> flyer(const std::string& name) {
    const auto icon = layer()->getOrCreateChild<zel::Picturebox>(name);
    icon->stopAllActions();
    icon->setPictureName(EXP_ICON);
    icon->sizeToPicture();
    return icon;
}

void removeFlyers(const std::string& prefix, int count) {
    for (int key = 1; key <= count; ++key) {
        // A flyer that has landed has already removed itself, so a missing name is normal.
        if (const auto icon = layer()->getChildByName(prefix + std::to_string(key))) icon->removeFromParent();
    }
}

}  // namespace

PeakTraceFold::PeakTraceFold(Ptr<zel::Widget> body, Ptr<zel::Widget> opener)
    : _body(body), _opener(opener), _slide(body) {
    // Matches the initial _isExpanded of true: the opener is of use only while the body is folded
    // away.
    _opener->setVisible(false);
}

void PeakTraceFold::setExpanded(bool expanded) {
    if (expanded == _isExpanded) return;
    _isExpanded = expanded;
    const float width = _body->getWidth();
    if (expanded) {
        _opener->setVisible(false);
        return _slide.slideBack();
    }
    // The body moves out by its own width, and the opener appears only when that slide has ended.
    // On the way back the opener is hidden before the slide starts, so it does not show beside the
    // returning body.
    _slide.slideOut(width, {*this, [this] { _opener->setVisible(true); }});
}

PeakExpFlight::PeakExpFlight(Ptr<zel::Label> number, Ptr<zel::Label> rise, std::function<std::int64_t()> readTotal)
    : _number(number), _rise(rise), _readTotal(std::move(readTotal)) {
    _rise->setVisible(false);
}

void PeakExpFlight::show(std::int64_t total) {
    // The next landing counts its gain from this value.
    _shown = total;
    _number->setText(std::to_string(total));
}

void PeakExpFlight::flyIn() {
    const auto player = SceneController::getMainPlayerWorldPosition();
    const engine::Vec2 numberAt = _number->getDerivedPosition();
    // moveTo works in the layer's own coordinates, so the target is converted from derived ones.
    // With a number 50 wide it lies 2 * 50 + 40 = 140 along x and 30 along y from the number.
    const engine::Vec2 target =
        layer()->derivedToLocal(numberAt + engine::Vec2{2 * _number->getWidth() + EXP_TARGET_LEAD_X, EXP_TARGET_Y});
    for (int key = 1; key <= EXP_ICONS; ++key) {
        const auto icon = flyer("expEffect" + std::to_string(key));
        icon->setColor(Color::GREEN);
        icon->setLocalZOrder(ICON_ORDER);
        // Without a main player position the icons start from above the number itself.
        icon->setDerivedPosition(player.value_or(numberAt) + engine::Vec2{0, EXP_START_HEIGHT});
        // The landing call stands before removeSelf, because an icon that is gone runs no further
        // steps.
        icon->runAction(sequence(
            {delay(FLIGHT_WAIT), moveTo(EXP_FLIGHT, target), call({*this, [this] { land(); }}), removeSelf()}));
    }
}

// Runs once for each icon. With 100 shown and a total of 150, the first landing writes 150 and
// raises "+50"; the second finds 150 equal to _shown and leaves the running rise alone. A total
// that has dropped is written without a rise.
void PeakExpFlight::land() {
    const std::int64_t total = _readTotal();
    _number->setText(std::to_string(total));
    if (total > _shown) rise(total - _shown);
    _shown = total;
}

void PeakExpFlight::rise(std::int64_t amount) {
    // A gain during an earlier rise restarts the label instead of adding a second animation to it.
    _rise->stopAllActions();
    _rise->setText("+" + std::to_string(amount));
    _rise->setTextColor(Color::GREEN);
    _rise->setVisible(true);
    _rise->setOpacity(0);
    // The text is set before this, as the label's width depends on it. The halves place both
    // labels by their centres: a number at x 100, 60 wide, and a rise 40 wide give 100 + 30 + 20 +
    // 20 = 170. The position is set anew each time because moveBy leaves the label 28 away from
    // its start.
    const engine::Vec2 start{_number->getPositionX() + _number->getWidth() / 2 + RISE_GAP + _rise->getWidth() / 2,
                             _number->getPositionY()};
    _rise->setPosition(start);
    // Fade and move start together, so the whole takes 0.3 + 0.8 + 0.1 = 1.2 seconds before the
    // label hides.
    _rise->runAction(sequence({spawn({fadeIn(RISE_FADE), moveBy(RISE_MOVE, {0, RISE_HEIGHT})}), delay(RISE_STAY),
                               fadeOut(RISE_FADE), hide()}));
}

// Icons taken away here no longer land, so the number keeps its last value until show or a later
// landing writes it.
void PeakExpFlight::stop() {
    removeFlyers("expEffect", EXP_ICONS);
    _rise->stopAllActions();
    _rise->setVisible(false);
}

namespace PeakLightDots {

// The start is in derived coordinates and the end in the layer's own, as setDerivedPosition and
// moveTo need them. A `from` of (200, 300) starts the dots at (350, 400).
void fly(Owner& owner, engine::Vec2 from, Ptr<zel::Widget> button) {
    const engine::Vec2 start = from + DOT_START_SHIFT;
    const engine::Vec2 end = layer()->derivedToLocal(button->getDerivedPosition() + DOT_END_SHIFT);
    for (int key = 1; key <= DOTS; ++key) {
        const auto dot = flyer("lightDotEffect" + std::to_string(key));
        dot->setDerivedPosition(start);
        std::vector<engine::Action> steps{delay(FLIGHT_WAIT), moveTo(DOT_FLIGHT, end)};
        // All dots arrive together after 0.6 seconds; only the last carries the call, so the
        // button lights up once and not three times. The call is bound to the caller's owner,
        // since a free function has none of its own.
        if (key == DOTS) steps.push_back(call({owner, [button] { HudPart::highlight(button, BUTTON_LIGHT); }}));
        steps.push_back(removeSelf());
        dot->runAction(sequence(std::move(steps)));
    }
}

void stop() {
    removeFlyers("lightDotEffect", DOTS);
}

}  // namespace PeakLightDots
