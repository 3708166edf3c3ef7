/*
 * Loads pictures, effects and sprite sheets through the texture cache and checks who is told and
 * what stays in the engine. Requests wait until step() runs the loads, so whatever a test does
 * between a request and step() happens while the load is pending. Each callback appends its letter
 * to one string, and a letter that is absent there belongs to a request that was silenced or
 * failed.
 */
#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "core/base/TextureCache.h"
#include "platform/engine/animation/CSpriteManager.h"
#include "platform/engine/texture/SpriteFrameCache.h"
#include "platform/engine/texture/TextureStore.h"

namespace {

struct TextureCacheTest : EngineTest {
    static std::string icon(int number) { return "icons/sample/" + std::to_string(number) + ".png"; }

    void request(const std::string& path, char name, int priority = ResourceLoader::PRIORITY_ROLE) {
        cache.addGTextureAsync(path, {scene, [this, name] { heard += name; }}, priority, path.ends_with(".csprite"));
    }
    // Asks the engine's own store, so a picture that the cache has merely forgotten is still
    // noticed.
    bool isInEngine(const std::string& path) { return static_cast<bool>(director.textures().find(path)); }

    LogCapture log;
    TextureCache& cache = TextureCache::get();
    std::string heard;
};

TEST_F(TextureCacheTest, RequestsShareALoadAndALoadedPictureReportsAtOnce) {
    const std::string effect = "effect/1000/1000.csprite";
    request(effect, 'a');
    request(effect, 'b', ResourceLoader::PRIORITY_MAP_FRONT);
    request(icon(1), '1', ResourceLoader::PRIORITY_UI);
    request("missing.csprite", 'x');
    EXPECT_FALSE(cache.getTexture(effect));
    step();
    request(effect, 'c');
    // The UI request came third but is served first. Both requests for the effect are answered in
    // their order, and c is called at once since the effect is loaded by then. The missing file
    // only logs an error.
    EXPECT_EQ(heard, "1abc");
    EXPECT_EQ(log.takeErrors().size(), 1);

    cache.removeTexture(effect);
    EXPECT_FALSE(engine::CSpriteManager::get().find(effect));
}

TEST_F(TextureCacheTest, ARemovalDuringALoadFreesThePictureUnlessItIsAskedForAgain) {
    for (const int number : {1, 2}) {
        request(icon(number), 'x');
        cache.removeTexture(icon(number));
    }
    // Asking again revives the load of picture 2 but not its first callback, so 'a' is heard
    // without an 'x'.
    request(icon(2), 'a');
    step();
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(isInEngine(icon(1)));
    EXPECT_TRUE(cache.getTexture(icon(2)));
}

TEST_F(TextureCacheTest, TheCleanUpSparesResidentAndKeptPictures) {
    for (const int number : {1, 2, 3}) cache.addGTextureSync(icon(number));
    cache.setGTextureMark(icon(1));
    request(icon(4), 'x');
    cache.removeAllTempTexture({icon(2)});
    step();
    // Picture 1 is spared by its mark and 2 by the list. Picture 3 is freed, and 4 is dropped
    // while still loading.
    for (const int number : {1, 2, 3, 4}) EXPECT_EQ(isInEngine(icon(number)), number <= 2) << number;
    EXPECT_EQ(heard, "");
}

TEST_F(TextureCacheTest, APictureIsInOneGroupAndASheetTakesItsFramesAlong) {
    const std::string sheet = icon(1);
    writeAsset("sheet.plist", "corner.png 0 0 4 4 0 0 0 0");
    // The cache does not know the picture yet, and only a known one can join a group.
    EXPECT_ANY_THROW(cache.setTextureGroup(sheet, "A"));
    cache.addGPlistTextureAsync(sheet, "sheet.plist", {});
    cache.setTextureGroup(sheet, "A");
    // The second call moves the sheet out of A, which is then left without pictures and can't be
    // removed.
    cache.setTextureGroup(sheet, "B");
    step();
    EXPECT_FALSE(cache.isSpriteFrameRelease(sheet, "corner.png"));
    EXPECT_ANY_THROW(cache.removeTextureByGroup("A"));
    cache.removeTextureByGroup("B");
    EXPECT_FALSE(cache.getTexture(sheet));
    EXPECT_FALSE(director.spriteFrames().find("corner.png"));
}

TEST_F(TextureCacheTest, LeavingASceneSilencesItsRequestsButForTheBlocksOfAKeptMap) {
    ResourceLoader::initParams();
    request(icon(1), 'x');
    request(icon(2), 'm', ResourceLoader::PRIORITY_MAP_FRONT);
    // With true, the pending map block is kept and still reports, while the other request falls
    // silent.
    ResourceLoader::clearScene(true);
    step();
    request(icon(3), 'x');
    request(icon(4), 'x', ResourceLoader::PRIORITY_MAP_FRONT);
    // Without the argument the map request is dropped too. Picture 3 loads later only because it
    // is requested again.
    ResourceLoader::clearScene();
    request(icon(3), 'a');
    step();
    EXPECT_EQ(heard, "ma");
    EXPECT_FALSE(isInEngine(icon(4)));
}

}  // namespace
