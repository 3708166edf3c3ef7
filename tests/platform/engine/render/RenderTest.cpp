// What the frame shows: sprites, order, clips and stencils, blending and effects, and how pictures share draw calls.
#include <gmock/gmock.h>

#include "platform/engine/loop/Window.h"
#include "platform/engine/render/Atlas.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/RenderFixture.h"
#include "platform/engine/scene/ClippingNode.h"
#include "platform/engine/scene/DrawNode.h"
#include "platform/engine/scene/Sprite.h"

namespace engine {
namespace {

TEST_F(RenderTest, SpritesStandUprightAndFlipSliceAndFill) {
    const auto node = sprite(scene, quarters(), {0, 0, 100, 100});
    // The 20 x 20 picture is stretched fivefold, and y counts from the bottom, so its upper
    // quarters are probed at y 99. The clear quarter shows the black behind it.
    expectPixels({{0, 99, RED}, {99, 99, GREEN}, {0, 0, BLUE}, {99, 0, BLACK}});
    node->setFlippedX(true);
    expectPixels({{25, 75, GREEN}, {75, 25, BLUE}});
    // Reading a pixel from the node has to follow the flip as the drawing does.
    EXPECT_EQ(node->getPixelRGBA({25, 75}), Color::hex(GREEN));
    node->setFlippedX(false);

    // The upper 30 of 100 rows remain, so the edge lies at y 70, between the two probes.
    node->setFillShare(0.3f);
    node->setFill(Fill::TopToBottom);
    expectPixels({{25, 71, RED}, {25, 68, BLACK}});
    // The fill turns clockwise from the top and lacks its last eighth, the 45 degrees just left of
    // the top. Seen from the centre, (20, 95) lies 34 degrees left of it and is cut, while (5, 80)
    // lies 56 degrees left and stays.
    node->setFillShare(0.875f);
    node->setFill(Fill::Clockwise);
    expectPixels({{75, 75, GREEN}, {25, 25, BLUE}, {5, 80, RED}, {20, 95, BLACK}});

    node->setFillShare(1);
    node->setFill(Fill::LeftToRight);
    // The lower left corner keeps its size of 12 x 12, so the picture's colours change there at
    // 10, not at 50. The middle, columns 12 to 18 and rows 2 to 8 of the picture, is all green and
    // is stretched.
    node->setBorders(Insets{.left = 12, .top = 2, .right = 2, .bottom = 12});
    expectPixels({{8, 8, BLUE}, {8, 11, RED}, {11, 11, GREEN}, {50, 50, GREEN}, {50, 8, BLACK}});
}

TEST_F(RenderTest, LocalAndGlobalOrderDecideWhatIsInFront) {
    const auto first = box(scene, {0, 0, 30, 10}, RED);
    box(*first, {0, 0, 40, 10}, GREEN)->setLocalZOrder(-1);
    box(*first, {0, 0, 10, 10}, WHITE)->setGlobalZOrder(1);
    box(scene, {0, 0, 20, 10}, BLUE);
    box(scene, {0, 0, 50, 10}, WHITE)->setGlobalZOrder(-1);
    // The boxes end 10 apart, so a probe meets the front one of those that reach it. The global
    // order beats the tree: the white child lies before the blue box added later, and the white
    // box of order -1 behind the green child.
    expectPixels({{5, 5, WHITE}, {15, 5, BLUE}, {25, 5, RED}, {35, 5, GREEN}, {45, 5, WHITE}});
}

TEST_F(RenderTest, ClipsAndStencilsNest) {
    const auto outer = box(scene, {10, 10, 80, 80}, BLUE);
    outer->setClippingEnabled(true);
    // Moved back by 10, inner starts at the scene's origin, so the numbers below are scene
    // coordinates. Its clip and outer's leave x 10 to 70 and y 10 to 90.
    const auto inner = box(*outer, {-10, -10, 70, 200}, BLUE);
    inner->setClippingEnabled(true);

    const auto disc = makeShared<DrawNode>();
    disc->drawSolidCircle({50, 50}, 45, Color::white());
    const auto round = inner->add<ClippingNode>(disc);
    const auto hole = makeShared<Node>();
    sprite(*hole, quarters(), {40, 40, 20, 20});
    const auto punched = round->add<ClippingNode>(hole);
    punched->setInverted(true);
    // Only the hole's pixels above this alpha cut. Its lower right quarter is clear, so red stays
    // at (55, 45), while at (45, 45) the blue of inner shows through.
    punched->setAlphaThreshold(0.5f);
    box(*punched, {0, 0, 100, 100}, RED);
    // Drawn after the nested clips and outside all of them, it shows that none stays in force.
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
        // Blend modes alternate from picture to picture and still must not split a call. On black
        // both give the same colour, so the probes need no second case.
        node->setBlendMode(index % 2 == 0 ? BlendMode::Normal : BlendMode::Additive);
        probes.push_back({index, 5, static_cast<std::uint32_t>(red << 16)});
    }
    box(scene, {0, 50, 10, 10}, RED)->setEffect(Effect::Gray);
    // It is 10 wide and centred on -6, so it ends at x -1, just out of view. It must not appear
    // among the quads: 100 pictures and one box make 101.
    const auto undecodable = makeShared<Texture>("far", PixelSize{10, 10}, [] { return std::nullopt; });
    scene.add<Sprite>(SpriteFrame(undecodable))->setPosition(-6, 50);

