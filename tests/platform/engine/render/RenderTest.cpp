#include <gmock/gmock.h>

#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "platform/base/Process.h"
#include "platform/base/Random.h"
#include "platform/engine/loop/Window.h"
#include "platform/engine/render/Atlas.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/InkBands.h"
#include "platform/engine/scene/ClippingNode.h"
#include "platform/engine/scene/ColorLayer.h"
#include "platform/engine/scene/DrawNode.h"
#include "platform/engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t RED = 0xff0000;
constexpr std::uint32_t GREEN = 0x00ff00;
constexpr std::uint32_t BLUE = 0x0000ff;
constexpr std::uint32_t WHITE = 0xffffff;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
constexpr bool SANITIZED = __has_feature(address_sanitizer);
#else
constexpr bool SANITIZED = false;
#endif
/// The address sanitizer holds freed memory back for a while, so the process's memory shows nothing given up.
constexpr bool SHOWS_FREED_MEMORY = !SANITIZED;
constexpr double MEGABYTE = 1 << 20;

double megabytesOf(std::size_t bytes) {
    return static_cast<double>(bytes) / MEGABYTE;
}

struct RenderTest : EngineTest {
    struct Probe {
        int x;
        int y;
        std::uint32_t rgb;
    };

    explicit RenderTest(Size size = {100, 100}, Ptr<Window> window = {}) : EngineTest(size, window) {}

    void expectPixels(const std::vector<Probe>& probes) {
        const Image frame = director.captureFrame();
        for (const auto& [x, y, rgb] : probes) {
            const Color seen = frame.colorAt(x, frame.height - 1 - y);
            const Color wanted = Color::hex(rgb);
            const float distance =
                std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b);
            EXPECT_LT(distance, 0.02) << fmt::format("at {}, {}: {} {} {} is not {:06x}", x, y, seen.r, seen.g, seen.b,
                                                     rgb);
        }
    }
    static Ptr<Node> box(Node& parent, Rect rect, std::uint32_t rgb) {
        const auto layer = parent.add<ColorLayer>(Color::hex(rgb), rect.size());
        layer->setPosition(rect.origin());
        return layer;
    }
    static Ptr<Sprite> sprite(Node& parent, Image image, Rect rect) {
        const auto node = parent.add<Sprite>(SpriteFrame(makeShared<Texture>("test", std::move(image))));
        node->setContentSize(rect.size());
        node->setPosition(rect.center());
        return node;
    }
    /// 20 x 20: red and green above, blue and clear below.
    static Image quarters() {
        Image image(20, 20);
        image.paste({10, 10, {255, 0, 0, 255}}, 0, 0);
        image.paste({10, 10, {0, 255, 0, 255}}, 10, 0);
        image.paste({10, 10, {0, 0, 255, 255}}, 0, 10);
        return image;
    }

    LogCapture log;
};

TEST_F(RenderTest, SpritesStandUprightAndFlipSliceAndFill) {
    const auto node = sprite(scene, quarters(), {0, 0, 100, 100});
    expectPixels({{0, 99, RED}, {99, 99, GREEN}, {0, 0, BLUE}, {99, 0, BLACK}});
    node->setFlippedX(true);
    expectPixels({{25, 75, GREEN}, {75, 25, BLUE}});
    EXPECT_EQ(node->getPixelRGBA({25, 75}), Color::hex(GREEN));
    node->setFlippedX(false);

    node->setFillShare(0.3f);
    node->setFill(Fill::TopToBottom);
    expectPixels({{25, 71, RED}, {25, 68, BLACK}});
    node->setFillShare(0.875f);
    node->setFill(Fill::Clockwise);
    expectPixels({{75, 75, GREEN}, {25, 25, BLUE}, {5, 80, RED}, {20, 95, BLACK}});

    node->setFillShare(1);
    node->setFill(Fill::LeftToRight);
    node->setBorders(Insets{.left = 12, .top = 2, .right = 2, .bottom = 12});
    expectPixels({{8, 8, BLUE}, {8, 11, RED}, {11, 11, GREEN}, {50, 50, GREEN}, {50, 8, BLACK}});
}

