/*
 * A repeating timer looks whether the windows in front allow the arrow; the first look that
 * succeeds ends the timer and places it. From then on the placed side is remembered, so that the
 * arrow can be moved or taken off the right button. Waiting and placed are separate states: a move
 * does nothing before placing, and removal ends both.
 */
#include "zelgame/dup/view/traceView/TraceArrow.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/props/PropsController.h"

namespace {

constexpr double LOOK_EVERY = 1.5;

/// Shown, and not slid off the screen with a folded panel.
bool isInView(zel::Widget& button) {
    // The centre decides, so a button that is half off the screen still counts while its middle is
    // on it.
    const engine::Rect screen({}, zel::WidgetManager::get().getScreenSize());
    return button.isVisibleInTree() && screen.contains(button.getDerivedRect().center());
}

}  // namespace

void TraceArrow::setAnchors(Ptr<zel::Widget> bottom, Ptr<zel::Widget> side) {
    _bottom = std::move(bottom);
    _side = std::move(side);
}

void TraceArrow::add(Ptr<zel::Widget> bottom, Ptr<zel::Widget> side, int anchor) {
    setAnchors(std::move(bottom), std::move(side));
    if (_timer != 0) return;
    _timer = game().timer().setTimer(LOOK_EVERY, {this, [this, anchor] { tick(anchor); }});
}

bool TraceArrow::mayPlace() const {
    const UI& ui = game().ui();
    // The quick-use card hides no leave button.
    const int open = PropsController::countWindowsOverHud();
    // One counted window together with an open count-down is taken to be the count-down itself.
    const bool exitTips = static_cast<bool>(ui.findView(_exitTips));
    if (_gate == Gate::ExitTipsOnly) return open == 1 && exitTips;
    return open == 0 || (open == 1 && exitTips);
}

void TraceArrow::tick(int anchor) {
    if (!mayPlace()) return;
    // The id is zeroed as the timer ends, so a later add can start a new wait and remove has
    // nothing left to kill.
    game().timer().killTimer(std::exchange(_timer, 0));
    const int other = anchor == SIDE ? BOTTOM : SIDE;
    // If SIDE was asked for but its button has slid away, BOTTOM is used, provided that it is set.
    if (anchorOf(anchor) && !isInView(*anchorOf(anchor)) && anchorOf(other)) anchor = other;
    if (anchorOf(anchor)) place(anchor);
}

Ptr<zel::Widget> TraceArrow::anchorOf(int anchor) const {
    return anchor == SIDE ? _side : anchor == BOTTOM ? _bottom : nullptr;
}

void TraceArrow::place(int anchor) {
    const auto target = anchorOf(anchor);
    GuideController& guide = GuideController::get();
    const std::string text = lang(_look.textId);
    using GuideDefine::GUIDE_ARROW_DIR::RIGHT;
    if (_look.height > 0) {
        guide.createGuideArrowWithSize(target, text, RIGHT, {}, _look.height, _look.width, false);
    } else {
        guide.createGuideArrow(target, text, RIGHT);
    }
    _placed = anchor;
}

void TraceArrow::update(int anchor) {
    if (!_placed || *_placed == anchor || !anchorOf(anchor)) return;
    // The old button is found through _placed, so its arrow goes before place overwrites that
    // side.
    GuideController::get().removeGuideArrowOf(anchorOf(*_placed));
    place(anchor);
}

void TraceArrow::remove() {
    if (_timer != 0) game().timer().killTimer(std::exchange(_timer, 0));
    if (!_placed) return;
    GuideController::get().removeGuideArrowOf(anchorOf(*_placed));
    _placed.reset();
}
