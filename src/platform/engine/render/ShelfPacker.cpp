#include "platform/engine/render/ShelfPacker.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Opening a shelf costs as much room as this share of the part's height beside it, so that a shelf in use is taken
/// only when it fits closely.
constexpr long NEW_SHELF_SHARE = 6;
/// Room left below a part in its column counts as lost by this share, as narrower parts may still be stacked there.
constexpr long ROOM_BELOW_SHARE = 2;

/// The first place in `[0, limit)` where `length` fits between the taken runs, which are in order.
template <class Item, class ToRun>
std::optional<int> findGap(const std::vector<Item>& taken, ToRun toRun, int limit, int length) {
    int start = 0;
    for (const Item& item : taken) {
        if (toRun(item).start - start >= length) return start;
        start = toRun(item).end();
    }
    return limit - start >= length ? std::optional(start) : std::nullopt;
}

template <class Item, class ToRun>
void insertInOrder(std::vector<Item>& items, ToRun toRun, Item item) {
    const int start = toRun(item).start;
    items.insert(std::ranges::find_if(items, [&](const Item& other) { return toRun(other).start > start; }),
                 std::move(item));
}

constexpr auto ITSELF = [](const auto& run) { return run; };
constexpr auto ACROSS = [](const auto& column) { return column.across; };

}  // namespace

/// Where a part goes: into a shelf, and there onto a column's stack or into a new column.
struct ShelfPacker::Choice {
    std::size_t shelf = 0;
    std::optional<std::size_t> column;
    /// Along the shelf for a new column, down the column otherwise.
    int start = 0;
    /// The room that the choice loses, as far as can be told.
    long waste = std::numeric_limits<long>::max();
    /// It lies within the rows at hand.
    bool isAtHand = false;

    bool isMade() const { return waste != std::numeric_limits<long>::max(); }
    void offer(const Choice& other) {
        if (std::pair(!other.isAtHand, other.waste) < std::pair(!isAtHand, waste)) *this = other;
    }
};

ShelfPacker::ShelfPacker(PixelSize page) : _width(page.width), _shelves{{0, page.height}} {}

void ShelfPacker::consider(Choice& best, std::size_t index, PixelSize size, int rowsAtHand) const {
    const Shelf& shelf = _shelves[index];
    if (shelf.height < size.height || size.width > _width) return;
    const long width = size.width;
    const auto isAtHand = [&](int fromShelfTop) { return shelf.y + fromShelfTop + size.height <= rowsAtHand; };
    if (shelf.columns.empty()) {
        const int height = std::min(shelfHeightFor(size.height), shelf.height);
        const long below = width * (height - size.height);
        return best.offer({index, {}, 0, below / ROOM_BELOW_SHARE + width * height / NEW_SHELF_SHARE, isAtHand(0)});
    }
    for (std::size_t column = 0; column < shelf.columns.size(); ++column) {
        const Column& stack = shelf.columns[column];
        if (stack.across.length < size.width) continue;
        if (const auto gap = findGap(stack.stack, ITSELF, shelf.height, size.height))
            best.offer({index, column, *gap, long{stack.across.length - size.width} * size.height, isAtHand(*gap)});
    }
    if (const auto gap = findGap(shelf.columns, ACROSS, _width, size.width))
        best.offer({index, {}, *gap, width * (shelf.height - size.height) / ROOM_BELOW_SHARE, isAtHand(0)});
}

std::optional<PixelRect> ShelfPacker::allocate(PixelSize size, int rowsAtHand) {
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    Choice best;
    for (std::size_t shelf = 0; shelf < _shelves.size(); ++shelf) consider(best, shelf, size, rowsAtHand);
    if (!best.isMade()) return std::nullopt;
    return take(best, size);
}

PixelRect ShelfPacker::take(const Choice& choice, PixelSize size) {
    auto shelf = _shelves.begin() + static_cast<std::ptrdiff_t>(choice.shelf);
    if (const int height = shelfHeightFor(size.height); shelf->columns.empty() && shelf->height > height) {
        const Shelf rest{shelf->y + height, shelf->height - height};
        shelf->height = height;
        shelf = _shelves.insert(shelf + 1, rest) - 1;
    }
    if (choice.column) {
        Column& column = shelf->columns[*choice.column];
        insertInOrder(column.stack, ITSELF, Run{choice.start, size.height});
        return {column.across.start, shelf->y + choice.start, size.width, size.height};
    }
    insertInOrder(shelf->columns, ACROSS, Column{{choice.start, size.width}, {{0, size.height}}});
    return {choice.start, shelf->y, size.width, size.height};
}

void ShelfPacker::release(const PixelRect& rect) {
    const auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& each) { return each.y + each.height > rect.y; });
    if (shelf == _shelves.end()) return;
    auto& columns = shelf->columns;
    const auto column = std::ranges::find_if(columns, [&](const Column& each) { return each.across.start == rect.x; });
    if (column == columns.end()) return;
    std::erase_if(column->stack, [&](const Run& run) { return Run{rect.y - shelf->y, rect.height} == run; });
    if (column->stack.empty()) columns.erase(column);
    if (columns.empty()) mergeEmptyShelves();
}

void ShelfPacker::mergeEmptyShelves() {
    for (auto lower = _shelves.end() - 1; lower != _shelves.begin();) {
        const auto upper = lower - 1;
        if (lower->columns.empty() && upper->columns.empty()) {
            upper->height += lower->height;
            _shelves.erase(lower);
        }
        lower = upper;
    }
}

}  // namespace engine
