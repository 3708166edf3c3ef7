// One font: its measures, which hold at every size, and the pictures of its glyphs. An outline font draws white glyphs
// for the text's colour; a colour font of fixed pictures, such as one of emoji, draws them in their own colours, scaled
// to the text's size. A font may lean on a fallback for the characters it lacks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/texture/Image.h"

namespace engine {

/// One way to draw a character, in device pixels.
struct GlyphForm {
    char32_t character = 0;
    float size = 0;
    /// Above 0, the glyph grown by this much on every side.
    float outline = 0;
    /// How far right of a whole pixel the pen stands.
    float shift = 0;
    bool bold = false;

    bool operator==(const GlyphForm&) const = default;
};

struct GlyphPicture {
    /// White; empty for a blank.
    Image image;
    /// From the pen on the baseline to the picture's top left corner, y up.
    int left = 0;
    int top = 0;
    /// In its own colours, which the text's colour leaves alone; otherwise white, to be tinted.
    bool isColored = false;
};

class Font {
public:
    /// A stand-in that draws a box for every character.
    Font();
    /// Empty when the file is neither a scalable font nor a colour font of fixed pictures.
    static std::unique_ptr<Font> open(const std::string& pathOnDisk);
    ~Font();

    /// Shows the characters that this font lacks and the fallback has; it must outlive this font.
    void setFallback(Font* fallback) { _fallback = fallback == this ? nullptr : fallback; }
    bool hasGlyph(char32_t character) const;

    // Measures are shares of the font size.
    float getAscent() const { return _ascent; }
    float getDescent() const { return _descent; }
    float getAdvance(char32_t character);

    GlyphPicture render(const GlyphForm& form);

private:
    struct Face;

    /// The fallback, where it is the one to show the character.
    Font* fallbackFor(char32_t character) const;
    float measureAdvance(char32_t character);
    GlyphPicture renderColored(const GlyphForm& form);

    std::unique_ptr<Face> _face;
    float _ascent = 0.9F;
    float _descent = 0.25F;
    Font* _fallback = nullptr;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace engine
