// Where a view that ends on whole items or whole lines ends, so that nothing is cut across at its foot.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/format/Attributes.h"
#include "platform/ui/scroll/ScrollView.h"

namespace zel {
namespace {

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

Size ScrollView::measureContent(float maxWidth) {
    const Size inner = measureInner(maxWidth);
    const float padding = lengthOf(grown({}, getBox().padding));
    if (!_maxLength) return sizeOf(0, breadthOf(inner));
    const float room = *_maxLength - padding;
    if (lengthOf(inner) <= room) return inner;
    const auto whole =
        endsOnWholeItems(breadthOf(inner)) ? endOfWholeItemsWithin(room, breadthOf(inner), 0) : std::nullopt;
    return sizeOf(whole.value_or(room), breadthOf(inner));
}

void ScrollView::setEndsOnWholeItem(bool ends) {
    _endsOnWholeItem = ends;
    requestLayout();
}

bool ScrollView::endsOnWholeItems(float breadth) {
    // Rows of one length show as many whole wherever the list rests on one, at its start and at its end alike. One
    // held at its foot, as the newest lines of a chat are, leaves out the line cut at its top instead.
    if (_endsOnWholeItem) return *_endsOnWholeItem;
    return holdsRows() && isVertical() && !isPaged() && !getAttributes().flag("wholeTop") && rowsAreAlike(breadth);
}

bool ScrollView::rowsAreAlike(float breadth) {
    const auto spans = itemSpans(breadth);
    const auto lengthOfSpan = [](const Span& span) { return span.end - span.start; };
    return std::ranges::all_of(
        spans, [&](const Span& span) { return std::abs(lengthOfSpan(span) - lengthOfSpan(spans.front())) < 1; });
}

std::optional<float> ScrollView::endOfWholeContentWithin(Size room) {
    const float resting = std::max(0.0F, std::round(_scroller.destination()));
    if (_endsOnWholeLine) return endOfWholeLinesWithin(room, resting);
    if (!endsOnWholeItems(breadthOf(room))) return std::nullopt;
    return endOfWholeItemsWithin(lengthOf(room), breadthOf(room), resting);
}

float ScrollView::roomBelowWholeItems() {
    // An upright view keeps its frame, and what lies below its last whole item stays empty. Where the padding at the
    // foot makes room for one more whole item, the item takes it, rather than leave a blank as long as itself.
    if (!isVertical() || _maxLength) return 0;
    const Size room = getContentArea().size();
    if (lengthOf(measureInner(room.width)) <= lengthOf(room)) return 0;
    const auto whole = endOfWholeContentWithin({room.width, room.height + getBox().padding.bottom});
    return whole ? lengthOf(room) - *whole : 0;
}

float ScrollView::limitOf(float length, float breadth) {
    const float limit = restingLimit(length - lengthOf(getViewArea().size()));
    // Items of differing lengths end whole at the end too: there the view begins with the first of the last items
    // that fit its room, as long as they are, whatever it shows at its start.
    const bool endsOnUnlikeItems = _endsOnWholeItem.value_or(false) && isVertical() && !_maxLength &&
                                   !_endsOnWholeLine && limit > 0 && !rowsAreAlike(breadth);
    if (!endsOnUnlikeItems) return limit;
    const float room = getContentArea().height + getBox().padding.bottom;
    for (const Span& span : itemSpans(breadth)) {
        if (length - span.start <= room + STEP_TOLERANCE) return span.start;
    }
    return limit;
}

Rect ScrollView::takenPartOf(const Rect& frame) {
    // A sideways one stands in the middle of its frame, the room on either side left for the signs of more.
    _sideRoom = 0;
    if (isVertical() || _maxLength) return frame;
    const Size room = shrunk(Rect(Vec2(), frame.size()), getBox().padding).size();
    if (lengthOf(measureInner(room.width)) <= lengthOf(room)) return frame;
    const auto whole = endOfWholeContentWithin(room);
    if (!whole) return frame;
    const float unused = frame.width - grown(Size(), getBox().padding).width - *whole;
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
    // One that shows all it holds, such as a fitted list on a page, is as whole as what it holds.
    if (_scroller.limit() <= 0) return Widget::addWholeParts(parts, toSpace);
    addWholePart(parts, toSpace, getLocalBounds());
}

}  // namespace zel
