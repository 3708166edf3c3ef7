#include "platform/engine/render/ShelfPacker.h"

#include <algorithm>

namespace engine {

ShelfPacker::ShelfPacker(PixelSize page) : _width(page.width), _shelves{{0, page.height}} {}

std::optional<int> ShelfPacker::findGap(const Shelf& shelf, int width) const {
    int x = 0;
    for (const Span& span : shelf.taken) {
        if (span.x - x >= width) return x;
        x = span.x + span.width;
    }
    return _width - x >= width ? std::optional(x) : std::nullopt;
}

std::optional<PixelRect> ShelfPacker::allocate(PixelSize size) {
    /// A new shelf costs this share of the height, so that a shelf in use is taken only when it fits closely.
    constexpr int NEW_SHELF_SHARE = 6;
    const int wanted = shelfHeightFor(size.height);

    // A shelf in use that is a little too high is better than a new one, and a new one better than one far too high.
    const auto waste = [&](const Shelf& shelf) {
        return shelf.taken.empty() ? wanted / NEW_SHELF_SHARE : shelf.height - wanted;
    };
    auto best = _shelves.end();
    for (auto shelf = _shelves.begin(); shelf != _shelves.end(); ++shelf) {
        if (shelf->height < wanted || !findGap(*shelf, size.width)) continue;
        if (best == _shelves.end() || waste(*shelf) < waste(*best)) best = shelf;
    }
    if (best == _shelves.end()) return std::nullopt;

    if (best->taken.empty() && best->height > wanted) {
        const Shelf rest{best->y + wanted, best->height - wanted};
        best->height = wanted;
        best = _shelves.insert(best + 1, rest) - 1;
    }
    const int x = *findGap(*best, size.width);
    best->taken.insert(std::ranges::find_if(best->taken, [x](const Span& span) { return span.x > x; }),
                       {x, size.width});
    return PixelRect{x, best->y, size.width, size.height};
}

void ShelfPacker::release(const PixelRect& rect) {
    for (Shelf& shelf : _shelves) {
        if (shelf.y == rect.y) std::erase_if(shelf.taken, [&](const Span& span) { return span.x == rect.x; });
    }
    for (auto lower = _shelves.end() - 1; lower != _shelves.begin();) {
        const auto upper = lower - 1;
        if (lower->taken.empty() && upper->taken.empty()) {
            upper->height += lower->height;
            _shelves.erase(lower);
        }
        lower = upper;
    }
}

}  // namespace engine
