#include "platform/engine/text/FontCache.h"

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/text/BitmapFont.h"
#include "platform/engine/text/Font.h"

namespace engine {

FontCache::FontCache(Director& director) : _director(director), _standIn(std::make_unique<Font>()) {}

FontCache::~FontCache() = default;

FontCache& FontCache::get() {
    return Director::get().service<FontCache>();
}

Font& FontCache::getFont(const std::string& path) {
    Font* font = path.empty() || _usesDefaultOnly ? nullptr : open(path);
    if (!font) font = open(_defaultName);
    if (font) return *font;
    // Set at each request, since the fallback's name may have changed since the last one.
    _standIn->setFallback(fallback());
    return *_standIn;
}

Font* FontCache::open(const std::string& path) {
    if (const auto known = _fonts.find(path); known != _fonts.end()) return known->second.get();
    // The empty entry stays if opening fails, so later requests return null above without reading
    // the file or logging again.
    auto& font = _fonts[path];
    if (const auto onDisk = _director.files().resolve(path)) font = Font::open(*onDisk);
    if (!font) {
        log_error("cannot read the font {}", path);
        return nullptr;
    }
    // Opening the fallback adds to `_fonts`, so the pointer to the font itself is taken
    // beforehand.
    Font* opened = font.get();
    if (path != _fallbackName) opened->setFallback(fallback());
    return opened;
}

Font* FontCache::fallback() {
    return _fallbackName.empty() ? nullptr : open(_fallbackName);
}

const BitmapFont& FontCache::getBitmapFont(const std::string& path) {
    auto& font = _bitmapFonts[path];
    if (!font) font = std::make_unique<BitmapFont>(_director, path);
    return *font;
}

}  // namespace engine
