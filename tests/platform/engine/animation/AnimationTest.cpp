/*
 * Checks animations from the bytes of a sprite file to the pixels on the screen. The fixture
 * writes small .csprite files by hand, each a header, one record for each frame and a PNG. CSprite
 * cuts them into frame textures, the cache joins the frames of several files into animation sets,
 * and AnimationNode plays these. Loading is asynchronous for sets, so a test has to step before it
 * can use their data, and captured frames or getPixel show what is really drawn.
 */
#include <thread>

#include <gmock/gmock.h>

#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/animation/CSprite.h"
#include "platform/engine/animation/CSpriteManager.h"
#include "platform/engine/animation/FrameAnimationDataCache.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/texture/ResourceThreadPool.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Also an Owner, so that a test can bind callbacks to itself; they then outlive the node that
// calls them.
class Animation : public EngineTest, public Owner {
protected:
    static constexpr int PRIORITY = 3;
    Shared<CSprite> redAndBlue;
    Shared<Texture> red;
    Shared<Texture> blue;

    Animation() : EngineTest({100, 100}) {
        writeAsset("a/1.csprite", fileOf(3));
        writeAsset("a/2.csprite", fileOf(2));
    }

    /// White frames of 8 by 8; frame n stands 10 n to the right of the node and 4 below it.
    std::string fileOf(char frames) {
        // The frame count and each frame's offset to the right get only their lowest byte here. As
        // 10 n has to fit into 255, a file can have 25 frames at most.
        std::string bytes{'C', 'S', 'P', 'R', 1, 0, 0, 0, frames, 0, 0, 0};
        for (int n = 1; n <= frames; ++n)
            bytes += {0, 0, 0, 0, 8, 0, 8, 0, static_cast<char>(10 * n), 0, '\xfc', '\xff'};
        Image(8, 8, {255, 255, 255, 255}).savePng(writable.path() + "white.png");
        return bytes + readFile(writable.path() + "white.png").value();
    }
    /// b/1.csprite: a red frame of 8 by 8 and a blue one beside it, cut from one picture; b/2.csprite: a still picture.
    void writeRedAndBlueSheet() {
        writeAsset("b/1.csprite", redAndBlueFile({{0, 0}, {8, 0}}));
        writeAsset("b/2.csprite", fileOf(1));
    }
    /// Writes the red and blue sheet and reads b/1.csprite into `redAndBlue`, its frames' pictures into `red` and
    /// `blue`.
    void readRedAndBlueFrames() {
        // A failed ASSERT leaves only the function it stands in, so callers have to wrap these
        // helpers in the same way to stop as well.
        ASSERT_NO_FATAL_FAILURE(writeRedAndBlueSheet());
        redAndBlue = CSprite::read(files, "b/1.csprite");
        ASSERT_TRUE(redAndBlue);
        red = redAndBlue->frames.at(0).picture;
        blue = redAndBlue->frames.at(1).picture;
    }
    /// Frames of 8 by 8 on a picture that is red on the left and blue on the right, each by its x on the picture and
    /// its offset to the right.
    std::string redAndBlueFile(const std::vector<std::pair<char, char>>& frames) {
        Image sheet(16, 8, {255, 0, 0, 255});
        // The blue square covers the right half, so x 0 on the sheet begins the red frame and x 8
        // the blue one.
        sheet.paste(Image(8, 8, {0, 0, 255, 255}), 8, 0);
        EXPECT_TRUE(sheet.savePng(writable.path() + "sheet.png"));
        std::string bytes{'C', 'S', 'P', 'R', 1, 0, 0, 0, static_cast<char>(frames.size()), 0, 0, 0};
        for (const auto& [x, offset] : frames) bytes += {x, 0, 0, 0, 8, 0, 8, 0, offset, 0, 0, 0};
        return bytes + readFile(writable.path() + "sheet.png").value();
    }
    /// The pixel of a frame drawn now, with y up.
    Color drawnAt(int x, int y) {
        const Image frame = director.captureFrame();
        // Rows of the captured image count from the top, so y 0 is its last row, height - 1.
        return frame.colorAt(x, frame.height - 1 - y);
    }
    Shared<AnimationSet> request(AnimationSetId id, std::vector<std::string> paths = {"a/1.csprite", "a/2.csprite"}) {
        // Animation 0 takes frames 1 to 2 and animation 1 frames 3 to 99, cut off at the last
        // frame there is: with files of 3 and 2 frames that is 5. The 7 becomes the front of the
        // frame names, as in "7_3".
        return cache.getAnimationSet(id, {{std::move(paths), 7, {{1, 2}, {3, 99}}, 0.1}}, PRIORITY);
    }

