// The field's trace panel: the page the entry chose, the rows of both pages in their order, the boss row's clock with
// its glow and fire, today's drops, and leaving the field.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Owner.h"
#include "platform/base/Preferences.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "support/InWorld.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupTicketView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskTraceView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/task/model/TaskDefine.h"

namespace {

using namespace std::chrono_literals;
using ExtraterritorialWarDefine::showDup;
using ExtraterritorialWarDefine::showTask;

// The field's map. arrive() enters it, and the hunt in the type tag test names it as the task's
// map.
constexpr int FIELD_SCENE = 9101;
constexpr int PANEL_NETHER_TICKET = 34010041;  // dungeon 9001, level 40
constexpr int FROST_TICKET = 34010031;         // dungeon 9031, level 55
constexpr int PANEL_BOSS = 10001;

/// How often two neighbours along the rows of the area differ as a stroke's edge does: none over a flat smear.
int edgesIn(engine::Rect area, const engine::Image& screen) {
    // Compared with the sum of the three channel differences and strictly exceeded: 20 + 20 + 20 =
    // 60 is no edge yet, 61 is one.
    constexpr int EDGE = 60;
    const engine::PixelRect part = PictureLook::pixelsOf(area, screen);
    int edges = 0;
    for (int y = part.y; y < part.y + part.height; ++y) {
        // Starts one pixel in, because each pixel is compared with its left neighbour. A row of
        // width W gives W - 1 pairs, and an area one pixel wide or empty gives 0. Changes from one
        // row to the next are not looked at, so a level stroke counts by its two ends alone.
        for (int x = part.x + 1; x < part.x + part.width; ++x) {
            const engine::Pixel& one = screen.at(x - 1, y);
            const engine::Pixel& other = screen.at(x, y);
            // The comparison binds more tightly than +=, so what is added is its result, 0 or 1,
            // and not the sum of the differences.
            edges += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > EDGE;
        }
    }
    return edges;
}

// Enters the field and reads its trace panel. The tests differ in what they send before arrive(),
// which the panel finds when it opens, and after it, which has to change the open panel.
class FieldTracePanel : public InWorld {
protected:
    // Messages carry points in server time, so the tests write them as an offset from this clock.
    static std::int64_t now() { return GameData::get().getServerTime(); }
    ExtraterritorialTaskTraceView& panel() { return view<ExtraterritorialTaskTraceView>(); }
    // The page has to be in the model before the map changes, because the panel takes it from
    // there as it opens. Without an argument the model is left as it is, and a fresh one leads to
    // the dungeon page.
    void arrive(std::optional<int> page = {}) {
        if (page) ExtraterritorialWarController::getModel().setEnterWarBehaviorType(page);
        changeMap(FIELD_SCENE, {480, 1800});
        step();
    }
    /// The names the rows of a page show, top down.
    std::vector<std::string> namesOn(std::string_view list) {
        // A row whose name is hidden gives an empty string instead of being skipped, so that the
        // result has one entry per row and an index in it is the row's index in the list.
        std::vector<std::string> names;
        const int rows = widget<zel::ListView>(list).getItemCount();
        for (int row = 0; row < rows; ++row) {
            const std::string path = std::string(list) + "/" + std::to_string(row) + "/labName";
            names.push_back(isVisible(path) ? textOf(path) : "");
        }
        return names;
    }
    Owner owner;
};

TEST_F(FieldTracePanel, TheArrivalShowsTheChosenPageOnceAndTheHuntingSpotsWithoutFieldTasks) {
    arrive(showTask);
    ASSERT_TRUE(isOpen<ExtraterritorialTaskTraceView>());
    EXPECT_EQ(panel().getShowType(), showTask);
    const auto names = namesOn("lvTask");
    ASSERT_EQ(names.size(), 4U) << "the monster row and three hunting spots";
    // The first row is the special monsters' and is left out of the comparison. begin() + 1 needs
    // at least one name, which the assertion on the size has made sure of.
    EXPECT_EQ(std::vector(names.begin() + 1, names.end()), (std::vector<std::string>{"荒原狼", "赤鳞蜥", "幽影魔"}));
    inspect<ExtraterritorialTaskTraceView>("task");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvTask"))) << "four whole monsters";
    // Opening the panel uses the chosen page up: the model is back at showDup, so a later arrival
    // that chooses nothing does not open the task page again.
    EXPECT_EQ(ExtraterritorialWarController::getModel().getEnterWarBehaviorType(), showDup) << "passed once";
}

// The task's type tag is a small plate with a character on it, drawn larger than it was made: it is scaled whole, so
// that the character stays legible, not sliced, which stretched its middle into an empty frame.
TEST_F(FieldTracePanel, AFieldTasksTypeTagShowsItsCharacterAtTheRowsSize) {
    constexpr int WOLF_HUNT = 61001;
    // The hunt is known before the arrival, so the task page is built with its row from the start.
    receive(SC_TASK_INFO{
        .accept_tasks = {
            {.task_id = WOLF_HUNT,
             .content = {
                 {.event = TaskTarget::KillMonster, .id = 930201, .map_id = FIELD_SCENE, .value = 5, .index = 2}}}}});
    arrive(showTask);
    const auto rows = widget<zel::ListView>("lvTask").getItems();
    // The tag is what tells a field task's row from the others, so the row is found by that child
    // and not by a position that other rows could shift.
    const auto row =
        std::ranges::find_if(rows, [](const auto& item) { return static_cast<bool>(item->getDirectChild("imgType")); });
    // Stops the test here, since the iterator is dereferenced next and end() must not be.
    ASSERT_NE(row, rows.end()) << "the hunt lists its task";
    const auto tag = (*row)->getDirectChild("imgType");
    ASSERT_GT(tag->getWidth(), 28) << "the row's tag is larger than its picture";
    const engine::Rect box = tag->getDerivedRect();
    // The middle ninth of the tag, a third of each side: a tag of 42 by 30 at (100, 60) gives 14
    // by 10 at (114, 70). The plate's own rim lies outside, so edges found here belong to the
    // character.
    const engine::Rect middle{box.x + box.width / 3, box.y + box.height / 3, box.width / 3, box.height / 3};
    EXPECT_GT(edgesIn(middle, game().director().captureFrame()), 8) << "the strokes of 域 in the tag's middle";
}

TEST_F(FieldTracePanel, DungeonsWithTicketsComeFirstThenByLevel) {
    // The bag lists the ticket of 9031 before that of 9001, so the expected order cannot come from
    // the order of the bag. Both tickets are there before the panel opens.
    receive(SC_BAG_UPDATE{.bag_kind = 1,
                          .updates = {{.id = 1, .tid = FROST_TICKET, .count = 1, .pos = 1},
                                      {.id = 2, .tid = PANEL_NETHER_TICKET, .count = 2, .pos = 2}}});
    arrive();
    EXPECT_EQ(panel().getShowType(), showDup);
    inspect<ExtraterritorialTaskTraceView>("dup");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvDup")))
        << "the boss and the dungeons that fit whole";
    // Two sorted groups follow the boss: levels 40 and 55 with tickets, then 45 and 50 without. By
    // level alone 9031 would come last.
    const auto names = namesOn("lvDup");
    EXPECT_EQ(names, (std::vector<std::string>{"域外首领", "幽冥界域", "寒霜界域", "烈焰界域", "灵域"}))
        << "the boss, 9001 (40) and 9031 (55) with tickets, then 9011 (45) and 9021 (50), whose group's ticket is "
           "another than the first one its row lists";
}

TEST_F(FieldTracePanel, TheBossRowGlowsWhileABossIsOpenAndBurnsInTheLastFiveMinutes) {
    arrive();
    // With the boss 310 s away, the first second leaves about 309 s, still above the five minutes
    // of 300 s, and ten more seconds cross that limit.
    receive(SC_REGION_PANEL{.next_boss_time = now() + 310, .boss_list = {{.id = PANEL_BOSS, .is_open = 0}}});
    advance(1s);
    // The row is fetched once and asked to the end, so the messages have to change it in place. A
    // list that was built anew would leave the checks on a row no longer shown.
    const auto boss = widget<zel::ListView>("lvDup").getItems().front();
    EXPECT_FALSE(UIUtil::findEffect(boss, ExtraterritorialTaskTraceView::FIRE_EFFECT));
    advance(10s);
    EXPECT_TRUE(UIUtil::findEffect(boss, ExtraterritorialTaskTraceView::FIRE_EFFECT)) << "300 s left";
    // The boss opens before its countdown has run out. The fire belongs to the countdown and has
    // to give way to the glow, not burn beside it.
    receive(SC_REFRESH_BOSS{.boss_list = {{.id = PANEL_BOSS, .is_open = 1, .max_num = 30}}});
    advance(1s);
    EXPECT_TRUE(UIUtil::findEffect(boss, ExtraterritorialTaskTraceView::GLOW_EFFECT));
    EXPECT_FALSE(UIUtil::findEffect(boss, ExtraterritorialTaskTraceView::FIRE_EFFECT));
    EXPECT_TRUE(showsText("首领已开启"));
    click("btnTaskTab");
    EXPECT_TRUE(isVisible("btnDupTab/redDocNotice")) << "an open boss calls from the other page";
}

// A row's glow frames its own row: its lit edge crosses no letter of the row below, on either page.
TEST_F(FieldTracePanel, ARowsGlowCrossesNoLetterOfTheRowBelow) {
    // Counts the pixels of the first row's glow that fall on the strokes of a text in the second
    // row, in a list of at least two rows.
    const auto glowOverNext = [this](std::string_view list, std::string_view nextText) {
        const auto rows = widget<zel::ListView>(list).getItems();
        const auto glow = UIUtil::findEffect(rows.at(0), ExtraterritorialTaskTraceView::GLOW_EFFECT);
        // A missing glow would cover nothing and pass for a clean 0. The failure is recorded and
        // -1 returned, which no check below accepts, and the other page is still tested.
        if (!glow) {
            ADD_FAILURE() << list << ": the first row does not glow";
            return -1;
        }
        auto& next = widget(std::string(list) + "/1/" + std::string(nextText));
        return PictureLook::pixelsDrawnOverStrokes(game().director(), *glow, next);
    };
    arrive(showTask);
    // Three special monsters stand while the next are an hour away, so the glow measured here
    // comes from those standing and not from a countdown near its end.
    receive(SC_REGION_PANEL{.next_monster_time = now() + 3600, .monster_alive = 3, .monster_total = 5});
    advance(1s);
    EXPECT_EQ(glowOverNext("lvTask", "labName"), 0) << "the special monsters' glow over the first hunting spot";
    // The dungeon page has to be in front before its glow is measured, as the measure is taken
    // from what is drawn.
    click("btnDupTab");
    receive(SC_REFRESH_BOSS{.boss_list = {{.id = PANEL_BOSS, .is_open = 1, .max_num = 30}}});
    advance(1s);
    EXPECT_EQ(glowOverNext("lvDup", "labName"), 0) << "the open boss's glow over the first dungeon";
}

TEST_F(FieldTracePanel, PickedUpDropsAreCountedAndTodaysDropsMergeByItem) {
    arrive();
    // The player's id leads the key, so players sharing a device count apart. The key is spelled
    // as the count is stored; any other spelling would read a count that nothing writes.
    const std::string key = MainPlayData::get().getPlayerId() + "regoinDupDrop";
    receive(SC_BAG_UPDATE{.bag_kind = 1,
                          .updates = {{.id = 5, .tid = PANEL_NETHER_TICKET, .count = 1, .pos = 5, .source = 9}}});
    EXPECT_EQ(game().preferences().getInt(key), 1);
    EXPECT_TRUE(isVisible("dropDot")) << "a dropped ticket";
    // Opening the drops puts the dot out at once and asks for the day's list; the cells wait for
    // the answer below.
    click("btnDrop");
    EXPECT_FALSE(isVisible("dropDot"));
    EXPECT_EQ(sent<CS_DAILY_DROPS>().size(), 1U);
    // The same item comes twice, 2 and 3, and has to fill one cell with 5. The third item has no
    // entry in the item table, so it gets no cell but a warning with its id.
    receive(SC_DAILY_DROPS{
        .drop_list = {{.tid = 2060001, .num = 2}, {.tid = 2060001, .num = 3}, {.tid = 999999, .num = 1}}});
    EXPECT_TRUE(showsText("5")) << "one cell with the summed count";
    const auto warnings = takeWarnings();
    EXPECT_TRUE(std::ranges::any_of(warnings, [](const std::string& line) {
        return line.find("999999") != std::string::npos;
    })) << "the unknown item left out is logged";
}

TEST_F(FieldTracePanel, CollapsingLeavesOnlyTheExpandArrowOnScreenAndExpandingComesBackHome) {
    arrive();
    // Place and width at rest, taken before the first click, since the checks below measure the
    // moved panel against them.
    const engine::Vec2 home = widget("panel").getPosition();
    const float width = widget("panel").getWidth();
    click("btnCollapse");
    // Partway through the slide: the tab must not appear while the panel is still leaving.
    advance(0.1s);
    EXPECT_FALSE(isVisible("wtTag")) << "the tab waits for the panel to be out of sight";
    advance(0.5s);
    const float arrow = widget("btnExpand").getWidth();
    // The panel goes out by its whole width and returns by the arrow's. With a home of 0, a width
    // of 300 and an arrow of 40 it rests at -260.
    EXPECT_FLOAT_EQ(widget("panel").getPosition().x, home.x - width + arrow) << "back in by the arrow's width";
    // The derived position is taken as the arrow's centre, so half its width leads to its left
    // edge.
    const float arrowLeft = widget("btnExpand").getDerivedPosition().x - widget("btnExpand").getWidth() / 2;
    EXPECT_NEAR(arrowLeft, home.x, 1) << "the expand arrow stands where the panel's edge stood";
    EXPECT_FALSE(isVisible("body"));
    EXPECT_TRUE(isVisible("wtTag"));
    inspect<ExtraterritorialTaskTraceView>("collapsed");
    click("btnExpand");
    EXPECT_TRUE(isVisible("body")) << "the content shows at once";
    EXPECT_FALSE(isVisible("wtTag"));
    // The content is back with the click, but the panel needs the slide's time to reach its place,
    // so the position is checked after it.
    advance(0.3s);
    EXPECT_EQ(widget("panel").getPosition(), home);
}

TEST_F(FieldTracePanel, LeavingAsksFirstAndTheTicketButtonOpensTheTickets) {
    arrive();
    // Row 0 is the boss, so row 1 is the first dungeon.
    click("lvDup/1/btnTicket");
    ASSERT_TRUE(isOpen<ExtraterritorialDupTicketView>());
    EXPECT_EQ(view<ExtraterritorialDupTicketView>().getRows().size(), 1U);
    inspect<ExtraterritorialDupTicketView>();
    close<ExtraterritorialDupTicketView>();
    click("btnExit");
    // The exit button opens a question and sends nothing yet. The request leaves with the
    // confirming button, once.
    EXPECT_TRUE(sent<CS_EXIT_REGION>().empty());
    click("btn_sure");
    EXPECT_EQ(sent<CS_EXIT_REGION>().size(), 1U);
}

}  // namespace
