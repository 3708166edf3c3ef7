/*
 * Turns text into path outlines and emoji into scaled pictures, reading glyphs through FreeType.
 * Text glyphs are loaded in font units and scaled here by size over units per em, so measuring and
 * drawing agree at every size. The text width fixes where the pen starts, both for the ink span
 * and for the outlines, and the display lettering stacks several strokes and a fill of those
 * outlines. Fonts are opened on first use, once per thread.
 */
#include "art/draw/Lettering.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/base/Utf8.h"

namespace art {
namespace {

/// How far the baseline lies below the middle of a line, and the room between bold letters, in font sizes.
constexpr double BASELINE = 0.36;
constexpr double TRACKING = 0.04;

class FontFile {
public:
    explicit FontFile(const char* path) {
        if (FT_Init_FreeType(&_library) || FT_New_Face(_library, path, 0, &_face)) {
            throw std::runtime_error(fmt::format("cannot read the font {}", path));
        }
        // A font of fixed-size bitmaps cannot be scaled freely, so its first size is selected
        // before any glyph is loaded.
        if (FT_HAS_FIXED_SIZES(_face)) FT_Select_Size(_face, 0);
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    // Closing the library also releases the face opened from it. Copying is barred because two
    // owners would close the same library twice.
    ~FontFile() { FT_Done_FreeType(_library); }

    // The returned slot belongs to the face and is overwritten by the next load, so callers must
    // finish with it first. Index 0 means that the font has no such character.
    FT_GlyphSlot load(char32_t character, FT_Int32 flags) {
        const FT_UInt index = FT_Get_Char_Index(_face, character);
        if (index == 0 || FT_Load_Glyph(_face, index, flags)) {
            throw std::runtime_error(fmt::format("{} lacks \"{}\"", _face->family_name, Utf8::encode({&character, 1})));
        }
        return _face->glyph;
    }
    double unitsPerEm() const { return _face->units_per_EM; }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

FontFile& textFont() {
    thread_local FontFile font(TEXT_FONT_FILE);
    return font;
}

Point toPoint(const FT_Vector* v) {
    return {static_cast<double>(v->x), static_cast<double>(v->y)};
}

void addOutline(Canvas& canvas, FT_Outline& outline) {
    using V = const FT_Vector*;
    // FreeType reports where a contour starts but not where it ends, so each move closes the
    // contour before it, and the last is closed after the walk. The steps return 0 because any
    // other value would stop the walk.
    static constexpr FT_Outline_Funcs STEPS{
        .move_to = [](V to, void* c) { return static_cast<Canvas*>(c)->close().move(toPoint(to)), 0; },
        .line_to = [](V to, void* c) { return static_cast<Canvas*>(c)->line(toPoint(to)), 0; },
        .conic_to = [](V a, V to, void* c) { return static_cast<Canvas*>(c)->curve(toPoint(a), toPoint(to)), 0; },
        .cubic_to = [](V a, V b, V to,
                       void* c) { return static_cast<Canvas*>(c)->curve(toPoint(a), toPoint(b), toPoint(to)), 0; },
    };
    FT_Outline_Decompose(&outline, &STEPS, &canvas);
    canvas.close();
}

}  // namespace

double textWidth(std::string_view text, double size) {
    double ems = 0;
    for (const char32_t character : Utf8::decode(text)) {
        // Tracking follows the last letter too. Two letters of 0.5 em at size 100 measure 108, not
        // 104.
        ems += textFont().load(character, FT_LOAD_NO_SCALE)->advance.x / textFont().unitsPerEm() + TRACKING;
    }
    return ems * size;
}

Span inkSpan(std::string_view text, double size) {
    const double unit = size / textFont().unitsPerEm();
    // Adding one tracking makes up for the gap after the last letter. With a width of 108 at size
    // 100 the pen starts at -52, and the letters' advances run evenly from -52 to 52.
    double pen = (size * TRACKING - textWidth(text, size)) / 2;
    Span ink{0, 0};
    bool inked = false;
    for (const char32_t character : Utf8::decode(text)) {
        const auto glyph = textFont().load(character, FT_LOAD_NO_SCALE);
        FT_BBox box;
        FT_Outline_Get_CBox(&glyph->outline, &box);
        // A space has an empty box: it moves the pen but must not widen the ink.
        if (box.xMax > box.xMin) {
            const double left = pen + static_cast<double>(box.xMin) * unit;
            const double right = pen + static_cast<double>(box.xMax) * unit;
            ink = inked ? Span{std::min(ink.left, left), std::max(ink.right, right)} : Span{left, right};
            inked = true;
        }
        pen += static_cast<double>(glyph->advance.x) * unit + size * TRACKING;
    }
    return ink;
}

void addText(Canvas& canvas, std::string_view text, Point center, double size) {
    const double unit = size / textFont().unitsPerEm();
    Point pen = center + Point{(size * TRACKING - textWidth(text, size)) / 2, size * BASELINE};
    for (const char32_t character : Utf8::decode(text)) {
        const auto glyph = textFont().load(character, FT_LOAD_NO_SCALE);
        // Restoring after each letter keeps the scales from multiplying. The path survives, since
        // cairo does not count it as saved state.
        const Canvas::Scope scope(canvas);
        // Font outlines have y growing upwards, hence the negative scale. Moving comes first so
        // that the pen stays in canvas units.
        addOutline(canvas.translate(pen).scale(unit, -unit), glyph->outline);
        pen.x += glyph->advance.x * unit + size * TRACKING;
    }
}

void drawLettering(Canvas& canvas, std::string_view text, Point center, double size, Color color, Color contour) {
    const double weight = size * 0.04;
    // The contour's extra width has a floor for small text: size 20 gets 0.8 + 2.4, size 100 gets
    // 4 + 11.
    const double rim = weight + std::max(2.4, size * 0.11);
    const Brush face =
        Brush::vertical(around(center, size / 2), {color.light(0.8), color.light(0.3), color.dark(0.08)});
    // Layers go from back to front: a lowered shadow, the contour, then the face, stroked to make
    // it bolder and filled.
    addText(canvas, text, center + Point{0, size * 0.045}, size);
    canvas.stroke(contour.dark(0.5).alpha(0.6), rim);
    addText(canvas, text, center, size);
    canvas.stroke(contour, rim);
    addText(canvas, text, center, size);
    canvas.stroke(face, weight);
    addText(canvas, text, center, size);
    canvas.fill(face);
}

void drawEmoji(Canvas& canvas, std::string_view emoji, Box box) {
    thread_local FontFile font(EMOJI_FONT_FILE);
    const auto characters = Utf8::decode(emoji);
    if (characters.empty()) throw std::runtime_error("the emoji is empty");
    const FT_Bitmap& bitmap = font.load(characters.front(), FT_LOAD_COLOR)->bitmap;
    // The copy below needs four bytes per pixel, which glyphs in other modes lack.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) throw std::runtime_error(fmt::format("\"{}\" is no emoji", emoji));
    Canvas glyph(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    std::memcpy(glyph.pixels().data(), bitmap.buffer, glyph.pixels().size_bytes());
    const double factor = box.side() / glyph.height();
    const Canvas::Scope scope(canvas);
    // The glyph's middle is drawn at the origin, which the translation has put at the box's
    // centre.
    canvas.translate(box.center()).scale(factor, factor).draw(glyph, glyph.box().center() * -1);
}

}  // namespace art