    LogCapture log;
    FrameAnimationDataCache& cache = FrameAnimationDataCache::get();
    Ptr<AnimationNode> node = scene.add<AnimationNode>();
    int calls = 0;
    Callback<> count{this, [this] { ++calls; }};
};

TEST_F(Animation, FramesGoOnAcrossSplitFiles) {
    const auto set = request(1);
    set->addLoadedCallback(count);
    EXPECT_EQ(set->getLoadState(), FrameAnimation::LOADING);
    EXPECT_FALSE(set->getAnimationData(0));
    step();
    // A set that has already loaded calls back too, so calls reaches 2: one for the callback that
    // waited and one for this.
    set->addLoadedCallback(count);
    EXPECT_EQ(calls, 2);

    const auto second = set->getAnimationData(1);
    EXPECT_THAT(second->getFrameNames(), ElementsAre("7_3", "7_4", "7_5"));
    // Frame 3 stands at 30, and frames 4 and 5, the first two of the second file, at 10 and 20.
    // Together they reach from 10 to 38, a width of 28.
    EXPECT_EQ(second->getBoundingBox(), Rect(10, -4, 28, 8));
    EXPECT_DOUBLE_EQ(second->getDuration(), 0.3);
}

TEST_F(Animation, EachFrameOfAPictureIsATextureOfItsOwnAndAStillPictureIsItsOwnFrame) {
    ASSERT_NO_FATAL_FAILURE(writeRedAndBlueSheet());

    const auto sprite = CSprite::read(files, "b/1.csprite");
    ASSERT_TRUE(sprite);
    sprite->decodeFrames();
    const auto& frames = sprite->frames;
    ASSERT_EQ(frames.size(), 2);
    for (const auto& [frame, colour] :
         {std::pair{frames[0], Color::rgb(255, 0, 0)}, {frames[1], Color::rgb(0, 0, 255)}}) {
        EXPECT_NE(frame.picture, sprite->picture);
        EXPECT_EQ(frame.picture->getSize(), Size(8, 8));
        // Opposite corners show that the cut is exact: one column too far would bring in the
        // neighbour's colour.
        for (const int corner : {0, 7}) EXPECT_EQ(frame.picture->getPixel(corner, corner), colour);
    }
    const auto still = CSprite::read(files, "b/2.csprite");
    ASSERT_TRUE(still);
    // One frame that covers the whole picture needs no cut and shares its texture.
    EXPECT_EQ(still->frames.at(0).picture, still->picture);
}

TEST_F(Animation, AheadOfTheFirstDrawAPictureIsDecodedOnceForAllItsFrames) {
    ASSERT_NO_FATAL_FAILURE(writeRedAndBlueSheet());
    const auto sprite = CSprite::read(files, "b/1.csprite");
    const auto still = CSprite::read(files, "b/2.csprite");
    ASSERT_TRUE(sprite && still);

    ResourceThreadPool pool(2);
    for (const auto& each : {sprite, still}) each->decodeAhead(pool, PRIORITY);
    // Finished work reaches the sprites only through deliver(), so this thread keeps calling it
    // until the pool has nothing left.
    for (; !pool.isIdle(); std::this_thread::yield()) pool.deliver();
    // The pixels are there: the files are no longer needed.
    for (const std::string name : {"b/1.csprite", "b/2.csprite"}) removePath(files.getPackagePath() + name);
    EXPECT_EQ(sprite->frames.at(1).picture->getPixel(0, 0), Color::rgb(0, 0, 255));
    EXPECT_EQ(sprite->frames.at(0).picture->getPixel(7, 7), Color::rgb(255, 0, 0));
    EXPECT_EQ(still->picture->getPixel(0, 0), Color::white());
    EXPECT_TRUE(log.takeErrors().empty());

    // Nothing is left to decode.
    sprite->decodeAhead(pool, PRIORITY);
    EXPECT_TRUE(pool.isIdle());
}

