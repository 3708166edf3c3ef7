// Gathers textures on a few large pages as they are first drawn, so that a draw call can span many of them.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/render/ShelfPacker.h"
#include "platform/engine/texture/Texture.h"

namespace engine {

/// One texture of the graphics device. It lives as long as a picture lies on it.
struct TexturePage {
    struct Upload {
        int x;
        int y;
        Image image;
    };

    explicit TexturePage(PixelSize pageSize) : size(pageSize), packer(pageSize) {}

    PixelSize size;
    ShelfPacker packer;
    /// The parts that nothing was uploaded to may be drawn, and must be clear.
    bool startsClear = false;
    /// What the device has yet to copy in.
    std::vector<Upload> uploads;
    /// The device's name for the texture, set at the first draw; its deleter gives the name back.
    std::shared_ptr<const unsigned> deviceName;
};

/// Where a texture lies. Gives the room back when it goes.
struct Texture::Placement {
    Placement(std::shared_ptr<TexturePage> onPage, const PixelRect& taken, int margin);
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;
    ~Placement();

    /// From the texture's pixels to the page's coordinates of 0 to 1.
    Vec2 toPage(Vec2 source) const { return {(origin.x + source.x) * texel.x, (origin.y + source.y) * texel.y}; }

    std::shared_ptr<TexturePage> page;
    PixelRect room;
    Vec2 origin;
    Vec2 texel;
};

class Atlas {
public:
    /// The pages of one draw call hold the figures of a crowd, and a page that is only begun wastes little.
    static constexpr PixelSize PAGE_SIZE{4096, 2048};

    /// Decodes and places the texture when it is asked for the first time.
    const Texture::Placement& locate(Texture& texture) {
        return texture._placement ? *texture._placement : place(texture);
    }
    static std::unique_ptr<Texture::Placement> placeAlone(PixelSize size);

private:
    const Texture::Placement& place(Texture& texture);
    std::unique_ptr<Texture::Placement> placeShared(PixelSize padded);

    std::vector<std::weak_ptr<TexturePage>> _pages;
};

}  // namespace engine
