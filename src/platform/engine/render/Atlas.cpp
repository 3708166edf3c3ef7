#include "platform/engine/render/Atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int ATLAS_MARGIN = 1;

/// With its edge pixels repeated all round, so that filtering never reaches a neighbour.
Image withMargin(const Image& image) {
    Image padded(image.width + 2 * ATLAS_MARGIN, image.height + 2 * ATLAS_MARGIN);
    padded.paste(image, ATLAS_MARGIN, ATLAS_MARGIN);
    const int right = padded.width - 1;
    const int bottom = padded.height - 1;
    for (int y = 1; y < bottom; ++y) {
        padded.at(0, y) = padded.at(1, y);
        padded.at(right, y) = padded.at(right - 1, y);
    }
    std::copy_n(&padded.at(0, 1), padded.width, &padded.at(0, 0));
    std::copy_n(&padded.at(0, bottom - 1), padded.width, &padded.at(0, bottom));
    return padded;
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
    const Image& image = texture._image.value();
    placement.page->uploads.push_back({placement.room.x, placement.room.y, isShared ? withMargin(image) : image});
    if (texture._decoder) texture._image.reset();
    return placement;
}

}  // namespace engine
