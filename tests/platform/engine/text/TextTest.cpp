/*
 * Checks text from the breaking of lines to the pixels on the screen. Layout is tested through
 * layoutText and measureText alone, without nodes; drawing is tested by placing a node in the
 * scene and comparing captured frames or counting quads. Fonts and their fallback are set on the
 * shared FontCache. The log is a part of the results: taking its entries empties it, so each check
 * sees just what was logged since the one before.
 */
#include <gmock/gmock.h>

#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "platform/base/Random.h"
#include "platform/base/Utf8.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/text/BitmapTextNode.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/FontCache.h"
#include "platform/engine/text/TextNode.h"
#include "platform/engine/texture/Image.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Text : public EngineTest {
protected:
    Text() : EngineTest({200, 120}) {}

    // A line's end is exclusive, and a newline belongs to the line it closes, so the expected
    // strings below contain it.
    static std::vector<std::string> linesOf(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const auto& line : layout.lines) {
            lines.push_back(Utf8::encode(layout.characters.substr(line.first, line.end - line.first)));
        }
        return lines;
    }

    LogCapture log;
    /// A Chinese character is then 20 wide.
    const TextStyle style{.size = 20};
};

TEST_F(Text, WrapsWhereReadersExpectIt) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // At size 20 four characters need 80, so a width of 79 leaves room for three, and the last
    // line then takes one more to have its two. A closing mark may not begin a line and an opening
    // one may not end it, which is why 仙 moves down with its full stop. Spaces at a break stay on
    // the upper line even beyond the width. A word too long for a line is cut between characters,
    // a line takes at least one character however narrow it is, and a width of 0 breaks at
    // newlines alone.
    const Case cases[] = {
        {"", 60, {""}},
        {"灵伴仙途", 80, {"灵伴仙途"}},
        {"灵伴仙途", 79, {"灵伴", "仙途"}},
        // A paragraph's last line holds two characters at least, its marks beside them.
        {"青岚山下的晨雾，还没有散去……", 260, {"青岚山下的晨雾，还没有", "散去……"}},
        {"灵伴仙途。\n灵伴仙途。", 80, {"灵伴", "仙途。\n", "灵伴", "仙途。"}},
        {"灵伴仙途仙", 80, {"灵伴仙", "途仙"}},
        {"one two a", 80, {"one ", "two a"}},
        {"灵伴仙。途", 60, {"灵伴", "仙。途"}},
        {"灵伴《仙途", 60, {"灵伴", "《仙途"}},
        {"one two   three", 80, {"one two   ", "three"}},
        {"灵伴100级", 60, {"灵伴", "100级"}},
        {"00000000", 60, {"00000", "000"}},
        {"灵伴", 1, {"灵", "伴"}},
        {"灵\n\n伴\n", 0, {"灵\n", "\n", "伴\n", ""}},
        // A short mark in brackets goes to the next line whole; a long aside breaks as the text does.
        {"灵伴仙(可接)", 100, {"灵伴仙", "(可接)"}},
        {"灵伴仙（可领取）", 110, {"灵伴仙", "（可领取）"}},
        {"采集(0/20)(可接)", 130, {"采集(0/20)", "(可接)"}},
        {"(灵伴仙途灵伴仙)", 80, {"(灵伴仙", "途灵", "伴仙)"}},
        // A count stays with its sign.
        {"强化石×999", 80, {"强化石", "×999"}},
        {"灵伴仙×５", 80, {"灵伴仙", "×５"}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(linesOf(layoutText(text, style, width)), lines) << text;
}

TEST_F(Text, SpacingLiesOnlyBetweenCharactersAndLines) {
    const float lineHeight = measureText("", style).height;
    const TextStyle spaced{.size = 20, .letterSpacing = 3, .lineSpacing = 5};
    // Three characters have two gaps, 3 * 20 + 2 * 3 = 66, and two lines have one gap of 5. The
    // next check gives exactly 66 as the width: a spacing counted after the last character would
    // make 69 and force a break.
    EXPECT_EQ(measureText("灵伴仙\n途", spaced), Size(66, 2 * lineHeight + 5));
    EXPECT_EQ(measureText("灵伴仙", spaced, 66), Size(66, lineHeight));
}

TEST_F(Text, CaretsAndPointsFindEachOther) {
    const auto layout = layoutText("灵伴仙途\n好", style, 60);  // 灵伴 / 仙途 / 好
    // There is one x for each of the six characters, the newline included, and one for the end of
    // the text. Each line starts again from 0: characters 0 and 1, then 2 to 4 with the newline at
    // 40, then 5 and the end.
    EXPECT_THAT(layout.x, ElementsAre(0, 20, 0, 20, 40, 0, 20));
    EXPECT_EQ(layout.lineOf(3), 1U);
    EXPECT_EQ(layout.lineOf(6), 2U);
    // The nearest caret wins: 29 is closer to 20 than to 40, and the middle would be 30.
    EXPECT_EQ(layout.caretAt(0, 29), 1U);
    // Far to the right of a line the caret stops before its newline, at 4, since 5 already belongs
    // to the next line.
    EXPECT_EQ(layout.caretAt(1, 500), 4U);
    EXPECT_EQ(layout.caretAt(2, 500), 6U);
}

TEST_F(Text, AnyBytesAreLaidOutAndDrawn) {
    Random random(3);
    std::string noise;
    while (noise.size() < 100'000) noise += static_cast<char>(random.next());
    const auto node = scene.add<TextNode>(noise, style);
    node->setWrapWidth(200);
    director.buildFrame();
    // The last line must end at the count of decoded characters, so bytes that are no valid UTF-8
    // are neither lost nor counted twice. The width has a little room for the rounding of summed
    // floats.
    EXPECT_EQ(node->getLayout().lines.back().end, Utf8::length(noise));
    EXPECT_LE(node->getContentSize().width, 200.1);
}

TEST_F(Text, AScaledTextIsAsSharpAsOneOfThatSize) {
    const auto node = scene.add<TextNode>("灵", TextStyle{.size = 20});
    node->setAnchorPoint(0, 0);
    const auto countSoftPixels = [&] {
        // Half-covered pixels at the edges of strokes are neither dark nor bright. A glyph made
        // for size 20 and stretched to 30 would have a different number of them than one made for
        // 30.
        return std::ranges::count_if(director.captureFrame().pixels, [](Pixel p) { return p.r > 30 && p.r < 225; });
    };
    // This draws the text once at its plain size, so that glyphs of size 20 exist before the scale
    // changes.
    countSoftPixels();
    node->setScale(1.5F);
    node->setPosition(10.3F, 10.6F);
    // The first frame after the change is not counted, since the text may take a frame to settle
    // at its new scale and position.
    countSoftPixels();
    const auto whenSettled = countSoftPixels();

    node->setScale(1);
    node->setStyle({.size = 30});
    EXPECT_GT(whenSettled, 0);
    EXPECT_EQ(whenSettled, countSoftPixels());
}

TEST_F(Text, OutlineAndShadowKeepTheirOwnColours) {
    const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    const auto node = scene.add<TextNode>(
        "丨",
        TextStyle{.size = 80, .outlineSize = 4, .outlineColor = green, .shadowOffset = {20, 0}, .shadowColor = blue});
    node->setTextColor(red);
    node->setPosition(100, 60);
    const Image frame = director.captureFrame();
    EXPECT_EQ(frame.colorAt(100, 60), red);
    // The stroke is centred on x = 100. Six to the left is past the ink but within the outline of
    // 4, and 20 to the right is the middle of the shadow, which the offset moved there.
    EXPECT_EQ(frame.colorAt(94, 60), green);
    EXPECT_EQ(frame.colorAt(120, 60), blue);
}

TEST_F(Text, AFlatTextLooksAsItsLayersDoInOneQuadAndFollowsItsColours) {
    const auto node = scene.add<TextNode>("灵伴 仙途", TextStyle{.size = 24,
                                                                 .outlineSize = 2,
                                                                 .outlineColor = {0, 0.5F, 0},
                                                                 .shadowOffset = {2, -2},
                                                                 .shadowColor = {0, 0, 1, 0.6F}});
    node->setTextColor({1, 0.8F, 0.2F});
    node->setPosition(100.4F, 60.7F);
    // The largest difference in one colour channel of any pixel, from 0 to 255. Both images must
    // be of the same size, as the index runs over the first.
    const auto greatestDifference = [](const Image& one, const Image& other) {
        int most = 0;
        for (std::size_t index = 0; index < one.pixels.size(); ++index) {
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                most = std::max(most, std::abs(one.pixels[index].*channel - other.pixels[index].*channel));
        }
        return most;
    };
    const Image layered = director.captureFrame();
    EXPECT_GT(director.buildFrame().quads.size(), 8);

    node->setFlat(true);
    const Image flat = director.captureFrame();
    EXPECT_EQ(director.buildFrame().quads.size(), 1);
    // Two blank frames would be equal as well, so this makes sure that the text covers a fair
    // number of pixels.
    EXPECT_GT(std::ranges::count_if(layered.pixels, [&](Pixel each) { return each != layered.pixels.front(); }), 300);
    EXPECT_LE(greatestDifference(layered, flat), 2);

    // A new colour is composed anew; so are a new string and a new size.
    node->setTextColor({1, 0, 0});
    node->setFlat(false);
    const Image red = director.captureFrame();
    node->setFlat(true);
    EXPECT_LE(greatestDifference(red, director.captureFrame()), 2);
    // If the flat picture had been kept from the old colours, the difference would be close to
    // none.
    EXPECT_GT(greatestDifference(red, flat), 100);
    node->setString("灵");
    node->setScale(1.5F);
    const Image changed = director.captureFrame();
    node->setFlat(false);
    EXPECT_LE(greatestDifference(changed, director.captureFrame()), 2);

    // A name that a peer made far too long is not made into a picture wider than any page.
    node->setFlat(true);
    node->setString(std::string(2000, 'W'));
    director.captureFrame();
    // Flat is still set here, yet the text is drawn in many quads again: it falls back to its
    // layers instead of failing, and logs no error.
    EXPECT_GT(director.buildFrame().quads.size(), 8);
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(Text, EmojiThatTheFontLacksShowInTheirOwnColoursAtTheTextsSize) {
    const auto bluePixels = [&](const Image& frame) {
        // Only pixels in which blue clearly leads are counted, which the red of the text cannot
        // reach.
        return std::ranges::count_if(frame.pixels, [](Pixel p) { return p.b > p.r + 100 && p.b > p.g + 40; });
    };
    // A blue heart in red text with an outline: its blue is its own, and the line is as tall as one of letters.
    const auto node = scene.add<TextNode>("心💙", TextStyle{.size = 40, .outlineSize = 2});
    node->setTextColor({1, 0, 0});
    node->setPosition(100, 60);
    const float lineHeight = measureText("灵", {.size = 40}).height;
    EXPECT_EQ(node->getContentSize().height, lineHeight);
    // The character is 40 wide and the emoji 1.25 times the size, 50, so about 90 together.
    EXPECT_NEAR(node->getContentSize().width, 40 + 40 * 1.25, 2);
    EXPECT_GT(bluePixels(director.captureFrame()), 200);
    node->setFlat(true);
    EXPECT_GT(bluePixels(director.captureFrame()), 200);

    // Flags, skin tones, joined sequences and keycaps show as their parts, each a picture and none a box; the joiners
    // and selectors between them take no room.
    Font& font = FontCache::get().getFont("");
    const float emojiWidth = measureText("😀", style).width;
    for (const std::string sequence : {"🇨🇳", "👍🏽", "👨‍👩‍👧", "❤️", "1️⃣"}) {
        float parts = 0;
        for (const char32_t character : Utf8::decode(sequence)) {
            const GlyphPicture picture = font.render({.character = character, .size = 20});
            // A character without advance must have no picture either. In the family of three, for
            // instance, the two joiners are skipped and three emoji widths remain.
            if (font.getAdvance(character) == 0) {
                EXPECT_TRUE(picture.image.pixels.empty()) << sequence;
                continue;
            }
            // The keycap sequence begins with an ordinary digit, which is the one visible part
            // allowed to take the text's colour.
            EXPECT_TRUE(picture.isColored || character == U'1') << sequence << " has a box";
            parts += character == U'1' ? measureText("1", style).width : emojiWidth;
        }
        EXPECT_NEAR(measureText(sequence, style).width, parts, 0.01) << sequence;
    }

    // Without the fallback the same character is a box in the text's colour, as it was.
    FontCache::get().setFallbackFontName("");
    FontCache::get().setDefaultFontName("fonts/default.ttf");
    const GlyphPicture box = FontCache::get().getFont("").render({.character = U'💙', .size = 20});
    EXPECT_FALSE(box.isColored);
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(Text, ABrokenFontIsLoggedOnceAndStoodInFor) {
    writeAsset("fonts/broken.ttf", "no font");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(measureText("灵", {.font = "fonts/broken.ttf", .size = 20}).width, 20);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("fonts/broken.ttf")));

    FontCache::get().setDefaultFontName("../outside.ttf");
    EXPECT_GT(scene.add<TextNode>("灵")->getContentSize().width, 0);
    director.buildFrame();
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("outside.ttf")));
}

TEST_F(Text, BitmapCharactersMayOverlapOrBeMissing) {
    const auto node = scene.add<BitmapTextNode>("111", "fonts/bigYellowNum.fnt");
    const float width = node->getContentSize().width;
    node->setSpacing(-4);
    // Three characters have two gaps, and each became 4 narrower, so the text shrinks by 8.
    EXPECT_EQ(node->getContentSize().width, width - 8);
    node->setString("1?11");
    // The missing character takes neither width nor a gap of its own: the string measures just as
    // 111 did.
    EXPECT_EQ(node->getContentSize().width, width - 8);
    EXPECT_THAT(log.takeWarnings(), ElementsAre(HasSubstr("?")));

    // The last line breaks off in the middle of a key, as in a file cut short. The node must still
    // get a size that is not empty, and the error must name the file.
    writeAsset("fonts/cut.fnt", "common lineHeight=40\npage id=0 file=\"bigYellowNum.png\"\nchar id=49 x=1 y=1 wid");
    node->setFont("fonts/cut.fnt");
    EXPECT_FALSE(node->getContentSize().isEmpty());
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("fonts/cut.fnt")));
}

}  // namespace
}  // namespace engine
