// Moving a view over its content: its offsets and pages, the layout of what it holds, touches, wheels and frames.
#include "platform/ui/scroll/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/render/Renderer.h"
#include "platform/ui/Arrangement.h"
#include "platform/ui/format/Attributes.h"

namespace zel {
namespace {

/// A finger that stays within this distance is still a tap.
constexpr float DRAG_THRESHOLD = 10;
// How far a wheel delta of 1 nudges the view.
constexpr float WHEEL_NOTCH = 90;

}  // namespace

/// What a view holds, drawn only where the view shows it.
class ScrollView::Content : public Widget {
public:
    explicit Content(const ScrollView& view) : _view(view) {}

protected:
    void drawTree(engine::Renderer& renderer, const engine::DrawState& own,
                  const engine::DrawState& forChildren) override {
        if (!_view.isClippingEnabled()) return Widget::drawTree(renderer, own, forChildren);
        const Rect shown = _view.getShownArea();
        // The shown area is in the view's space, but the clip is needed in this widget's own. With
        // the widget at y -300, a shown area that begins at y 0 begins at 300 in here.
        renderer.pushClip(own.transform.apply(Rect(shown.origin() - Node::getPosition(), shown.size())));
        Widget::drawTree(renderer, own, forChildren);
        renderer.popClip();
    }

private:
    const ScrollView& _view;
};

ScrollView::ScrollView() : _container(add<Content>(*this)) {
    setClippingEnabled(true);
    setTouchEnabled(true);
    setUpdateEnabled(true);
    // With this anchor the container's position is its bottom left corner, which the placing, the
    // clip and the viewport all reckon with.
    _container->setAnchorPoint(0, 0);
    editBox().align = Anchor::TopLeft;
    setDirection(_direction);
}

Size ScrollView::getInnerSize() {
    return _container->getSize();
}

void ScrollView::setDirection(ScrollDirection direction) {
    _direction = direction;
    Box& box = editBox();
    // A grid stays a grid when the direction changes; other flows follow the direction.
    if (box.flow != Flow::Grid) box.flow = isVertical() ? Flow::Column : Flow::Row;
    passFlowToContainer();
}

void ScrollView::setColumns(int columns) {
    editBox().columns = std::max(1, columns);
    passFlowToContainer();
    requestLayout();
}

// Gives up the length and the fill along the way of scrolling, so that neither stands against the
// measured length. An upright view that filled the width goes on doing so.
void ScrollView::fitToContent(float maxLength) {
    _maxLength = maxLength;
    Box& box = editBox();
    const bool fillsAcross = isVertical() && box.fillsWidth();
    (isVertical() ? box.height : box.width).reset();
    box.fill = fillsAcross ? FillMode::Width : FillMode::None;
    box.grow = 0;
}

float ScrollView::getScrollOffset() {
    updateLayout();
    return _scroller.offset();
}

float ScrollView::getScrollLimit() {
    updateLayout();
    return _scroller.limit();
}

float ScrollView::getViewLength() {
    updateLayout();
    return lengthOf(getViewArea().size());
}

Rect ScrollView::getViewArea() const {
    const Rect area = getContentArea();
    return {area.x, area.y + _footRoom, area.width, std::max(0.0F, area.height - _footRoom)};
}

// Along its way the view is widened by one gap at either end, but not past the frame: a view that
// begins at y 20 shows from 12 with a gap of 8, and from the frame's 0 with a gap of 30. Content
// that fits shows in the whole frame, padding included.
Rect ScrollView::getShownArea() const {
    const Rect bounds = getLocalBounds();
    if (_scroller.limit() <= 0) return bounds;
    // The items before and after those in view lie a gap away from it at least; the lines of a page may lie closer.
    const Rect view = getViewArea();
    const Vec2 gap = _endsOnWholeLine ? Vec2() : getBox().gap;
    if (isVertical()) {
        const float bottom = std::max(bounds.y, view.y - gap.y);
        const float top = std::min(bounds.top(), view.top() + gap.y);
        return {bounds.x, bottom, bounds.width, std::max(0.0F, top - bottom)};
    }
    const float left = std::max(bounds.x, view.x - gap.x);
    const float right = std::min(bounds.right(), view.right() + gap.x);
    return {left, bounds.y, std::max(0.0F, right - left), bounds.height};
}

void ScrollView::jumpToTop() {
    // No layout first: callers often jump before they have told the list of its new content.
    _scroller.jumpTo(0);
    requestLayout();
}

void ScrollView::jumpToOffset(float offset) {
    updateLayout();
    _scroller.jumpTo(offset);
    requestLayout();
}

void ScrollView::scrollToOffset(float offset, double seconds) {
    updateLayout();
    _scroller.scrollTo(offset, static_cast<float>(seconds));
}

int ScrollView::getCurrentPage() {
    const float offset = getScrollOffset();
    // Clamping keeps an offset pulled past either end from counting as a page of its own. With a
    // view of 200 and a gap of 10 a page is 210 long, so an offset of 320 gives 1.52, which is
    // page 2.
    return toInt(std::round(ratioOr(std::clamp(offset, 0.0F, _scroller.limit()), pageLength())));
}

void ScrollView::jumpToPage(int page) {
    // The page length is taken from the view area before jumpToOffset does its own layout, so the
    // layout has to be current here already.
    updateLayout();
    jumpToOffset(static_cast<float>(page) * pageLength());
}

void ScrollView::scrollToPage(int page, double seconds) {
    updateLayout();
    scrollToOffset(static_cast<float>(page) * pageLength(), seconds);
}

float ScrollView::pageLength() const {
    return lengthOf(getViewArea().size()) + (isVertical() ? getBox().gap.y : getBox().gap.x);
}

// Moves no further than needed. In a view of 100 at offset 0, a stretch of 30 that starts at 140
// needs offset 70, or 90 where the list rests on items 30 apart; from offset 200 it goes back to
// 140. The start wins over the end, so a stretch longer than the view shows its beginning.
float ScrollView::offsetShowing(float start, float length) {
    float reaching = start + length - getViewLength();
    if (restsOnItems()) reaching = std::ceil(reaching / getItemPitch() - STEP_TOLERANCE) * getItemPitch();
    return std::min(start, std::max(getScrollOffset(), reaching));
}

bool ScrollView::restsOnItems() {
    return _snap == Scroller::Snap::Nearest && getItemPitch() > 0;
}

float ScrollView::restingLimit(float limit) {
    // A list that rests on whole items ends on one too: below its last item room may be left.
    if (!restsOnItems() || limit <= 0) return limit;
    // With items 40 apart a limit of 100 becomes 120. The tolerance keeps a limit of 120.2 at 120,
    // where plain rounding up would add a whole empty step.
    return std::ceil(limit / getItemPitch() - STEP_TOLERANCE) * getItemPitch();
}

// Layout.

void ScrollView::applyAttributes(const Attributes& attributes) {
    Widget::applyAttributes(attributes);
    attributes.readChoice("direction", "horizontal|vertical", _direction);
    attributes.readChoice("snap", "none|item|page", _snap);
    attributes.read("scroll", _isScrollEnabled);
    attributes.read("scrollBar", _showsScrollBar);
    // Read only where it is given, so that without it the choice stays unset, which differs from
    // false.
    if (attributes.has("wholeItems")) _endsOnWholeItem = attributes.flag("wholeItems");
    attributes.read("wholeLines", _endsOnWholeLine);
    attributes.read("moreBelowSign", _pointsToMoreBelow);
    attributes.read("barBeside", _keepsBreadthBesideBar);
    if (attributes.has("bounce")) _scroller.setBounces(attributes.flag("bounce"));
    if (attributes.has("scrollBarPicture")) _scrollBar = Picture(attributes.text("scrollBarPicture"));
    if (attributes.has("moreSignPicture")) _moreSign = Picture(attributes.text("moreSignPicture"));
    // The direction was read straight into the field; this brings the box and the container into
    // line with it, and with whatever the base has read into the box.
    setDirection(_direction);
}

void ScrollView::onLoaded() {
    // A list has no length of its own, so it takes the room that it is not told to leave.
    Box& box = editBox();
    if (box.fill == FillMode::Auto) {
        const FillMode alongWidth = box.height ? FillMode::Width : FillMode::Both;
        // With neither length given it fills both ways, with only a height the width, with only a
        // width the height, and with both nothing.
        box.fill = !box.width ? alongWidth : box.height ? FillMode::None : FillMode::Height;
    }
    // Comes last, because fitting replaces the fill chosen above.
    if (getAttributes().flag("fit")) fitToContent(getAttributes().number("maxLength", UNBOUNDED));
}

void ScrollView::copyState(const Widget& source) {
    Widget::copyState(source);
    // The cast is not checked: the source must be a ScrollView or derived from one.
    const auto& view = static_cast<const ScrollView&>(source);
    _maxLength = view._maxLength;
    _isScrollEnabled = view._isScrollEnabled;
    _showsScrollBar = view._showsScrollBar;
    _endsOnWholeItem = view._endsOnWholeItem;
    _endsOnWholeLine = view._endsOnWholeLine;
    _pointsToMoreBelow = view._pointsToMoreBelow;
    _keepsBreadthBesideBar = view._keepsBreadthBesideBar;
    _moreSign = view._moreSign;
    setDirection(view._direction);
}

// The items are children of the container, so the flow set on the view acts on them only once it
// is copied. A later change to these fields of the view's box does not reach the items until this
// runs again.
void ScrollView::passFlowToContainer() {
    const Box& own = getBox();
    Box& inner = _container->editBox();
    inner.flow = own.flow;
    inner.gap = own.gap;
    inner.columns = own.columns;
    inner.align = own.align;
    inner.justify = own.justify;
}

Size ScrollView::measureInner(float width) {
    return _container->measure(isVertical() ? width : UNBOUNDED);
}

// Lays out in two passes, because the bar depends on the length and the breadth on the bar. The
// content is measured at the full breadth to learn whether it overflows; if the bar then needs
// room, it is measured again at the narrower breadth, where it may be longer.
void ScrollView::arrangeContent() {
    // The view area subtracts this room, so it is cleared first: otherwise the new value would be
    // worked out in a view already shortened by the last layout.
    _footRoom = 0;
    _footRoom = roomBelowWholeItems();
    const Size view = getViewArea().size();
    const float length = std::max(lengthOf(view), lengthOf(measureInner(view.width)));
    // Must be set before showsScrollBar is asked, which looks at whether the limit is above 0.
    _scroller.setLimit(limitOf(length, breadthOf(view)));
    const float breadth = showsScrollBar() ? breadthBesideBar() : breadthOf(view);
    if (breadth < breadthOf(view)) {
        layOutContent(std::max(lengthOf(view), lengthOf(measureInnerBesideBar(breadth))), breadth);
    } else {
        layOutContent(length, breadth);
    }
    // Read only after the final placing, since breadthBesideBar may have placed the rows at other
    // breadths to try them.
    _rowsEnd = showsScrollBar() ? rowsAcross().end : 0;
    placeOverlays();
}

// The limit and the snap are set before the container is placed, because placing it ends in
// onViewportChanged, and the viewport seen there depends on the limit.
void ScrollView::layOutContent(float length, float breadth) {
    _scroller.setLimit(limitOf(length, breadth));
    _scroller.setSnap(_snap, isPaged() ? pageLength() : getItemPitch());
    _container->place({Vec2(), sizeOf(length, breadth)});
    placeContainer();
}

void ScrollView::placeOverlays() {
    // What code has hung on the view itself, such as a red dot, does not scroll.
    if (getWidgets().size() == 1) return;
    for (const auto& [child, frame] : arrangeChildren(*this)) {
        if (child == _container) continue;
        // A position that code has set is noted before the placing and put back after it, so a new
        // layout does not pull the child back to its arranged spot.
        const auto movedTo = child->saveLayoutState().movedTo;
        child->place(frame);
        if (movedTo) child->setPosition(*movedTo);
    }
}

void ScrollView::placeContainer() {
    // Whole units keep the text sharp.
    const float offset = std::round(_scroller.offset());
    const Rect area = getViewArea();
    // Offset 0 puts the container's top edge at the view's. With a view from 0 to 400 and content
    // of 1000 that is y -600; an offset of 150 raises it to -450, and the viewport then begins at
    // 450 in the container.
    const float top = area.top() - _container->getContentSize().height;
    _container->setPosition(isVertical() ? Vec2(area.x, top + offset) : Vec2(area.x - offset, top));
    onViewportChanged();
}

Rect ScrollView::getViewport() const {
    const Rect shown = getShownArea();
    return {shown.origin() - _container->Node::getPosition(), shown.size()};
}

void ScrollView::findFaults(std::vector<std::string>& faults) {
    Widget::findFaults(faults);
    // A fitted view is passed over, as its length comes from its content.
    if (!_maxLength && getContentArea().isEmpty())
        faults.emplace_back("it has no room: give it a size, or fit=\"true\"");
}

// Touches.

// A touch that stops a glide only stops it, as lists on phones do: it presses and clicks nothing.
bool ScrollView::stopsGlide() {
    // Asked before braking, which would end the very glide in question.
    const bool isGliding = _scroller.isGliding();
    _scroller.brake();
    return isGliding;
}

bool ScrollView::onTouchBegan(const engine::Touch& touch) {
    return stopsGlide() || Widget::onTouchBegan(touch);
}

bool ScrollView::onTouchBeganBelow(const engine::Touch& touch) {
    // An item under a part of the frame that does not show it is not there to be pressed: the touch is the list's.
    const bool isOnShownPart = getShownArea().contains(convertToNodeSpace(touch.location));
    // The glide is checked first so that a touch on a hidden part brakes it as well.
    return stopsGlide() || !isOnShownPart;
}

// Positive towards the end of the content: a finger that moves up, or to the left in a sideways
// view, raises the offset. Both points are converted, so the distance is in the view's own units
// even when it is scaled.
float ScrollView::distanceAlong(Vec2 from, Vec2 to) const {
    const Vec2 moved = convertToNodeSpace(to) - convertToNodeSpace(from);
    return isVertical() ? moved.y : -moved.x;
}

bool ScrollView::interceptsTouch(const engine::Touch& touch) {
    if (_dragTouch || !_isScrollEnabled || _scroller.limit() <= 0) return false;
    const Vec2 moved = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.startLocation);
    const Size extent(std::abs(moved.x), std::abs(moved.y));
    // Measured from where the touch began, and mostly along the view's way: 12 along and 5 across
    // starts a drag, 12 along and 15 across does not, which leaves the touch to others.
    if (lengthOf(extent) < DRAG_THRESHOLD || lengthOf(extent) < breadthOf(extent)) return false;
    _dragTouch = touch.id;
    // Lets a drag that starts at the end report the end anew.
    _hasReportedEnd = false;
    _scroller.grab();
    // Only the latest step is applied, not the whole way from the start, so the content does not
    // leap by the threshold when the drag begins.
    _scroller.dragBy(distanceAlong(touch.previousLocation, touch.location));
    return true;
}

