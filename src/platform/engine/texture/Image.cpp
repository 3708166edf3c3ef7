/*
 * Turns PNG and JPEG files into premultiplied pixels, and crops, pastes and saves them. Decoding
 * first checks the size in the header, then leaves PNG to its own reader and JPEG to SDL_image,
 * whose surface is copied row by row. Saving divides the alpha out again.
 */
#include "platform/engine/texture/Image.h"

#include <algorithm>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/base/Files.h"
#include "platform/engine/texture/PngReader.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";
constexpr int PIXEL_BYTES = sizeof(Pixel);

/// 0 beyond the end of the file.
std::uint32_t bigEndian(std::string_view file, std::size_t offset, std::size_t bytes) {
    // The 0 doubles as the sign of failure: as a size it is not plausible, and as a marker prefix
    // it ends the walk through a JPEG's segments.
    if (offset + bytes > file.size()) return 0;
    std::uint32_t value = 0;
    for (const char byte : file.substr(offset, bytes)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<PixelSize> plausibleSize(std::uint32_t width, std::uint32_t height) {
    // Compared while still unsigned, so that a huge value cannot turn negative in the cast and
    // slip under the limit.
    if (width == 0 || height == 0 || width > Image::MAX_SIDE || height > Image::MAX_SIDE) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> jpegSize(std::string_view file) {
    constexpr std::uint32_t MARKER_PREFIX = 0xff;
    constexpr std::uint32_t BASELINE_FRAME = 0xc0;
    constexpr std::uint32_t PROGRESSIVE_FRAME = 0xc2;
    // A segment is the prefix, a marker and its length; a frame's goes on with the precision, height and width.
    for (std::size_t at = JPEG_SIGNATURE.size(); bigEndian(file, at, 1) == MARKER_PREFIX;) {
        const std::uint32_t marker = bigEndian(file, at + 1, 1);
        // The frame header follows the marker with two bytes of length and one of precision, which
        // puts the height at 5 and the width at 7.
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
            return plausibleSize(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2));
        }
        // A second 0xff is padding, so it moves on by one byte. Otherwise the length counts its
        // own two bytes but not the marker's: a segment at 2 with length 16 is followed by the
        // next at 20.
        at += marker == MARKER_PREFIX ? 1 : 2 + bigEndian(file, at + 2, 2);
    }
    return std::nullopt;
}

/// The JPEG decoder makes up what a truncated file lacks instead of failing.
bool isTruncatedJpeg(std::string_view file) {
    constexpr std::string_view START_OF_SCAN = "\xff\xda";
    constexpr std::string_view END_OF_IMAGE = "\xff\xd9";
    // Searched from the last scan on, since a progressive file has several and an embedded
    // thumbnail may bring an end marker of its own. A file without a scan counts as truncated too,
    // as the search then starts at `npos`.
    return file.starts_with(JPEG_SIGNATURE) && file.find(END_OF_IMAGE, file.rfind(START_OF_SCAN)) == file.npos;
}

std::uint8_t withoutAlpha(std::uint8_t channel, std::uint8_t alpha) {
    // Both directions round down, so a channel may come back slightly darker: if `OPAQUE` is 255,
    // 200 under alpha 128 is stored as 100 and returns as 199. The minimum catches a channel
    // greater than its alpha, which would overflow the byte.
    return alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(OPAQUE, channel * OPAQUE / alpha));
}

/// The pixels of a surface whose bytes run red, green, blue and, with four of them, alpha: in one pass, where the
/// library's general conversions take two slower ones.
template <int BYTES>
Image fromRows(const SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    const auto* rows = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < image.height; ++y) {
        // Stepped by the pitch, since a surface's rows may be padded beyond their pixels.
        const std::uint8_t* from = rows + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        Pixel* to = &image.at(0, y);
        for (int x = 0; x < image.width; ++x, from += BYTES) {
            const auto alpha = static_cast<std::uint8_t>(BYTES == PIXEL_BYTES ? from[3] : OPAQUE);
            // Opaque pixels are copied as they are, which gives the same result without the
            // divisions.
            to[x] = alpha == OPAQUE ? Pixel{from[0], from[1], from[2], alpha}
                                    : premultiplied(from[0], from[1], from[2], alpha);
        }
    }
    return image;
}

}  // namespace

