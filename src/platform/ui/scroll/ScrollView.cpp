#include "platform/ui/scroll/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/render/DrawState.h"
#include "platform/engine/render/Renderer.h"
#include "platform/ui/Arrangement.h"
#include "platform/ui/format/Attributes.h"

namespace zel {
namespace {

/// A finger that stays within this distance is still a tap.
constexpr float DRAG_THRESHOLD = 10;
constexpr float WHEEL_NOTCH = 90;
constexpr float SCROLL_BAR_BREADTH = 4;
constexpr float SCROLL_BAR_MARGIN = 2;
constexpr float SCROLL_BAR_MIN_LENGTH = 24;
/// A bar that shows runs beside the rows, not over them: a list longer than its view lays its rows out this much
/// narrower, or lower, unless they stand clear of it already.
constexpr float SCROLL_BAR_ROOM = SCROLL_BAR_BREADTH + 2 * SCROLL_BAR_MARGIN;
/// At rest the bar stays as a faint hint that there is more.
constexpr float SCROLL_BAR_RESTING_ALPHA = 0.35F;
constexpr float SCROLL_BAR_FADE_SECONDS = 0.8F;
/// Rounding in a list's lengths does not cost it a step of its own.
constexpr float STEP_TOLERANCE = 0.01F;
/// From the foot of an upright view to the sign that more lies below.
constexpr float MORE_BELOW_MARGIN = 4;
/// How far along the foot the sign looks for a spot that hides nothing.
constexpr float MORE_BELOW_STEP = 4;
constexpr float QUARTER_TURN = 90;
/// Parts that overlap by no more than this are not cut by a line between them.
constexpr float PART_TOLERANCE = 1;

/// Where a part of the content begins and ends along it, from its start.
struct PartSpan {
    float start;
    float end;
    bool keepsWithNext;
};

/// A part that belongs with what follows it takes in the part that begins next after it.
void joinToWhatFollows(std::vector<PartSpan>& parts) {
    std::ranges::sort(parts, {}, &PartSpan::start);
    for (PartSpan& part : parts) {
        if (!part.keepsWithNext) continue;
        const auto next = std::ranges::find_if(
            parts, [&part](const PartSpan& other) { return other.start >= part.end - PART_TOLERANCE; });
        if (next != parts.end()) part.end = std::max(part.end, next->end);
    }
}

/// How far from `from` the view ends at the latest, within `length`, on a line that cuts no part; none when no part
/// ends whole within it.
std::optional<float> endBetweenParts(std::vector<PartSpan> parts, float from, float length) {
    joinToWhatFollows(parts);
    const auto cuts = [&parts](float line) {
        return std::ranges::any_of(parts, [line](const PartSpan& part) {
            return part.start < line - PART_TOLERANCE && part.end > line + PART_TOLERANCE;
        });
    };
    std::optional<float> latest;
    for (const PartSpan& part : parts) {
        const float end = part.end - from;
        if (end <= PART_TOLERANCE || end > length + PART_TOLERANCE || (latest && end <= *latest) || cuts(part.end)) {
            continue;
        }
        latest = std::min(end, length);
    }
    return latest;
}

}  // namespace

ScrollView::ScrollView() : _container(add<Widget>()) {
    setClippingEnabled(true);
    setTouchEnabled(true);
    setUpdateEnabled(true);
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
    if (box.flow != Flow::Grid) box.flow = isVertical() ? Flow::Column : Flow::Row;
    passFlowToContainer();
}

void ScrollView::setColumns(int columns) {
    editBox().columns = std::max(1, columns);
    passFlowToContainer();
    requestLayout();
}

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
    return lengthOf(getContentArea().size());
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
    return toInt(std::round(ratioOr(std::clamp(offset, 0.0F, _scroller.limit()), pageLength())));
}

void ScrollView::jumpToPage(int page) {
    updateLayout();
    jumpToOffset(static_cast<float>(page) * pageLength());
}

