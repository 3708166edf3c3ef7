// The scroll bar and the signs of more: where they stand, and the rows laid out clear of the bar.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/render/DrawState.h"
#include "platform/engine/render/Renderer.h"
#include "platform/ui/format/Attributes.h"
#include "platform/ui/scroll/ScrollView.h"

namespace zel {
namespace {

constexpr float SCROLL_BAR_BREADTH = 4;
constexpr float SCROLL_BAR_MARGIN = 2;
constexpr float SCROLL_BAR_MIN_LENGTH = 24;
/// A bar that shows runs beside the rows, not over them: a list longer than its view lays its rows out this much
/// narrower, or lower, unless they stand clear of it already.
constexpr float SCROLL_BAR_ROOM = SCROLL_BAR_BREADTH + 2 * SCROLL_BAR_MARGIN;
/// At rest the bar stays as a faint hint that there is more.
constexpr float SCROLL_BAR_RESTING_ALPHA = 0.35F;
/// From the foot of an upright view to the sign that more lies below.
constexpr float MORE_BELOW_MARGIN = 4;
/// How far along the foot the sign looks for a spot that hides nothing.
constexpr float MORE_BELOW_STEP = 4;
constexpr float QUARTER_TURN = 90;
/// A part that reaches past the top of the view by no more than this is not cut by it.
constexpr float TOP_TOLERANCE = 1;

/// The part of the view's bounds below the rows that start above its top, and below any line or part that crosses the
/// edge under those, down to the first edge that cuts none; up is towards the top. A row that reaches the view's foot,
/// taller than the view, keeps those of its lines that show whole.
Rect belowLinesCutAtTheTop(Widget& container, Rect bounds) {
    float top = bounds.top();
    std::vector<WholePart> parts;
    for (const auto& item : container.getWidgets()) {
        if (!item->isVisible()) continue;
        item->addWholeParts(parts, container.getNodeToParentTransform() * item->getNodeToParentTransform());
        const Rect row = container.getNodeToParentTransform().apply(item->getBoundingBox());
        const bool startsAbove = row.top() > top + TOP_TOLERANCE && row.y < top - TOP_TOLERANCE;
        if (startsAbove && row.y > bounds.y + TOP_TOLERANCE) top = row.y;
    }
    const auto isCut = [&top](const WholePart& part) {
        return part.frame.y < top - TOP_TOLERANCE && part.frame.top() > top + TOP_TOLERANCE;
    };
    for (auto cut = std::ranges::find_if(parts, isCut); cut != parts.end(); cut = std::ranges::find_if(parts, isCut)) {
        top = cut->frame.y;
    }
    return {bounds.x, bounds.y, bounds.width, std::max(0.0F, top - bounds.y)};
}

}  // namespace

float ScrollView::breadthBesideBar() {
    const Size view = getViewArea().size();
    const float breadth = breadthOf(view);
    if (_keepsBreadthBesideBar) return breadth;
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
    const Size view = getViewArea().size();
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

Rect ScrollView::getScrollBarFrame() const {
    const Rect area = getViewArea();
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
    // With `wholeTop`, a view held at its foot, as the newest lines of a chat are, shows no line cut across at its top,
    // nor the last lines of a row whose first lies above it.
    const bool leavesOutCutLines = isVertical() && getAttributes().flag("wholeTop");
    if (leavesOutCutLines) renderer.pushClip(own.transform.apply(belowLinesCutAtTheTop(*_container, getLocalBounds())));
    Widget::drawTree(renderer, own, forChildren);
    if (leavesOutCutLines) renderer.popClip();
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
    const Rect shown = getShownArea();
    const auto hides = [&](const Rect& spot) {
        return std::ranges::any_of(parts, [&](const WholePart& part) {
            return !isGround(part) && part.frame.intersects(spot) && part.frame.intersects(shown);
        });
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
