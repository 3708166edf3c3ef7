// Hands out rectangles of a page, in rows of similar height, and takes them back.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/texture/Image.h"

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class ShelfPacker {
public:
    explicit ShelfPacker(PixelSize page);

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