void ScrollView::scrollToPage(int page, double seconds) {
    updateLayout();
    scrollToOffset(static_cast<float>(page) * pageLength(), seconds);
}

float ScrollView::pageLength() const {
    return lengthOf(getContentArea().size()) + (isVertical() ? getBox().gap.y : getBox().gap.x);
}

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
    return std::ceil(limit / getItemPitch() - STEP_TOLERANCE) * getItemPitch();
}

// Layout.

void ScrollView::applyAttributes(const Attributes& attributes) {
    Widget::applyAttributes(attributes);
    attributes.readChoice("direction", "horizontal|vertical", _direction);
    attributes.readChoice("snap", "none|item|page", _snap);
    attributes.read("scroll", _isScrollEnabled);
    attributes.read("scrollBar", _showsScrollBar);
    attributes.read("wholeItems", _endsOnWholeItem);
    attributes.read("wholeLines", _endsOnWholeLine);
    attributes.read("moreBelowSign", _pointsToMoreBelow);
    if (attributes.has("bounce")) _scroller.setBounces(attributes.flag("bounce"));
    if (attributes.has("scrollBarPicture")) _scrollBar = Picture(attributes.text("scrollBarPicture"));
    if (attributes.has("moreSignPicture")) _moreSign = Picture(attributes.text("moreSignPicture"));
    setDirection(_direction);
}

void ScrollView::onLoaded() {
    // A list has no length of its own, so it takes the room that it is not told to leave.
    Box& box = editBox();
    if (box.fill == FillMode::Auto) {
        const FillMode alongWidth = box.height ? FillMode::Width : FillMode::Both;
        box.fill = !box.width ? alongWidth : box.height ? FillMode::None : FillMode::Height;
    }
    if (getAttributes().flag("fit")) fitToContent(getAttributes().number("maxLength", UNBOUNDED));
}

void ScrollView::copyState(const Widget& source) {
    Widget::copyState(source);
    const auto& view = static_cast<const ScrollView&>(source);
    _maxLength = view._maxLength;
    _isScrollEnabled = view._isScrollEnabled;
    _showsScrollBar = view._showsScrollBar;
    _endsOnWholeItem = view._endsOnWholeItem;
    _endsOnWholeLine = view._endsOnWholeLine;
    _pointsToMoreBelow = view._pointsToMoreBelow;
    _moreSign = view._moreSign;
    setDirection(view._direction);
}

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

Size ScrollView::measureContent(float maxWidth) {
    const Size inner = measureInner(maxWidth);
    const float padding = lengthOf(grown({}, getBox().padding));
    if (!_maxLength) return sizeOf(0, breadthOf(inner));
    const float room = *_maxLength - padding;
    if (lengthOf(inner) <= room) return inner;
    const auto whole = _endsOnWholeItem ? endOfWholeItemsWithin(room, breadthOf(inner), 0) : std::nullopt;
    return sizeOf(whole.value_or(room), breadthOf(inner));
}

void ScrollView::setEndsOnWholeItem(bool ends) {
    _endsOnWholeItem = ends;
    requestLayout();
}

Rect ScrollView::takenPartOf(const Rect& frame) {
    _sideRoom = 0;
    if (!(_endsOnWholeItem || _endsOnWholeLine) || _maxLength) return frame;
    const Size room = shrunk(Rect(Vec2(), frame.size()), getBox().padding).size();
    if (lengthOf(measureInner(room.width)) <= lengthOf(room)) return frame;
    const float resting = std::max(0.0F, std::round(_scroller.destination()));
    const auto whole = _endsOnWholeLine ? endOfWholeLinesWithin(room, resting)
                                        : endOfWholeItemsWithin(lengthOf(room), breadthOf(room), resting);
    if (!whole) return frame;
    const float unused = lengthOf(room) - *whole;
    // An upright view keeps its top, and what lies below its last whole item stays empty. A sideways one stands in
    // the middle of its frame, the room on either side left for the signs of more.
    if (isVertical()) return {frame.x, frame.y + unused, frame.width, frame.height - unused};
    _sideRoom = std::floor(unused / 2);
    return {frame.x + _sideRoom, frame.y, frame.width - unused, frame.height};
}

