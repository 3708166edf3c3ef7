// Gathers textures on a few large pages as they are first drawn, so that a draw call can span many of them.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/engine/render/ShelfPacker.h"
#include "platform/engine/texture/Texture.h"

namespace engine {

/// One texture of the graphics device. It lives as long as a picture lies on it.
struct TexturePage {
    struct Upload {
        int x;
        int y;
        /// Pixels that waited packed are unpacked only as the device takes them.
        std::variant<Image, PackedImage> pixels;

        Image takePixels();
    };

    /// It may grow to `pageSize`, from `firstRows`.
    TexturePage(PixelSize pageSize, int firstRows) : size{pageSize.width, firstRows}, packer(pageSize) {}
    explicit TexturePage(PixelSize pageSize) : TexturePage(pageSize, pageSize.height) {}

    /// The size of one of the page's pixels in the page's coordinates of 0 to 1.
    Vec2 texel() const { return {1.0f / static_cast<float>(size.width), 1.0f / static_cast<float>(size.height)}; }
    /// Makes the page taller; what lies on it keeps its place in pixels.
    void growTo(int height);

    /// Shared pages and canvases grow taller as they fill; the packer hands out the rows of the whole page.
    PixelSize size;
    /// What the rows of the page's coordinates, as quads took them before the page last grew, are to be multiplied
    /// by.
    float rowScaleSinceGrowth = 1;
    ShelfPacker packer;
    /// The parts that nothing was uploaded to may be drawn, and must be clear.
    bool startsClear = false;
    /// What the device has yet to copy in.
    std::vector<Upload> uploads;
    /// The device's name for the texture, set at the first draw; its deleter gives the name back.
    std::shared_ptr<const unsigned> deviceName;
    /// The size of the device's texture, which is remade with what it holds when the page has grown.
    PixelSize onDevice{};
};

/// Where a texture lies: whole, or only the parts of it that hold ink. Gives the room back when it goes.
struct Texture::Placement {
    struct Part {
        /// In the texture's pixels, from its top left corner.
        PixelRect inTexture;
        /// On the page, with the margin round it.
        PixelRect room;
        /// What it draws of the texture: its own pixels, and half a pixel more where clear ones lie beyond them, which
        /// filtering shades as it would in the whole picture.
        Rect drawn;
    };

    Placement(std::shared_ptr<TexturePage> onPage, std::vector<Part> taken, int margin, bool isWholeTexture);
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;
    ~Placement();

    /// From the texture's pixels, within the part, to the page's coordinates of 0 to 1, while the page keeps its size.
    Vec2 toPage(const Part& part, Vec2 source) const {
        const Vec2 texel = page->texel();
        return {(static_cast<float>(part.room.x + margin - part.inTexture.x) + source.x) * texel.x,
                (static_cast<float>(part.room.y + margin - part.inTexture.y) + source.y) * texel.y};
    }
    /// For a texture that lies whole.
    Vec2 toPage(Vec2 source) const { return toPage(parts.front(), source); }

    std::shared_ptr<TexturePage> page;
    std::vector<Part> parts;
    int margin;
    /// Otherwise what lies outside the parts is clear, and is drawn by leaving it out.
    bool isWhole;
};

class Atlas {
public:
    /// The pages of one draw call hold the figures of a crowd. A shared page grows to this size as it fills.
    static constexpr PixelSize PAGE_SIZE{4096, 2048};
    /// A new shared page begins this high and doubles its height when the packer has no room left within its rows
    /// and gives rows further down, so that the last one costs about what it holds.
    static constexpr int FIRST_PAGE_HEIGHT = 256;
    /// What every picture on a shared page takes around it, so that filtering never reaches a neighbour.
    static constexpr int MARGIN = 1;

    /// Decodes and places the texture when it is asked for the first time. Placing it may grow a page.
    const Texture::Placement& locate(Texture& texture) {
        return texture._placement ? *texture._placement : place(texture);
    }
    static std::unique_ptr<Texture::Placement> placeAlone(PixelSize size);

private:
    const Texture::Placement& place(Texture& texture);
    /// Puts on the page the parts of provided pixels as they were packed.
    const Texture::Placement& placeWaiting(Texture& texture);
    static Image takeImage(Texture& texture);
    /// All the parts go on one page, so that one draw call can take them.
    std::unique_ptr<Texture::Placement> placeShared(const std::vector<PixelRect>& parts, PixelSize textureSize);
    static std::unique_ptr<Texture::Placement> placeOn(const std::shared_ptr<TexturePage>& page,
                                                       const std::vector<PixelRect>& parts, PixelSize textureSize);

    std::vector<std::weak_ptr<TexturePage>> _pages;
};

}  // namespace engine
