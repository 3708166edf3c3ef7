/*
 * Tests the grid that finds objects by place and type and tells watchers what enters or leaves
 * their area. Each test works on a map of ten by ten cells, 100 units wide, and compares ids, or
 * the texts that note() collects from callbacks in the order they come. Objects and watchers draw
 * their ids from one sequence, which is why expected ids depend on the order of the add calls.
 */
#include <string>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "platform/spatial/AoiGridManager.h"

namespace spatial {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int MONSTER = 1;
constexpr int PLAYER = 2;

class AoiGrid : public testing::Test, public Owner {
protected:
    AoiGrid() { grid.initiailze(10, 10, 100); }

    AoiCallback note(std::string what) {
        return {this, [this, what](const AoiIds& ids) { heard.push_back(fmt::format("{} {}", what, ids)); }};
    }

    AoiGridManager grid;
    std::vector<std::string> heard;
};

TEST_F(AoiGrid, ShapesFindWhatTheyTouch) {
    struct Case {
        double x, y, volume;
        std::string shapes;
    };
    // The rectangle runs from the corner (500, 500) to (600, 600), so (400, 500) is outside. The
    // strip is 50 wide in all: (510, 540) lies 21.2 off its axis, (500, 540) 28.3. The sector
    // opens 80 degrees to each side. Volume widens an object as a circle: (485, 485) is 21.2 from
    // the corner, too far for 19, but 17.4 from the sector's edge. The query's last argument
    // limits the volume that counts, so at 730 a volume of 90 does not help: 230 - 20 is still
    // over 200.
    const Case cases[] = {
        {500, 500, 0, "rect circle strip sector "},
        {600, 600, 0, "rect circle strip sector "},
        {690, 500, 0, "circle sector "},
        {400, 500, 0, "circle "},
        {710, 500, 0, ""},
        {710, 500, 15, "circle sector "},
        {730, 500, 90, ""},
        {510, 540, 0, "rect circle strip sector "},
        {500, 540, 0, "rect circle "},
        {485, 485, 19, "circle sector "},
        {495, 495, 19, "rect circle strip sector "},
    };
    for (const auto& [x, y, volume, shapes] : cases) {
        grid.clear();
        // A player on the same spot must not be counted, so a size of one means the monster alone.
        grid.addObj(x, y, PLAYER);
        grid.setObjVolume(grid.addObj(x, y, MONSTER), volume);
        std::string found;
        if (grid.querObjByRect(500, 500, 100, 100, MONSTER, 20).size() == 1) found += "rect ";
        if (grid.querObjByCircle(500, 500, 200, MONSTER, 20).size() == 1) found += "circle ";
        if (grid.querObjBySkewRect(500, 500, 700, 700, 50, MONSTER, 20).size() == 1) found += "strip ";
        if (grid.querObjBySector(500, 500, 700, 500, 160, MONSTER, 20).size() == 1) found += "sector ";
        EXPECT_EQ(found, shapes) << x << "," << y << " volume " << volume;
    }
}

TEST_F(AoiGrid, AWideSectorLeavesOutOnlyWhatIsBehind) {
    const int beside = grid.addObj(480, 560, MONSTER);
    grid.addObj(420, 510, MONSTER);
    // 270 degrees is 135 to each side: the first object lies at 108 degrees and the second at 173.
    // Both are within the radius of 100.
    EXPECT_THAT(grid.querObjBySector(500, 500, 600, 500, 270, MONSTER, 0), ElementsAre(beside));
}

TEST_F(AoiGrid, NearestFollowsMovesAndRemovalsAlsoOffTheMap) {
    const int first = grid.addObj(150, 150, MONSTER);
    const int second = grid.addObj(190, 150, MONSTER);
    EXPECT_EQ(grid.queryNearestObject(210, 150, 100, MONSTER), second);
    grid.updateObj(second, -300, 5000);
    EXPECT_EQ(grid.queryNearestObject(210, 150, 100, MONSTER), first);
    // Off the map an object is still found by distance, and one exactly on the radius counts: -300
    // is 10 away from -310.
    EXPECT_EQ(grid.queryNearestObject(-310, 5000, 10, MONSTER), second);
    EXPECT_THAT(grid.queryObjs(MONSTER), UnorderedElementsAre(first, second));
    grid.removeObj(first);
    // Removing an id twice does nothing more. A search that finds nothing returns 0.
    grid.removeObj(first);
    EXPECT_EQ(grid.queryNearestObject(210, 150, 100, MONSTER), 0);
}

TEST_F(AoiGrid, InACrowdedCellEachObjectStaysItselfAsOthersLeave) {
    std::vector<int> crowd;
    for (int i = 0; i < 5; ++i) crowd.push_back(grid.addObj(150, 150, MONSTER));
    grid.removeObj(crowd[1]);
    grid.removeObj(crowd[4]);
    grid.setObjVolume(crowd[3], 40);
    grid.updateObj(crowd[0], 190, 150);
    grid.updateObj(crowd[2], 450, 450);
    // Only the volume of 40 tells these apart. Had it gone to crowd[0], now 40 units away, that
    // one would be found here as well.
    EXPECT_THAT(grid.querObjByCircle(150, 150, 0, MONSTER, 50), ElementsAre(crowd[3]));
    EXPECT_THAT(grid.querObjByCircle(190, 150, 0, MONSTER, 0), ElementsAre(crowd[0]));
    grid.removeObj(crowd[3]);
    grid.updateObj(crowd[0], 460, 450);
    EXPECT_THAT(grid.queryObjs(MONSTER), UnorderedElementsAre(crowd[0], crowd[2]));
    EXPECT_EQ(grid.queryNearestObject(440, 450, 15, MONSTER), crowd[2]);
}

TEST_F(AoiGrid, HandlesOfAnEarlierMapStayDead) {
    const int old = grid.addObj(10, 10, MONSTER);
    grid.finailize();
    EXPECT_EQ(grid.addObj(10, 10, MONSTER), 0);
    EXPECT_THAT(grid.querObjByCircle(10, 10, 50, MONSTER, 0), IsEmpty());
    grid.initiailze(2, 2, 100);
    const int fresh = grid.addObj(10, 10, MONSTER);
    // The new object stands where the old one stood, so a handle that had come back into use would
    // remove it.
    grid.removeObj(old);
    EXPECT_THAT(grid.queryObjs(MONSTER), ElementsAre(fresh));
}

TEST_F(AoiGrid, AWatcherHearsEachCrossingOnce) {
    grid.addObj(90, 90, MONSTER);
    const int walker = grid.addObj(110, 110, MONSTER);
    grid.addObj(100, 100, PLAYER);
    // The area reaches 50 to each side, from 50 to 150. The walk to 120 is silent, 160 leaves, and
    // 400 is outside to outside. Moving the watcher reports those left behind before those newly
    // met; removing an object that is inside reports nothing.
    const int watcher = grid.addWatcher(100, 100, 50, 50, MONSTER, note("enter"), note("leave"));
    grid.updateObj(walker, 120, 120);
    grid.updateObj(walker, 160, 120);
    grid.updateObj(walker, 400, 120);
    grid.updateWatcher(watcher, 380, 100);
    grid.removeObj(walker);
    grid.removeWatcher(watcher);
    grid.addObj(380, 100, MONSTER);
    EXPECT_THAT(heard, ElementsAre("enter [1, 2]", "leave [2]", "leave [1]", "enter [2]"));
}

TEST_F(AoiGrid, AResizedWatcherHearsOnlyWhatCrossesItsMovedEdges) {
    grid.addObj(100, 100, MONSTER);
    grid.addObj(170, 100, MONSTER);
    const int watcher = grid.addWatcher(100, 100, 50, 50, MONSTER, note("enter"), note("leave"));
    grid.resizeWatcher(watcher, 100, 50);
    // The same size again is silent. The object at 170 is 70 from the centre, so it is inside at
    // 100 and outside at 20.
    grid.resizeWatcher(watcher, 100, 50);
    grid.resizeWatcher(watcher, 20, 20);
    EXPECT_THAT(heard, ElementsAre("enter [1]", "enter [2]", "leave [2]"));
}

TEST_F(AoiGrid, CallbacksMayChangeTheGrid) {
    const AoiCallback pushOut{this, [this](const AoiIds& ids) { grid.updateObj(ids.front(), 900, 900); }};
    grid.addWatcher(100, 100, 50, 50, MONSTER, pushOut, nullptr);
    grid.addWatcher(100, 100, 50, 50, MONSTER, note("enter"), note("leave"));
    grid.addObj(100, 100, MONSTER);
    // The first watcher moves the object away before the second has heard of it. The second must
    // still hear both events, and in their true order.
    EXPECT_THAT(heard, ElementsAre("enter [3]", "leave [3]"));

    grid.addWatcher(500, 500, 50, 50, PLAYER, {this, [this] { grid.finailize(); }}, nullptr);
    // Shutting the grid down inside the callback above must keep this watcher from being called at
    // all.
    grid.addWatcher(500, 500, 50, 50, PLAYER, note("too late"), nullptr);
    grid.addObj(500, 500, PLAYER);
    EXPECT_EQ(heard.size(), 2U);
}

}  // namespace
}  // namespace spatial