TEST_F(RenderTest, LocalAndGlobalOrderDecideWhatIsInFront) {
    const auto first = box(scene, {0, 0, 30, 10}, RED);
    box(*first, {0, 0, 40, 10}, GREEN)->setLocalZOrder(-1);
    box(*first, {0, 0, 10, 10}, WHITE)->setGlobalZOrder(1);
    box(scene, {0, 0, 20, 10}, BLUE);
    box(scene, {0, 0, 50, 10}, WHITE)->setGlobalZOrder(-1);
    expectPixels({{5, 5, WHITE}, {15, 5, BLUE}, {25, 5, RED}, {35, 5, GREEN}, {45, 5, WHITE}});
}

TEST_F(RenderTest, ClipsAndStencilsNest) {
    const auto outer = box(scene, {10, 10, 80, 80}, BLUE);
    outer->setClippingEnabled(true);
    const auto inner = box(*outer, {-10, -10, 70, 200}, BLUE);
    inner->setClippingEnabled(true);

    const auto disc = makeShared<DrawNode>();
    disc->drawSolidCircle({50, 50}, 45, Color::white());
    const auto round = inner->add<ClippingNode>(disc);
    const auto hole = makeShared<Node>();
    sprite(*hole, quarters(), {40, 40, 20, 20});
    const auto punched = round->add<ClippingNode>(hole);
    punched->setInverted(true);
    punched->setAlphaThreshold(0.5f);
    box(*punched, {0, 0, 100, 100}, RED);
    box(scene, {95, 95, 5, 5}, GREEN);

    expectPixels({{8, 50, BLACK},
                  {12, 50, RED},
                  {75, 50, BLUE},
                  {12, 12, BLUE},
                  {45, 45, BLUE},
                  {55, 45, RED},
                  {97, 97, GREEN}});
}

TEST_F(RenderTest, ManyTexturesShareOneDrawCallAndWhatIsOffScreenIsNotEvenDecoded) {
    std::vector<Probe> probes;
    for (int index = 0; index < 100; ++index) {
        // Every twentieth is too wide to share a page.
        const auto red = static_cast<std::uint8_t>(index * 2);
        const auto node =
            sprite(scene, {index % 20 == 0 ? Atlas::PAGE_SIZE.width : 30, 8, {red, 0, 0, 255}}, {index, 0, 1, 10});
        node->setBlendMode(index % 2 == 0 ? BlendMode::Normal : BlendMode::Additive);
        probes.push_back({index, 5, static_cast<std::uint32_t>(red << 16)});
    }
    box(scene, {0, 50, 10, 10}, RED)->setEffect(Effect::Gray);
    const auto undecodable = makeShared<Texture>("far", PixelSize{10, 10}, [] { return std::nullopt; });
    scene.add<Sprite>(SpriteFrame(undecodable))->setPosition(-6, 50);

    // One call a page, and one more each time a picture of another page lies between two of the shared page's.
    const DrawList& list = director.buildFrame();
    EXPECT_LE(list.batches.size(), 11);
    EXPECT_EQ(list.quads.size(), 101);
    EXPECT_FALSE(director.window());
    expectPixels(probes);
}

TEST_F(RenderTest, APictureJoinsTheCallOfItsPageOnlyWhereNothingOfAnotherPageLiesBetween) {
    const auto small = [](std::uint8_t red, std::uint8_t green) { return Image(10, 10, {red, green, 0, 255}); };
    sprite(scene, small(255, 0), {0, 0, 30, 30});
    // As wide as a page, so it lies on a page of its own.
    sprite(scene, {Atlas::PAGE_SIZE.width, 8, {0, 0, 255, 255}}, {68, 68, 30, 30});
    sprite(scene, small(0, 255), {0, 68, 30, 30});
    sprite(scene, small(0, 255), {70, 70, 20, 20});

    const DrawList& list = director.buildFrame();
    ASSERT_EQ(list.batches.size(), 3);
    EXPECT_EQ(list.batches[0].quadCount, 2);
    for (const Batch& batch : list.batches) EXPECT_EQ(batch.pages.size(), 1);
    expectPixels({{15, 15, RED}, {15, 80, GREEN}, {80, 80, GREEN}, {95, 95, BLUE}, {50, 50, BLACK}});
}

/// Built before the base, which draws on it.
struct PageReadWindow {
    explicit PageReadWindow(PageRead form) : window({.size = {100, 100}, .headless = true, .pageRead = form}) {}

    Window window;
};

/// One form in which a call's quads may find their pages.
struct FormTest : PageReadWindow, RenderTest, testing::WithParamInterface<PageRead> {
    FormTest() : PageReadWindow(GetParam()), RenderTest({100, 100}, &window) {}

