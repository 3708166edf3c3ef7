#include "platform/engine/animation/CSprite.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/FrameCutting.h"
#include "platform/engine/texture/TextureStore.h"

namespace engine {

/// The parts of one picture that frames lie on, which are cut from it as it is read.
struct CSprite::Sheet {
    FrameCutting::Reader readRows;
    std::vector<std::pair<std::weak_ptr<Texture>, Rect>> frames;
    /// Only the logic thread sets or takes it; a worker holds its own.
    mutable std::shared_ptr<FrameCutting> cutting;

    std::vector<Rect> sources() const {
        std::vector<Rect> all;
        for (const auto& frame : frames) all.push_back(frame.second);
        return all;
    }

    /// Reads the picture again only for a frame that has already had its pixels, and was then dropped.
    std::optional<Image> frame(std::size_t index) const {
        // A frame that is on a page already takes no provided pixels, so it is given its own even when packed.
        const auto own = frames.at(index).first.lock();
        if (cutting && cutting->isPacked(index) && own && own->needsDecoding()) {
            // The frame's texture takes it as it was packed, with the others, and need not unpack it whole.
            provideCut();
            return std::nullopt;
        }
        if (!cutting || cutting->isTaken(index)) cutting = cutForTaker();
        auto pixels = cutting->take(index);
        provideCut();
        return pixels;
    }

    /// The taker reads the picture, since it waits for it anyway, and the loader packs the frames that wait.
    std::shared_ptr<FrameCutting> cutForTaker() const {
        if (const auto director = Director::find()) {
            return FrameCutting::startPacking(director->loader(), TextureStore::AHEAD_PRIORITY, readRows, sources());
        }
        return std::make_shared<FrameCutting>(readRows, sources());
    }

    void decodeAhead(ResourceThreadPool& pool, int priority) const {
        const auto isAwaited = [](const auto& frame) {
            const auto picture = frame.first.lock();
            return picture && picture->needsDecoding();
        };
        if (!cutting && std::ranges::any_of(frames, isAwaited)) {
            cutting = FrameCutting::start(pool, priority, readRows, sources());
        }
    }

    /// Frames that are cut already get their pixels, so that their first draw need not ask.
    void provideCut() const {
        for (auto& [index, image] : cutting->takeCut()) {
            if (const auto picture = frames.at(index).first.lock()) picture->provide(std::move(image));
        }
    }

    /// Every frame that is still to be drawn gets its pixels, since the decoding was the costly part.
    void provideAll(const Image& whole) const {
        for (const auto& [frame, source] : frames) {
            if (const auto picture = frame.lock())
                picture->provide(PackedFrame::pack(FrameCutting::cut(whole, source)));
        }
    }
};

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

/// A part of the picture that frames are cut from, with the cut it takes its pixels from.
Shared<Texture> makeFramePicture(const std::shared_ptr<CSprite::Sheet>& sheet, const std::string& name, Rect source) {
    const auto cutOwn = [sheet, index = sheet->frames.size()] { return sheet->frame(index); };
    auto picture = makeShared<Texture>(name, PixelSize{toInt(source.width), toInt(source.height)}, cutOwn);
    picture->setLeavesOutClear();
    sheet->frames.emplace_back(picture.shared(), source);
    return picture;
}

/// Each part of the picture that frames lie on gets a texture of its own, which the frames on that part share: a
/// frame that is shown again, such as a pause in a swing, takes its pixels and its room on a page once.
void giveFramesTheirPictures(CSprite& sprite, const FrameCutting::Reader& readRows) {
    const Rect whole = sprite.picture->getRect();
    if (std::ranges::all_of(sprite.frames, [&](const CSprite::Frame& frame) { return frame.source == whole; })) {
        for (auto& frame : sprite.frames) frame.picture = sprite.picture;
        return;
    }
    const auto sheet = std::make_shared<CSprite::Sheet>(CSprite::Sheet{readRows, {}});
    std::map<std::tuple<float, float, float, float>, Shared<Texture>> byPlace;
    for (auto& frame : sprite.frames) {
        const Rect& source = frame.source;
        auto& picture = byPlace[{source.x, source.y, source.width, source.height}];
        if (!picture) picture = makeFramePicture(sheet, sprite.picture->getName(), source);
        frame.picture = picture;
    }
    sprite.sheet = sheet;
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

    const FrameCutting::Reader readRows =
        [files, path, start = file.size() - picture.size()](const Image::RowsRead& onRows) -> std::optional<Image> {
        const auto again = files.read(path);
        if (!again || again->size() < start) return std::nullopt;
        return Image::decode(std::string_view(*again).substr(start), onRows);
    };
    const Texture::Decoder decode = [readRows] { return readRows(nullptr); };
    auto sprite = makeShared<CSprite>(CSprite{makeShared<Texture>(path, *size, decode), std::move(*frames), decode});
    giveFramesTheirPictures(*sprite, readRows);
    return sprite;
}

}  // namespace

Shared<CSprite> CSprite::read(const FileSystem& files, const std::string& path) {
    auto sprite = parseCSprite(files, path, files.read(path).value_or(""));
    if (!sprite) log_error_once("cannot read the animation {}", path);
    return sprite;
}

void CSprite::decodeFrames() const {
    if (!sheet) return picture->decode();
    std::optional<Image> whole;
    guarded([&] { whole = decodePicture(); });
    if (whole) sheet->provideAll(*whole);
}

void CSprite::decodeAhead(ResourceThreadPool& pool, int priority) const {
    if (sheet) {
        sheet->decodeAhead(pool, priority);
    } else {
        picture->decodeAhead(pool, priority);
    }
}

bool CSprite::isShown() const {
    // Only the references from the file's own frames and from itself do not count.
    std::unordered_map<const Texture*, long> ownReferences{{picture.get(), 1}};
    for (const auto& frame : frames) ++ownReferences[frame.picture.get()];
    const auto isHeldElsewhere = [&](const Shared<Texture>& texture) {
        return texture.shared().use_count() > ownReferences.at(texture.get());
    };
    return isHeldElsewhere(picture) ||
           std::ranges::any_of(frames, [&](const Frame& frame) { return isHeldElsewhere(frame.picture); });
}

}  // namespace engine