TEST_F(Animation, TheFramesBesideOneThatIsDrawnArePackedBetweenFramesAndNeedNoSecondReading) {
    ASSERT_NO_FATAL_FAILURE(readRedAndBlueFrames());

    EXPECT_EQ(red->getPixel(7, 7), Color::rgb(255, 0, 0));
    // Reading red must leave blue undecoded, as packing the rest is the loader's work. Only
    // deliver() below does it, and with the file then removed, blue can no longer come from a
    // second reading.
    EXPECT_TRUE(blue->needsDecoding()) << "the first draw packed the other frame itself";
    director.loader().deliver();
    removePath(files.getPackagePath() + "b/1.csprite");
    EXPECT_EQ(blue->getPixel(0, 0), Color::rgb(0, 0, 255));
    EXPECT_EQ(blue->getPixel(7, 7), Color::rgb(0, 0, 255));
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(Animation, FramesThatWereDrawnGiveTheirPixelsAgainWhenTheOthersOfTheirPictureArePacked) {
    ASSERT_NO_FATAL_FAILURE(readRedAndBlueFrames());
    for (const auto& frame : {red, blue}) scene.add<Sprite>(SpriteFrame(frame));
    // Building a frame puts both pictures on a page, so the readings below start from pixels that
    // have already been handed over once.
    director.buildFrame();
    ASSERT_FALSE(red->needsDecoding() || blue->needsDecoding()) << "both frames are on a page";

    // Measuring what is drawn reads the frames again, one after the other, while the loader packs those it did not
    // read yet.
    EXPECT_EQ(red->getPixel(7, 7), Color::rgb(255, 0, 0));
    director.loader().deliver();
    EXPECT_EQ(blue->getPixel(0, 0), Color::rgb(0, 0, 255));
    EXPECT_FALSE(red->isPlaceholder() || blue->isPlaceholder());
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(Animation, FramesOnOnePartOfThePictureDrawItFromOnePlaceEachAtItsOwnOffset) {
    // Frames 1 and 3 show the red part, 3 further to the right; frame 2 shows the blue part.
    writeAsset("b/3.csprite", redAndBlueFile({{0, 0}, {8, 0}, {0, 20}}));
    const auto sprite = CSprite::read(files, "b/3.csprite");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->frames.at(0).picture, sprite->frames.at(2).picture);
    EXPECT_NE(sprite->frames.at(0).picture, sprite->frames.at(1).picture);

    node->setFile("b/3.csprite");
    node->setFrameDelay(0.1);
    node->play();
    // At 0.1 seconds a frame, 0.25 seconds lead into frame 3. The other node is never played and
    // stays on frame 1, which shows the same red part.
    advance(0.25);
    ASSERT_EQ(node->getFrameNumber(), 3);
    const auto other = scene.add<AnimationNode>();
    other->setFile("b/3.csprite");
    other->setPosition(10, 60);
    ASSERT_EQ(other->getFrameNumber(), 1);

    const auto quads = director.buildFrame().quads;
    ASSERT_EQ(quads.size(), 2);
    for (std::size_t corner = 0; corner < 4; ++corner) {
        // The same place on the page but different places on the screen: the red part is stored
        // once and drawn twice.
        EXPECT_EQ(quads[0][corner].pagePoint, quads[1][corner].pagePoint);
        EXPECT_NE(quads[0][corner].position, quads[1][corner].position);
    }
    // Frame 3 is offset by 20 and covers x 20 to 28 from the node at 0. The other node's frame 1
    // starts at its own position, 10 and 60. Nothing is drawn at 4, where frame 1 of the first
    // node would be.
    EXPECT_EQ(drawnAt(24, 4), Color::rgb(255, 0, 0));
    EXPECT_EQ(drawnAt(14, 64), Color::rgb(255, 0, 0));
    EXPECT_EQ(drawnAt(4, 4), Color::black());
}

// A window fits a figure by what its frames draw, not by the faint shadow that they hold round it; and it measures so
// also once the frames have been drawn and their pixels have gone to the device.
TEST_F(Animation, AnAnimationsVisibleBoundsLeaveOutTheFaintEdgesOfItsFrames) {
    Image picture(8, 8);
    picture.paste(Image(4, 3, {255, 255, 255, 255}), 2, 1);
    // A bottom row with an alpha of 40 out of 255. If it counted, the visible bounds would be 8
    // wide and reach down to the frame's lower edge at -2.
    picture.paste(Image(8, 1, premultiplied(0, 0, 0, 40)), 0, 7);
    ASSERT_TRUE(picture.savePng(writable.path() + "shadowed.png"));
    // One frame of 8 by 8, its bottom left corner 4 left of the node and 2 below it.
    const std::string frame{0, 0, 0, 0, 8, 0, 8, 0, '\xfc', '\xff', '\xfe', '\xff'};
    writeAsset("c/1.csprite", std::string{'C', 'S', 'P', 'R', 1, 0, 0, 0, 1, 0, 0, 0} + frame +
                                  readFile(writable.path() + "shadowed.png").value());
    node->setFile("c/1.csprite");
    node->play();
    step();
    director.buildFrame();
    const auto data = node->getCurrentAnimationData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->getBoundingBox(), Rect(-4, -2, 8, 8));
    // The opaque rows 1 to 3 from the frame's top, which stands 6 above the node.
    EXPECT_EQ(data->getVisibleBoundingBox(), Rect(-2, 2, 4, 3));
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(Animation, ASharedPictureIsShownWhileAnyOfItsUsersHoldsItAndOutlivesTheFile) {
    writeAsset("b/3.csprite", redAndBlueFile({{0, 0}, {8, 0}, {0, 20}}));
    auto sprite = CSprite::read(files, "b/3.csprite");
    ASSERT_TRUE(sprite);
    // The frames that share a picture are not users from outside.
    EXPECT_FALSE(sprite->isShown());
    const auto first = scene.add<Sprite>(SpriteFrame(sprite->frames.at(0).picture));
    const auto third = scene.add<Sprite>(SpriteFrame(sprite->frames.at(2).picture));
    first->setPosition(20, 20);
    third->setPosition(70, 70);
    EXPECT_TRUE(sprite->isShown());
    // Frames 1 and 3 have one picture between them, so the third sprite alone must keep the file
    // shown.
    first->destroy();
    step();
    EXPECT_TRUE(sprite->isShown());

    // Its pixels are cut from the file at the first draw, which comes after the file's frames have gone.
    sprite = nullptr;
    EXPECT_EQ(drawnAt(70, 70), Color::rgb(255, 0, 0));
    EXPECT_EQ(drawnAt(20, 20), Color::black());
    third->destroy();
    step();
    EXPECT_EQ(drawnAt(70, 70), Color::black());
    EXPECT_TRUE(log.takeErrors().empty());
}

TEST_F(Animation, ModelSetsAreIndexedByActionAndMergeByDirection) {
    ModelSetBuilder builder;
    builder.addAction(3, {{"a/1.csprite"}, 5, {{1, 1}, {2, 3}}, 0.1});
    const auto model = builder.build(-10, PRIORITY);
    const auto source = request(1);
    step();
    // Action 3 with its second range, direction 1, is found at 31, that is 3 * 10 + 1.
    EXPECT_THAT(model->getAnimationData(31)->getFrameNames(), ElementsAre("5_2", "5_3"));

    const auto merged = cache.createAnimationSet(-11);
    // Each merge appends a stretch of the source's frames, counted from 1 within the animation: 2
    // to 3 of "7_3", "7_4", "7_5" come first, then 1.
    merged->merge(*source, 2, 3);
    merged->merge(*source, 1, 1);
    EXPECT_THAT(merged->getAnimationData(1)->getFrameNames(), ElementsAre("7_4", "7_5", "7_3"));
}

TEST_F(Animation, ASinglePlayEndsOnceOnItsLastFrame) {
    node->switchTo(request(1));
    node->play(1, false, count);
    advance(0.15);
    // The number counts within the animation, so this is 2 although the frame is the fourth of the
    // set.
    EXPECT_EQ(node->getFrameNumber(), 2);
    node->pause();
    advance(1);
    node->resume();
    node->setTimeScale(0.5);
    // Of 0.3 seconds 0.15 are left, and the paused second took none of them. At half speed they
    // need 0.3, so one frame less must not end the play yet.
    advance(0.3 - FRAME);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getFrameNumber(), 3);
}

