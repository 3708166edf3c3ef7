/*
 * Checks that packing a frame loses nothing and saves room. A packed frame is unpacked band by
 * band and as a whole, and compared with what findInkBands and cutWithMargin give for the
 * original, so the bands must agree with the margin that an Atlas uses.
 */
#include <gmock/gmock.h>

#include "platform/engine/render/Atlas.h"
#include "platform/engine/render/InkBands.h"
#include "platform/engine/texture/PackedFrame.h"

namespace engine {
namespace {

/// Ink of a different colour at every pixel of the rectangles, so that a pixel out of place shows.
Image figureOf(PixelSize size, const std::vector<PixelRect>& blots) {
    Image image(size.width, size.height);
    for (const auto& [x, y, width, height] : blots) {
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) {
                // The sum wraps at 256, and neighbours in a row differ by 7, so a shift by one
                // pixel is noticed. Alpha runs from 128 to 227 and never reaches zero, which keeps
                // every pixel of a blot from passing as clear.
                const auto shade = static_cast<std::uint8_t>(column * 7 + row * 13);
                image.at(column, row) =
                    premultiplied(shade, 255 - shade, 90, static_cast<std::uint8_t>(128 + row % 100));
            }
        }
    }
    return image;
}

TEST(PackedFrame, GivesBackEveryPixelAndTheBandsAsTheyGoOnAPage) {
    struct Case {
        const char* what;
        PixelSize size;
        std::vector<PixelRect> blots;
    };
    const Case cases[] = {
        {"ink on every edge, with clear rows between", {60, 50}, {{0, 0, 12, 20}, {48, 30, 12, 20}}},
        {"one blot inside", {40, 40}, {{10, 12, 9, 7}}},
        {"all ink", {17, 9}, {{0, 0, 17, 9}}},
        {"all clear", {30, 20}, {}},
        {"a single pixel", {1, 1}, {{0, 0, 1, 1}}},
    };
    for (const auto& [what, size, blots] : cases) {
        SCOPED_TRACE(what);
        const Image frame = figureOf(size, blots);
        const PackedFrame packed = PackedFrame::pack(frame);
        EXPECT_EQ(packed.size(), size);
        EXPECT_EQ(packed.bands(), findInkBands(frame, Atlas::MARGIN));
        for (std::size_t index = 0; index < packed.bands().size(); ++index) {
            const Image band = packed.unpack(index);
            // Sizes are compared apart from the pixels, because a list of twelve pixels could be 3
            // by 4 as well as 2 by 6.
            EXPECT_EQ(band.size(), cutWithMargin(frame, packed.bands()[index], Atlas::MARGIN).size());
            EXPECT_TRUE(band.pixels == cutWithMargin(frame, packed.bands()[index], Atlas::MARGIN).pixels);
        }
        EXPECT_TRUE(packed.unpackWhole().pixels == frame.pixels);
    }
}

TEST(PackedFrame, AFigureWithClearRoomRoundItTakesAFractionOfItsPixels) {
    const Image frame = figureOf({200, 200}, {{60, 20, 40, 150}, {100, 90, 30, 20}});
    const std::size_t whole = frame.pixels.size() * sizeof(Pixel);
    // The blots cover 40 * 150 + 30 * 20 = 6600 of 40000 pixels, about a sixth, which leaves some
    // room for margins and bookkeeping below the quarter.
    EXPECT_LT(PackedFrame::pack(frame).packedBytes(), whole / 4);
    EXPECT_EQ(PackedFrame::pack(Image(0, 5)).bands().size(), 0);
}

}  // namespace
}  // namespace engine
