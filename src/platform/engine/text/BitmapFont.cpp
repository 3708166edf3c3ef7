#include "platform/engine/text/BitmapFont.h"

#include <algorithm>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/TextureStore.h"

namespace engine {
namespace {

constexpr float STAND_IN_GLYPH_SIDE = 20;

/// The value of ` key=value` or ` key="value"` in a line.
std::string_view fieldOf(std::string_view line, const std::string& key) {
    // The leading space keeps a key from matching the tail of a longer one; the 2 skipped below
    // are that space and the equals sign.
    const auto found = line.find(' ' + key + '=');
    if (found == line.npos) return {};
    line.remove_prefix(found + key.size() + 2);
    if (!line.starts_with('"')) return line.substr(0, line.find_first_of(" \r"));
    return line.substr(1, line.find('"', 1) - 1);
}

}  // namespace

BitmapFont::BitmapFont(Director& director, const std::string& path) {
    const std::string pageName = parse(director.files().read(path).value_or(""));
    if (!pageName.empty()) {
        // The page lies beside the description: "fonts/a.fnt" naming "a.png" loads "fonts/a.png".
        // Without a slash, rfind gives npos, which plus 1 wraps to 0, and the name stands alone.
        _page = director.textures().load(path.substr(0, path.rfind('/') + 1) + pageName);
        return;
    }
    log_error("cannot read the bitmap font {}", path);
    // Parsing may have stored some glyphs before it met the broken part.
    _glyphs.clear();
    _page = Texture::createPlaceholder(path);
    _lineHeight = STAND_IN_GLYPH_SIDE;
    _standIn = Glyph{{0, 0, _lineHeight, _lineHeight}, {}, _lineHeight};
}

std::string BitmapFont::parse(std::string_view description) {
    std::string pageName;
    bool isSound = true;
    while (!description.empty()) {
        const std::string_view line = description.substr(0, description.find('\n'));
        // The last line may have no line break, and removing more than is left is undefined.
        description.remove_prefix(std::min(line.size() + 1, description.size()));
        const auto number = [&](const std::string& key) {
            const auto value = parseInteger(fieldOf(line, key));
            // One bad number condemns the whole description, though parsing runs on with 0.
            isSound = isSound && value;
            return static_cast<float>(value.value_or(0));
        };
        if (line.starts_with("common ")) {
            _lineHeight = number("lineHeight");
        } else if (line.starts_with("page ")) {
            pageName = fieldOf(line, "file");
        } else if (line.starts_with("char ")) {
            _glyphs[toInt(number("id"))] = {{number("x"), number("y"), number("width"), number("height")},
                                            {number("xoffset"), number("yoffset")},
                                            number("xadvance")};
        }
    }
    return isSound && _lineHeight > 0 && !_glyphs.empty() ? pageName : "";
}

Ptr<const BitmapFont::Glyph> BitmapFont::findGlyph(char32_t character) const {
    return _standIn ? &*_standIn : findIn(_glyphs, character);
}

}  // namespace engine
