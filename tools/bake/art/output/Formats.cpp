/*
 * Encodes recipes as asset bytes in memory, with the maker chosen by the extension of the recipe's
 * name; writing the files is left to the caller. Work on a recipe runs inside `following`, which
 * rejects options still unread at the end, so a maker has to ask for its options before it
 * returns. Frames, glyphs and sheet pictures are painted first, then packed into one texture, and
 * the places that packing gives are written to a table or a binary header by the same index.
 */
#include "art/output/Formats.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "art/draw/Lettering.h"
#include "art/draw/Packing.h"
#include "art/paint/Painter.h"
#include "art/sound/Synth.h"
#include "platform/base/Files.h"
#include "platform/base/Utf8.h"

namespace art {
namespace {

/// The moment of an animated kind that a still picture shows.
constexpr double STILL = 0.3;

// Rounds the value, then takes its lowest byte first: 300 in two bytes becomes 2c 01, and -2
// becomes fe ff. Bits above `size` bytes are dropped.
void appendLittleEndian(std::string& bytes, double value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(std::lround(value) >> 8 * i);
}

// Twelve bytes: four letters and two four-byte integers. The frame records must follow directly,
// as many as `frameCount` says.
std::string cspriteHeader(int frameCount) {
    std::string bytes = "CSPR";
    appendLittleEndian(bytes, 1, 4);
    appendLittleEndian(bytes, frameCount, 4);
    return bytes;
}

// Six two-byte values, so twelve bytes a frame. Offsets may be negative and are stored in two's
// complement.
void appendFrame(std::string& bytes, Box place, Point offset) {
    for (const double value : {place.x, place.y, place.w, place.h, offset.x, offset.y})
        appendLittleEndian(bytes, value, 2);
}

/// The position of a picture with the same pixels, which is added if there is none.
std::size_t findOrAdd(std::vector<Canvas>& pictures, Canvas picture) {
    // The sizes are compared as well as the pixels, since a picture of 2 by 6 and one of 3 by 4
    // hold equally many.
    const auto isSame = [&](const Canvas& other) {
        return other.width() == picture.width() && other.height() == picture.height() &&
               std::ranges::equal(other.pixels(), picture.pixels());
    };
    const auto same = std::ranges::find_if(pictures, isSame);
    if (same != pictures.end()) return static_cast<std::size_t>(same - pictures.begin());
    pictures.push_back(std::move(picture));
    return pictures.size() - 1;
}

// Both the painted frames and the table row take their count from here, so they agree. The lower
// bound of 1 also keeps makeEffect from dividing by zero.
int frameCountOf(const Recipe& recipe) {
    return std::clamp(recipe.layers.front().integer("frames", 8), 1, 200);
}

Point originOf(const Recipe& recipe) {
    const auto origin = recipe.layers.front().numbers("origin", {0.5, 0.5});
    return pictureBox(recipe).at(origin[0], origin[1]);
}

// A directed effect holds five runs of `count` frames, one for each angle from -90 to 90 degrees
// in steps of 45. With 8 frames, index 9 is frame 1 of the second run: moment 1/8, angle -45
// degrees. The moment stops at 7/8 and never reaches 1. effectRow numbers its ranges by the same
// order, so the two must change together.
Assets makeEffect(const Recipe& recipe) {
    const int count = frameCountOf(recipe);
    const bool directed = recipe.layers.front().flag("directed");
    return {{recipe.name, encodeCsprite(directed ? 5 * count : count, originOf(recipe), [&](int index) {
                 return paintRecipe(recipe, 1.0 * (index % count) / count, directed ? (index / count - 2) * PI / 4 : 0);
             })}};
}

// "a/b.json" with "png" gives "a/b.png". A name without a dot is kept whole, as substr then runs
// to its end.
std::string withExtension(const std::string& name, std::string_view extension) {
    return fmt::format("{}.{}", name.substr(0, name.rfind('.')), extension);
}

Assets makeNamedAnimation(const Recipe& recipe) {
    const Layer& first = recipe.layers.front();
    // Doubled braces are fmt's escape for a single one; only the two lone pairs are filled in.
    const auto names = fmt::format(R"({{"animations": {{"animation": {{"first": 1, "last": {}, "delay": {}}}}}}})",
                                   first.integer("frames", 8), first.number("delay", 0.1));
    // The ".atlas" file holds the same bytes as a ".csprite" of this recipe would.
    return {{recipe.name, names}, {withExtension(recipe.name, "atlas"), makeEffect(recipe).front().bytes}};
}

Assets makeParticles(const Recipe& recipe) {
    const Layer& first = recipe.layers.front();
    std::string settings;
    for (const char* key :
         {"rate", "life", "speed", "angle", "spread", "scatter", "lift", "startSize", "endSize", "additive"}) {
        // Only options that the recipe sets are written, so a missing key stays distinct from one
        // set to 0.
        if (first.has(key)) settings += fmt::format("{} {}\n", key, first.number(key, 0));
    }
    return {{recipe.name, settings + '\n'}, {withExtension(recipe.name, "png"), paintRecipe(recipe, STILL).toPng()}};
}

// Makes a glyph table and its page. Characters, glyphs and packed places share one index, so the
// character list must be final before the first glyph is drawn.
Assets makeBitmapFont(const Recipe& recipe) {
    const Layer& layer = recipe.layers.front();
    if (layer.kind() != "digits") throw std::runtime_error("a bitmap font is of the kind \"digits\"");
    const Color color = parseColor(layer.word(0, "gold"));
    const Color contour = layer.has("trim") ? layer.color("trim", "") : color.dark(0.82);
    const double size = layer.number("font", 32);
    // The margin surrounds the glyph on all four sides. A size of 32 gives ceil(3.2) + 1 = 5,
    // hence a height of 42 and a base of 37.
    const int margin = static_cast<int>(std::ceil(size * 0.1)) + 1;
    const int height = static_cast<int>(size) + 2 * margin;
    auto characters = Utf8::decode("0123456789+-.,:/%x 万亿" + layer.text("extra"));
    // Its first character is drawn as the rest of it.
    const std::u32string word = Utf8::decode(layer.text("word"));
    // For the word "abc" the code of "a" gets a glyph that shows "bc". An empty word adds nothing,
    // as substr(0, 1) of it is empty.
    characters += word.substr(0, 1);
    // "extra" and "word" may repeat characters of the fixed set; unique drops only neighbours, so
    // sorting comes first.
    std::ranges::sort(characters);
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());