    static std::string nameOf(const testing::TestParamInfo<PageRead>& form) {
        constexpr std::array NAMES{"Varying", "Branches", "Index"};
        return NAMES.at(static_cast<std::size_t>(form.param));
    }
};

struct EveryFormTest : FormTest {};

TEST_P(EveryFormTest, BlendModesTintOpacityAndEveryEffect) {
    box(scene, {0, 0, 100, 100}, 0x404040);
    int x = 0;
    for (const auto blend : {BlendMode::Normal, BlendMode::Additive, BlendMode::Off, BlendMode::Brighten}) {
        sprite(scene, {1, 1, {128, 0, 0, 128}}, {x, 0, 10, 10})->setBlendMode(blend);
        x += 10;
    }
    const auto group = scene.add<Node>();
    group->setColor(Color::hex(RED));
    group->setOpacity(128);
    box(*group, {0, 20, 10, 10}, WHITE);
    box(*group, {10, 20, 10, 10}, WHITE)->setInheritsColor(false);
    const auto grey = scene.add<Node>();
    grey->setEffect(Effect::Gray, true);
    box(*grey, {0, 40, 10, 10}, GREEN);
    box(*grey, {10, 40, 10, 10}, 0x646464)->setEffect(Effect::Highlight);
    box(scene, {0, 60, 10, 10}, 0x202020)->setEffect(Effect::Red);
    box(scene, {10, 60, 10, 10}, 0x202020)->setEffect(Effect::Highlight2);
    director.captureFrame();
    if (GetParam() != PageRead::Varying && !window.picksPagesByIndex())
        GTEST_SKIP() << "this device has only OpenGL ES 2";

    expectPixels({{5, 5, 0xa02020},
                  {15, 5, 0xc04040},
                  {25, 5, 0x800000},
                  {35, 5, 0x604040},
                  {5, 25, 0xa02020},
                  {15, 25, 0xa0a0a0},
                  {5, 45, 0x969696},
                  {15, 45, 0xa1a1a1},
                  {5, 65, 0x6c0d0d},
                  {15, 65, 0xb3a680}});
}

INSTANTIATE_TEST_SUITE_P(OnThisDevice, EveryFormTest,
                         testing::Values(PageRead::Varying, PageRead::Branches, PageRead::Index), FormTest::nameOf);

/// The forms in which a call's pages cost no more to shade than one.
struct PageReadTest : FormTest {};

TEST_P(PageReadTest, PicturesOfManyPagesShareCallsInTheirOrderAndEachShowsItsOwnPage) {
    // Each is as wide as a page, so each lies on a page of its own; each covers all but a stripe of the one before.
    constexpr int PICTURES = 12;
    constexpr int STRIPE = 6;
    std::vector<Probe> probes;
    for (int index = 0; index < PICTURES; ++index) {
        const auto red = static_cast<std::uint8_t>(40 + index * 16);
        const float left = static_cast<float>(index * STRIPE);
        sprite(scene, {Atlas::PAGE_SIZE.width, 8, {red, 0, 0, 255}}, {left, 0, 30, 100});
        probes.push_back({index * STRIPE + 2, 50, static_cast<std::uint32_t>(red << 16)});
    }
    director.captureFrame();
    if (!window.picksPagesByIndex()) GTEST_SKIP() << "this device has only OpenGL ES 2";

    const DrawList& list = director.buildFrame();
    ASSERT_EQ(list.batches.size(), 2);
    EXPECT_EQ(list.batches[0].pages.size(), Batch::MAX_PAGES);
    EXPECT_EQ(list.batches[1].pages.size(), PICTURES - Batch::MAX_PAGES);
    expectPixels(probes);
}

INSTANTIATE_TEST_SUITE_P(OnThisDevice, PageReadTest, testing::Values(PageRead::Branches, PageRead::Index),
                         FormTest::nameOf);

/// Large enough for pictures that cover more than a call costs.
struct LargeRenderTest : RenderTest {
    static constexpr Size SIZE{400, 400};

    explicit LargeRenderTest(Ptr<Window> window = {}) : RenderTest(SIZE, window) {}
    void expectLargePicturesToKeepCallsOfTheirOwnAndSmallOnesToShareOne();
};

TEST_F(LargeRenderTest, PastManyCallsLargePicturesKeepCallsOfTheirOwnAndSmallOnesShareOne) {
    expectLargePicturesToKeepCallsOfTheirOwnAndSmallOnesToShareOne();
}

