/*
 * Compresses pictures with LZ4, after cutting a frame down to its inked parts. `PackedFrame::pack`
 * finds the bands, cuts out each with its margin and hands it to `PackedImage::pack`; unpacking
 * goes back the same way, by index. `_bands` and `_packed` run in parallel, entry for entry, until
 * `takePacked` moves the packed half out.
 */
#include "platform/engine/texture/PackedFrame.h"

#include <utility>

#include <lz4.h>

#include "platform/base/Guard.h"
#include "platform/engine/render/Atlas.h"
#include "platform/engine/render/InkBands.h"

namespace engine {
namespace {

constexpr int MARGIN = Atlas::MARGIN;

int byteCount(const Image& image) {
    return static_cast<int>(image.pixels.size() * sizeof(Pixel));
}

}  // namespace

PackedImage PackedImage::pack(const Image& image) {
    PackedImage packed;
    packed._size = image.size();
    const int bytes = byteCount(image);
    packed._bytes.resize(LZ4_compressBound(bytes));
    const int length = LZ4_compress_default(reinterpret_cast<const char*>(image.pixels.data()), packed._bytes.data(),
                                            bytes, static_cast<int>(packed._bytes.size()));
    ensure(length > 0, "the pixels of a frame could not be packed");
    packed._bytes.resize(length);
    // `packedBytes` reports the capacity, which `resize` alone would leave at the coder's
    // worst-case size.
    packed._bytes.shrink_to_fit();
    return packed;
}

Image PackedImage::unpack() const {
    Image image(_size.width, _size.height);
    const int length = LZ4_decompress_safe(_bytes.data(), reinterpret_cast<char*>(image.pixels.data()),
                                           static_cast<int>(_bytes.size()), byteCount(image));
    // LZ4 returns a negative number for malformed input and a smaller count for too little data;
    // this comparison catches both.
    ensure(length == byteCount(image), "the packed pixels of a frame are damaged");
    return image;
}

PackedFrame PackedFrame::pack(const Image& frame) {
    PackedFrame packed(frame.size());
    if (frame.pixels.empty()) return packed;
    packed._bands = findInkBands(frame, MARGIN);
    for (const PixelRect& band : packed._bands)
        packed._packed.push_back(PackedImage::pack(cutWithMargin(frame, band, MARGIN)));
    return packed;
}

Image PackedFrame::unpack(std::size_t index) const {
    return _packed.at(index).unpack();
}

std::vector<PackedImage> PackedFrame::takePacked() && {
    // Size and bands stay behind, so for a frame with ink `unpack` and `unpackWhole` throw from
    // here on.
    return std::exchange(_packed, {});
}

Image PackedFrame::unpackWhole() const {
    Image whole(_size.width, _size.height);
    // Within the frame a margin holds true neighbours, and beyond it the paste cuts it off.
    for (std::size_t index = 0; index < _bands.size(); ++index) {
        // The cut begins one margin up and left of its band, so it is pasted back there.
        whole.paste(unpack(index), _bands[index].x - MARGIN, _bands[index].y - MARGIN);
    }
    return whole;
}

std::size_t PackedFrame::packedBytes() const {
    std::size_t bytes = 0;
    for (const auto& packed : _packed) bytes += packed.packedBytes();
    return bytes;
}

}  // namespace engine
