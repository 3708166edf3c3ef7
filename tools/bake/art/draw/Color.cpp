/*
 * Turns a recipe's colour text into a Color, trying an opacity suffix first, then a hex value, and
 * last a palette name.
 */
#include "art/draw/Color.h"

#include <charconv>

#include "art/recipe/Named.h"
#include "art/recipe/Recipe.h"

namespace art {

Color parseColor(std::string_view text) {
    static const Names<Color> PALETTE{
        {"none", BLACK.alpha(0)},
        {"white", WHITE},
        {"black", BLACK},
        {"ink", INK},
        {"jade", JADE},
        {"gold", GOLD},
        {"parchment", PARCHMENT},
        {"cream", rgb(0xf3ead2)},
        {"brown", rgb(0x7a5636)},
        {"bronze", rgb(0xb0793f)},
        {"silver", rgb(0xc3ced6)},
        {"grey", rgb(0x7f8a90)},
        {"slate", rgb(0x39505e)},
        {"red", rgb(0xd6453c)},
        {"crimson", rgb(0x9c2b2e)},
        {"orange", rgb(0xee8f2e)},
        {"yellow", rgb(0xf7d548)},
        {"green", rgb(0x55b84f)},
        {"cyan", rgb(0x55d6d8)},
        {"blue", rgb(0x3f8fe0)},
        {"navy", rgb(0x27407a)},
        {"purple", rgb(0xa05ade)},
        {"pink", rgb(0xf08db4)},
    };
    // The part before the slash goes through this function again, so names and hex values both
    // take an opacity. It multiplies the alpha already there: "none/0.5" stays fully clear.
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        return parseColor(text.substr(0, slash)).alpha(parseNumber(text.substr(slash + 1)));
    }
    if (text.size() == 7 && text[0] == '#') {
        unsigned hex = 0;
        const char* end = text.data() + text.size();
        // Parsing must reach the end, so "#12345g" stops at the g and falls through to the palette
        // lookup.
        if (std::from_chars(text.data() + 1, end, hex, 16).ptr == end) return rgb(hex);
    }
    return named(PALETTE, text, "colour");
}

}  // namespace art