void ScrollView::onTouchMoved(const engine::Touch& touch) {
    if (_dragTouch == touch.id) {
        _scroller.dragBy(distanceAlong(touch.previousLocation, touch.location));
    } else if (interceptsTouch(touch)) {
        // interceptsTouch has begun the drag and made its first move, but does not deal with the
        // input; for a touch that reaches the view itself the capture is asked for here.
        engine::Director::get().input().captureTouch(touch.id, *this);
    } else {
        Widget::onTouchMoved(touch);
    }
}

void ScrollView::onTouchEnded(const engine::Touch& touch) {
    if (_dragTouch == touch.id) return endDrag(touch);
    Widget::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const engine::Touch& touch) {
    if (_dragTouch == touch.id) return endDrag(touch);
    Widget::onTouchCancelled(touch);
}

void ScrollView::endDrag(const engine::Touch& touch) {
    _dragTouch.reset();
    _scroller.release();
    // A drag ends with "TouchLeaved" whether it began on the list or on one of its items.
    const bool wasPressed = isPressed();
    cancelPress(touch);
    if (!wasPressed) raise(TouchLeaved);
}

bool ScrollView::onWheel(const engine::Wheel& wheel) {
    if (!_isScrollEnabled || _scroller.limit() <= 0) return false;
    // A sideways view takes the sideways delta if there is one, and otherwise the upright one. The
    // upright delta is negated: -1 nudges by +90.
    const float notches = !isVertical() && wheel.delta.x != 0 ? wheel.delta.x : -wheel.delta.y;
    _scroller.nudge(notches * WHEEL_NOTCH);
    return true;
}

