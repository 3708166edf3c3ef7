// One outline font: its measures, which hold at every size, and the pictures of its glyphs.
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
};

class Font {
public:
    /// A stand-in that draws a box for every character.
    Font();
    /// Empty when the file is no scalable font.
    static std::unique_ptr<Font> open(const std::string& pathOnDisk);
    ~Font();

    // Measures are shares of the font size.
    float getAscent() const { return _ascent; }
    float getDescent() const { return _descent; }
    float getAdvance(char32_t character);

    GlyphPicture render(const GlyphForm& form);

private:
    struct Face;

    float measureAdvance(char32_t character) const;

    std::unique_ptr<Face> _face;
    float _ascent = 0.9F;
    float _descent = 0.25F;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace engine
