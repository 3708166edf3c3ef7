/*
 * Checks how pictures get from files into textures: on demand, ahead of time on workers, or as
 * frames of a sheet. A TextureStore hands out textures and a ResourceThreadPool does the work,
 * whose results reach the logic thread when deliver is called there or, for the director's own
 * pool, in a step. Files are often deleted after loading to prove that the pixels were already
 * decoded. Errors are read from the captured log, and taking them clears it for the next check.
 */
#include <algorithm>
#include <thread>

#include <gmock/gmock.h>

#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "platform/engine/texture/ResourceThreadPool.h"
#include "platform/engine/texture/SpriteFrameCache.h"
#include "platform/engine/texture/TextureStore.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TextureTest : EngineTest {
    std::string writePicture(const std::string& name) {
        EXPECT_TRUE(Image(40, 20, {255, 0, 0, 255}).savePng(files.getPackagePath() + name));
        return files.read(name).value();
    }

    LogCapture log;
    TextureStore& textures = director.textures();
};

TEST_F(TextureTest, ABadPictureIsLoggedOnceAndShownAsAPlaceholder) {
    const std::string png = writePicture("good.png");
    const std::string jpeg = files.read("jpg/fullscreenBg.jpg").value();
    // The first 45 bytes hold the PNG's signature and its whole header, so the size can be read
    // and the failure comes only with the pixel data.
    writeAsset("cut.png", png.substr(0, 45));
    writeAsset("cut.jpg", jpeg.substr(0, jpeg.size() / 2));
    // Bytes 16 to 19 of a PNG hold its width, so this file claims to be 2147483647 pixels wide.
    writeAsset("huge.png", std::string(png).replace(16, 4, "\x7f\xff\xff\xff"));
    writeAsset("text.png", "no picture");
    for (const std::string name :
         {"missing.png", "cut.png", "cut.jpg", "huge.png", "text.png", "../package/good.png"}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto texture = textures.load(name);
            texture->decode();
            EXPECT_TRUE(texture->isPlaceholder()) << name;
        }
        // One entry for two attempts: the second load must not log the same failure again.
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(name)));
    }

    writePicture("missing.png");
    // A failure is not final: once the file exists, a new load reads it. The pixel is the last one
    // of the 40 by 20.
    EXPECT_EQ(textures.load("missing.png")->getPixel(39, 19), Color::rgb(255, 0, 0));
    EXPECT_EQ(Image::peekSize(jpeg), Image::decode(jpeg).value().size());
}

TEST_F(TextureTest, ADecodedPictureIsPremultipliedWhateverTheFileHolds) {
    constexpr Pixel OPAQUE_RED{200, 10, 20, 255};
    constexpr Pixel HALF_WHITE{128, 128, 128, 128};
    Image straight(3, 1);
    straight.at(0, 0) = OPAQUE_RED;
    straight.at(1, 0) = HALF_WHITE;
    ASSERT_TRUE(straight.savePng(files.getPackagePath() + "three.png"));
    const auto decoded = Image::decode(files.read("three.png").value()).value();
    EXPECT_EQ(decoded.at(0, 0), OPAQUE_RED);
    // PNG stores colours without alpha multiplied in, so this pixel goes into the file as full
    // white at alpha 128 and must come back as 128 in every channel.
    EXPECT_EQ(decoded.at(1, 0), HALF_WHITE);
    EXPECT_EQ(decoded.at(2, 0), Pixel{});

    // A JPEG has no alpha, and comes as three bytes a pixel.
    const auto photo = Image::decode(files.read("jpg/fullscreenBg.jpg").value()).value();
    EXPECT_TRUE(std::ranges::all_of(photo.pixels, [](Pixel pixel) { return pixel.a == OPAQUE; }));
    EXPECT_TRUE(
        std::ranges::any_of(photo.pixels, [](Pixel pixel) { return pixel.r > 0 || pixel.g > 0 || pixel.b > 0; }));
}