TEST_F(Animation, ALoopReportsEachPassAndMayBeHeldOnItsLastFrame) {
    node->setFile("a/1.csprite");
    node->setFrameDelay(0.05);
    node->passEnded.connect({this, [this] {
                                 // A pass takes 3 * 0.05 = 0.15 seconds. Pausing in the second
                                 // report, at 0.3, must hold frame 3: the report comes before the
                                 // loop goes back to frame 1.
                                 if (++calls == 2) node->pause();
                             }});
    node->play();
    advance(0.2);
    EXPECT_EQ(node->getFrameNumber(), 2);
    advance(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->getFrameNumber(), 3);
}

TEST_F(Animation, TheEndCallbackMayPlayOnOrDestroyTheNode) {
    node->switchTo(request(1));
    const Weak<AnimationNode> weak = node;
    // The set has only animations 0 and 1. Playing 42 must still end and call back, or the node
    // would never be destroyed; both callbacks act on the node while it is reporting its end.
    node->play(0, false, {this, [this] { node->play(42, false, {this, [this] { node->destroy(); }}); }});
    advance(0.3);
    EXPECT_FALSE(weak);
}

TEST_F(Animation, MirroringIsAboutThePosition) {
    node->setFile("a/1.csprite");
    node->setPosition(50, 50);
    // The first frame covers x 60 to 68, 10 to the right of the node at 50. Mirrored about 50 it
    // covers 32 to 40, so 64 turns black and 36 white.
    EXPECT_EQ(director.captureFrame().colorAt(64, 50), Color::white());
    node->setFlippedX(true);
    const Image mirrored = director.captureFrame();
    EXPECT_EQ(mirrored.colorAt(64, 50), Color::black());
    EXPECT_EQ(mirrored.colorAt(36, 50), Color::white());
}

