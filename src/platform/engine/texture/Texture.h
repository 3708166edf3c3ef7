// A picture that can be drawn. Its size is known from the start; it is decoded and uploaded when first needed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "platform/engine/texture/Image.h"
#include "platform/engine/texture/PackedFrame.h"

namespace engine {

class AheadDecoding;
class ResourceThreadPool;

class Texture {
public:
    using Decoder = std::function<std::optional<Image>()>;
    struct Placement;

    /// The decoder may be called again later, since the pixels are given up once uploaded. When it fails or gives
    /// another size, that is logged under the name and a placeholder is shown.
    Texture(std::string name, PixelSize size, Decoder decoder);
    /// Keeps its pixels.
    Texture(std::string name, Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// A clear texture to be filled with `write`, such as a page of glyphs.
    static Shared<Texture> createCanvas(std::string name, PixelSize size);
    static Shared<Texture> createPlaceholder(std::string name);

    const std::string& getName() const { return _name; }
    int getWidth() const { return _size.width; }
    int getHeight() const { return _size.height; }
    Size getSize() const { return {_size.width, _size.height}; }
    Rect getRect() const { return {0, 0, _size.width, _size.height}; }
    /// True when it stands in for a picture that is missing or corrupt.
    bool isPlaceholder() const { return _isPlaceholder; }
    /// Whether its first draw is still to come, and would decode it.
    bool needsDecoding() const { return !_image && !_waiting && !_placement && !_isCanvas && _decoder; }

    /// For a texture that is only drawn by quads, and by no shader that looks further than the next pixel: its clear
    /// parts stay off the page, at the cost of a few more quads.
    void setLeavesOutClear() { _leavesOutClear = true; }

    /// Decodes now what would be decoded at the first draw. A worker may call it before it hands the texture over.
    void decode();
    /// Takes pixels that were decoded with others, so that the decoder need not run. They wait packed for the first
    /// draw. Ignored once decoded or drawn.
    void provide(PackedFrame frame);
    /// Has a worker decode what the first draw needs, unless that is done or there are no workers. The draw then
    /// waits at most for the rest of that work, or does it itself if no worker has started it yet.
    void decodeAhead(ResourceThreadPool& pool, int priority);
    /// From the top left corner; clear outside, and on a canvas.
    Color getPixel(int x, int y);
    /// Replaces part of a canvas; (x, y) is the part's top left corner.
    void write(int x, int y, Image part);

private:
    friend class Atlas;

    std::string _name;
    PixelSize _size;
    Decoder _decoder;
    std::optional<Image> _image;
    /// Provided pixels, which only the first draw unpacks.
    std::optional<PackedFrame> _waiting;
    std::unique_ptr<Placement> _placement;
    /// Shared with the worker, which may outlive the texture.
    std::shared_ptr<AheadDecoding> _ahead;
    bool _isPlaceholder = false;
    bool _isCanvas = false;
    bool _leavesOutClear = false;
};

}  // namespace engine
