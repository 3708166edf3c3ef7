#include "platform/engine/animation/CSprite.h"

#include <cstdint>
#include <string_view>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"

namespace engine {
namespace {

constexpr std::string_view CSPRITE_MAGIC = "CSPR";
constexpr std::uint32_t CSPRITE_VERSION = 1;
constexpr std::size_t CSPRITE_HEADER_BYTES = 12;
constexpr std::size_t CSPRITE_FRAME_BYTES = 12;

/// The caller has made sure that the bytes are there.
template <class Integer>
Integer takeLittleEndian(std::string_view& bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    bytes.remove_prefix(sizeof(Integer));
    return static_cast<Integer>(value);
}

/// Leaves the picture's bytes.
std::optional<std::vector<CSprite::Frame>> takeFrameTable(std::string_view& bytes) {
    if (bytes.size() < CSPRITE_HEADER_BYTES || !bytes.starts_with(CSPRITE_MAGIC)) return std::nullopt;
    bytes.remove_prefix(CSPRITE_MAGIC.size());
    const auto version = takeLittleEndian<std::uint32_t>(bytes);
    const auto count = takeLittleEndian<std::uint32_t>(bytes);
    if (version != CSPRITE_VERSION || count > bytes.size() / CSPRITE_FRAME_BYTES) return std::nullopt;

    const auto length = [&bytes] { return takeLittleEndian<std::uint16_t>(bytes); };
    const auto offset = [&bytes] { return takeLittleEndian<std::int16_t>(bytes); };
    std::vector<CSprite::Frame> frames(count);
    for (auto& frame : frames) {
        frame.source = Rect{length(), length(), length(), length()};
        frame.target = {Vec2{offset(), offset()}, frame.source.size()};
    }
    return frames;
}

Shared<CSprite> parseCSprite(const FileSystem& files, const std::string& path, std::string_view file) {
    std::string_view picture = file;
    auto frames = takeFrameTable(picture);
    const auto size = frames ? Image::peekSize(picture) : std::nullopt;
    if (!size) return nullptr;
    const Rect whole{0, 0, size->width, size->height};
    for (const auto& frame : *frames) {
        if (!whole.contains({frame.source.right(), frame.source.top()})) return nullptr;
    }

    const auto decode = [files, path, start = file.size() - picture.size()]() -> std::optional<Image> {
        const auto again = files.read(path);
        if (!again || again->size() < start) return std::nullopt;
        return Image::decode(std::string_view(*again).substr(start));
    };
    return makeShared<CSprite>(CSprite{makeShared<Texture>(path, *size, decode), std::move(*frames)});
}

}  // namespace

Shared<CSprite> CSprite::read(const FileSystem& files, const std::string& path) {
    auto sprite = parseCSprite(files, path, files.read(path).value_or(""));
    if (!sprite) log_error_once("cannot read the animation {}", path);
    return sprite;
}

}  // namespace engine