std::vector<ScrollView::Span> ScrollView::itemSpans(float breadth) {
    // In a grid a span is a line of cells, as long as its longest.
    const Box& inner = _container->getBox();
    const bool isGrid = inner.flow == Flow::Grid;
    if (isGrid && !isVertical()) return {};
    const int perLine = isGrid ? std::max(1, inner.columns) : 1;
    const float across =
        std::floor((breadth - inner.gap.x * static_cast<float>(perLine - 1)) / static_cast<float>(perLine));
    const float gap = isVertical() ? inner.gap.y : inner.gap.x;
    const float lead = isVertical() ? inner.padding.top : inner.padding.left;
    std::vector<Span> spans;
    int placed = 0;
    for (const auto& item : _container->getWidgets()) {
        const Box& box = item->getBox();
        if (box.floats || (!item->isVisible() && !box.keepsSpace)) continue;
        const float margins = isVertical() ? box.margin.top + box.margin.bottom : box.margin.left + box.margin.right;
        const float length = lengthOf(item->measure(isVertical() ? across : UNBOUNDED)) + margins;
        if (placed++ % perLine == 0) {
            const float start = spans.empty() ? lead : spans.back().end + gap;
            spans.push_back({start, start});
        }
        spans.back().end = std::max(spans.back().end, spans.back().start + length);
    }
    return spans;
}

std::optional<float> ScrollView::endOfWholeItemsWithin(float length, float breadth, float from) {
    const auto spans = itemSpans(breadth);
    // Items of differing lengths are counted from the one at the top of the view, where it rests on one.
    const auto startsThere = [from](const Span& span) { return std::abs(span.start - from) < 1; };
    if (from > 0 && std::ranges::none_of(spans, startsThere)) from = 0;
    std::optional<float> lastWhole;
    for (const Span& span : spans) {
        if (span.start < from - 1) continue;
        if (span.end - from > length) break;
        lastWhole = span.end - from;
    }
    return lastWhole;
}

std::optional<float> ScrollView::endOfWholeLinesWithin(Size room, float from) {
    // The content is laid out as it will be shown: the view's length changes nothing of it.
    const float length = lengthOf(measureInner(room.width));
    _container->place({Vec2(), sizeOf(length, breadthOf(room))});
    std::vector<WholePart> parts;
    for (const auto& item : _container->getWidgets()) {
        if (item->isVisible()) item->addWholeParts(parts, item->getNodeToParentTransform());
    }
    std::vector<PartSpan> spans;
    for (const WholePart& part : parts) {
        const Rect& frame = part.frame;
        spans.push_back(isVertical() ? PartSpan{length - frame.top(), length - frame.y, part.keepsWithNext}
                                     : PartSpan{frame.x, frame.right(), part.keepsWithNext});
    }
    return endBetweenParts(std::move(spans), from, lengthOf(room));
}

void ScrollView::addWholeParts(std::vector<WholePart>& parts, const engine::Affine& toSpace) {
    addWholePart(parts, toSpace, getLocalBounds());
}

void ScrollView::arrangeContent() {
    const Size view = getContentArea().size();
    const float length = std::max(lengthOf(view), lengthOf(measureInner(view.width)));
    _scroller.setLimit(restingLimit(length - lengthOf(view)));
    const float breadth = showsScrollBar() ? breadthBesideBar() : breadthOf(view);
    if (breadth < breadthOf(view)) {
        layOutContent(std::max(lengthOf(view), lengthOf(measureInnerBesideBar(breadth))), breadth);
    } else {
        layOutContent(length, breadth);
    }
    _rowsEnd = showsScrollBar() ? rowsAcross().end : 0;
    placeOverlays();
}

void ScrollView::layOutContent(float length, float breadth) {
    _scroller.setLimit(restingLimit(length - lengthOf(getContentArea().size())));
    _scroller.setSnap(_snap, isPaged() ? pageLength() : getItemPitch());
    _container->place({Vec2(), sizeOf(length, breadth)});
    placeContainer();
}

