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
    writeAsset("cut.png", png.substr(0, 45));
    writeAsset("cut.jpg", jpeg.substr(0, jpeg.size() / 2));
    writeAsset("huge.png", std::string(png).replace(16, 4, "\x7f\xff\xff\xff"));
    writeAsset("text.png", "no picture");
    for (const std::string name :
         {"missing.png", "cut.png", "cut.jpg", "huge.png", "text.png", "../package/good.png"}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto texture = textures.load(name);
            texture->decode();
            EXPECT_TRUE(texture->isPlaceholder()) << name;
        }
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(name)));
    }

    writePicture("missing.png");
    EXPECT_EQ(textures.load("missing.png")->getPixel(39, 19), Color::rgb(255, 0, 0));
    EXPECT_EQ(Image::peekSize(jpeg), Image::decode(jpeg).value().size());
}

TEST_F(TextureTest, ASheetIsReadWhenOneOfItsFramesIsAskedFor) {
    writePicture("a/sheet.png");
    writeAsset("a/sheet.plist", "# frames\r\nleft.png 0 0 10 20 1 2 3 4\r\nright.png 10 0 30 20 0 0 0 0\n");
    writeAsset("a/bad.plist", "broken.png 0 0 x\n");
    writeAsset("index", "sheet a/sheet.plist\nleft.png\nright.png\nsheet a/bad.plist\nbroken.png\n");
    SpriteFrameCache& frames = director.spriteFrames();
    frames.addSheetIndex("index");
    EXPECT_FALSE(textures.find("a/sheet.png"));

    EXPECT_EQ(frames.getPicture("plist:left.png").borders, (Insets{1, 2, 3, 4}));
    EXPECT_EQ(frames.getPicture("right.png").source, Rect(10, 0, 30, 20));
    EXPECT_FALSE(frames.find("broken.png"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("a/bad.plist")));

    textures.removeUnused();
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
        removePath(files.getPackagePath() + texture->getName());
        loaded += texture->getPixel(0, 0) == Color::rgb(255, 0, 0);
    };
    for (int index = 0; index < COUNT; ++index) {
        writePicture(std::to_string(index));
        store.loadAsync(std::to_string(index), 3, {scene, onLoaded});
    }
    for (; !pool.isIdle(); std::this_thread::yield()) pool.deliver();
    EXPECT_EQ(loaded, COUNT);
}

}  // namespace
}  // namespace engine
