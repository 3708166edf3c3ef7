// Rasterises draw lists with OpenGL ES 2. What it makes belongs to the current context and goes with that.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/render/GlPrograms.h"
#include "platform/engine/texture/Image.h"

namespace engine {

class GlDevice {
public:
    /// An off-screen device draws into a buffer of its own, which can take any size. It reads pages in the cheapest
    /// form that is right on the device, or in the one asked for where the context has it.
    GlDevice(bool offScreen, std::optional<PageRead> pageRead);

    /// Whether a draw call's pages cost no more to shade than one.
    bool picksPagesByIndex() const { return _programs.pageRead() != PageRead::Varying; }
    void draw(const DrawList& list, PixelSize target, const Color& clearColor, const FileSystem& files);
    void finish();
    Image readPixels() const;

private:
    void resizeOwnBuffer();
    void uploadQuads(const std::vector<DeviceQuad>& quads);
    void deleteAbandoned();
    /// Gives the bytes that it uploaded.
    std::size_t bindPage(TexturePage& page, std::size_t unit);
    void createTexture(TexturePage& page);
    /// Remakes the texture of a page that grew, with what it held.
    void growTexture(TexturePage& page);
    void setClip(const Rect& clip, Size viewSize) const;

    bool _isOffScreen;
    PixelSize _target;
    unsigned _colorTexture = 0;
    unsigned _stencilBuffer = 0;
    GlPrograms _programs;
    /// The textures of pages that have gone, to be deleted at the next draw.
    std::shared_ptr<std::vector<unsigned>> _abandoned = std::make_shared<std::vector<unsigned>>();
    /// What was uploaded since freed memory was last given back, over as many frames as it took.
    std::size_t _uploadedSinceReturn = 0;
    struct QuadStore {
        unsigned name = 0;
        std::size_t bytes = 0;
    };
    /// The frames' quads go into these in turn, so that a frame never writes the store that the one before is drawn
    /// from. Each keeps its size until a frame needs more.
    std::array<QuadStore, 2> _quadStores{};
    std::size_t _quadStore = 0;
};

}  // namespace engine
