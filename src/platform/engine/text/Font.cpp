/*
 * Turns a font file into size-independent measures and glyph pictures through FreeType. Opening
 * settles one of two modes, and `fixedSize` tells them apart afterwards: at 0, outlines are
 * scaled, emboldened, stroked and rasterised for each form; above 0, ready-made bitmaps are loaded
 * and rescaled. Measuring and drawing decide in the same order, first the characters without room,
 * then the fallback, then this font, so that advances fit what is drawn. Each load overwrites the
 * face's one glyph slot, so its content has to be copied out before the next load.
 */
#include "platform/engine/text/Font.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "platform/engine/texture/ImageScale.h"

namespace engine {
namespace {

constexpr float BOLD_GROWTH = 1.0F / 28;
constexpr float BOX_ADVANCE = 0.6F;
constexpr float SPACES_IN_A_TAB = 4;

/// FreeType counts in 64ths of a pixel.
constexpr float SIXTY_FOURTHS = 64;

// Rounds to the nearest step: 12.3 pixels are 787.2 steps and become 787.
FT_Pos toSixtyFourths(float pixels) {
    return std::lround(pixels * SIXTY_FOURTHS);
}

float fromSixtyFourths(FT_Pos value) {
    return static_cast<float>(value) / SIXTY_FOURTHS;
}

/// Control characters, joiners, direction marks and variation selectors.
bool takesNoRoom(char32_t c) {
    return c < U' ' || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) ||
           (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}

GlyphPicture boxPicture(float size) {
    // At size 24 the box is 12 wide (11.52 cut to 11, plus 1) and 17 high, within an advance of
    // 14.4. The added 1 keeps it from being empty at tiny sizes, and a top equal to the height
    // stands it on the baseline.
    const int height = static_cast<int>(size * 0.7F) + 1;
    return {Image(static_cast<int>(size * BOX_ADVANCE * 0.8F) + 1, height, {128, 128, 128, 128}), 0, height};
}

GlyphPicture pictureOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphPicture picture{Image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)), glyph.left, glyph.top};
    Pixel* pixel = picture.image.pixels.data();
    for (int y = 0; y < picture.image.height; ++y) {
        // Rows are found by pitch, not by width, since FreeType may pad them.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        // Coverage goes into all four channels, which makes white with premultiplied alpha, ready
        // to be tinted.
        for (unsigned x = 0; x < bitmap.width; ++x) *pixel++ = {row[x], row[x], row[x], row[x]};
    }
    return picture;
}

/// A colour glyph's pixels are blue, green, red and alpha, premultiplied.
Image imageOfColors(const FT_Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    Pixel* pixel = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (unsigned x = 0; x < bitmap.width; ++x, row += 4) *pixel++ = {row[2], row[1], row[0], row[3]};
    }
    return image;
}

}  // namespace

struct Font::Face {
    Face() = default;
    // A copy would release the same FreeType handles twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        // The stroker goes first because it was made from the library. FT_Done_FreeType then
        // releases the face along with the library, so the face needs no call of its own.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    bool loadOutline(const GlyphForm& form) {
        // Setting the size is skipped when the last one still holds. The new size is noted only
        // after FreeType took it, so a refused size is tried again next time.
        if (form.size != size && FT_Set_Char_Size(face, 0, toSixtyFourths(form.size), 0, 0) != 0) return false;
        size = form.size;
        // Light hinting sharpens horizontal strokes and leaves the widths, and so the measures, alone.
        return FT_Load_Char(face, form.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0 &&
               face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
    }

    /// The glyph's picture at the font's fixed size, in colour.
    bool loadColored(char32_t character, FT_Int32 extraFlags = 0) const {
        // Index 0 is FreeType's "missing" glyph. It counts as a failure here, so that the caller
        // falls back to the box.
        const FT_UInt index = FT_Get_Char_Index(face, character);
        return index != 0 && FT_Load_Glyph(face, index, FT_LOAD_COLOR | extraFlags) == 0;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    float size = 0;
    /// Above 0 for a colour font of fixed pictures: the font size, in pixels, that its pictures are drawn for.
    float fixedSize = 0;
};

Font::Font() = default;
Font::~Font() = default;

std::unique_ptr<Font> Font::open(const std::string& pathOnDisk) {
    auto opened = std::make_unique<Face>();
    // If a step fails, the destructor of `opened` releases whatever the earlier ones made.
    if (FT_Init_FreeType(&opened->library) != 0 || FT_Stroker_New(opened->library, &opened->stroker) != 0 ||
        FT_New_Face(opened->library, pathOnDisk.c_str(), 0, &opened->face) != 0) {
        return nullptr;
    }
    FT_Face face = opened->face;
    auto font = std::make_unique<Font>();
    if (FT_IS_SCALABLE(face) && face->units_per_EM != 0) {
        // Design units become shares of the size: with 2000 units to the em, an ascender of 1900
        // gives 0.95. Descenders lie below the baseline as negative numbers, so -500 / -2000 gives
        // a descent of +0.25.
        const float em = face->units_per_EM;
        font->_ascent = face->ascender / em;
        font->_descent = face->descender / -em;
    } else if (FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face) && FT_Select_Size(face, 0) == 0 &&
               face->available_sizes[0].y_ppem > 0) {
        // Also in 64ths: 6976 means pictures drawn for 109 pixels. The size selected in the
        // condition above stays in force, as colour loading never sets another.
        const float fixedSize = fromSixtyFourths(face->available_sizes[0].y_ppem);
        opened->fixedSize = fixedSize;
        font->_ascent = fromSixtyFourths(face->size->metrics.ascender) / fixedSize;
        font->_descent = -fromSixtyFourths(face->size->metrics.descender) / fixedSize;
    } else {
        return nullptr;
    }
    font->_face = std::move(opened);
    return font;
}

