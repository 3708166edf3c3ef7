// Pixels in memory, and the picture files they come from (PNG and JPEG). Usable on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

namespace engine {

/// Premultiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Of a colour whose channels are not multiplied by its alpha.
constexpr Pixel premultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const auto times = [a](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * a / OPAQUE); };
    return {times(r), times(g), times(b), a};
}

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Rows run from the top down.
struct Image {
    /// A file that claims a longer side is taken as corrupt.
    static constexpr int MAX_SIDE = 8192;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int wide, int high, Pixel fill = {});

    /// Told, while a PNG file is read, that the rows above `finalRows` hold their final pixels.
    using RowsRead = std::function<void(const Image& image, int finalRows)>;

    static std::optional<Image> decode(std::string_view file, const RowsRead& onRows = nullptr);
    /// The size that a file's header states; the start of the file is enough.
    static std::optional<PixelSize> peekSize(std::string_view file);
    /// The marked stand-in for a picture that cannot be read.
    static Image placeholder(PixelSize size);

    PixelSize size() const { return {width, height}; }
    Pixel& at(int x, int y);
    const Pixel& at(int x, int y) const;
    /// Not premultiplied; clear outside the image.
    Color colorAt(int x, int y) const;
    /// The part with its top left corner at (x, y); what lies outside this image is clear.
    Image cropped(int x, int y, int wide, int high) const;
    /// Copies another image in with its top left corner at (x, y); what falls outside is cut off.
    void paste(const Image& other, int x, int y);
    /// Makes the folders on the way.
    bool savePng(const std::string& path) const;
};

}  // namespace engine
