// Keeps the pictures of the glyphs drawn so far on a few shared textures.
#pragma once

#include <unordered_map>

#include "platform/engine/text/Font.h"
#include "platform/engine/texture/Texture.h"

namespace engine {

/// When it has filled too many pages it starts afresh; the old ones last as long as some text shows them.
class GlyphAtlas {
public:
    struct Glyph {
        /// Empty for a blank.
        Shared<Texture> page;
        Rect source;
        /// From the pen to the bottom left corner, y up.
        Vec2 offset;
        /// Drawn in its own colours rather than tinted.
        bool isColored = false;
    };

    /// The result holds until the next call.
    const Glyph& getGlyph(Font& font, const GlyphForm& form);

private:
    struct Key {
        const Font* font;
        GlyphForm form;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Glyph place(GlyphPicture picture);
    void startPage();

    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
    Shared<Texture> _page;
    int _pageCount = 0;
    int _rowX = 0;
    int _rowY = 0;
    int _rowHeight = 0;
};

}  // namespace engine