void ScrollView::onExit() {
    Widget::onExit();
    _dragTouch.reset();
    // A scroll under way is completed at once, so the view stands where it was heading when it is
    // shown again.
    _scroller.jumpTo(_scroller.destination());
    requestLayout();
}

// Frames.

void ScrollView::update(double seconds) {
    // Asked before the scroller is updated, as that step may end the movement; the last step of a
    // scroll would otherwise pass for a jump.
    const bool isJump = !isScrolling();
    const bool hasEnded = _scroller.update(static_cast<float>(seconds));
    // Held at the full 0.8 while the view scrolls and counted down otherwise: 0.2 seconds after it
    // stops, 0.6 is left.
    _scrollBarSeconds =
        isJump ? std::max(0.0F, _scrollBarSeconds - static_cast<float>(seconds)) : SCROLL_BAR_FADE_SECONDS;
    // Comparing with the last reported offset also catches jumps made by code since the last
    // frame.
    if (_scroller.offset() != _reportedOffset) reportMovement(isJump);
    if (!hasEnded) return;
    // Where it rests another line may be the last whole one.
    if (_endsOnWholeLine) requestLayout();
    raise(AutoScrollEnded);
}

void ScrollView::reportMovement(bool isJump) {
    updateLayout();
    placeContainer();
    // Noted before the events are raised, so that if a handler moves the view again the next frame
    // sees a difference and reports that too.
    _reportedOffset = _scroller.offset();
    const bool isAtEnd = _reportedOffset > _scroller.limit() - 1;
    // The exchange runs for jumps as well: a jump to the end marks it as reached without raising
    // "ScrollToBottom", and scrolling on there stays silent until the end has been left or a new
    // drag begins.
    const bool hasArrived = !std::exchange(_hasReportedEnd, isAtEnd) && isAtEnd;
    raise(ContainerMoved);
    if (isJump) return;
    raise(Scrolling);
    if (hasArrived) raise(ScrollToBottom);
}

}  // namespace zel
