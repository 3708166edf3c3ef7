// How pictures lie on the shared pages: trimmed, packed, grown and given back, and canvases written row by row.
#include <gmock/gmock.h>

#include "platform/base/Process.h"
#include "platform/base/Random.h"
#include "platform/engine/render/Atlas.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/InkBands.h"
#include "platform/engine/render/RenderFixture.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/ShelfPacker.h"
#include "platform/engine/scene/Sprite.h"

namespace engine {
namespace {

// The two inked parts become two quads, and the clear rest none. At scale 1.5 the figure covers 90
// x 90, and probes count y from the bottom: red fills x 0 to 15 and y 60 to 90, green x 75 to 90
// and y 0 to 30. Mirroring must move the parts as well as flip them, so red then starts at x 75.
TEST_F(RenderTest, AFigureLeavesItsClearPartsOffThePageAndLooksTheSameWholeOrMirrored) {
    // Red above on the left, green below on the right, and clear rows between.
    Image figure(60, 60);
    figure.paste({10, 20, {255, 0, 0, 255}}, 0, 0);
    figure.paste({10, 20, {0, 255, 0, 255}}, 50, 40);
    const auto texture = makeShared<Texture>("figure", figure.size(), [figure] { return figure; });
    texture->setLeavesOutClear();
    const auto node = scene.add<Sprite>(SpriteFrame(texture));
    node->setAnchorPoint(0, 0);
    node->setScale(1.5f);

    EXPECT_EQ(director.buildFrame().quads.size(), 2);
    expectPixels({{1, 89, RED},
                  {7, 75, RED},
                  {20, 75, BLACK},
                  {45, 45, BLACK},
                  {89, 1, GREEN},
                  {80, 15, GREEN},
                  {70, 15, BLACK},
                  {80, 35, BLACK}});
    node->setFlippedX(true);
    expectPixels({{82, 75, RED}, {70, 75, BLACK}, {7, 15, GREEN}, {20, 15, BLACK}});
}

TEST_F(RenderTest, AFrameThatWaitedPackedIsDrawnAsItsPicturesOwnPixelsEdgesIncluded) {
    // Ink that shades from pixel to pixel and reaches every edge of the frame, so that filtering shows its margins.
    Image figure(30, 40);
    // Two blots of 12 x 16 at opposite corners: the second ends at column 18 + 12 = 30 and row 24
    // + 16 = 40, so together they touch all four edges.
    for (const auto& [x, y] : {std::pair{0, 0}, {18, 24}}) {
        for (int row = y; row < y + 16; ++row) {
            for (int column = x; column < x + 12; ++column)
                figure.at(column, row) =
                    premultiplied(static_cast<std::uint8_t>(column * 8), static_cast<std::uint8_t>(row * 6), 200,
                                  static_cast<std::uint8_t>(120 + column * 4));
        }
    }
    const auto drawn = [&](const Shared<Texture>& texture) {
        const auto node = scene.add<Sprite>(SpriteFrame(texture));
        node->setAnchorPoint(0, 0);
        node->setPosition(3, 5);
        // A scale of 2.3 puts screen pixels between picture pixels, so neighbours are blended. The
        // figure ends at 3 + 69 = 72 across and 5 + 92 = 97 up, still inside the window.
        node->setScale(2.3f);
        const Image frame = director.captureFrame();
        // The node goes again so that the second texture is drawn alone in the same place, and the
        // two frames can be compared pixel by pixel.
        node->removeFromParent();
        return frame;
    };
    const auto decodable = makeShared<Texture>("decoded", figure.size(), [figure] { return figure; });
    // Its decoder yields nothing, so whatever it shows can come only from provide().
    const auto waiting = makeShared<Texture>("waiting", figure.size(), [] { return std::nullopt; });
    for (const auto& texture : {decodable, waiting}) texture->setLeavesOutClear();
    const Image decoded = drawn(decodable);
    waiting->provide(PackedFrame::pack(figure));
    EXPECT_FALSE(waiting->needsDecoding());
    const Image provided = drawn(waiting);

    ASSERT_EQ(provided.size(), decoded.size());
    // Keeps two blank frames from passing as equal. The blots hold 2 x 12 x 16 = 384 pixels, about
    // 2030 on screen at 2.3 times the size, and the first pixel of the frame is background.
    EXPECT_GT(std::ranges::count_if(decoded.pixels, [&](Pixel each) { return each != decoded.pixels.front(); }), 1500);
    int differing = 0;
    for (std::size_t index = 0; index < decoded.pixels.size(); ++index) {
        const Pixel& one = decoded.pixels[index];
        const Pixel& other = provided.pixels[index];
        // A channel may differ by one step of 255, which leaves room for rounding.
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            differing += std::abs(one.*channel - other.*channel) > 1 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(RenderTest, ASharedPageGrowsAsItFillsAndWhatLayOnItKeepsItsLook) {
    // Four go side by side on a page, in shelves 104 rows high.
    constexpr int PICTURES = 17;
    // This picture is drawn through a shader, so the growth is checked for that way of drawing
    // too.
    constexpr int WITH_SHADER = 5;
    // The channels stay in a byte up to the last index, 16: red is 40 + 192 = 232 and green 250 -
    // 224 = 26. Neighbouring pictures also differ by 200 in blue, so a mix-up shows.
    const auto colorOf = [](int index) {
        return Pixel{static_cast<std::uint8_t>(40 + index * 12), static_cast<std::uint8_t>(250 - index * 14),
                     static_cast<std::uint8_t>(index % 2 * 200), 255};
    };
    std::vector<Probe> probes;
    const auto add = [&](int index) {
        // Eight squares of 6 to a row, 12 apart, with the probe 3 in from the corner. Index 9 goes
        // to (12, 12) and is probed at (15, 15).
        const auto at = static_cast<float>(index % 8 * 12);
        const auto node = sprite(scene, {1000, 100, colorOf(index)}, {at, index / 8 * 12.0f, 6, 6});
        std::uint32_t rgb = (colorOf(index).r << 16) + (colorOf(index).g << 8) + colorOf(index).b;
        if (index == WITH_SHADER) {
            node->setShader("Negative");
            rgb = WHITE - rgb;
        }
        probes.push_back({static_cast<int>(at) + 3, index / 8 * 12 + 3, rgb});
    };
    // The first picture is drawn alone, so the page already has its texture at the first height
    // when the others make it grow.
    add(0);
    expectPixels(probes);
    const std::shared_ptr<TexturePage> page = director.buildFrame().batches.front().pages.front();
    EXPECT_EQ(page->size, (PixelSize{Atlas::PAGE_SIZE.width, Atlas::FIRST_PAGE_HEIGHT}));

    // The page grows twice while the frame is built, after the pictures it held were drawn.
    for (int index = 1; index < PICTURES; ++index) add(index);
    expectPixels(probes);
    // The page is compared by pointer: growing must keep the same page object, also for the batch
    // with the shader.
    for (const Batch& batch : director.buildFrame().batches) EXPECT_THAT(batch.pages, testing::ElementsAre(page));
    // Seventeen pictures need five shelves, 5 x 104 = 520 rows. That is too much for 256 and for
    // 512, so the height ends at 1024.
    EXPECT_EQ(page->size.height, 4 * Atlas::FIRST_PAGE_HEIGHT);
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(RenderTest, APageTakesAPictureBesideOneItHoldsRatherThanGrowForIt) {
    // The tall one takes a shelf of 200 of the page's 256 rows. A shelf of the small one's own below would lose less
    // room than a column beside the tall one, but it would double the page.
    sprite(scene, {198, 198, {255, 0, 0, 255}}, {0, 0, 40, 40});
    expectPixels({{20, 20, RED}});
    const std::shared_ptr<TexturePage> page = director.buildFrame().batches.front().pages.front();

    // With its margin this one needs 64 rows, and 200 + 64 = 264 would not fit below the tall one
    // in 256.
    sprite(scene, {62, 62, {0, 0, 255, 255}}, {50, 50, 40, 40});
    expectPixels({{20, 20, RED}, {70, 70, BLUE}, {45, 45, BLACK}});
    EXPECT_THAT(director.buildFrame().batches.front().pages, testing::ElementsAre(page));
    EXPECT_EQ(page->size.height, Atlas::FIRST_PAGE_HEIGHT);
}

TEST_F(RenderTest, APageThatGrowsLetsGoOfItsOldTextureBeforeItTakesTheNewOne) {
    // Peak and current memory tell something only if freed memory really leaves the process.
    if (!SHOWS_FREED_MEMORY) GTEST_SKIP() << "freed memory is held back";
    // Four go side by side on a page, in a shelf of 608 rows: the first shelf takes 1024 rows, the second 2048.
    const Image picture(1000, 600, {0, 0, 255, 255});
    for (int index = 0; index < 4; ++index) sprite(scene, picture, {index * 10.0f, 0, 8, 8});
    const auto last = sprite(scene, picture, {50, 50, 8, 8});
    // While hidden, the fifth picture takes no room, so the page stays at one shelf until it is
    // shown.
    last->setVisible(false);
    expectPixels({{4, 4, BLUE}, {54, 54, BLACK}});

    last->setVisible(true);
    const double before = megabytesOf(getUsedMemory());
    // The peak has to be reset after the first frames and before the one that grows the page, or
    // it would include earlier work.
    forgetPeakMemory();
    expectPixels({{4, 4, BLUE}, {54, 54, BLUE}});
    const std::shared_ptr<TexturePage> page = director.buildFrame().batches.front().pages.front();
    ASSERT_EQ(page->size, Atlas::PAGE_SIZE);
    // Once the next frame is drawn too, the page's texture has doubled, and the peak lay little above that.
    expectPixels({{54, 54, BLUE}});
    const double after = megabytesOf(getUsedMemory());
    // The page doubles, so the added half is as large as the whole old texture.
    const double grown = megabytesOf(sizeof(Pixel) * Atlas::PAGE_SIZE.width * Atlas::PAGE_SIZE.height / 2);
    if (after - before < grown / 2) GTEST_SKIP() << "the device keeps its textures out of the process's memory";
    // With old and new texture alive together, the peak would lie about one old texture, the full
    // value of grown, above the end state. Half of that tells the two cases apart.
    EXPECT_LT(megabytesOf(getPeakMemory()) - after, grown / 2);
}

TEST_F(RenderTest, AFrameThatWaitedPackedStaysPackedUntilTheDeviceTakesIt) {
    const Image figure(100, 100, {0, 0, 255, 255});
    const auto waiting = makeShared<Texture>("waiting", figure.size(), [] { return std::nullopt; });
    waiting->setLeavesOutClear();
    waiting->provide(PackedFrame::pack(figure));
    scene.add<Sprite>(SpriteFrame(waiting))->setAnchorPoint(0, 0);

    // The frame is built but not yet drawn, so the uploads still wait on the page and can be
    // measured. An upload holds either a packed or a plain image, and both are counted.
    std::size_t waitingBytes = 0;
    for (const auto& upload : director.buildFrame().batches.front().pages.front()->uploads) {
        const auto* packed = std::get_if<PackedImage>(&upload.pixels);
        waitingBytes += packed ? packed->packedBytes() : std::get<Image>(upload.pixels).pixels.size() * sizeof(Pixel);
    }
    // The plain picture takes 100 x 100 x 4 = 40,000 bytes, so less than 4,000 may wait. A single
    // copy unpacked too early would break this.
    EXPECT_LT(waitingBytes, figure.pixels.size() * sizeof(Pixel) / 10);
    expectPixels({{1, 1, BLUE}, {50, 50, BLUE}, {98, 98, BLUE}});
}

/// Writes a square on a canvas as it is drawn, as text writes new glyphs, then draws the canvas whole.
struct Painting : Node {
    Painting(Shared<Texture> onCanvas, int atRow) : canvas(std::move(onCanvas)), row(atRow) {}
    void draw(Renderer& renderer, const DrawState& state) override {
        // The write happens while the frame is being built, so the canvas can outgrow its page
        // after earlier quads were made from it.
        canvas->write(0, row, {16, 16, {0, 255, 0, 255}});
        renderer.drawQuad(state, *canvas, canvas->getRect(), canvas->getRect());
    }

    Shared<Texture> canvas;
    int row;
};

TEST_F(LargeRenderTest, ACanvasTakesRowsAsTheyAreWrittenAndWhatWasDrawnFromItKeepsItsLook) {
    const auto canvas = Texture::createCanvas("canvas", {16, 256});
    canvas->write(0, 0, {16, 16, {255, 0, 0, 255}});
    const auto before = scene.add<Sprite>(SpriteFrame(canvas));
    before->setAnchorPoint(0, 0);
    expectPixels({{8, 248, RED}, {8, 8, BLACK}});
    const std::shared_ptr<TexturePage> page = director.buildFrame().batches.front().pages.front();
    // Only 16 of the canvas's 256 rows are written so far, and the page is no higher than it needs
    // to be.
    EXPECT_LT(page->size.height, 256);

    // The canvas grows while the frame is built, after the sprite took it.
    scene.add<Painting>(canvas, 240)->setPosition(100, 0);
    // Canvas row 0 is at the top, so the red rows show near y 248 and the green ones, from row
    // 240, near y 8. The older sprite shows the green too, since both draw the same canvas, and
    // the rows never written stay clear.
    expectPixels({{8, 248, RED}, {8, 8, GREEN}, {8, 100, BLACK}, {108, 248, RED}, {108, 8, GREEN}});
    EXPECT_EQ(page->size.height, 256);
}

// A text out of view writes its new glyphs all the same, after the last picture of the canvas was drawn.
TEST_F(LargeRenderTest, ACanvasThatGrowsAfterItsLastPictureInTheFrameKeepsThatPicturesLook) {
    const auto canvas = Texture::createCanvas("canvas", {16, 256});
    canvas->write(0, 0, {16, 16, {255, 0, 0, 255}});
    scene.add<Sprite>(SpriteFrame(canvas))->setAnchorPoint(0, 0);
    expectPixels({{8, 248, RED}, {8, 8, BLACK}});
    // At x 5000 in a window 400 wide the painting adds nothing visible, but its write must still
    // reach the sprite drawn before it.
    scene.add<Painting>(canvas, 240)->setPosition(5000, 0);
    expectPixels({{8, 248, RED}, {8, 8, GREEN}, {8, 100, BLACK}});
}

TEST(InkBands, KeepOnlyTheInkedRowsAndColumnsWhereThatSavesRoom) {
    const auto bandsOf = [](const std::vector<std::pair<PixelRect, Pixel>>& blots) {
        Image image(100, 100);
        for (const auto& [rect, pixel] : blots) image.paste({rect.width, rect.height, pixel}, rect.x, rect.y);
        return findInkBands(image, 1);
    };
    // Black with an alpha of 1 of 255: even the faintest pixel counts as ink.
    const Pixel ink{0, 0, 0, 1};
    const PixelRect whole{0, 0, 100, 100};
    // A picture without ink yields the whole rectangle, not an empty list.
    EXPECT_THAT(bandsOf({}), testing::ElementsAre(whole));
    EXPECT_THAT(bandsOf({{whole, ink}}), testing::ElementsAre(whole));
    // Two dots close together are not worth two quads.
    EXPECT_THAT(bandsOf({{{10, 10, 1, 1}, ink}, {{12, 12, 1, 1}, ink}}), testing::ElementsAre(PixelRect{10, 10, 3, 4}));
    // Here two quads pay off: they cover 300 + 400 = 700 pixels instead of 10,000.
    EXPECT_THAT(bandsOf({{{0, 0, 10, 30}, ink}, {{90, 60, 10, 40}, ink}}),
                testing::ElementsAre(PixelRect{0, 0, 10, 30}, PixelRect{90, 60, 10, 40}));
}

TEST_F(RenderTest, CanvasesResizingAndNamedShadersShowInTheNextFrame) {
    const auto canvas = Texture::createCanvas("canvas", {100, 100});
    const auto node = scene.add<Sprite>(SpriteFrame(canvas));
    node->setAnchorPoint(0, 0);
    expectPixels({{95, 95, BLACK}});
    // The canvas was already drawn once, so this write has to reach a page in use. The probe at
    // (95, 95) reads column 95 of row 4, inside the square.
    canvas->write(90, 0, {10, 10, {255, 0, 0, 255}});
    director.setWinSize({150, 120});
    box(scene, {140, 110, 10, 10}, GREEN);
    expectPixels({{95, 95, RED}, {149, 119, GREEN}});

    node->setShader("Negative");
    expectPixels({{95, 95, 0x00ffff}, {149, 119, GREEN}});
    writeAsset("shader/Broken.fsh", "vec4 shade() {");
    // A shader that does not compile leaves the sprite drawn as if it had none: red again, with
    // one error naming the file.
    node->setShader("Broken");
    expectPixels({{95, 95, RED}});
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("shader/Broken.fsh")));
}

TEST(ShelfPacker, NeverOverlapsAndGetsAllItsRoomBack) {
    ShelfPacker packer({512, 512});
    // A fixed seed makes the run repeatable.
    Random random(1);
    std::vector<PixelRect> taken;
    const auto toRect = [](const PixelRect& rect) { return Rect(rect.x, rect.y, rect.width, rect.height); };
    for (int round = 0; round < 2000; ++round) {
        if (const auto room = packer.allocate({random.between(1, 150), random.between(1, 100)})) {
            // A rectangle equal to its intersection with the page lies wholly inside the page.
            ASSERT_EQ(toRect(*room).intersection({0, 0, 512, 512}), toRect(*room));
            for (const PixelRect& other : taken) ASSERT_FALSE(toRect(*room).intersects(toRect(other)));
            taken.push_back(*room);
        } else {
            // Swapping the picked one to the back makes its removal cheap. There is one to pick,
            // because an empty page of 512 x 512 has room for the largest request, 150 x 100.
            std::swap(random.pick(taken), taken.back());
            packer.release(taken.back());
            taken.pop_back();
        }
    }
    for (const PixelRect& room : taken) packer.release(room);
    // This fits only if the freed pieces have merged into one free page again.
    EXPECT_TRUE(packer.allocate({512, 512}));
}

TEST(ShelfPacker, StacksShortPartsInAColumnUntilThePageIsFullAndGivesFreedRoomAgain) {
    ShelfPacker packer({64, 40});
    EXPECT_EQ(packer.allocate({30, 40}), (PixelRect{0, 0, 30, 40}));
    EXPECT_EQ(packer.allocate({30, 16}), (PixelRect{30, 0, 30, 16}));
    EXPECT_EQ(packer.allocate({30, 24}), (PixelRect{30, 16, 30, 24}));
    // The columns add up to the full width, 30 + 30 + 4 = 64, and the middle one is full at 16 +
    // 24 = 40 rows, so not one pixel is left to give.
    EXPECT_EQ(packer.allocate({4, 40}), (PixelRect{60, 0, 4, 40}));
    EXPECT_FALSE(packer.allocate({1, 1}));

    // What it did not give is not taken back.
    packer.release({30, 17, 30, 23});
    EXPECT_FALSE(packer.allocate({1, 1}));
    packer.release({30, 0, 30, 16});
    // The freed 16 rows are split again, 10 + 6. The two columns beside the 28 are lost while it
    // stays, so the request for 1 x 1 below fails.
    EXPECT_EQ(packer.allocate({28, 10}), (PixelRect{30, 0, 28, 10}));
    EXPECT_EQ(packer.allocate({30, 6}), (PixelRect{30, 10, 30, 6}));
    EXPECT_FALSE(packer.allocate({1, 1}));
    packer.release({30, 0, 28, 10});
    packer.release({30, 10, 30, 6});
    packer.release({30, 16, 30, 24});
    // With its three parts given back, the column is whole again, although its neighbours at 0 and
    // 60 are still taken.
    EXPECT_EQ(packer.allocate({30, 40}), (PixelRect{30, 0, 30, 40}));
}

}  // namespace
}  // namespace engine
