#include "platform/engine/texture/Texture.h"

#include <algorithm>
#include <utility>

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/render/Atlas.h"
#include "platform/engine/texture/AheadDecoding.h"

namespace engine {
namespace {

/// A canvas's page begins this high, or as high as the canvas, and doubles as rows further down are written, so that
/// it takes memory on the device for the rows down to the lowest written.
constexpr int CANVAS_FIRST_ROWS = 128;

}  // namespace

Texture::Texture(std::string name, PixelSize size, Decoder decoder)
    : _name(std::move(name)), _size{std::max(size.width, 1), std::max(size.height, 1)}, _decoder(std::move(decoder)) {}

Texture::Texture(std::string name, Image image) : Texture(std::move(name), image.size(), nullptr) {
    _image = image.pixels.empty() ? Image(_size.width, _size.height) : std::move(image);
}

Texture::~Texture() = default;

Shared<Texture> Texture::createCanvas(std::string name, PixelSize size) {
    const auto canvas = makeShared<Texture>(std::move(name), size, nullptr);
    canvas->_isCanvas = true;
    canvas->_placement = Atlas::placeAlone({canvas->_size.width, std::min(canvas->_size.height, CANVAS_FIRST_ROWS)});
    canvas->_placement->page->startsClear = true;
    return canvas;
}

Shared<Texture> Texture::createPlaceholder(std::string name) {
    constexpr PixelSize SIZE{32, 32};
    const auto placeholder = makeShared<Texture>(std::move(name), Image::placeholder(SIZE));
    placeholder->_isPlaceholder = true;
    return placeholder;
}

void Texture::decode() {
    if (_image || _waiting || _isCanvas) return;
    if (const auto ahead = std::exchange(_ahead, {})) {
        guarded([&] { _image = ahead->take(); });
    } else if (_decoder) {
        guarded([&] { _image = _decoder(); });
        // The decoder of a frame that was cut with others may provide it instead.
        if (_waiting && !_image) return;
    }
    if (_image && _image->size() == _size) return;
    log_error_once("The picture {} is corrupt", _name);
    _image = Image::placeholder(_size);
    _isPlaceholder = true;
}

void Texture::provide(PackedFrame frame) {
    if (_image || _waiting || _placement || _isCanvas || frame.size() != _size) return;
    // Its parts go on a page as they are only where the texture leaves out what is clear.
    if (_leavesOutClear) {
        _waiting = std::move(frame);
    } else {
        _image = frame.unpackWhole();
    }
}

void Texture::decodeAhead(ResourceThreadPool& pool, int priority) {
    if (needsDecoding() && !_ahead) _ahead = AheadDecoding::start(pool, priority, _decoder);
}

Color Texture::getPixel(int x, int y) {
    decode();
    if (_waiting) _image = std::exchange(_waiting, std::nullopt)->unpackWhole();
    return _image ? _image->colorAt(x, y) : Color::clear();
}

void Texture::write(int x, int y, Image part) {
    ensure(_isCanvas, "only a canvas can be written to");
    ensure(x >= 0 && y >= 0 && x + part.width <= _size.width && y + part.height <= _size.height,
           "the part lies outside the canvas");
    TexturePage& page = *_placement->page;
    while (page.size.height < y + part.height) page.growTo(std::min(2 * page.size.height, _size.height));
    if (!part.pixels.empty()) page.uploads.push_back({x, y, std::move(part)});
}

}  // namespace engine
