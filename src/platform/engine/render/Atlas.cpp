/*
 * Gives a texture its place at its first draw and queues its pixels on the page for the device to
 * copy later. Large textures get a page of their own; the others go, whole or as the bands that
 * hold ink, to the first shared page with room for all their parts, or to a new one. Placements
 * own their page and the atlas only watches it, so a page goes when its last placement does. The
 * pixels are queued only after the rooms are known, and giving up a texture's image comes after
 * the last look at it.
 */
#include "platform/engine/render/Atlas.h"

#include <algorithm>
#include <utility>

#include "platform/engine/render/InkBands.h"

namespace engine {
namespace {

constexpr int ATLAS_MARGIN = Atlas::MARGIN;

/// The picture goes in as it is, and its edge pixels around it, so that filtering never reaches a neighbour. No
/// padded copy of the whole picture is made: that copy was most of the time of a first draw.
void uploadWithMargin(TexturePage& page, const PixelRect& room, Image image) {
    // A picture of 10 by 6 fills a room of 12 by 8: its edge rows go to rows 0 and 7, its edge
    // columns to columns 0 and 11, and itself to (1, 1).
    const int width = image.width;
    const int height = image.height;
    const auto edgeRow = [&](int row) {
        Image edge = image.cropped(-ATLAS_MARGIN, row, width + 2 * ATLAS_MARGIN, 1);
        // The crop reaches past the picture at both ends, so the corners are filled from the
        // nearest pixel.
        edge.at(0, 0) = image.at(0, row);
        edge.at(edge.width - 1, 0) = image.at(width - 1, row);
        return edge;
    };
    page.uploads.push_back({room.x, room.y, edgeRow(0)});
    page.uploads.push_back({room.x, room.y + ATLAS_MARGIN + height, edgeRow(height - 1)});
    page.uploads.push_back({room.x, room.y + ATLAS_MARGIN, image.cropped(0, 0, 1, height)});
    page.uploads.push_back(
        {room.x + ATLAS_MARGIN + width, room.y + ATLAS_MARGIN, image.cropped(width - 1, 0, 1, height)});
    // Comes last, as the move empties the image that the crops above read.
    page.uploads.push_back({room.x + ATLAS_MARGIN, room.y + ATLAS_MARGIN, std::move(image)});
}

Rect toRect(const PixelRect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

/// Half a pixel more on each side where the whole picture goes on, and no other part takes over.
std::vector<Rect> drawnParts(const std::vector<PixelRect>& parts, PixelSize size) {
    constexpr float FRINGE = 0.5f;
    std::vector<Rect> drawn;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const PixelRect& part = parts[index];
        const int bottom = part.y + part.height;
        // Looks only at the neighbours in the list, so the parts must run from top to bottom.
        // Parts that touch get no fringe between them, or the seam would be drawn twice.
        const bool isClearAbove = part.y > 0 && (index == 0 || parts[index - 1].y + parts[index - 1].height < part.y);
        const bool isClearBelow = bottom < size.height && (index + 1 == parts.size() || parts[index + 1].y > bottom);
        const float left = part.x > 0 ? FRINGE : 0;
        const float right = part.x + part.width < size.width ? FRINGE : 0;
        const float above = isClearAbove ? FRINGE : 0;
        const float below = isClearBelow ? FRINGE : 0;
        const Rect own = toRect(part);
        // A part at x 10, 20 wide, in a texture of 64 draws from 9.5 and is 21 wide.
        drawn.push_back({own.x - left, own.y - above, own.width + left + right, own.height + above + below});
    }
    return drawn;
}

PixelSize paddedSize(const PixelRect& part) {
    return {part.width + 2 * ATLAS_MARGIN, part.height + 2 * ATLAS_MARGIN};
}

}  // namespace

void TexturePage::growTo(int height) {
    // Row 128 of 256 lies at 0.5, and at 0.25 once the page has 512 rows, so older coordinates
    // take a factor of 0.5. Factors multiply over several growths.
    rowScaleSinceGrowth *= static_cast<float>(size.height) / static_cast<float>(height);
    size.height = height;
}

Image TexturePage::Upload::takePixels() {
    // An image is moved out, so its pixels can be taken only once.
    if (auto* image = std::get_if<Image>(&pixels)) return std::move(*image);
    return std::get<PackedImage>(pixels).unpack();
}

Texture::Placement::Placement(std::shared_ptr<TexturePage> onPage, std::vector<Part> taken, int margin,
                              bool isWholeTexture)
    : page(std::move(onPage)), parts(std::move(taken)), margin(margin), isWhole(isWholeTexture) {}

Texture::Placement::~Placement() {
    // The page is still held here, as members go after this body has run.
    for (const Part& part : parts) page->packer.release(part.room);
}

// With no neighbours there is no margin, and the page has its full height from the start.
std::unique_ptr<Texture::Placement> Atlas::placeAlone(PixelSize size) {
    const PixelRect whole{0, 0, size.width, size.height};
    return std::make_unique<Texture::Placement>(std::make_shared<TexturePage>(size),
                                                std::vector<Texture::Placement::Part>{{whole, whole, toRect(whole)}}, 0,
                                                true);
}

// Places all the parts or none, and returns null when one does not fit.
std::unique_ptr<Texture::Placement> Atlas::placeOn(const std::shared_ptr<TexturePage>& page,
                                                   const std::vector<PixelRect>& parts, PixelSize textureSize) {
    const std::vector<Rect> drawn = drawnParts(parts, textureSize);
    std::vector<Texture::Placement::Part> taken;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // A page grows only when no room is left within the rows it has.
        const auto room = page->packer.allocate(paddedSize(parts[index]), page->size.height);
        if (!room) {
            // Gives back the rooms already taken, so that a failed try leaves them free for other
            // textures. The page has not grown yet either.
            for (const auto& given : taken) page->packer.release(given.room);
            return nullptr;
        }
        taken.push_back({parts[index], *room, drawn[index]});
    }
    // The packer fills a page from the top down, and the page grows to take what it gave.
    for (const auto& part : taken) {
        while (page->size.height < part.room.y + part.room.height) page->growTo(2 * page->size.height);
    }
    // A single part that is smaller than the texture does not count as whole.
    const bool isWhole = parts.size() == 1 && parts.front() == PixelRect{0, 0, textureSize.width, textureSize.height};
    return std::make_unique<Texture::Placement>(page, std::move(taken), ATLAS_MARGIN, isWhole);
}

