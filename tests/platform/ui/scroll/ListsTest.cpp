/*
 * Drives scrolling lists through the touches, wheel turns and time steps of a simulated screen,
 * and checks which items they build, where these stand and what the lists report. A test loads a
 * small layout, finds its list by name, gives it a count of items and compares offsets, view
 * lengths and screen rectangles with numbers worked out by hand. The fixture keeps the indices and
 * event counts that the handlers write down, so handlers have to be subscribed before the call
 * whose events they are to catch. Heights on the screen grow upwards, while scroll offsets grow
 * from a list's start towards its end.
 */
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/engine/text/TextLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTest.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "platform/ui/scroll/PagedLayout.h"
#include "support/RowLook.h"

namespace zel {
namespace {

using testing::ElementsAre;

/// Where a list's scroll bar is drawn on the screen.
/// Where a list's view ends on the screen: the foot of its last row in view, when it rests on whole rows.
float footOfView(ScrollView& list) {
    // The y axis points up, so the padding and the view's length are both taken off the top edge.
    // A list whose top is at 200, padded by 10 and with a view of 80, ends at 110, however much
    // empty frame lies below that.
    return list.getDerivedRect().top() - list.getBox().padding.top - list.getViewLength();
}

// The bar's frame is given from the list's lower left corner, so the list's own position is added
// before it can be compared with rows, whose rectangles are on the screen.
Rect barOnScreen(ListView& list) {
    const Rect view = list.getDerivedRect();
    const Rect bar = list.getScrollBarFrame();
    return {view.x + bar.x, view.y + bar.y, bar.width, bar.height};
}

// Fixture for the tests of lists: it supplies gestures, a counter of events and a ready grid. The
// handlers capture this fixture, so what they write to lives as long as the test.
class ListsTest : public WidgetTest {
protected:
    /// Comes to rest before it lets go, so nothing glides on.
    void drag(Vec2 from, Vec2 by) {
        // The way is cut into four equal moves with a step after each, so the list sees a drag in
        // motion and not one leap. The fourth move lands exactly on the end, where the touch is
        // then held and lifted.
        constexpr int MOVES = 4;
        director.input().touchBegan(0, from);
        for (int move = 1; move <= MOVES; ++move) {
            director.input().touchMoved(0, from + by * static_cast<float>(move) / MOVES);
            step();
        }
        // The touch is held still here, so that the list has no speed left at the release. Tests
        // that expect an exact offset after a drag depend on this pause; the fling further down
        // leaves it out to get a glide.
        advance(0.2);
        director.input().touchEnded(0, from + by);
        // Time for what the release sets going, such as a spring back from past the end or a turn
        // to a page, so that callers can read the resting offset straight away.
        advance(0.5);
    }

    // Counts how often an event comes, under the event's own name. An event that never came has no
    // entry yet, and looking it up with the index operator makes one at 0, so a test may expect 0
    // without preparing it.
    template <class Payload>
    void record(Ptr<Widget> widget, EventType<Payload> type) {
        widget->subscribeEvent(type, {owner, [this, type] { ++heard[type.name]; }});
    }

    /// Two lanes of 50 x 40 cells, 10 apart, of which two whole lines show. Each cell tells its clicks.
    Ptr<PagedGridView> loadGrid(int count) {
        load(R"(<PagedGridView name="grid" size="110 120" columns="2" gap="10"><Label name="cell" height="40"/>
                </PagedGridView>)");
        const auto grid = find<PagedGridView>("grid");
        // Runs each time a cell is given an item, also when the cell served another item before.
        // It subscribes a click handler anew every time, which is right only as long as a recycled
        // cell drops the handlers of its former item.
        const auto fill = [this](const ItemEvent& event) {
            added.push_back(event.index);
            event.item.as<Label>()->setText(event.index);
            // The index is copied into the handler, as the event is only a reference and is gone
            // by the time of a click.
            event.item->subscribeEvent(Clicked, {owner, [this, index = event.index] { clicked.push_back(index); }});
        };
        // Both handlers are in place before the count is set, so the first cells filled are
        // written down too.
        grid->subscribeEvent(ItemAdd, {owner, fill});
        grid->subscribeEvent(ItemRemove, {owner, [this](const ItemEvent& event) { removed.push_back(event.index); }});
        grid->reset(count);
        return grid;
    }

