/*
 * Checks that frames can be cut from a picture while it is still being decoded. A reader function
 * decodes the picture and reports how many rows are final; FrameCutting cuts each frame as soon as
 * its rows are there. The reader runs on a pool's worker after start, or on the caller's thread
 * when a FrameCutting is made directly and a frame is taken. Frames are named by their index in
 * the list of rectangles, and the test picture has a colour for each half to tell them apart.
 */
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "common/TempFolder.h"
#include "platform/base/Files.h"
#include "platform/engine/texture/FrameCutting.h"
#include "platform/engine/texture/ResourceThreadPool.h"

namespace engine {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
const Rect UPPER{0, 0, 4, 4};
const Rect LOWER{0, 4, 4, 4};

bool isFilledWith(const std::optional<Image>& image, Pixel pixel) {
    return image && image->size() == PixelSize{4, 4} &&
           std::ranges::all_of(image->pixels, [&](Pixel each) { return each == pixel; });
}

/// A picture of 4 by 8, red above and blue below.
std::string redOverBluePng() {
    Image picture(4, 8, BLUE);
    picture.paste(Image(4, 4, RED), 0, 0);
    const TempFolder folder;
    EXPECT_TRUE(picture.savePng(folder.path() + "picture.png"));
    return readFile(folder.path() + "picture.png").value();
}

TEST(FrameCutting, AFrameCanBeTakenOnceTheRowsAboveItsBottomAreRead) {
    const std::string png = redOverBluePng();
    // Both promises stand before the pool, so they are destroyed after it, and the worker's
    // references to them stay valid until then.
    std::promise<void> halfRead;
    std::promise<void> rest;
    const auto readHalfThenWait = [&, waiting = rest.get_future().share()](const Image::RowsRead& onRows) {
        return Image::decode(png, [&](const Image& image, int finalRows) {
            // At this report the four rows of the upper frame have already been passed on, while
            // the lower one still lacks its rows. The worker stops here before it passes on the
            // fifth. A promise can be set only once, so each row count must be reported once.
            if (finalRows == 5) {
                halfRead.set_value();
                waiting.wait();
            }
            onRows(image, finalRows);
        });
    };
    ResourceThreadPool pool(1);
    // The lower frame comes first in the list, so index 1 is the one that is ready first: the
    // order of the list must not matter.
    const auto cutting = FrameCutting::start(pool, 0, readHalfThenWait, {LOWER, UPPER});
    ASSERT_TRUE(cutting);
    halfRead.get_future().wait();

    auto upper = std::async(std::launch::async, [&] { return cutting->take(1); });
    const bool isEarly = upper.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // The worker has to be released before any check or get. If the early take did not finish, it
    // would wait for the worker and the worker for this promise, and the test would hang instead
    // of failing.
    rest.set_value();
    EXPECT_TRUE(isEarly) << "the upper frame waited for the whole picture";
    EXPECT_TRUE(isFilledWith(upper.get(), RED));
    EXPECT_TRUE(isFilledWith(cutting->take(0), BLUE));
    EXPECT_TRUE(cutting->takeCut().empty());
    EXPECT_TRUE(cutting->isTaken(0) && cutting->isTaken(1));
}

TEST(FrameCutting, FramesThatNobodyAwaitsArePackedAndAFramePackedBeforeItIsAwaitedComesWhole) {
    const std::string png = redOverBluePng();
    ResourceThreadPool pool(1);
    const auto cutting =
        FrameCutting::start(pool, 0, [&](const auto& onRows) { return Image::decode(png, onRows); }, {UPPER, LOWER});
    ASSERT_TRUE(cutting);
    for (; !pool.isIdle(); std::this_thread::yield()) pool.deliver();

    EXPECT_TRUE(isFilledWith(cutting->take(1), BLUE));
    // Frame 1 was taken just above, so only frame 0 is left over, still packed.
    const auto cut = cutting->takeCut();
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut.front().first, 0);
    EXPECT_TRUE(isFilledWith(cut.front().second.unpackWhole(), RED));
}

TEST(FrameCutting, WithoutAWorkerTheTakerReadsAndFramesCutBeforeAFailureSurviveIt) {
    const std::string png = redOverBluePng();
    FrameCutting failing(
        [&](const Image::RowsRead& onRows) {
            Image::decode(png, [&](const Image& image, int finalRows) {
                onRows(image, finalRows);
                // The upper frame ends at row 4 and is cut by the report just before the throw.
                // Taking it must succeed though the reading fails right after, and only the frame
                // that was never completed passes the exception on.
                if (finalRows == 4) throw std::runtime_error("the file went away");
            });
            return std::optional<Image>();
        },
        {UPPER, LOWER});
    EXPECT_TRUE(isFilledWith(failing.take(0), RED));
    EXPECT_THROW(failing.take(1), std::runtime_error);

    FrameCutting unreadable([](const Image::RowsRead&) { return std::optional<Image>(); }, {UPPER});
    // A reader that returns nothing without throwing gives an empty result, not an exception.
    EXPECT_EQ(unreadable.take(0), std::nullopt);
}

}  // namespace
}  // namespace engine