float ScrollView::breadthBesideBar() {
    const Size view = getContentArea().size();
    const float breadth = breadthOf(view);
    // The room that the view's own padding on the bar's side leaves is the bar's already.
    const float wanted = std::max(0.0F, SCROLL_BAR_ROOM - barSidePadding());
    // Rows that stand clear of the bar where they are stay there, so a centred list does not move when it scrolls.
    const Across full = rowsAcrossAt(breadth);
    if (full.end <= breadth - wanted + STEP_TOLERANCE) return breadth;
    // Others are laid out narrower. Those that cannot narrow so far keep their place too, and the bar stands in the
    // room past them, beside the view where they leave none in it.
    const float narrowed = std::max(0.0F, breadth - wanted);
    const Size inner = isVertical() ? measureInnerBesideBar(narrowed) : measureInner(view.width);
    if (breadthOf(inner) > narrowed + STEP_TOLERANCE) return breadth;
    // So do rows that would only move over, as a centred column of a fixed breadth would: moved, they would no longer
    // stand in line with the heads above the list or the row of its own below it.
    return std::abs(rowsAcrossAt(narrowed).span() - full.span()) <= STEP_TOLERANCE ? breadth : narrowed;
}

ScrollView::Across ScrollView::rowsAcrossAt(float breadth) {
    const Size view = getContentArea().size();
    _container->place({Vec2(), sizeOf(std::max(lengthOf(view), lengthOf(measureInner(view.width))), breadth)});
    return rowsAcross();
}

float ScrollView::barSidePadding() const {
    return isVertical() ? getBox().padding.right : getBox().padding.bottom;
}

ScrollView::Across ScrollView::rowsAcross() const {
    // Across the content, from where it starts: the rows' nearer edge, and the far edge of the one that reaches
    // furthest towards the bar.
    const Size content = _container->getContentSize();
    std::optional<Across> across;
    for (const auto& row : _container->getWidgets()) {
        if (!row->isVisible()) continue;
        const Rect frame = row->getBoundingBox();
        const Across own = isVertical() ? Across{frame.x, frame.right()}
                                        : Across{content.height - frame.top(), content.height - frame.y};
        across = across ? Across{std::min(across->start, own.start), std::max(across->end, own.end)} : own;
    }
    return across.value_or(Across{});
}

void ScrollView::placeOverlays() {
    // What code has hung on the view itself, such as a red dot, does not scroll.
    if (getWidgets().size() == 1) return;
    for (const auto& [child, frame] : arrangeChildren(*this)) {
        if (child == _container) continue;
        const auto movedTo = child->saveLayoutState().movedTo;
        child->place(frame);
        if (movedTo) child->setPosition(*movedTo);
    }
}

void ScrollView::placeContainer() {
    // Whole units keep the text sharp.
    const float offset = std::round(_scroller.offset());
    const Rect area = getContentArea();
    const float top = area.top() - _container->getContentSize().height;
    _container->setPosition(isVertical() ? Vec2(area.x, top + offset) : Vec2(area.x - offset, top));
    onViewportChanged();
}

Rect ScrollView::getViewport() const {
    return {-_container->Node::getPosition(), getContentSize()};
}

void ScrollView::findFaults(std::vector<std::string>& faults) {
    Widget::findFaults(faults);
    if (!_maxLength && getContentArea().isEmpty())
        faults.emplace_back("it has no room: give it a size, or fit=\"true\"");
}

// Touches.

// A touch that stops a glide only stops it, as lists on phones do: it presses and clicks nothing.
bool ScrollView::stopsGlide() {
    const bool isGliding = _scroller.isGliding();
    _scroller.brake();
    return isGliding;
}

bool ScrollView::onTouchBegan(const engine::Touch& touch) {
    return stopsGlide() || Widget::onTouchBegan(touch);
}

bool ScrollView::onTouchBeganBelow(const engine::Touch&) {
    return stopsGlide();
}