    // Counts by event name. The keys are views and do not own their text, so a name has to outlive
    // the map.
    std::map<std::string_view, int> heard;
    // Item indices in the order of their events. They pile up over a whole test, so one that cares
    // only about later events clears them first.
    std::vector<int> added, removed, clicked;
};

// A long grid keeps cells only for the lines in view. A jump far down must reuse them, and the
// click at the end shows that a reused cell answers for its new item alone.
TEST_F(ListsTest, AGridBuildsOnlyWhatIsInViewAndARecycledCellForgetsItsHandlers) {
    const auto grid = loadGrid(10'001);
    EXPECT_THAT(added, ElementsAre(0, 1, 2, 3));
    // Its lanes are 46 wide beside its bar, 10 apart.
    EXPECT_EQ(grid->getVisitItem(3)->getScreenCenter() - grid->getVisitItem(0)->getScreenCenter(), Vec2(56, -50));
    // Taken once the first four cells exist. The same number after the jump shows that the cells
    // were reused and that no widgets were added for the new items.
    const int widgets = manager.getWidgetCount();

    // Item 5001 is the second in its line, so the line that comes into view begins with 5000, and
    // the line after it ends with 5003.
    grid->jumpToChildByIndex(5001);
    EXPECT_EQ(grid->getBeginIndex(), 5000);
    EXPECT_EQ(grid->getEndIndex(), 5003);
    EXPECT_FALSE(grid->getVisitItem(0));
    EXPECT_THAT(removed, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(manager.getWidgetCount(), widgets);
    tap(grid->getVisitItem(5002)->getScreenCenter());
    // A cell that still had its former item's handler would add a second index here, one from 0 to
    // 3.
    EXPECT_THAT(clicked, ElementsAre(5002));

    grid->jumpToBottom();
    EXPECT_EQ(grid->getEndIndex(), 10'000);
    grid->reset(0);
    // An empty grid has no first item, which it tells by -1, and its offset goes back to the start
    // although it was at the far end before.
    EXPECT_EQ(grid->getBeginIndex(), -1);
    EXPECT_EQ(grid->getScrollOffset(), 0);
}

// Shrinks a grid while a move is still to be carried out. No cell may be asked for under the old
// count, as a handler would then look up data that is no longer there.
TEST_F(ListsTest, AGridNeverAsksForAnItemBeyondItsNewCount) {
    const auto grid = loadGrid(100);
    grid->jumpToBottom();
    grid->updateLayout();
    // Forgets the cells filled so far, so that what follows holds only the requests made after the
    // shrinking.
    added.clear();
    grid->jumpToTop();
    // The reset comes right after the jump with no layout between them. Had the jump filled the
    // top under the old count of 100, item 3 would have been asked for as well.
    grid->reset(3);
    EXPECT_THAT(added, ElementsAre(0, 1, 2));

    // One of the three items goes, so two cells have to be left without another reset.
    grid->notifyItemRemove(0);
    EXPECT_EQ(grid->getVisitItems().size(), 2U);
}

TEST_F(ListsTest, HandlersMayResetOrDestroyTheirGrid) {
    // A weak handle, because the second half of the test destroys the grid and then asks the
    // handle whether it is gone. An owning one could keep the grid alive.
    const Weak<PagedGridView> grid = loadGrid(6);
    const auto shrink = [&] {
        // The condition ends the recursion: the reset adds items and so runs this handler again,
        // but with two items the end index is 1 at most and the inner call does nothing.
        if (grid->getEndIndex() > 1) grid->reset(2);
    };
    grid->subscribeEvent(ItemAdd, {owner, shrink});
    grid->reset();
    EXPECT_EQ(grid->getVisitItems().size(), 2U);

    // The grid is removed while it is still filling its cells, so its own loop must get through
    // the loss of the grid it works for.
    grid->subscribeEvent(ItemAdd, {owner, [&] { grid->removeSelf(); }});
    grid->reset();
    // The grid is looked for only after a step, so the test does not require it to be gone the
    // moment the handler returns.
    step();
    EXPECT_FALSE(grid);
}

// Each row holds a grid of its own, which is filled from within the outer grid's handler. As rows
// are recycled during the scroll, an inner grid gets a new count and new handlers while it may
// still hold another row's awards.
TEST_F(ListsTest, AGridInsideARecycledRowIsFilledWhileTheListScrolls) {
    load(R"(<PagedGridView name="rows" size="300 200">
              <Row name="row" height="60">
                <PagedGridView name="awards" direction="horizontal" fit="true"><Label name="award" size="40"/>
                </PagedGridView>
              </Row>
            </PagedGridView>)");
    const auto rows = find<PagedGridView>("rows");
    const auto fillRow = [this](const ItemEvent& row) {
        const auto awards = row.item->getChild<PagedGridView>("awards");
        // The row's number is copied, since this handler runs for awards filled after the row's
        // event has passed.
        const auto fillAward = [number = row.index](const ItemEvent& award) {
            award.item.as<Label>()->setText(number);
        };
        awards->subscribeEvent(ItemAdd, {owner, fillAward});
        // One to three awards, by the row's index: row 28 gets 28 % 3 + 1 = 2. Neighbouring rows
        // differ, so a row that kept its former count would have the wrong width.
        awards->reset(row.index % 3 + 1);
    };
    rows->subscribeEvent(ItemAdd, {owner, fillRow});
    rows->reset(30);
    rows->scrollToBottom(0.3);
    // A little longer than the scroll's 0.3 seconds, so it has come to its end before the rows are
    // looked at.
    advance(0.4);

    ASSERT_EQ(rows->getEndIndex(), 29);
    for (const auto& [index, row] : rows->getVisitItems()) {
        const auto awards = row->getChild<PagedGridView>("awards");
        // Awards are 40 wide at a pitch of 48, and the inner grid is as wide as its content. Row
        // 29 has three of them: 2 * 48 + 40 = 136.
        EXPECT_EQ(awards->getSize(), Size(index % 3 * 48 + 40, 40));
        // The last award carries the number of the row it is in now, so neither its text nor its
        // handler is left over from a former row.
        EXPECT_EQ(awards->getVisitItem(index % 3).as<Label>()->getText(), std::to_string(index));
    }
}

TEST_F(ListsTest, ADragScrollsWithoutClickingAndReportsTheEndOnce) {
    // Twelve cells make six lines, 6 * 40 + 5 * 10 = 290 long. With two whole lines in view, 90,
    // the offset can go up to 200.
    const auto grid = loadGrid(12);
    for (const auto type : {Scrolling, AutoScrollEnded, ScrollToBottom}) record(grid, type);
    record(grid, TouchLeaved);

    // The touch begins on a cell, 10 above its centre, so a drag wrongly taken for a tap would
    // show up as a click.
    drag(grid->getVisitItem(2)->getScreenCenter() + Vec2(0, 10), {0, 60});
    EXPECT_EQ(grid->getScrollOffset(), 60);
    EXPECT_TRUE(clicked.empty());
    EXPECT_GT(heard["Scrolling"], 0);
    EXPECT_EQ(heard["AutoScrollEnded"], 1);
    EXPECT_EQ(heard["TouchLeaved"], 1);
    EXPECT_EQ(heard["ScrollToBottom"], 0);

    // From 60 this pulls well past the limit. The list has to come back to its end and report the
    // end once, not again for the way back.
    drag(grid->getScreenCenter(), {0, 300});
    EXPECT_EQ(grid->getRemainingLength(), 0);
    EXPECT_EQ(heard["ScrollToBottom"], 1);
    EXPECT_EQ(heard["TouchLeaved"], 2);

    // A positive turn goes back towards the start. It has to stop at 0 and not go past it.
    director.input().wheelTurned({grid->getScreenCenter(), {0, 5}});
    advance(0.5);
    EXPECT_EQ(grid->getScrollOffset(), 0);
}

TEST_F(ListsTest, ATapThatStopsAGlideOnlyStopsIt) {
    const auto grid = loadGrid(40);
    // Moves 60 in four steps and lets go in motion, without the pause that the fixture's drag
    // makes, so the grid is still gliding when this returns.
    const auto fling = [this, &grid] {
        const Vec2 from = grid->getScreenCenter() + Vec2(0, -30);
        director.input().touchBegan(0, from);
        for (int move = 1; move <= 4; ++move) {
            director.input().touchMoved(0, from + Vec2(0, 15.0F * static_cast<float>(move)));
            step();
        }
        director.input().touchEnded(0, from + Vec2(0, 60));
        step();
    };
    // Tries the stopping tap on a cell and at the grid's top edge, 60 above its centre. Each round
    // starts from the top with a new fling.
    for (const bool onAnItem : {true, false}) {
        grid->jumpToTop();
        fling();
        ASSERT_TRUE(grid->isScrolling());
        // Two items on is the next line in the same lane. The first line in view may be cut at its
        // top, but the centre of the one after it is in view.
        const Vec2 spot = onAnItem ? grid->getVisitItem(grid->getBeginIndex() + 2)->getScreenCenter()
                                   : grid->getScreenCenter() + Vec2(0, 60);
        tap(spot);
        const float stoppedAt = grid->getScrollOffset();
        advance(0.5);
        EXPECT_TRUE(clicked.empty()) << onAnItem;
        // The offset is compared half a second later, so a glide that was only held up and then
        // went on would be noticed.
        EXPECT_NEAR(grid->getScrollOffset(), stoppedAt, 1) << onAnItem;
    }
    tap(grid->getVisitItem(grid->getBeginIndex() + 2)->getScreenCenter());
    EXPECT_EQ(clicked.size(), 1U) << "a list at rest passes its taps on";
}

// A pager that turns sideways inside an upright page. The main direction of a drag decides which
// of the two takes it, and the other must not move by the drag's smaller part.
TEST_F(ListsTest, NestedListsEachTakeTheDragsAlongThem) {
    load(R"(<ScrollView name="outer" size="200 200" scrollBar="false">
              <PagedGridView name="pager" direction="horizontal" snap="page" height="150" gap="0">
                <Widget name="page" touch="true"/>
              </PagedGridView>
              <Widget height="400"/>
            </ScrollView>)");
    const auto outer = find<ScrollView>("outer");
    const auto pager = find<PagedGridView>("pager");
    pager->reset(3);

    // 120 of a page's 200 is more than half, so the pager settles on the second page. The 20
    // upwards must not reach the outer list.
    drag(pager->getScreenCenter(), {-120, 20});
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getVisitItem(1)->getDerivedRect(), pager->getDerivedRect());
    EXPECT_EQ(outer->getScrollOffset(), 0);
    // Now the upright part is the larger: the outer list moves by exactly 80, and the pager stays
    // at its second page, offset 200.
    drag(pager->getScreenCenter(), {20, 80});
    EXPECT_EQ(pager->getScrollOffset(), 200);
    EXPECT_EQ(outer->getScrollOffset(), 80);
}

TEST_F(ListsTest, AListFollowsTheOrderAndSizesOfItsItems) {
    load(R"(<ListView name="list" width="100" fit="true" maxLength="100" gap="5"><Widget name="row" height="30"/>
            </ListView>)");
    const auto list = find<ListView>("list");
    list->setItemCount(2);
    // Two rows of 30 and a gap of 5, which is below the greatest length of 100.
    EXPECT_EQ(list->getHeight(), 65);

    // Held weakly, so that only the list keeps the item alive and its removal can be seen to
    // destroy it.
    const Weak<Widget> tall = list->addItem(list->cloneTemplate());
    tall->setHeight(80);
    // The item is in the list already, at the end, so inserting it moves it to the front and does
    // not add it twice.
    list->insertItem(tall, 0);
    EXPECT_EQ(list->getIndexOf(tall), 0);
    EXPECT_EQ(list->getHeight(), 100);
    // The content is 80 + 5 + 30 + 5 + 30 = 150 long, and 100 of it show.
    EXPECT_EQ(list->getScrollLimit(), 50);
    EXPECT_EQ(tall->getDerivedRect().top(), list->getDerivedRect().top());

    list->scrollToChildByIndex(1, 0.2);
    advance(0.3);
    // Scrolls no further than it must. The second item spans 85 to 115, so an offset of 15 brings
    // its end to the foot of the view of 100.
    EXPECT_EQ(list->getScrollOffset(), 15);
    list->removeItem(0);
    EXPECT_FALSE(tall);
    // The 65 that are left fit, so the former offset of 15 is no longer allowed and falls back to
    // 0.
    EXPECT_EQ(list->getScrollOffset(), 0);
    EXPECT_EQ(list->getHeight(), 65);

    const auto badge = list->createChild("badge");
    list->destroyAllChildren();
    list->setItemCount(1);
    // With one row the list is 100 by 30, and the badge, a child of the list and not one of its
    // items, is expected at the middle of that new size.
    EXPECT_EQ(badge->getPosition(), Vec2(50, 15));
}

// The greatest length is only an upper bound here: once the rows do not all fit, the list shortens
// itself to the last whole row.
TEST_F(ListsTest, AFittedListThatEndsOnWholeItemsStopsAfterTheLastThatFits) {
    load(R"(<ListView name="list" width="100" fit="true" maxLength="110" wholeItems="true" gap="5">
              <Widget name="row" height="30"/></ListView>)");
    const auto list = find<ListView>("list");
    list->setItemCount(2);
    EXPECT_EQ(list->getHeight(), 65) << "what fits is as long as it is";
    list->setItemCount(4);
    EXPECT_EQ(list->getHeight(), 100) << "three rows and their gaps, not a slice of the fourth";
    // Four rows and three gaps are 135 long, less the 100 that show.
    EXPECT_EQ(list->getScrollLimit(), 35);

    // An item longer than the room is cut, as nothing whole would show.
    list->clearItems();
    list->addItem(list->cloneTemplate())->setHeight(120);
    EXPECT_EQ(list->getHeight(), 110);
}

// Unlike a fitted list, one with a height of its own keeps its frame and shortens only its view.
// The empty rest lies at the foot, so neither the top row nor the widget below may move.
TEST_F(ListsTest, AFramedListThatEndsOnWholeItemsShowsThemFromTheTopOfItsFrameAndLeavesTheRestEmpty) {
    load(R"(<Column size="100 200"><ListView name="list" height="110" wholeItems="true" gap="5">
              <Widget name="row" height="30"/></ListView><Widget name="below" height="20"/></Column>)");
    const auto list = find<ListView>("list");
    list->setItemCount(2);
    EXPECT_EQ(list->getViewLength(), 110) << "a list shorter than its frame keeps all of it";
    const float top = list->getDerivedRect().top();
    const float belowTop = find("below")->getDerivedRect().top();

    list->setItemCount(4);
    EXPECT_EQ(list->getViewLength(), 100) << "three rows and their gaps, not a slice of the fourth";
    EXPECT_EQ(list->getHeight(), 110) << "the frame stays whole";
    // The view ends 10 above the foot of the frame. One gap of 5 past it still shows, which leaves
    // 110 - 100 - 5 = 5 below.
    EXPECT_EQ(list->getShownArea().y, 5) << "the fourth row, a gap below the view, is cut out of what shows";
    EXPECT_EQ(list->getDerivedRect().top(), top);
    EXPECT_EQ(find("below")->getDerivedRect().top(), belowTop) << "what follows keeps its place";
    EXPECT_EQ(list->getScrollLimit(), 35) << "at its end the last row ends with the view";
    list->jumpToBottom();
    EXPECT_EQ(list->getItem(3)->getDerivedRect().y, footOfView(*list));

    list->setItemCount(2);
    EXPECT_EQ(list->getViewLength(), 110);

    // Items of differing lengths end whole below the one that the list is brought to.
    list->setItemCount(5);
    list->getItem(1)->setHeight(80);
    // The first two items take 30 + 5 + 80 = 115, more than the 110 there are, so the view ends
    // after the first.
    EXPECT_EQ(list->getViewLength(), 30) << "the second item would be cut";
    list->jumpToChildByIndex(1);
    // Counted from the second item: the next one would again make 115, so the view is that item
    // alone. Its length thus depends on where the list rests.
    EXPECT_EQ(list->getViewLength(), 80);
    EXPECT_EQ(list->getItem(1)->getDerivedRect().top(), list->getDerivedRect().top());
    EXPECT_EQ(list->getItem(1)->getDerivedRect().y, footOfView(*list));
    list->jumpToBottom();
    // Three rows of 30 and two gaps. The item of 80 before them would not fit in as well.
    EXPECT_EQ(list->getViewLength(), 100) << "at the end, the last three whole";
    EXPECT_EQ(list->getItem(2)->getDerivedRect().top(), list->getDerivedRect().top());
    EXPECT_EQ(list->getItem(4)->getDerivedRect().y, footOfView(*list));
}

// In a grid the view is counted in lines and not in cells. Seven cells in two columns make four
// lines, the last half empty, 4 * 40 + 3 * 10 = 190 long.
TEST_F(ListsTest, AGridOfWidgetsThatEndsOnWholeItemsEndsAfterItsLastWholeLine) {
    load(R"(<ListView name="list" size="100 100" flow="grid" columns="2" gap="10" wholeItems="true">
              <Widget name="cell" size="40 40"/></ListView>)");
    const auto list = find<ListView>("list");
    list->setItemCount(7);
    EXPECT_EQ(list->getViewLength(), 90) << "two lines of cells and the gap between";
    EXPECT_EQ(list->getScrollLimit(), 100) << "two more lines";
}

TEST_F(ListsTest, ASnappedGridThatEndsOnWholeLinesShowsNoBlankPastItsLastLine) {
    // Lines of 40 at a pitch of 50: two whole ones in a frame of 120.
    load(R"(<PagedGridView name="grid" size="110 120" columns="2" gap="10" snap="item" wholeItems="true">
              <Widget name="cell" height="40"/></PagedGridView>)");
    const auto grid = find<PagedGridView>("grid");
    grid->reset(9);
    // The snap and the view must agree. Five lines are 240 long, so a view of 90 gives a limit of
    // 150, three whole pitches. With the full 120 the limit would be 120, which is no line's
    // start.
    EXPECT_EQ(grid->getViewLength(), 90);
    EXPECT_EQ(grid->getEndIndex(), 3) << "no cell of the third line is in view";

    // Turned much further than the content goes, so the grid has to stop at its limit.
    director.input().wheelTurned({grid->getScreenCenter(), {0, -20}});
    advance(1);
    EXPECT_EQ(grid->getScrollOffset(), 150);
    const Rect view = grid->getDerivedRect();
    // An offset of 150 is three lines on, each of two cells. The last line holds only item 8.
    EXPECT_EQ(grid->getBeginIndex(), 6);
    EXPECT_EQ(grid->getVisitItem(6)->getDerivedRect().top(), view.top()) << "the top line is whole";
    EXPECT_EQ(grid->getVisitItem(8)->getDerivedRect().y, footOfView(*grid)) << "the last line ends with the view";
}

// An upright list of like rows that are more than fit ends on whole ones unless told otherwise: at its start and at
// its end, whatever the rows' length, its gap and its padding. Its frame stays as it is given, and the room below the
// last whole row shows nothing, though the padding be deeper than the gap; a row that ends within the padding at the
// foot is whole.
TEST_F(ListsTest, AnUprightListOfLikeRowsEndsOnWholeOnesAtBothEndsInTheFrameItIsGiven) {
    struct Case {
        const char* type;
        float row;
        float gap;
        const char* padding;
        // How many rows show whole, kept as a float for the sums below. 0 stands for a row longer
        // than the frame.
        float wholeRows;
    };
    const Case cases[] = {
        {"ListView", 30, 0, "0", 6},
        {"ListView", 48, 8, "0", 3},
        {"ListView", 77, 4, "10", 2},
        {"ListView", 40, 10, "14 6 4 6", 3},
        {"PagedGridView", 36, 6, "0", 4},
        {"PagedGridView", 52, 2, "4", 3},
        {"PagedGridView", 64, 12, "12 0", 2},
        {"ListView", 200, 8, "0", 0},
        // The padding at the foot makes room for the third row, which takes it rather than leave a row's blank.
        {"ListView", 52, 10, "10", 3},
    };
    for (const auto& [type, row, gap, padding, wholeRows] : cases) {
        const std::string name = fmt::format("{} of rows {} apart by {}, padded {}", type, row, gap, padding);
        load(fmt::format(R"(<{0} name="list" size="200 190" gap="{1}" padding="{2}"><Label name="row" height="{3}"/>
                            </{0}>)",
                         type, gap, padding, row));
        auto& list = *find<TemplateList>("list");
        // The two kinds of list are filled by different calls. The cast gives null for the other
        // kind, and what is checked afterwards needs only their common base.
        if (const auto grid = Ptr(&list).as<PagedGridView>()) {
            grid->reset(12);
        } else {
            Ptr(&list).as<ListView>()->setItemCount(12);
        }
        list.updateLayout();
        EXPECT_EQ(list.getHeight(), 190) << name;
        // Rows and the gaps between them, without the padding: three rows of 48 apart by 8 make
        // 160, as a fourth would need 216. Where no row fits whole, the view is all that the
        // padding leaves.
        const float expected = wholeRows > 0 ? wholeRows * row + (wholeRows - 1) * gap
                                             : 190 - list.getBox().padding.top - list.getBox().padding.bottom;
        EXPECT_EQ(list.getViewLength(), expected) << name;
        // The check is waived where not even one row fits, as a cut row is then all that can show.
        EXPECT_TRUE(RowLook::showsOnlyWholeItems(list) || wholeRows == 0) << name << " at its start";
        list.jumpToBottom();
        list.updateLayout();
        EXPECT_TRUE(RowLook::showsOnlyWholeItems(list) || wholeRows == 0) << name << " at its end";
        EXPECT_EQ(list.getRemainingLength(), 0) << name;
    }
}

// Rows of differing lengths, a page of content and a list told not to keep their frames' whole view: there the rows
// are cut where the view ends, and what lies in the padding beyond the gap does not show.
TEST_F(ListsTest, ListsOfUnlikeRowsPagesAndListsToldNotToEndOnWholeRowsShowAllTheirView) {
    struct Case {
        const char* layout;
        /// The second row's length, where it differs from the others'.
        std::optional<float> unlike;
    };
    const Case cases[] = {
        {R"(<ListView name="list" size="200 100" gap="4" padding="10"><Label name="row" height="30"/></ListView>)", 36},
        {R"(<ScrollView name="list" size="200 100" gap="4" padding="10"><Label height="30"/><Label height="30"/>
              <Label height="30"/><Label height="30"/></ScrollView>)"},
        {R"(<ListView name="list" size="200 100" gap="4" padding="10" wholeItems="false"><Label name="row" height="30"/>
            </ListView>)"},
    };
    for (const auto& [layout, unlike] : cases) {
        load(layout);
        auto& list = *find<ScrollView>("list");
        // The page of content is no list of items and has its parts already, so the cast gives
        // null and nothing is added.
        if (const auto rows = Ptr(&list).as<ListView>()) {
            rows->setItemCount(4);
            if (unlike) rows->getItem(1)->setHeight(*unlike);
        }
        // The frame of 100 less the padding of 10 on both sides. Ending on whole rows of 30 would
        // give 64 instead.
        EXPECT_EQ(list.getViewLength(), 80) << layout;
        // The view begins 10 above the foot, and a gap of 4 shows on either side of it: from 10 -
        // 4 = 6, and 80 + 2 * 4 = 88 high.
        EXPECT_EQ(list.getShownArea(), Rect(0, 6, 200, 88)) << layout << ": a gap beyond the view, no more";
    }
}

// The padding at the top leaves 90 for rows, and three would need 98. The third is laid out all
// the same, inside the frame but below what shows.
TEST_F(ListsTest, ATouchOnARowOutsideWhatTheListShowsPressesNothing) {
    load(R"(<ListView name="list" size="200 110" gap="4" padding="20 0 0 0"><Label name="row" height="30" text="行"/>
            </ListView>)");
    const auto list = find<ListView>("list");
    list->setItemCount(5);
    list->updateLayout();
    std::vector<int> tapped;
    for (int index = 0; index < 5; ++index) {
        list->getItem(index)->setTouchEnabled(true);
        // The index is copied for each row, while all handlers write to the one list of taps.
        list->getItem(index)->subscribeEvent(Clicked, {owner, [&tapped, index] { tapped.push_back(index); }});
    }
    ASSERT_EQ(list->getViewLength(), 64) << "two whole rows and their gap";
    tap(list->getItem(1)->getScreenCenter());
    // From the top of the frame this centre is at 20 + 2 * 34 + 15 = 103, within its 110 but
    // beyond the view's end at 84.
    tap(list->getItem(2)->getScreenCenter());
    EXPECT_THAT(tapped, ElementsAre(1)) << "the third row lies under the empty foot of the list";
}

// A sideways list behaves differently from an upright one: its own width shrinks to the whole
// items, and it moves to the middle of the room that it was given.
TEST_F(ListsTest, ASidewaysListThatEndsOnWholeItemsStandsThemInTheMiddleOfItsFrame) {
    // Items of 100 at a pitch of 110: two whole ones in a frame of 300, and 45 left on either side.
    load(R"(<Row size="300 60"><ListView name="list" direction="horizontal" width="300" wholeItems="true" gap="10">
              <Widget name="card" width="100"/></ListView></Row>)");
    const auto list = find<ListView>("list");
    const Rect frame = find("list")->getParentWidget()->getDerivedRect();
    list->setItemCount(2);
    EXPECT_EQ(list->getDerivedRect(), frame) << "what fits keeps the whole frame";

    list->setItemCount(4);
    // Two cards of 100 and a gap of 10. The 90 left over are split evenly, 45 to each side.
    EXPECT_EQ(list->getWidth(), 210) << "two cards and their gap, not a slice of the third";
    EXPECT_EQ(list->getDerivedRect().x - frame.x, 45);
    EXPECT_EQ(frame.right() - list->getDerivedRect().right(), 45);
    list->jumpToBottom();
    EXPECT_EQ(list->getItem(3)->getDerivedRect().right(), list->getDerivedRect().right()) << "the last ends whole";
}

// A shown bar runs beside the rows, never over them: they are laid out narrower, or lower, where they can be, and
// stay where they stand where they are clear of it already; where they cannot give it room it stands past them, beside
// the view if need be.
TEST_F(ListsTest, AShownBarRunsBesideItsRowsAndRowsClearOfItStayWhereTheyStand) {
    struct Case {
        const char* rows;
        const char* list;
        // Whether the bar is expected within the list's own rectangle. Otherwise it stands beyond
        // it, as the rows leave no room.
        bool barInside;
    };
    // The margins decide: a centred row of 60 in 100 leaves 20 on each side, enough for the bar,
    // while one of 90 leaves only 5. Rows without a width of their own can be made narrower
    // instead.
    const Case cases[] = {
        {"rows that fill it narrow",
         R"(<ListView name="list" size="100 100"><Widget name="row" height="30"/></ListView>)", true},
        {"centred rows clear of the bar keep their place",
         R"(<ListView name="list" size="100 100" align="center"><Widget name="row" size="60 30"/></ListView>)", true},
        {"centred rows that would only move over for the bar keep their place",
         R"(<ListView name="list" size="100 100" align="center"><Widget name="row" size="90 30"/></ListView>)", false},
        {"rows narrower than the view but not by the bar's room",
         R"(<ListView name="list" size="100 100"><Widget name="row" size="96 30"/></ListView>)", false},
        {"rows as wide as the view",
         R"(<ListView name="list" size="100 100"><Widget name="row" size="100 30"/></ListView>)", false},
        {"cards that fill a sideways list shorten",
         R"(<ListView name="list" direction="horizontal" size="100 60"><Widget name="card" width="30" fill="height"/></ListView>)",
         true},
        {"cards as high as a sideways list",
         R"(<ListView name="list" direction="horizontal" size="100 60"><Widget name="card" size="30 60"/></ListView>)",
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.rows);
        load(each.list);
        const auto list = find<ListView>("list");
        // Two items fit, so no bar shows yet. This gives the place of the first row to compare
        // with once six items bring the bar in.
        list->setItemCount(2);
        const Rect unbarred = list->getItem(0)->getDerivedRect();
        list->setItemCount(6);
        ASSERT_GT(list->getScrollLimit(), 0);
        ASSERT_TRUE(list->showsScrollBar());
        const Rect view = list->getDerivedRect();
        const Rect drawn = barOnScreen(*list);
        // Goes through all rows in the container, not just those in view.
        for (const auto& row : list->getInnerContainer()->getWidgets()) {
            EXPECT_FALSE(row->getDerivedRect().intersects(drawn)) << "over " << row->getPath();
        }
        // Allows for rounding in the sums of position and size at the far edges.
        constexpr float ROUNDING = 0.01F;
        const bool isInside = drawn.x >= view.x && drawn.right() <= view.right() + ROUNDING && drawn.y >= view.y &&
                              drawn.top() <= view.top() + ROUNDING;
        EXPECT_EQ(isInside, each.barInside);
        const Rect barred = list->getItem(0)->getDerivedRect();
        // Rows that were narrowed for the bar are left out, as their rectangle has to change.
        if (barred.size() == unbarred.size()) {
            EXPECT_EQ(barred, unbarred) << "a row that keeps its size keeps its place";
        }
    }
}

// A grid narrowed for its bar keeps its lanes and gives up what lies between them.
TEST_F(ListsTest, AGridKeepsItsLanesBesideItsBar) {
    // Four cells fit and need no bar, so the lanes have their full breadth, (110 - 10) / 2 = 50.
    const auto grid = loadGrid(4);
    const float laneBreadth = grid->getVisitItem(0)->getWidth();
    grid->reset(12);
    ASSERT_GT(grid->getScrollLimit(), 0);
    ASSERT_TRUE(grid->showsScrollBar());
    const Rect view = grid->getDerivedRect();
    const float barLeft = view.x + grid->getScrollBarFrame().x;
    const Rect lastInLine = grid->getVisitItem(1)->getDerivedRect();
    EXPECT_LE(lastInLine.right(), barLeft) << "the second lane ends before the bar";
    EXPECT_EQ(grid->getVisitItem(0)->getDerivedRect().x, view.x);
    // The bar takes 8 of the breadth, 4 from each of the two lanes: (110 - 8 - 10) / 2 = 46.
    EXPECT_EQ(grid->getVisitItem(0)->getWidth(), laneBreadth - 4) << "each lane gives up half of the room";
}

// One lane of cells of a fixed breadth, centred in it, would only move over for the bar: it keeps its place, in line
// with what stands above and below the list, and the bar stands past it.
TEST_F(ListsTest, ALaneOfFixedCellsKeepsItsPlaceBesideItsBar) {
    load(R"(<PagedGridView name="grid" size="100 100" columns="1" gap="10"><Widget name="cell" size="90 30"/>
            </PagedGridView>)");
    const auto grid = find<PagedGridView>("grid");
    grid->reset(2);
    // Centred in a lane of 100, a cell of 90 spans 5 to 95. The 5 left beside it are too few for
    // the bar.
    const Rect unbarred = grid->getVisitItem(0)->getDerivedRect();
    grid->reset(6);
    ASSERT_TRUE(grid->showsScrollBar());
    EXPECT_EQ(grid->getVisitItem(0)->getDerivedRect(), unbarred);
    const Rect view = grid->getDerivedRect();
    EXPECT_GE(view.x + grid->getScrollBarFrame().x, unbarred.right()) << "the bar stands past the cells";
}

// Rows whose columns stretch under a head outside the list keep them in line with the head while the bar shows: the
// list keeps their breadth, and the bar stands beside it, over none of them.
TEST_F(ListsTest, StretchingColumnsStayInLineWithTheirHeadBesideTheBar) {
    // The padding of 8 on the table's right is where the bar is to go. Head and rows stretch over
    // the same 212, so their columns agree only while the list keeps its whole breadth.
    load(R"(<Column name="table" size="220 140" padding="0 8 0 0">
              <Row name="head" height="30"><Label name="th{i}" repeat="3" grow="1"/></Row>
              <ListView name="list" barBeside="true" grow="1">
                <Row name="row" height="30"><Label name="td{i}" repeat="3" grow="1"/></Row>
              </ListView></Column>)");
    const auto list = find<ListView>("list");
    list->setItemCount(6);
    ASSERT_GT(list->getScrollLimit(), 0);
    ASSERT_TRUE(list->showsScrollBar());
    const Rect view = list->getDerivedRect();
    const Rect drawn = barOnScreen(*list);
    for (int index = 0; index < list->getItemCount(); ++index) {
        const auto row = list->getItem(index);
        EXPECT_FALSE(row->getDerivedRect().intersects(drawn)) << "over row " << index;
        // The repeated labels are numbered from 1, so the names run from 1 to 3 in the head and in
        // each row.
        for (int column = 1; column <= 3; ++column) {
            EXPECT_EQ(row->getChild(fmt::format("td{}", column))->getDerivedRect().center().x,
                      find(fmt::format("th{}", column))->getDerivedRect().center().x)
                << "row " << index << ", column " << column;
        }
    }
    EXPECT_GE(drawn.x, view.right()) << "the bar stands beside the list";
    EXPECT_LE(drawn.right(), find("table")->getDerivedRect().right()) << "in the room its frame leaves";
}

TEST_F(ListsTest, APageThatEndsOnWholeLinesCutsNothingAcrossAndLeavesNoHeadingLast) {
    // From the top, 10 apart: a row of a 20 and a 30 high part, a heading of 20 at 40, a block of 40 at 70, and a
    // last block of 30 at 120. The frame is 100 high.
    load(R"(<ScrollView name="page" size="200 100" wholeLines="true"><Column gap="10">
              <Row><Widget size="50 20"/><Widget name="tall" size="50 30"/></Row>
              <Widget name="heading" size="100 20" keepWithNext="true"/>
              <Widget size="100 40"/><Widget size="100 30"/></Column></ScrollView>)");
    const auto page = find<ScrollView>("page");
    // The block from 70 to 110 is cut at 100. Ending before it would leave the heading last, so
    // the page ends at 30, with the row above.
    EXPECT_EQ(page->getViewLength(), 30) << "the heading goes below with the block that it leads, which would be cut";
    EXPECT_EQ(page->getScrollLimit(), 120);

    // Without the mark the same page may end below the heading, at 40 + 20 = 60.
    find("heading")->editBox().keepsWithNext = false;
    EXPECT_EQ(page->getViewLength(), 60) << "a plain part may end the page";

    page->jumpToOffset(40);
    // From 40 the frame reaches to 140. The block ends at 110 and the last one, from 120 to 150,
    // would be cut: 110 - 40 = 70.
    EXPECT_EQ(page->getViewLength(), 70) << "counted from where it rests: the heading and the block";
    page->jumpToTop();
    // The row now spans 0 to 150. Its short part ends at 20, but a cut there would go through the
    // tall one, and as no whole end is left the page shows its full 100.
    find("tall")->setHeight(150);
    EXPECT_EQ(page->getViewLength(), 100) << "not after the shorter part of the row, across the taller one";
}

TEST_F(ListsTest, APageThatEndsOnWholeLinesLooksAgainWhereAScrollComesToRest) {
    load(R"(<ScrollView name="page" size="200 100" wholeLines="true" gap="10">
              <Widget size="100 40"/><Widget size="100 60"/><Widget size="100 60"/></ScrollView>)");
    const auto page = find<ScrollView>("page");
    // The parts lie at 0 to 40, 50 to 110 and 120 to 180, so the frame of 100 cuts the second.
    EXPECT_EQ(page->getViewLength(), 40);
    page->scrollToOffset(50, 0.2);
    advance(1);
    // At an offset of 50 the frame reaches to 150 and cuts the third part, so the view ends at
    // 110. This is counted anew after a timed scroll, not only after a jump.
    EXPECT_EQ(page->getViewLength(), 60) << "the second part whole, the third not begun";
    EXPECT_EQ(page->getScrollOffset(), 50);
}

TEST_F(ListsTest, APageThatEndsOnWholeLinesEndsBetweenTheLinesOfAText) {
    load(R"(<ScrollView name="page" size="200 100" wholeLines="true">
              <Label name="text" wrap="true" fill="width" align="top-left"/></ScrollView>)");
    const auto text = find<Label>("text");
    text->setText("一\n二\n三\n四\n五\n六\n七\n八");
    const engine::TextLayout lines = engine::layoutText("一\n二", text->getTextStyle());
    // The last line needs only its height and each one before it a whole pitch. So n lines take (n
    // - 1) pitches and a height, and this finds the greatest n that stays within 100.
    const int wholeLines = static_cast<int>((100 - lines.lineHeight) / lines.linePitch) + 1;
    const auto page = find<ScrollView>("page");
    EXPECT_NEAR(page->getViewLength(), static_cast<float>(wholeLines - 1) * lines.linePitch + lines.lineHeight, 1);
    EXPECT_GT(page->getScrollLimit(), 0);
}

TEST_F(ListsTest, APagedLayoutReportsAreasAsTheyEnterAndLeave) {
    load(R"(<PagedLayout name="areas" size="100 100" gap="0"/>)");
    const auto areas = find<PagedLayout>("areas");
    std::vector<std::string> reports;
    // Makes a handler that writes a sign, the area's id and its height as a whole number. The sign
    // is copied into it, as the parameter is gone once the handler is handed back.
    const auto report = [&](const char* sign) {
        return [&reports, sign](const AreaEvent& event) {
            reports.push_back(sign + std::to_string(event.id) + "@" + std::to_string(int(event.position.y)));
        };
    };
    areas->subscribeEvent(ItemEnter, {owner, report("+")});
    areas->subscribeEvent(ItemLeave, {owner, report("-")});

    // Pairs of id and length, from the top down. Positions are counted from the foot of the
    // content, 510 long, so area 5 stands at 510 - 150 = 360, area 4 at 300 and area 3 at 0.
    areas->setItems({{5, 150}, {4, 60}, {3, 300}});
    // Brings area 4 to the top, at an offset of 150. The view of 100 then covers all of its 60 and
    // the beginning of area 3, while area 5 is out of it.
    areas->jumpToPositionVertical(areas->getItemOffset(4));
    areas->updateInnerSize();
    areas->setItems({{1, 30}});
    areas->updateInnerSize();
    // Leaving areas are reported before entering ones. The last area is shorter than the view, so
    // it is placed from the top of the 100: 100 - 30 = 70.
    EXPECT_THAT(reports, ElementsAre("+5@360", "-5@360", "+4@300", "+3@0", "-4@300", "-3@0", "+1@70"));
}

}  // namespace
}  // namespace zel
