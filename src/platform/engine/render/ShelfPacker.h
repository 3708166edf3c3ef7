// Hands out rectangles of a page, in rows of similar height, and takes them back. A part shorter than its row leaves
// room below it in its column, where parts no wider are stacked.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/texture/Image.h"

namespace engine {

class ShelfPacker {
public:
    explicit ShelfPacker(PixelSize page);

    /// Shelves come in steps of height, so that parts of a few nearby heights share one.
    static constexpr int HEIGHT_STEP = 8;
    static constexpr int shelfHeightFor(int height) { return (height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP; }

    /// Any place that lies within the first `rowsAtHand` rows comes before every place below them, as a page that
    /// grows to hand out more rows costs far more than the room that a closer fit would keep.
    std::optional<PixelRect> allocate(PixelSize size, int rowsAtHand = std::numeric_limits<int>::max());
    /// Takes back a rectangle that `allocate` gave; any other is ignored.
    void release(const PixelRect& rect);

private:
    /// A stretch of a line: of a shelf's width, or of a column's height.
    struct Run {
        int start;
        int length;

        int end() const { return start + length; }
        bool operator==(const Run&) const = default;
    };
    /// As wide as the part that began it.
    struct Column {
        Run across;
        /// From the shelf's top down.
        std::vector<Run> stack{};
    };
    struct Shelf {
        int y;
        int height;
        /// From left to right.
        std::vector<Column> columns{};
    };
    struct Choice;

    void consider(Choice& best, std::size_t shelf, PixelSize size, int rowsAtHand) const;
    PixelRect take(const Choice& choice, PixelSize size);
    void mergeEmptyShelves();

    int _width;
    /// They cover the page from the top down; no two empty ones are neighbours.
    std::vector<Shelf> _shelves;
};

}  // namespace engine
