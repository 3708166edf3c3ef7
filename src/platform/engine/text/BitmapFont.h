// A font whose characters are ready-made pictures on one page, read from a ".fnt" file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/texture/Texture.h"

namespace engine {

class Director;

class BitmapFont {
public:
    struct Glyph {
        Rect source;
        /// From the pen at the top of the line to the picture's top left corner, y down.
        Vec2 offset;
        float advance = 0;
    };

    /// A file that cannot be read is logged, and every character is then a placeholder.
    BitmapFont(Director& director, const std::string& path);

    Ptr<const Glyph> findGlyph(char32_t character) const;
    float getLineHeight() const { return _lineHeight; }
    Texture& getPage() const { return *_page; }

private:
    /// Gives the name of the page's file, or "" for a broken description.
    std::string parse(std::string_view description);

    std::unordered_map<char32_t, Glyph> _glyphs;
    std::optional<Glyph> _standIn;
    float _lineHeight = 0;
    Shared<Texture> _page;
};

}  // namespace engine
