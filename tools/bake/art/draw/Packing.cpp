/*
 * Sorts pictures by height and sets them on shelves from left to right, opening a new shelf below
 * when a row is full. Sizes and places are settled first, so the texture is created at its final
 * size before any pixels are copied.
 */
#include "art/draw/Packing.h"

#include <numeric>
#include <stdexcept>

namespace art {
namespace {

constexpr int LARGEST_TEXTURE = 4096;

void copyInto(Canvas& texture, const Canvas& picture, Box place, int margin) {
    const auto from = picture.pixels();
    const auto to = texture.pixels();
    if (from.empty()) return;
    for (int y = -margin; y < picture.height() + margin; ++y) {
        // Clamping repeats the nearest edge pixel in the margin; with margin 0 it changes nothing.
        const auto* source = &from[std::clamp(y, 0, picture.height() - 1) * picture.width()];
        auto* target = &to[(static_cast<int>(place.y) + y) * texture.width() + static_cast<int>(place.x)];
        for (int x = -margin; x < picture.width() + margin; ++x) {
            target[x] = source[std::clamp(x, 0, picture.width() - 1)];
        }
    }
}

}  // namespace

Packed pack(const std::vector<Canvas>& pictures, bool extrude) {
    double area = 0;
    int width = 1;
    for (const auto& picture : pictures) {
        area += (picture.width() + 2) * (picture.height() + 2);
        width = std::max(width, picture.width() + 2);
    }
    // A little over the root of the total area gives a roughly square sheet, yet never narrower
    // than the widest picture with its border.
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.1));

    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // The index breaks ties, so equal heights keep their input order and the layout is repeatable.
    std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair{-pictures[i].height(), i}; });
    std::vector<Box> places(pictures.size());
    int x = 0, shelf = 0, height = 1, used = 1;
    for (const auto i : order) {
        // Pictures of 10x10 and 8x6 give a width of 16: the first takes 12, the second needs 10
        // more and so opens a shelf at y 12, making a 12x20 texture.
        if (x + pictures[i].width() + 2 > width) {
            x = 0;
            shelf = height;
        }
        places[i] = {x + 1.0, shelf + 1.0, pictures[i].box().w, pictures[i].box().h};
        x += pictures[i].width() + 2;
        used = std::max(used, x);
        height = std::max(height, shelf + pictures[i].height() + 2);
    }
    if (std::max(used, height) > LARGEST_TEXTURE) throw std::runtime_error("too much for one texture");

    Canvas texture(used, height);
    for (const auto i : order) copyInto(texture, pictures[i], places[i], extrude ? 1 : 0);
    return {std::move(texture), std::move(places)};
}

}  // namespace art