bool Font::hasGlyph(char32_t character) const {
    return _face && FT_Get_Char_Index(_face->face, character) != 0;
}

// Looks one step deep: the fallback must have the glyph itself. When it is then asked to measure
// or render, its own lookup ends at once, so two fonts that lean on each other cannot loop.
Font* Font::fallbackFor(char32_t character) const {
    if (!_fallback || takesNoRoom(character) || hasGlyph(character)) return nullptr;
    return _fallback->hasGlyph(character) ? _fallback : nullptr;
}

float Font::getAdvance(char32_t character) {
    const auto known = _advances.find(character);
    return known != _advances.end() ? known->second : _advances[character] = measureAdvance(character);
}

float Font::measureAdvance(char32_t character) {
    // A space of 0.25 makes a tab of 1, a whole font size. The width is fixed and does not depend
    // on where the tab stands in the line.
    if (character == U'\t') return SPACES_IN_A_TAB * measureAdvance(U' ');
    if (takesNoRoom(character)) return 0;
    if (Font* fallback = fallbackFor(character)) return fallback->getAdvance(character);
    if (!_face) return BOX_ADVANCE;
    if (_face->fixedSize > 0) {
        // Metrics are enough here, which spares decoding the picture.
        if (!_face->loadColored(character, FT_LOAD_BITMAP_METRICS_ONLY)) return BOX_ADVANCE;
        return fromSixtyFourths(_face->face->glyph->advance.x) / _face->fixedSize;
    }
    FT_Fixed advance = 0;
    // Unscaled, the advance comes in design units, free of hinting and of the size last set: 1024
    // of 2048 units give 0.5. If the call fails, the advance stays 0.
    FT_Get_Advance(_face->face, FT_Get_Char_Index(_face->face, character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / _face->face->units_per_EM;
}

GlyphPicture Font::render(const GlyphForm& form) {
    if (takesNoRoom(form.character) || form.character == U' ') return {};
    if (Font* fallback = fallbackFor(form.character)) return fallback->render(form);
    if (_face && _face->fixedSize > 0) return renderColored(form);
    if (!_face || !_face->loadOutline(form)) return boxPicture(form.size);

    FT_Outline& outline = _face->face->glyph->outline;
    // Bold adds 1/28 of the size, 1 pixel at size 28, and half as much in height. The advance is
    // not changed, so bold text keeps the measures of regular text.
    const float growth = form.bold ? form.size * BOLD_GROWTH : 0;
    if (form.bold) FT_Outline_EmboldenXY(&outline, toSixtyFourths(growth), toSixtyFourths(growth / 2));
    // Emboldening widens the shape to the right; moving it back by half the growth centres it on
    // its old place. The fraction of the pen's position is added in the same move.
    FT_Outline_Translate(&outline, toSixtyFourths(form.shift - growth / 2), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(_face->face->glyph, &glyph) != 0) return {};
    if (form.outline > 0) {
        FT_Stroker_Set(_face->stroker, toSixtyFourths(form.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps just the outer border, which yields the whole glyph grown and filled, not a hollow
        // ring. The old glyph is destroyed and `glyph` points to its replacement.
        FT_Glyph_StrokeBorder(&glyph, _face->stroker, false, true);
    }
    const bool isRendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Ownership is taken only now, because stroking and rasterising may each swap the handle. If
    // rasterising failed, it still holds an outline, so the cast below depends on `isRendered`.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owned(glyph, FT_Done_Glyph);
    return isRendered ? pictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
}

GlyphPicture Font::renderColored(const GlyphForm& form) {
    // A picture in colour has no outline of its own; the text's outline passes it by.
    if (form.outline > 0) return {};
    if (!_face->loadColored(form.character)) return boxPicture(form.size);
    const FT_GlyphSlot slot = _face->face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    // For pictures drawn at 109 and a text of 54.5 the scale is 0.5: a bitmap 136 wide becomes 68,
    // and its offsets from the pen shrink alike.
    const float scale = form.size / _face->fixedSize;
    const auto scaled = [scale](auto length) {
        return static_cast<int>(std::lround(static_cast<float>(length) * scale));
    };
    // At least one pixel each way, however small the text.
    const PixelSize size{std::max(1, scaled(slot->bitmap.width)), std::max(1, scaled(slot->bitmap.rows))};
    GlyphPicture picture{scaledImage(imageOfColors(slot->bitmap), size), scaled(slot->bitmap_left),
                         scaled(slot->bitmap_top)};
    picture.isColored = true;
    return picture;
}

}  // namespace engine