float ScrollView::distanceAlong(Vec2 from, Vec2 to) const {
    const Vec2 moved = convertToNodeSpace(to) - convertToNodeSpace(from);
    return isVertical() ? moved.y : -moved.x;
}

bool ScrollView::interceptsTouch(const engine::Touch& touch) {
    if (_dragTouch || !_isScrollEnabled || _scroller.limit() <= 0) return false;
    const Vec2 moved = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.startLocation);
    const Size extent(std::abs(moved.x), std::abs(moved.y));
    if (lengthOf(extent) < DRAG_THRESHOLD || lengthOf(extent) < breadthOf(extent)) return false;
    _dragTouch = touch.id;
    _hasReportedEnd = false;
    _scroller.grab();
    _scroller.dragBy(distanceAlong(touch.previousLocation, touch.location));
    return true;
}

void ScrollView::onTouchMoved(const engine::Touch& touch) {
    if (_dragTouch == touch.id) {
        _scroller.dragBy(distanceAlong(touch.previousLocation, touch.location));
    } else if (interceptsTouch(touch)) {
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
    const float notches = !isVertical() && wheel.delta.x != 0 ? wheel.delta.x : -wheel.delta.y;
    _scroller.nudge(notches * WHEEL_NOTCH);
    return true;
}

void ScrollView::onExit() {
    Widget::onExit();
    _dragTouch.reset();
    _scroller.jumpTo(_scroller.destination());
    requestLayout();
}

// Frames.

void ScrollView::update(double seconds) {
    const bool isJump = !isScrolling();
    const bool hasEnded = _scroller.update(static_cast<float>(seconds));
    _scrollBarSeconds =
        isJump ? std::max(0.0F, _scrollBarSeconds - static_cast<float>(seconds)) : SCROLL_BAR_FADE_SECONDS;
    if (_scroller.offset() != _reportedOffset) reportMovement(isJump);
    if (!hasEnded) return;
    // Where it rests another line may be the last whole one.
    if (_endsOnWholeLine) requestLayout();
    raise(AutoScrollEnded);
}

void ScrollView::reportMovement(bool isJump) {
    updateLayout();
    placeContainer();
    _reportedOffset = _scroller.offset();
    const bool isAtEnd = _reportedOffset > _scroller.limit() - 1;
    const bool hasArrived = !std::exchange(_hasReportedEnd, isAtEnd) && isAtEnd;
    raise(ContainerMoved);
    if (isJump) return;
    raise(Scrolling);
    if (hasArrived) raise(ScrollToBottom);
}

Rect ScrollView::getScrollBarFrame() const {
    const Rect area = getContentArea();
    const float view = lengthOf(area.size());
    const float length = std::min(view, std::max(SCROLL_BAR_MIN_LENGTH, view * view / (view + _scroller.limit())));
    const float start = (view - length) * std::clamp(_scroller.offset() / _scroller.limit(), 0.0F, 1.0F);
    // At the view's far edge, or past the rows where they leave it less room.
    if (!isVertical()) {
        const float bottom =
            std::min(SCROLL_BAR_MARGIN, area.top() - _rowsEnd - SCROLL_BAR_MARGIN - SCROLL_BAR_BREADTH);
        return {area.x + start, bottom, length, SCROLL_BAR_BREADTH};
    }
    const float left = std::max(getContentSize().width - SCROLL_BAR_MARGIN - SCROLL_BAR_BREADTH,
                                area.x + _rowsEnd + SCROLL_BAR_MARGIN);
    return {left, area.top() - start - length, SCROLL_BAR_BREADTH, length};
}

void ScrollView::drawTree(engine::Renderer& renderer, const engine::DrawState& own,
                          const engine::DrawState& forChildren) {
    Widget::drawTree(renderer, own, forChildren);
    if (_moreSign && _sideRoom >= _moreSign.size().width) {
        // The signs stand beside the view, outside the clip of its content, which is given back after them.
        renderer.popClip();
        drawMoreSigns(renderer, own);
        renderer.pushClip(own.transform.apply(getLocalBounds()));
    }
    drawMoreBelowSign(renderer, own);
    if (!showsScrollBar()) return;
    const float alpha = std::lerp(SCROLL_BAR_RESTING_ALPHA, 1.0F, _scrollBarSeconds / SCROLL_BAR_FADE_SECONDS);
    const Rect bar = getScrollBarFrame();
    // A bar beside the view stands outside the clip of its content, which is given back after it.
    const Size size = getContentSize();
    const bool isBeside = bar.x < -STEP_TOLERANCE || bar.right() > size.width + STEP_TOLERANCE ||
                          bar.y < -STEP_TOLERANCE || bar.top() > size.height + STEP_TOLERANCE;
    if (isBeside) renderer.popClip();
    _scrollBar.draw(renderer, own.tinted(ColourValue::white().withAlpha(alpha)), bar);
    if (isBeside) renderer.pushClip(own.transform.apply(getLocalBounds()));
}

void ScrollView::drawMoreBelowSign(engine::Renderer& renderer, const engine::DrawState& own) {
    // The sign points right; turned a quarter clockwise it points down, standing at its spot on the foot.
    const auto spot = getMoreBelowSignFrame();
    if (!spot) return;
    const Size sign = _moreSign.size();
    const auto turned = engine::Affine::translation(spot->center()) * engine::Affine::rotation(QUARTER_TURN);
    _moreSign.draw(renderer, own.transformed(turned), {Vec2(-sign.width / 2, -sign.height / 2), sign});
}

std::optional<Rect> ScrollView::getMoreBelowSignFrame() {
    const bool isMoreBelow = _scroller.offset() < _scroller.limit() - 1;
    if (!_pointsToMoreBelow || !isVertical() || _showsScrollBar || !_moreSign || !isMoreBelow) return std::nullopt;
    // Turned, it is as wide as the picture is high. It stands at the middle of the foot unless it would hide a text
    // or a picture there, and then at the nearest spot beside that hides none.
    const Size turned(_moreSign.size().height, _moreSign.size().width);
    const float width = getContentSize().width;
    std::vector<WholePart> parts;
    for (const auto& item : _container->getWidgets()) {
        if (item->isVisible())
            item->addWholeParts(parts, _container->getNodeToParentTransform() * item->getNodeToParentTransform());
    }
    // A part half as wide as the view or more is a row's panel or frame, which the sign may stand on.
    const auto isGround = [width](const WholePart& part) { return part.holdsOthers || part.frame.width >= width / 2; };
    const auto hides = [&](const Rect& spot) {
        return std::ranges::any_of(
            parts, [&](const WholePart& part) { return !isGround(part) && part.frame.intersects(spot); });
    };
    const auto at = [&](float middle) { return Rect(Vec2(middle - turned.width / 2, MORE_BELOW_MARGIN), turned); };
    for (float away = 0; away <= width / 2 - turned.width / 2; away += MORE_BELOW_STEP) {
        for (const float middle : {width / 2 + away, width / 2 - away}) {
            if (!hides(at(middle))) return at(middle);
        }
    }
    return at(width / 2);
}

void ScrollView::drawMoreSigns(engine::Renderer& renderer, const engine::DrawState& own) {
    // It points right; towards the start it is drawn mirrored.
    const Size sign = _moreSign.size();
    const float offset = _scroller.offset();
    const Rect centred(Vec2(-sign.width / 2, (getContentSize().height - sign.height) / 2), sign);
    const float besideEnd = getContentSize().width + (_sideRoom + 1) / 2;
    if (offset < _scroller.limit() - 1) _moreSign.draw(renderer, own, {centred.origin() + Vec2(besideEnd, 0), sign});
    if (offset < 1) return;
    const auto mirrored = engine::Affine::translation({-_sideRoom / 2, 0}) * engine::Affine::scaling(-1, 1);
    _moreSign.draw(renderer, own.transformed(mirrored), centred);
}

}  // namespace zel