    std::vector<Canvas> glyphs;
    for (const char32_t character : characters) {
        const auto text = Utf8::encode(word.starts_with(character) ? word.substr(1) : std::u32string(1, character));
        Canvas& glyph = glyphs.emplace_back(static_cast<int>(std::ceil(textWidth(text, size))) + 2 * margin, height);
        drawLettering(glyph, text, glyph.box().center(), size, color, contour);
    }
    const auto packed = pack(glyphs, false);
    const auto page = withExtension(recipe.name, "png");
    // The page is named without its folder. If there is no slash, npos + 1 wraps to 0 and the
    // whole name stays.
    auto table = fmt::format("common lineHeight={} base={} pages=1\npage id=0 file=\"{}\"\n", height, height - margin,
                             page.substr(page.rfind('/') + 1));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Box place = packed.places[i];
        // The margins must not widen the text: with a margin of 5, a text 20 wide has a picture 30
        // wide, is drawn 5 to the left and advances by 20.
        table += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset=0 xadvance={}\n",
                             static_cast<unsigned>(characters[i]), place.x, place.y, place.w, place.h, -margin,
                             place.w - 2 * margin);
    }
    return {{recipe.name, table}, {page, packed.texture.toPng()}};
}

/// "font" is the text's own font; "font emoji" the colour font that shows the characters it lacks.
Assets makeTextFont(const Recipe& recipe) {
    static const Names<const char*> FILES{{"text", TEXT_FONT_FILE}, {"emoji", EMOJI_FONT_FILE}};
    // A recipe without layers is allowed here and means the text font.
    const std::string which = recipe.layers.empty() ? "text" : recipe.layers.front().word(0, "text");
    const char* file = named(FILES, which, "font");
    auto bytes = readFile(file);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", file));
    return {{recipe.name, std::move(*bytes)}};
}

}  // namespace

// The check comes after the work, because an option counts as read only once something has asked
// for it, and inside `blaming`, so that its error names the recipe too.
void following(const Recipe& recipe, const std::function<void()>& work) {
    blaming(recipe, [&] {
        work();
        for (const Layer& layer : recipe.layers) layer.rejectUnreadOptions();
    });
}

// Whatever std::exception the work throws leaves as a std::runtime_error, so callers can't tell
// the original type.
void blaming(const Recipe& recipe, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}: {}", recipe.place, recipe.name, error.what()));
    }
}

Assets makeAssets(const Recipe& recipe) {
    static const Names<Assets (*)(const Recipe&)> MAKERS{
        {"png", [](const Recipe& r) { return Assets{{r.name, paintRecipe(r, STILL).toPng()}}; }},
        {"jpg", [](const Recipe& r) { return Assets{{r.name, paintRecipe(r, STILL).toJpeg()}}; }},
        {"ogg", [](const Recipe& r) { return Assets{{r.name, encodeOgg(synthesise(r))}}; }},
        {"csprite", makeEffect},
        {"json", makeNamedAnimation},
        {"plist", makeParticles},
        {"fnt", makeBitmapFont},
        {"ttf", makeTextFont},
        {"TTF", makeTextFont},
    };
    Assets assets;
    // The maker is looked up inside `following` as well, so an error from the lookup also names
    // the recipe.
    following(recipe, [&] { assets = named(MAKERS, split(recipe.name, '.').back(), "extension")(recipe); });
    return assets;
}

