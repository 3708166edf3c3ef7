#include "platform/engine/render/Atlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int ATLAS_MARGIN = 1;

/// The picture goes in as it is, and its edge pixels around it, so that filtering never reaches a neighbour. No
/// padded copy of the whole picture is made: that copy was most of the time of a first draw.
void uploadWithMargin(TexturePage& page, const PixelRect& room, Image image) {
    const int width = image.width;
    const int height = image.height;
    const auto edgeRow = [&](int row) {
        Image edge = image.cropped(-ATLAS_MARGIN, row, width + 2 * ATLAS_MARGIN, 1);
        edge.at(0, 0) = image.at(0, row);
        edge.at(edge.width - 1, 0) = image.at(width - 1, row);
        return edge;
    };
    page.uploads.push_back({room.x, room.y, edgeRow(0)});
    page.uploads.push_back({room.x, room.y + ATLAS_MARGIN + height, edgeRow(height - 1)});
    page.uploads.push_back({room.x, room.y + ATLAS_MARGIN, image.cropped(0, 0, 1, height)});
    page.uploads.push_back(
        {room.x + ATLAS_MARGIN + width, room.y + ATLAS_MARGIN, image.cropped(width - 1, 0, 1, height)});
    page.uploads.push_back({room.x + ATLAS_MARGIN, room.y + ATLAS_MARGIN, std::move(image)});
}

}  // namespace

Texture::Placement::Placement(std::shared_ptr<TexturePage> onPage, const PixelRect& taken, int margin)
    : page(std::move(onPage)),
      room(taken),
      origin(taken.x + margin, taken.y + margin),
      texel(1.0 / page->size.width, 1.0 / page->size.height) {}

Texture::Placement::~Placement() {
    page->packer.release(room);
}

std::unique_ptr<Texture::Placement> Atlas::placeAlone(PixelSize size) {
    return std::make_unique<Texture::Placement>(std::make_shared<TexturePage>(size),
                                                PixelRect{0, 0, size.width, size.height}, 0);
}

std::unique_ptr<Texture::Placement> Atlas::placeShared(PixelSize padded) {
    std::erase_if(_pages, [](const auto& page) { return page.expired(); });
    for (const auto& candidate : _pages) {
        const auto page = candidate.lock();
        if (const auto room = page->packer.allocate(padded)) {
            return std::make_unique<Texture::Placement>(page, *room, ATLAS_MARGIN);
        }
    }
    const auto page = std::make_shared<TexturePage>(PAGE_SIZE);
    _pages.push_back(page);
    return std::make_unique<Texture::Placement>(page, page->packer.allocate(padded).value(), ATLAS_MARGIN);
}

const Texture::Placement& Atlas::place(Texture& texture) {
    texture.decode();
    const PixelSize padded{texture.getWidth() + 2 * ATLAS_MARGIN, texture.getHeight() + 2 * ATLAS_MARGIN};
    const bool isShared = padded.width <= PAGE_SIZE.width && padded.height <= PAGE_SIZE.height &&
                          padded.width * padded.height <= PAGE_SIZE.width * PAGE_SIZE.height / 3;
    texture._placement = isShared ? placeShared(padded) : placeAlone(texture._size);

    const Texture::Placement& placement = *texture._placement;
    // One that can be decoded again gives its pixels up.
    Image image = texture._decoder ? *std::exchange(texture._image, std::nullopt) : *texture._image;
    if (isShared) {
        uploadWithMargin(*placement.page, placement.room, std::move(image));
    } else {
        placement.page->uploads.push_back({placement.room.x, placement.room.y, std::move(image)});
    }
    return placement;
}

}  // namespace engine
