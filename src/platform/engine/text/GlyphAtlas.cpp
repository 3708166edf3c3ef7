/*
 * Packs glyph pictures into rows on square pages, left to right and top down, and remembers where
 * each went. A miss renders the glyph, places it and stores the result, blanks included, so that
 * they are not rendered again.
 */
#include "platform/engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int GLYPH_PAGE_SIDE = 1024;
constexpr int MOST_GLYPH_PAGES = 6;
/// A clear rim that is drawn with each glyph, so that filtering neither cuts its edge nor reaches a neighbour.
constexpr int GLYPH_RIM = 1;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const GlyphForm& form = key.form;
    // The font is left out of the hash; equality tells fonts apart. Size 16.25, outline 2 and
    // shift 1/3 give 8320 + 64 + 1.33, cut to 8385.
    const auto looks = static_cast<std::size_t>(form.size * 512 + form.outline * 32 + form.shift * 4);
    return (looks * 2 + form.bold) * 65537 + form.character;
}

const GlyphAtlas::Glyph& GlyphAtlas::getGlyph(Font& font, const GlyphForm& form) {
    const Key key{&font, form};
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    // Placing may clear `_glyphs`, so the entry is added only afterwards.
    Glyph glyph = place(font.render(form));
    return _glyphs[key] = std::move(glyph);
}

GlyphAtlas::Glyph GlyphAtlas::place(GlyphPicture picture) {
    const int width = picture.image.width + 2 * GLYPH_RIM;
    const int height = picture.image.height + 2 * GLYPH_RIM;
    if (picture.image.pixels.empty() || std::max(width, height) > GLYPH_PAGE_SIDE) return {};
    if (_rowX + width > GLYPH_PAGE_SIDE) {
        _rowY += _rowHeight;
        _rowX = _rowHeight = 0;
    }
    if (!_page || _rowY + height > GLYPH_PAGE_SIDE) startPage();

    Glyph glyph{_page,
                {_rowX, _rowY, width, height},
                {picture.left - GLYPH_RIM, picture.top + GLYPH_RIM - height},
                picture.isColored};
    _page->write(_rowX + GLYPH_RIM, _rowY + GLYPH_RIM, std::move(picture.image));
    _rowX += width;
    _rowHeight = std::max(_rowHeight, height);
    return glyph;
}

void GlyphAtlas::startPage() {
    if (++_pageCount > MOST_GLYPH_PAGES) {
        // Clearing drops the cache's hold on the old pages; a seventh page becomes the first
        // again.
        _glyphs.clear();
        _pageCount = 1;
    }
    _page = Texture::createCanvas("glyphs", {GLYPH_PAGE_SIDE, GLYPH_PAGE_SIDE});
    _rowX = _rowY = _rowHeight = 0;
}

}  // namespace engine