// `pictures` and `insets` grow by one entry per frame, in the order of `frames`, and the table
// relies on that. An error in one frame fails the whole sheet.
Assets makeSheet(const std::string& path, const std::vector<Recipe>& frames) {
    std::vector<Canvas> pictures;
    std::vector<std::vector<double>> insets;
    for (const Recipe& frame : frames) {
        following(frame, [&] {
            // The box is copied, since the next emplace_back may move the pictures.
            const Box box = pictures.emplace_back(paintRecipe(frame, STILL)).box();
            const Layer& first = frame.layers.front();
            // Each side keeps a middle: a thin line is sliced only along its length. A frame with more drawn over it
            // (a caption, a mark, a face) is a picture, which slicing would smear across its middle when drawn larger.
            const bool carriesMore = frame.layers.size() > 1;
            // With a slice of 12, a length of 9 gives min(12, 4) = 4 on each side and leaves a
            // middle of 1; a length of 10 leaves 2.
            const auto usual = [&](double length) {
                return carriesMore ? 0.0 : std::min(kindOf(first).slice, std::floor((length - 1) / 2));
            };
            const double across = usual(box.w);
            const double down = usual(box.h);
            const auto& inset = insets.emplace_back(first.numbers("slice", {across, down, across, down}));
            // Values from the recipe aren't capped as the usual ones are: 10 and 10 on a width of
            // 20 are refused.
            if (inset[0] + inset[2] >= box.w || inset[1] + inset[3] >= box.h) {
                throw std::runtime_error("the slices leave no middle");
            }
        });
    }
    const auto packed = pack(pictures, true);
    std::string table;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Box place = packed.places[i];
        table += fmt::format("{} {} {} {} {} {} {} {} {}\n", frames[i].name, place.x, place.y, place.w, place.h,
                             insets[i][0], insets[i][1], insets[i][2], insets[i][3]);
    }
    return {{path + ".plist", table}, {path + ".png", packed.texture.toPng()}};
}

// Reads the same options as the frames' painter where both need them. "totalFrame" counts a single
// direction, even when the file holds five.
nlohmann::json effectRow(const Recipe& recipe) {
    const Layer& first = recipe.layers.front();
    const int count = frameCountOf(recipe);
    const auto offset = first.numbers("offset", {0, 0});
    nlohmann::json row{{"delay", first.number("delay", 0.09)},
                       {"blend_mode", first.integer("additive", 0)},
                       {"isloop", first.integer("loop", 1)},
                       {"dirtype", first.integer("directed", 0)},
                       {"totalFrame", count},
                       {"offsetX", std::lround(offset[0])},
                       {"offsetY", std::lround(offset[1])},
                       {"scalex", first.number("enlarge", 0)},
                       {"scaley", first.number("enlarge", 0)}};
    // Ranges count from 1 and include both ends: with 8 frames, dir_1 is [1, 8], dir_2 is [9, 16]
    // and dir_5 is [33, 40].
    for (int d = 1; first.flag("directed") && d <= 5; ++d)
        row[fmt::format("dir_{}", d)] = {(d - 1) * count + 1, d * count};
    if (const auto touch = first.numbers("touch", {0, 0}); touch[0] > 0) {
        row["boundingbox"] = {{"width", std::lround(touch[0])}, {"height", std::lround(touch[1])}};
    }
    return row;
}

// Each frame keeps its own ink box even when it shares a picture, so a shape that only moves is
// stored once and placed by its offsets.
std::string encodeCsprite(int frameCount, Point origin, const std::function<Canvas(int index)>& drawFrame) {
    std::vector<Box> inks;
    std::vector<Canvas> distinct;
    std::vector<std::size_t> pictureOf;
    for (int i = 0; i < frameCount; ++i) {
        const Canvas frame = drawFrame(i);
        // The ink box is stored and used for the crop in one step, which keeps `inks` and
        // `pictureOf` in line with the frame index.
        pictureOf.push_back(findOrAdd(distinct, frame.cropped(inks.emplace_back(frame.inkBox()))));
    }
    const auto packed = pack(distinct, false);
    std::string bytes = cspriteHeader(frameCount);
    for (int i = 0; i < frameCount; ++i) {
        // The vertical offset runs upwards from the origin to the ink's bottom edge. With the
        // origin at (50, 80), ink that starts at x 30 and ends at y 90 gets (-20, -10).
        appendFrame(bytes, packed.places[pictureOf[i]],
                    {inks[i].x - std::round(origin.x), std::round(origin.y) - inks[i].bottom()});
    }
    // The PNG starts after 12 bytes of header and 12 for each frame, so at byte 108 for 8 frames.
    return bytes + packed.texture.toPng();
}

// Nothing is trimmed or packed here, so the PNG is the picture itself and starts at byte 24.
std::string encodeStillCsprite(const Canvas& picture) {
    std::string bytes = cspriteHeader(1);
    appendFrame(bytes, picture.box(), {});
    return bytes + picture.toPng();
}

}  // namespace art