/// Built before the base, which draws on it.
struct Gles2Window {
    Window gles2{{.size = LargeRenderTest::SIZE, .headless = true, .pageRead = PageRead::Varying}};
};

struct Gles2RenderTest : Gles2Window, LargeRenderTest {
    Gles2RenderTest() : LargeRenderTest(&gles2) {}
};

TEST_F(Gles2RenderTest, ACallOfSeveralPagesShowsEachPictureFromItsOwnPage) {
    expectLargePicturesToKeepCallsOfTheirOwnAndSmallOnesToShareOne();
    EXPECT_FALSE(gles2.picksPagesByIndex());
}

void LargeRenderTest::expectLargePicturesToKeepCallsOfTheirOwnAndSmallOnesToShareOne() {
    // Each is as wide as a page, so each lies on a page of its own, and each covers the one before.
    constexpr int LARGE = 60;
    for (int index = 0; index < LARGE; ++index) {
        const auto red = static_cast<std::uint8_t>(index * 4);
        sprite(scene, {Atlas::PAGE_SIZE.width, 8, {red, 0, 0, 255}}, {0, 0, 400, 400});
    }
    constexpr std::array SMALL{std::pair{100, BLUE}, std::pair{150, GREEN}, std::pair{200, WHITE}};
    for (const auto& [at, rgb] : SMALL) {
        const Color color = Color::hex(rgb);
        const auto byte = [](float unit) { return static_cast<std::uint8_t>(unit * 255); };
        sprite(scene, {Atlas::PAGE_SIZE.width, 8, {byte(color.r), byte(color.g), byte(color.b), 255}},
               {static_cast<float>(at), 100, 10, 10});
    }

    const DrawList& list = director.buildFrame();
    ASSERT_EQ(list.batches.size(), LARGE + 1);
    for (std::size_t index = 0; index < LARGE; ++index) EXPECT_EQ(list.batches[index].pages.size(), 1);
    EXPECT_EQ(list.batches.back().pages.size(), SMALL.size());
    expectPixels({{105, 105, BLUE}, {155, 105, GREEN}, {205, 105, WHITE}, {300, 300, (LARGE - 1) * 4u << 16}});
}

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
        node->setScale(2.3f);
        const Image frame = director.captureFrame();
        node->removeFromParent();
        return frame;
    };
    const auto decodable = makeShared<Texture>("decoded", figure.size(), [figure] { return figure; });
    const auto waiting = makeShared<Texture>("waiting", figure.size(), [] { return std::nullopt; });
    for (const auto& texture : {decodable, waiting}) texture->setLeavesOutClear();
    const Image decoded = drawn(decodable);
    waiting->provide(PackedFrame::pack(figure));
    EXPECT_FALSE(waiting->needsDecoding());
    const Image provided = drawn(waiting);

    ASSERT_EQ(provided.size(), decoded.size());
    EXPECT_GT(std::ranges::count_if(decoded.pixels, [&](Pixel each) { return each != decoded.pixels.front(); }), 1500);
    int differing = 0;
    for (std::size_t index = 0; index < decoded.pixels.size(); ++index) {
        const Pixel& one = decoded.pixels[index];
        const Pixel& other = provided.pixels[index];
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            differing += std::abs(one.*channel - other.*channel) > 1 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(RenderTest, ASharedPageGrowsAsItFillsAndWhatLayOnItKeepsItsLook) {
    // Four go side by side on a page, in shelves 104 rows high.
    constexpr int PICTURES = 17;
    constexpr int WITH_SHADER = 5;
    const auto colorOf = [](int index) {
        return Pixel{static_cast<std::uint8_t>(40 + index * 12), static_cast<std::uint8_t>(250 - index * 14),
                     static_cast<std::uint8_t>(index % 2 * 200), 255};
    };
    std::vector<Probe> probes;
    const auto add = [&](int index) {
        const auto at = static_cast<float>(index % 8 * 12);
        const auto node = sprite(scene, {1000, 100, colorOf(index)}, {at, index / 8 * 12.0f, 6, 6});
        std::uint32_t rgb = (colorOf(index).r << 16) + (colorOf(index).g << 8) + colorOf(index).b;
        if (index == WITH_SHADER) {
            node->setShader("Negative");
            rgb = WHITE - rgb;
        }
        probes.push_back({static_cast<int>(at) + 3, index / 8 * 12 + 3, rgb});
    };
    add(0);
    expectPixels(probes);
    const std::shared_ptr<TexturePage> page = director.buildFrame().batches.front().pages.front();
    EXPECT_EQ(page->size, (PixelSize{Atlas::PAGE_SIZE.width, Atlas::FIRST_PAGE_HEIGHT}));

    // The page grows twice while the frame is built, after the pictures it held were drawn.
    for (int index = 1; index < PICTURES; ++index) add(index);
    expectPixels(probes);
    for (const Batch& batch : director.buildFrame().batches) EXPECT_THAT(batch.pages, testing::ElementsAre(page));
    EXPECT_EQ(page->size.height, 4 * Atlas::FIRST_PAGE_HEIGHT);
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(RenderTest, APageThatGrowsLetsGoOfItsOldTextureBeforeItTakesTheNewOne) {
    if (!SHOWS_FREED_MEMORY) GTEST_SKIP() << "freed memory is held back";
    // Four go side by side on a page, in a shelf of 608 rows: the first shelf takes 1024 rows, the second 2048.
    const Image picture(1000, 600, {0, 0, 255, 255});
    for (int index = 0; index < 4; ++index) sprite(scene, picture, {index * 10.0f, 0, 8, 8});
    const auto last = sprite(scene, picture, {50, 50, 8, 8});
    last->setVisible(false);
    expectPixels({{4, 4, BLUE}, {54, 54, BLACK}});

    last->setVisible(true);
    const double before = megabytesOf(getUsedMemory());
    forgetPeakMemory();
    expectPixels({{4, 4, BLUE}, {54, 54, BLUE}});
    const std::shared_ptr<TexturePage> page = director.buildFrame().batches.front().pages.front();
    ASSERT_EQ(page->size, Atlas::PAGE_SIZE);
    // Once the next frame is drawn too, the page's texture has doubled, and the peak lay little above that.
    expectPixels({{54, 54, BLUE}});
    const double after = megabytesOf(getUsedMemory());
    const double grown = megabytesOf(sizeof(Pixel) * Atlas::PAGE_SIZE.width * Atlas::PAGE_SIZE.height / 2);
    if (after - before < grown / 2) GTEST_SKIP() << "the device keeps its textures out of the process's memory";
    EXPECT_LT(megabytesOf(getPeakMemory()) - after, grown / 2);
}

TEST_F(RenderTest, AFrameThatWaitedPackedStaysPackedUntilTheDeviceTakesIt) {
    const Image figure(100, 100, {0, 0, 255, 255});
    const auto waiting = makeShared<Texture>("waiting", figure.size(), [] { return std::nullopt; });
    waiting->setLeavesOutClear();
    waiting->provide(PackedFrame::pack(figure));
    scene.add<Sprite>(SpriteFrame(waiting))->setAnchorPoint(0, 0);

    std::size_t waitingBytes = 0;
    for (const auto& upload : director.buildFrame().batches.front().pages.front()->uploads) {
        const auto* packed = std::get_if<PackedImage>(&upload.pixels);
        waitingBytes += packed ? packed->packedBytes() : std::get<Image>(upload.pixels).pixels.size() * sizeof(Pixel);
    }
    EXPECT_LT(waitingBytes, figure.pixels.size() * sizeof(Pixel) / 10);
    expectPixels({{1, 1, BLUE}, {50, 50, BLUE}, {98, 98, BLUE}});
}

/// Writes a square on a canvas as it is drawn, as text writes new glyphs, then draws the canvas whole.
struct Painting : Node {
    Painting(Shared<Texture> onCanvas, int atRow) : canvas(std::move(onCanvas)), row(atRow) {}
    void draw(Renderer& renderer, const DrawState& state) override {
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
    EXPECT_LT(page->size.height, 256);

    // The canvas grows while the frame is built, after the sprite took it.
    scene.add<Painting>(canvas, 240)->setPosition(100, 0);
    expectPixels({{8, 248, RED}, {8, 8, GREEN}, {8, 100, BLACK}, {108, 248, RED}, {108, 8, GREEN}});
    EXPECT_EQ(page->size.height, 256);
}

TEST(InkBands, KeepOnlyTheInkedRowsAndColumnsWhereThatSavesRoom) {
    const auto bandsOf = [](const std::vector<std::pair<PixelRect, Pixel>>& blots) {
        Image image(100, 100);
        for (const auto& [rect, pixel] : blots) image.paste({rect.width, rect.height, pixel}, rect.x, rect.y);
        return findInkBands(image, 1);
    };
    const Pixel ink{0, 0, 0, 1};
    const PixelRect whole{0, 0, 100, 100};
    EXPECT_THAT(bandsOf({}), testing::ElementsAre(whole));
    EXPECT_THAT(bandsOf({{whole, ink}}), testing::ElementsAre(whole));
    // Two dots close together are not worth two quads.
    EXPECT_THAT(bandsOf({{{10, 10, 1, 1}, ink}, {{12, 12, 1, 1}, ink}}), testing::ElementsAre(PixelRect{10, 10, 3, 4}));
    EXPECT_THAT(bandsOf({{{0, 0, 10, 30}, ink}, {{90, 60, 10, 40}, ink}}),
                testing::ElementsAre(PixelRect{0, 0, 10, 30}, PixelRect{90, 60, 10, 40}));
}

TEST_F(RenderTest, CanvasesResizingAndNamedShadersShowInTheNextFrame) {
    const auto canvas = Texture::createCanvas("canvas", {100, 100});
    const auto node = scene.add<Sprite>(SpriteFrame(canvas));
    node->setAnchorPoint(0, 0);
    expectPixels({{95, 95, BLACK}});
    canvas->write(90, 0, {10, 10, {255, 0, 0, 255}});
    director.setWinSize({150, 120});
    box(scene, {140, 110, 10, 10}, GREEN);
    expectPixels({{95, 95, RED}, {149, 119, GREEN}});

    node->setShader("Negative");
    expectPixels({{95, 95, 0x00ffff}, {149, 119, GREEN}});
    writeAsset("shader/Broken.fsh", "vec4 shade() {");
    node->setShader("Broken");
    expectPixels({{95, 95, RED}});
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("shader/Broken.fsh")));
}

TEST(ShelfPacker, NeverOverlapsAndGetsAllItsRoomBack) {
    ShelfPacker packer({512, 512});
    Random random(1);
    std::vector<PixelRect> taken;
    const auto toRect = [](const PixelRect& rect) { return Rect(rect.x, rect.y, rect.width, rect.height); };
    for (int round = 0; round < 2000; ++round) {
        if (const auto room = packer.allocate({random.between(1, 150), random.between(1, 100)})) {
            ASSERT_EQ(toRect(*room).intersection({0, 0, 512, 512}), toRect(*room));
            for (const PixelRect& other : taken) ASSERT_FALSE(toRect(*room).intersects(toRect(other)));
            taken.push_back(*room);
        } else {
            std::swap(random.pick(taken), taken.back());
            packer.release(taken.back());
            taken.pop_back();
        }
    }
    for (const PixelRect& room : taken) packer.release(room);
    EXPECT_TRUE(packer.allocate({512, 512}));
}

TEST(ShelfPacker, StacksShortPartsInAColumnUntilThePageIsFullAndGivesFreedRoomAgain) {
    ShelfPacker packer({64, 40});
    EXPECT_EQ(packer.allocate({30, 40}), (PixelRect{0, 0, 30, 40}));
    EXPECT_EQ(packer.allocate({30, 16}), (PixelRect{30, 0, 30, 16}));
    EXPECT_EQ(packer.allocate({30, 24}), (PixelRect{30, 16, 30, 24}));
    EXPECT_EQ(packer.allocate({4, 40}), (PixelRect{60, 0, 4, 40}));
    EXPECT_FALSE(packer.allocate({1, 1}));

    // What it did not give is not taken back.
    packer.release({30, 17, 30, 23});
    EXPECT_FALSE(packer.allocate({1, 1}));
    packer.release({30, 0, 30, 16});
    EXPECT_EQ(packer.allocate({28, 10}), (PixelRect{30, 0, 28, 10}));
    EXPECT_EQ(packer.allocate({30, 6}), (PixelRect{30, 10, 30, 6}));
    EXPECT_FALSE(packer.allocate({1, 1}));
    packer.release({30, 0, 28, 10});
    packer.release({30, 10, 30, 6});
    packer.release({30, 16, 30, 24});
    EXPECT_EQ(packer.allocate({30, 40}), (PixelRect{30, 0, 30, 40}));
}

}  // namespace
}  // namespace engine