Image::Image(int wide, int high, Pixel fill)
    : width(std::max(wide, 0)), height(std::max(high, 0)), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<PixelSize> Image::peekSize(std::string_view file) {
    constexpr std::size_t PNG_WIDTH_AT = 16;
    constexpr std::size_t PNG_HEIGHT_AT = 20;
    if (file.starts_with(PNG_SIGNATURE)) {
        return plausibleSize(bigEndian(file, PNG_WIDTH_AT, 4), bigEndian(file, PNG_HEIGHT_AT, 4));
    }
    return file.starts_with(JPEG_SIGNATURE) ? jpegSize(file) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view file, const RowsRead& onRows) {
    // Once, since the library's own lazy start is not safe from several threads.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The size is checked before any pixels are allocated; even the largest allowed picture, 8192
    // by 8192, takes 256 MiB. A file that is neither PNG nor JPEG has no size and ends here as
    // well.
    if (!peekSize(file) || isTruncatedJpeg(file)) return std::nullopt;
    // Only this path reports rows; for a JPEG `onRows` is not called.
    if (file.starts_with(PNG_SIGNATURE)) return readPng(file, onRows);

    // The stream reads the file's bytes in place, and the 1 has the library close it, whether or
    // not loading succeeds.
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                         SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    if (loaded->format->format == SDL_PIXELFORMAT_RGB24) return fromRows<3>(*loaded);
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return fromRows<PIXEL_BYTES>(*loaded);
    // Other layouts, such as a greyscale JPEG's, take the slower way through a conversion.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    return fromRows<PIXEL_BYTES>(*rgba);
}

Image Image::placeholder(PixelSize size) {
    constexpr int SQUARE = 8;
    constexpr Pixel MAGENTA{255, 0, 255, 255};
    constexpr Pixel DARK{40, 0, 40, 255};
    Image image(size.width, size.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.at(x, y) = (x / SQUARE + y / SQUARE) % 2 == 0 ? MAGENTA : DARK;
    }
    return image;
}

Pixel& Image::at(int x, int y) {
    return pixels.at(static_cast<std::size_t>(y) * width + x);
}
const Pixel& Image::at(int x, int y) const {
    return pixels.at(static_cast<std::size_t>(y) * width + x);
}

Color Image::colorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const auto [r, g, b, a] = at(x, y);
    return Color::rgb(withoutAlpha(r, a), withoutAlpha(g, a), withoutAlpha(b, a), a);
}

Image Image::cropped(int x, int y, int wide, int high) const {
    Image part(wide, high);
    // Pasting at the negated corner moves (x, y) to the origin. The new image starts out clear, so
    // whatever the paste does not reach stays clear.
    part.paste(*this, -x, -y);
    return part;
}

void Image::paste(const Image& other, int x, int y) {
    const int left = std::max(x, 0);
    // The columns that both images share. Ten columns pasted at -4 into a width of 8 give `left` 0
    // and 6 columns, read from the other's column 4 onwards.
    const int columns = std::min(x + other.width, width) - left;
    if (columns <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        std::copy_n(&other.at(left - x, row - y), columns, &at(left, row));
    }
}

bool Image::savePng(const std::string& path) const {
    // A copy, since PNG stores colours that are not multiplied by alpha and this image must stay
    // as it is.
    std::vector<Pixel> straight = pixels;
    for (auto& [r, g, b, a] : straight) {
        if (a == OPAQUE) continue;
        for (std::uint8_t* channel : {&r, &g, &b}) *channel = withoutAlpha(*channel, a);
    }
    // The surface borrows the memory of `straight`, which must outlive it and stay unresized until
    // the file is written.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
                                           width * PIXEL_BYTES, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (const auto slash = path.rfind('/'); slash != path.npos) createFolders(path.substr(0, slash + 1));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