std::unique_ptr<Texture::Placement> Atlas::placeShared(const std::vector<PixelRect>& parts, PixelSize textureSize) {
    // Must come before the loop, which uses the locked pages without checking for null.
    std::erase_if(_pages, [](const auto& page) { return page.expired(); });
    for (const auto& candidate : _pages) {
        if (auto placement = placeOn(candidate.lock(), parts, textureSize)) return placement;
    }
    // The local pointer keeps the page alive until a placement holds it, since the list does not.
    const auto page = std::make_shared<TexturePage>(PAGE_SIZE, FIRST_PAGE_HEIGHT);
    _pages.push_back(page);
    return placeOn(page, parts, textureSize);
}

// The image must be present. Without a decoder it is copied and stays with the texture.
Image Atlas::takeImage(Texture& texture) {
    // One that can be decoded again gives its pixels up.
    return texture._decoder ? *std::exchange(texture._image, std::nullopt) : *texture._image;
}

const Texture::Placement& Atlas::place(Texture& texture) {
    // Comes first, as the size and the pixels are used below.
    texture.decode();
    const PixelRect whole{0, 0, texture.getWidth(), texture.getHeight()};
    const PixelSize padded = paddedSize(whole);
    // The margin counts: a picture 4096 wide needs 4098 and goes alone. So does one of 1700 by
    // 1700, whose padded area is over a third of a page, while 1600 by 1600 still shares.
    const bool isShared = padded.width <= PAGE_SIZE.width && padded.height <= PAGE_SIZE.height &&
                          padded.width * padded.height <= PAGE_SIZE.width * PAGE_SIZE.height / 3;
    if (!isShared) {
        // A page of its own takes the picture in one piece, so packed parts are put together
        // first.
        if (texture._waiting) texture._image = std::exchange(texture._waiting, std::nullopt)->unpackWhole();
        texture._placement = placeAlone(texture._size);
        texture._placement->page->uploads.push_back({0, 0, takeImage(texture)});
        return *texture._placement;
    }
    if (texture._waiting) return placeWaiting(texture);

    const std::vector<PixelRect> parts =
        texture._leavesOutClear ? findInkBands(*texture._image, ATLAS_MARGIN) : std::vector{whole};
    texture._placement = placeShared(parts, texture._size);

    const Texture::Placement& placement = *texture._placement;
    // Only now may the image go, since the search for ink bands read it.
    Image image = takeImage(texture);
    if (placement.isWhole) {
        uploadWithMargin(*placement.page, placement.parts.front().room, std::move(image));
    } else {
        // Each cut brings its margin along, so it goes to the corner of its room, not one pixel
        // in.
        for (const auto& part : placement.parts)
            placement.page->uploads.push_back(
                {part.room.x, part.room.y, cutWithMargin(image, part.inTexture, ATLAS_MARGIN)});
    }
    return placement;
}

const Texture::Placement& Atlas::placeWaiting(Texture& texture) {
    // Needs packed pixels to be waiting, and takes them off the texture so that they are queued
    // once.
    PackedFrame waiting = *std::exchange(texture._waiting, std::nullopt);
    texture._placement = placeShared(waiting.bands(), texture._size);
    const Texture::Placement& placement = *texture._placement;
    // The bands are read above, before this empties the frame.
    std::vector<PackedImage> packed = std::move(waiting).takePacked();
    for (std::size_t index = 0; index < placement.parts.size(); ++index) {
        const PixelRect& room = placement.parts[index].room;
        // Parts keep the order of the bands, so the same index finds the pixels of each; `at`
        // throws if there are fewer.
        placement.page->uploads.push_back({room.x, room.y, std::move(packed.at(index))});
    }
    return placement;
}

}  // namespace engine
