// Hands out rectangles of a page, in rows of similar height, and takes them back.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/texture/Image.h"

namespace engine {

class ShelfPacker {
public:
    explicit ShelfPacker(PixelSize page);

    /// Shelves come in steps of height, so a picture of any other height leaves a little room unused.
    static constexpr int HEIGHT_STEP = 8;
    static constexpr int shelfHeightFor(int height) { return (height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP; }

    std::optional<PixelRect> allocate(PixelSize size);
    void release(const PixelRect& rect);

private:
    struct Span {
        int x;
        int width;
    };
    struct Shelf {
        int y;
        int height;
        /// From left to right.
        std::vector<Span> taken{};
    };

    std::optional<int> findGap(const Shelf& shelf, int width) const;

    int _width;
    /// They cover the page from the top down; no two empty ones are neighbours.
    std::vector<Shelf> _shelves;
};

}  // namespace engine