TEST_F(TextureTest, PicturesAskedForWhileDecodingAheadAreDecodedByWorkers) {
    ResourceThreadPool pool(2);
    TextureStore store(files, pool);
    for (const std::string name : {"early.png", "a.png", "b.png", "gone.png"}) writePicture(name);
    store.load("early.png");
    // Outside the scope of DecodingAhead a load gives the pool nothing to do.
    EXPECT_TRUE(pool.isIdle());
    {
        const TextureStore::DecodingAhead decodingAhead(store);
        for (const std::string name : {"a.png", "b.png", "a.png", "gone.png", "missing.png"}) store.load(name);
        // The missing file is reported during the load itself, before anything is delivered. The
        // second a.png adds no error.
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("missing.png")));
    }
    // Its worker may still be decoding it.
    store.remove("gone.png");
    for (; !pool.isIdle(); std::this_thread::yield()) pool.deliver();

    // What was decoded ahead no longer needs its file.
    for (const std::string name : {"early.png", "a.png", "b.png"}) removePath(files.getPackagePath() + name);
    EXPECT_EQ(store.load("a.png")->getPixel(39, 19), Color::rgb(255, 0, 0));
    EXPECT_EQ(store.load("b.png")->getPixel(39, 19), Color::rgb(255, 0, 0));
    EXPECT_TRUE(log.takeErrors().empty());
    store.load("early.png")->decode();
    // This one was loaded before the scope, so nobody had decoded it, and its file is gone by now.
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("early.png")));

    // Without workers, the first draw decodes, as it always does.
    TextureStore alone(files, director.loader());
    const TextureStore::DecodingAhead decodingAhead(alone);
    writePicture("c.png");
    alone.load("c.png");
    EXPECT_TRUE(director.loader().isIdle());
}

TEST_F(TextureTest, ASheetIsReadWhenOneOfItsFramesIsAskedFor) {
    writePicture("a/sheet.png");
    // A line holds a name, then x, y, width and height, then four borders. The list does not name
    // its picture, which is found as the .png beside the .plist. Lines may end in either style.
    writeAsset("a/sheet.plist", "# frames\r\nleft.png 0 0 10 20 1 2 3 4\r\nright.png 10 0 30 20 0 0 0 0\n");
    writeAsset("a/bad.plist", "broken.png 0 0 x\n");
    writeAsset("index", "sheet a/sheet.plist\nleft.png\nright.png\nsheet a/bad.plist\nbroken.png\n");
    SpriteFrameCache& frames = director.spriteFrames();
    frames.addSheetIndex("index");
    EXPECT_FALSE(textures.find("a/sheet.png"));

    // The prefix plist: is accepted and leads to the same frame as the bare name.
    EXPECT_EQ(frames.getPicture("plist:left.png").borders, (Insets{1, 2, 3, 4}));
    EXPECT_EQ(frames.getPicture("right.png").source, Rect(10, 0, 30, 20));
    EXPECT_FALSE(frames.find("broken.png"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("a/bad.plist")));

    textures.removeUnused();
    // The frames of the sheet count as a use of its texture, so it stays until they are removed.
    EXPECT_TRUE(textures.find("a/sheet.png"));
    frames.removeSpriteFrames("a/sheet.plist");
    textures.removeUnused();
    EXPECT_FALSE(textures.find("a/sheet.png"));
}

TEST_F(TextureTest, RequestsAreServedByLevelAndFrontOnesFirst) {
    ResourceThreadPool& pool = director.loader();
    std::string order;
    const auto request = [&](int priority, char name) {
        pool.submit(priority, [] {}, {scene, [&order, name] { order += name; }});
    };
    request(4, 'e');
    request(3, 'd');
    request(2, 'x');
    request(-2, 'c');
    request(0, 'b');
    request(-5, 'a');
    // This drops x, which asked with 2, but not c, which asked with -2. The rest are served as -5,
    // 0, -2, 3, 4, so a negative number does not simply sort as a smaller one: c comes after b.
    pool.clearWorkingQueue(2);
    step();
    EXPECT_EQ(order, "abcde");
    EXPECT_TRUE(pool.isIdle());
}

TEST_F(TextureTest, WorkersDecodeBeyondTheirLimitAndReportOnTheLogicThread) {
    constexpr int COUNT = 20;
    ResourceThreadPool pool(3);
    pool.setMaxCountLimit(3, 2);
    TextureStore store(files, pool);
    int loaded = 0;
    const auto onLoaded = [&, logicThread = std::this_thread::get_id()](Shared<Texture> texture) {
        EXPECT_EQ(std::this_thread::get_id(), logicThread);
        // With the file gone, getPixel below can succeed only if the worker has already decoded
        // the picture.
        removePath(files.getPackagePath() + texture->getName());
        // The counter needs no lock, as the callback runs on the thread that calls deliver. A
        // wrong colour adds 0 and shows in the final count.
        loaded += texture->getPixel(0, 0) == Color::rgb(255, 0, 0);
    };
    for (int index = 0; index < COUNT; ++index) {
        writePicture(std::to_string(index));
        store.loadAsync(std::to_string(index), 3, {scene, onLoaded});
    }
    // Callbacks run inside deliver, so waiting for an idle pool without calling it would leave
    // them undone.
    for (; !pool.isIdle(); std::this_thread::yield()) pool.deliver();
    EXPECT_EQ(loaded, COUNT);
}

}  // namespace
}  // namespace engine