TEST_F(Animation, AFailedOrDroppedLoadCanBeRepeated) {
    const auto set = request(1, {"a/late.csprite"});
    set->addLoadedCallback(count);
    step();
    EXPECT_EQ(set->getLoadState(), FrameAnimation::LOAD_FAILED);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("a/late.csprite")));

    writeAsset("a/late.csprite", fileOf(4));
    set->reload();
    // Dropping the queued load must put the set back to failed; if it stayed in loading, it could
    // not be told from one still under way.
    director.loader().clearWorkingQueue(PRIORITY);
    EXPECT_EQ(set->getLoadState(), FrameAnimation::LOAD_FAILED);
    set->reload();
    step();
    // The callback added before the first failure is kept through both failed attempts and runs
    // once, when the load succeeds.
    EXPECT_EQ(calls, 1);
}

TEST_F(Animation, CorruptFilesAreRefused) {
    const std::string sound = fileOf(2);
    const auto changed = [&](std::size_t index, char byte) { return std::string(sound).replace(index, 1, 1, byte); };
    int number = 0;
    // The header takes 12 bytes and two records 24 more, so the cuts fall into the header, the
    // first record and the picture. The changes turn byte 4 from 1 to 2, raise the frame count
    // above two billion, and make the first frame 9 wide on a picture of 8.
    for (const auto& bytes : {sound.substr(0, 7), sound.substr(0, 20), sound.substr(0, 40), changed(4, 2),
                              changed(11, '\x7f'), changed(16, 9)}) {
        const std::string path = fmt::format("a/bad{}.csprite", ++number);
        writeAsset(path, bytes);
        EXPECT_FALSE(CSpriteManager::get().load(path));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(Animation, TheSweepSparesHeldAndReservedSets) {
    node->switchTo(request(1));
    // Despite its name, the flag keeps the set: the sweep spares 2, which nothing holds, and takes
    // 3.
    request(2)->setReservedForRemove(true);
    request(3);
    cache.removeUnusedAnimationSets();
    step();
    EXPECT_EQ(cache.getAnimationSet(1), node->getAnimationSet());
    EXPECT_TRUE(cache.getAnimationSet(2));
    EXPECT_FALSE(cache.getAnimationSet(3));

    // Removing a set by its id takes it from the cache even while a node shows it. The node keeps
    // its old set, and the next request begins a new one that is not loaded yet.
    cache.removeAnimationSet(1);
    EXPECT_EQ(node->getFrameNumber(), 1);
    EXPECT_FALSE(request(1)->isLoaded());
}

TEST_F(Animation, OnlyBorrowedFilesThatNothingShowsYieldToTheBudget) {
    auto& sprites = CSpriteManager::get();
    // Loaded by request rather than borrowed by a node, so this file stays even with a budget of 0
    // and nothing showing it.
    sprites.loadAsync("a/2.csprite", PRIORITY);
    node->setFile("a/1.csprite");
    step();
    sprites.setMemoryBudgetForMB(0);
    EXPECT_TRUE(sprites.find("a/1.csprite"));
    node->setFile("");
    sprites.setMemoryBudgetForMB(0);
    EXPECT_FALSE(sprites.find("a/1.csprite"));
    EXPECT_TRUE(sprites.find("a/2.csprite"));
}

TEST_F(Animation, NamedAnimationsFollowOneAnother) {
    writeAsset("a/s.json", R"({"animations": {"in": {"first": 1, "last": 2, "delay": 0.1},
                                              "idle": {"first": 3, "last": 3, "delay": 0.1}}})");
    const auto skeleton = scene.add<SkeletonAnimation>("a/s.json", "a/1.csprite");
    skeleton->setAnimation(0, "in", false);
    skeleton->addAnimation(0, "idle", true, 0.2);
    // "in" takes 0.2 seconds and "idle" waits 0.2 more, so at 0.3 the first is complete but still
    // current; at 0.45 the second has taken over.
    advance(0.3);
    EXPECT_TRUE(skeleton->getState()->isComplete());
    advance(0.15);
    EXPECT_EQ(skeleton->getState()->name, "idle");

    scene.add<SkeletonAnimation>("a/none.json", "a/1.csprite")->setAnimation(0, "in", true);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("a/none.json")));
}

}  // namespace
}  // namespace engine
