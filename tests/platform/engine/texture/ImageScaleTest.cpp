/*
 * Checks scaledImage on tiny pictures whose results can be worked out by hand. Each target pixel
 * must be the average of the source area beneath it, in both directions, with colours averaged in
 * their premultiplied form.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/texture/ImageScale.h"

namespace engine {
namespace {

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel CLEAR{};

Pixel grey(std::uint8_t level) {
    return {level, level, level, 255};
}

/// One row of pixels.
Image rowOf(const std::vector<Pixel>& pixels) {
    Image row(static_cast<int>(pixels.size()), 1);
    row.pixels = pixels;
    return row;
}

TEST(ImageScale, EachPixelOfARowIsTheAverageOfTheAreaItCovers) {
    struct Case {
        const char* what;
        std::vector<Pixel> from;
        std::vector<Pixel> to;
    };
    // Shrinking six pixels to two averages three at a time: (0 + 255 + 0) / 3 = 85. From three to
    // two, each target covers one and a half pixels: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 180) /
    // 1.5 = 150.
    const std::vector<Case> cases{
        // A nearest pick would drop the line, or blow it up to a whole pixel.
        {"a line one pixel wide, shrunk to a third", {BLACK, WHITE, BLACK, BLACK, BLACK, BLACK}, {grey(85), BLACK}},
        {"three into two, the middle shared half and half", {grey(0), grey(90), grey(180)}, {grey(30), grey(150)}},
        {"grown to twice its width", {grey(40), grey(200)}, {grey(40), grey(40), grey(200), grey(200)}},
        {"kept at its size", {grey(10), grey(20), grey(30)}, {grey(10), grey(20), grey(30)}},
    };
    for (const Case& each : cases) {
        const Image scaled = scaledImage(rowOf(each.from), {static_cast<int>(each.to.size()), 1});
        EXPECT_EQ(scaled.pixels, each.to) << each.what;
    }
}

TEST(ImageScale, ClearPixelsLeaveTheirNeighbourLessOpaqueNotDarker) {
    Image checker(2, 2, CLEAR);
    checker.at(0, 0) = WHITE;
    checker.at(1, 1) = WHITE;
    const Image scaled = scaledImage(checker, {1, 1});
    ASSERT_EQ(scaled.size(), (PixelSize{1, 1}));
    // Two of four pixels are white, so every channel, alpha too, is 510 / 4 = 127.5, rounded up to
    // 128. Dividing the colour by its alpha gives full white again.
    EXPECT_EQ(scaled.at(0, 0), (Pixel{128, 128, 128, 128}));
    EXPECT_EQ(scaled.colorAt(0, 0).r, 1.0F) << "white at half its opacity";
}

TEST(ImageScale, ColumnsAreAveragedAsRowsAre) {
    Image column(1, 3);
    column.at(0, 0) = grey(0);
    column.at(0, 1) = grey(90);
    column.at(0, 2) = grey(180);
    // The width grows from one to two while the height shrinks from three to two, so each average
    // appears twice in its row.
    const Image scaled = scaledImage(column, {2, 2});
    EXPECT_EQ(scaled.pixels, (std::vector<Pixel>{grey(30), grey(30), grey(150), grey(150)}));
}

TEST(ImageScale, AnEmptySizeOrImageGivesAnEmptyImage) {
    const Image picture(4, 4, WHITE);
    for (const PixelSize size : {PixelSize{0, 4}, PixelSize{4, 0}, PixelSize{-1, 2}}) {
        // One side of zero or less is enough to make both sides zero, so a size of 0 by 4 does not
        // survive.
        EXPECT_EQ(scaledImage(picture, size).size(), (PixelSize{0, 0}));
    }
    EXPECT_EQ(scaledImage(Image{}, {3, 3}).size(), (PixelSize{0, 0}));
}

}  // namespace
}  // namespace engine
