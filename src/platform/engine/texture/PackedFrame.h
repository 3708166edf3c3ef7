// The pixels of a frame that waits for its first draw: only the parts that will go on a page, each with its margin,
// packed by a fast lossless coder. Usable on any thread.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/texture/Image.h"

namespace engine {

/// Pixels packed by a fast lossless coder, a few times smaller than the picture.
class PackedImage {
public:
    static PackedImage pack(const Image& image);

    PixelSize size() const { return _size; }
    Image unpack() const;
    /// What it holds in memory.
    std::size_t packedBytes() const { return _bytes.capacity(); }

private:
    PixelSize _size;
    std::vector<char> _bytes;
};

class PackedFrame {
public:
    /// Finds the frame's ink bands and packs each with the margin that the atlas gives it on a page.
    static PackedFrame pack(const Image& frame);

    PixelSize size() const { return _size; }
    /// Where the ink lies, from the frame's top left corner; everything outside them is clear.
    const std::vector<PixelRect>& bands() const { return _bands; }
    /// Band `index` with its margin round it.
    Image unpack(std::size_t index) const;
    /// The bands with their margins, as packed, in the order of `bands`; the frame is left empty.
    std::vector<PackedImage> takePacked() &&;
    /// The frame as it was packed.
    Image unpackWhole() const;
    /// What it holds in memory.
    std::size_t packedBytes() const;

private:
    explicit PackedFrame(PixelSize size) : _size(size) {}

    PixelSize _size;
    std::vector<PixelRect> _bands;
    std::vector<PackedImage> _packed;
};

}  // namespace engine