    // One call a page, and one more each time a picture of another page lies between two of the shared page's.
    const DrawList& list = director.buildFrame();
    EXPECT_LE(list.batches.size(), 11);
    EXPECT_EQ(list.quads.size(), 101);
    // Building a frame does not open a window; up to here nothing has been drawn.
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
    // The green picture at the upper left touches nothing blue and joins the red one's call. The
    // one at (70, 70) lies on the blue picture and would vanish beneath it if drawn that early, so
    // it needs a third call.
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
        // The names are picked by the enumerator's number, so they must stand in the order of
        // PageRead.
        constexpr std::array NAMES{"Varying", "Branches", "Index"};
        return NAMES.at(static_cast<std::size_t>(form.param));
    }
};

struct EveryFormTest : FormTest {};

TEST_P(EveryFormTest, BlendModesTintOpacityAndEveryEffect) {
    box(scene, {0, 0, 100, 100}, 0x404040);
    int x = 0;
    for (const auto blend : {BlendMode::Normal, BlendMode::Additive, BlendMode::Off, BlendMode::Brighten}) {
        // Half red over 0x40 grey, with colours premultiplied. Normal gives 128 + 64 x 127 / 255 =
        // 160 (a0), Additive 128 + 64 = 192 (c0), Off just 128 (80), and Brighten 64 + 64 x 128 /
        // 255 = 96 (60).
        sprite(scene, {1, 1, {128, 0, 0, 128}}, {x, 0, 10, 10})->setBlendMode(blend);
        x += 10;
    }
    const auto group = scene.add<Node>();
    group->setColor(Color::hex(RED));
    group->setOpacity(128);
    box(*group, {0, 20, 10, 10}, WHITE);
    // It refuses the group's red but still takes its opacity, hence a half-white a0a0a0.
    box(*group, {10, 20, 10, 10}, WHITE)->setInheritsColor(false);
    const auto grey = scene.add<Node>();
    grey->setEffect(Effect::Gray, true);
    box(*grey, {0, 40, 10, 10}, GREEN);
    // Its own effect takes the place of the grey passed down by the parent.
    box(*grey, {10, 40, 10, 10}, 0x646464)->setEffect(Effect::Highlight);
    box(scene, {0, 60, 10, 10}, 0x202020)->setEffect(Effect::Red);
    box(scene, {10, 60, 10, 10}, 0x202020)->setEffect(Effect::Highlight2);
    director.captureFrame();
    // The window is asked after a frame was drawn on it. Varying does not depend on the answer and
    // is tested on any device.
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
        // A picture is 30 wide and starts 6 after the one before, so up to five overlap at a
        // point. A wrong order inside a call would therefore change the colour in the stripes.
        sprite(scene, {Atlas::PAGE_SIZE.width, 8, {red, 0, 0, 255}}, {left, 0, 30, 100});
        probes.push_back({index * STRIPE + 2, 50, static_cast<std::uint32_t>(red << 16)});
    }
    director.captureFrame();
    if (!window.picksPagesByIndex()) GTEST_SKIP() << "this device has only OpenGL ES 2";

    const DrawList& list = director.buildFrame();
    ASSERT_EQ(list.batches.size(), 2);
    // The first call is filled to its limit of pages before a second one is begun for the rest.
    EXPECT_EQ(list.batches[0].pages.size(), Batch::MAX_PAGES);
    EXPECT_EQ(list.batches[1].pages.size(), PICTURES - Batch::MAX_PAGES);
    expectPixels(probes);
}

INSTANTIATE_TEST_SUITE_P(OnThisDevice, PageReadTest, testing::Values(PageRead::Branches, PageRead::Index),
                         FormTest::nameOf);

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
    // Confirms that the sharing just checked worked without picking pages by index.
    EXPECT_FALSE(gles2.picksPagesByIndex());
}

}  // namespace

void LargeRenderTest::expectLargePicturesToKeepCallsOfTheirOwnAndSmallOnesToShareOne() {
    // Each is as wide as a page, so each lies on a page of its own, and each covers the one before.
    constexpr int LARGE = 60;
    for (int index = 0; index < LARGE; ++index) {
        const auto red = static_cast<std::uint8_t>(index * 4);
        // This covers the whole window of 400 x 400, so 160,000 pixels are shaded, against 100 for
        // a small picture below.
        sprite(scene, {Atlas::PAGE_SIZE.width, 8, {red, 0, 0, 255}}, {0, 0, 400, 400});
    }
    // Three different colours, so a picture read from another one's page would be noticed.
    constexpr std::array SMALL{std::pair{100, BLUE}, std::pair{150, GREEN}, std::pair{200, WHITE}};
    for (const auto& [at, rgb] : SMALL) {
        const Color color = Color::hex(rgb);
        const auto byte = [](float unit) { return static_cast<std::uint8_t>(unit * 255); };
        sprite(scene, {Atlas::PAGE_SIZE.width, 8, {byte(color.r), byte(color.g), byte(color.b), 255}},
               {static_cast<float>(at), 100, 10, 10});
    }

    const DrawList& list = director.buildFrame();
    // Sixty calls for the large pictures, and one for the three small ones with their three pages.
    ASSERT_EQ(list.batches.size(), LARGE + 1);
    for (std::size_t index = 0; index < LARGE; ++index) EXPECT_EQ(list.batches[index].pages.size(), 1);
    EXPECT_EQ(list.batches.back().pages.size(), SMALL.size());
    // Away from the small pictures the last large one is in front, with a red of 59 x 4 = 236.
    expectPixels({{105, 105, BLUE}, {155, 105, GREEN}, {205, 105, WHITE}, {300, 300, (LARGE - 1) * 4u << 16}});
}

}  // namespace engine
