/*
 * Plays the two ring draws, the destiny box and the nine-day treasure, through server packets,
 * clicks and passing time, and checks the model, the requests sent and what the windows show. A
 * test first receives a panel built from the shared board, then opens the ring; a draw goes from
 * click to request to reply or error, and a reply opens the success window. The record windows ask
 * for their logs when opened and fill from the replies. Animations hold the draws back for a
 * while, so the tests let time pass between these steps.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/InGame.h"
#include "support/LongNames.h"
#include "support/TextLook.h"
#include "zelgame/destinyGiftBox/DestinyBoard.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxEvents.h"
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"
#include "zelgame/destinyGiftBox/view/DestinyGiftSuccessView.h"
#include "zelgame/destinyGiftBox/view/DestinyGiftView.h"
#include "zelgame/destinyGiftBox/view/DestinyRecordViews.h"
#include "zelgame/destinyGiftBox/view/NineDayTreasureView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

namespace {

using namespace std::chrono_literals;
using namespace DestinyGiftBoxDefine;

using DestinyBoard::board;

/// What a draw of so many gives: the board's prizes from its first position on, the first a treasure told to the
/// whole server.
std::vector<DestinyBoxAwardEntry> prizes(int count) {
    // The board has 14 entries and the last is the super list, so the index wraps at 13: index 0
    // and index 13 both give the prize of position 13.
    const std::vector<DestinyBoxPanelEntry> cells = board();
    std::vector<DestinyBoxAwardEntry> list;
    for (int index = 0; index < count; ++index) {
        const RewardRecord& prize = cells.at(static_cast<std::size_t>(index) % (cells.size() - 1)).extra_award.front();
        list.push_back({.item = {.tid = prize.tid, .num = prize.num}, .is_server_log = index == 0});
    }
    return list;
}

class RingDraw : public InGame {
protected:
    static DestinyGiftBoxModel& model() { return DestinyGiftBoxController::getModel(); }
    // One hour ahead of the server's time, so no ring runs out during the few seconds a test
    // plays.
    static std::int64_t later() { return GameData::get().getServerTime() + 3600; }
    // The default prices are above 0, since a price of 0 counts as a free draw and lights the red
    // dot; the default progress reads as 3/50 on the bar.
    void receiveDestiny(std::int64_t one = 100, std::int64_t ten = 900, int progress = 3, int total = 50) {
        receive(SC_DESTINY_BOX_PANEL{.entries = board(),
                                     .one_price = one,
                                     .ten_price = ten,
                                     .end_time = later(),
                                     .progress = progress,
                                     .total_progress = total});
    }
    /// The ring, whose draws and 记录 open the windows over it, once its cells have flown out.
    void openRing() {
        // The panel comes before the window, which takes its cells and end time from it. The 1.6
        // seconds outlast the fly-out, during which the draws are locked.
        receiveDestiny();
        DestinyGiftBoxController::get().openView();
        advance(1.6s);
    }
    void receiveNineDay(std::int64_t one = 120, std::int64_t ten = 1080) {
        receive(
            SC_NINE_DAY_TREASURE_PANEL{.entries = board(), .one_price = one, .ten_price = ten, .end_time = later()});
    }
    /// The twelve cells of the ring stand evenly round it: no two neighbours touch.
    void expectRingCellsApart() {
        constexpr int CELLS = 12;
        constexpr float LEAST_GAP = 16;
        const auto cell = [this](int at) { return widget("imgAward_" + std::to_string(at)).getWorldBoundingBox(); };
        for (int at = 1; at <= CELLS; ++at) {
            const auto one = cell(at);
            // The neighbour of cell 12 is 12 % 12 + 1 = 1, which closes the ring.
            const auto next = cell(at % CELLS + 1);
            // Each difference is the free space on one side and is negative where the boxes
            // overlap along that axis. The largest one counts, as being apart along one axis is
            // enough: a cell ending at x 100 and the next starting at 120 have a gap of 20,
            // whatever their heights.
            const float gap =
                std::max({next.x - one.right(), one.x - next.right(), next.y - one.top(), one.y - next.top()});
            EXPECT_GE(gap, LEAST_GAP) << "cells " << at << " and " << at % CELLS + 1;
        }
    }
};

TEST_F(RingDraw, TheBoardKeepsItsCellsAndSuperListAndTheRedDotFollowsFreeDraws) {
    EXPECT_TRUE(model().isRedOnFunc()) << "no panel: both prices are 0";
    EXPECT_FALSE(DestinyGiftBoxController::get().isOpenOnXFXY()) << "no end time yet";
    // One entry for each case: 13 is a cell of the ring, 0 is no position, and 15 lies beyond the
    // cells, so its two awards become the super list.
    receive(SC_DESTINY_BOX_PANEL{.entries = {{.show = 13, .extra_award = {{.tid = 2050001, .num = 2}}},
                                             {.show = 0, .extra_award = {{.tid = 2050001}}},
                                             {.show = 15, .extra_award = {{.tid = 11000106}, {.tid = 2191001}}}},
                                 .one_price = 100,
                                 .ten_price = 900,
                                 .end_time = later()});
    takeWarnings();
    const RingBoard& destiny = model().destiny().board();
    ASSERT_NE(destiny.itemAt(13), nullptr);
    EXPECT_EQ(destiny.itemAt(13)->num, 2);
    EXPECT_EQ(destiny.getItems().size(), 1U) << "a position of 0 is left out";
    EXPECT_EQ(destiny.getSuperItems().size(), 2U);
    EXPECT_FALSE(model().isRedOnFunc());
    EXPECT_TRUE(DestinyGiftBoxController::get().isOpenOnXFXY());
    // The ring's cells run down from position 13, so both ends fit 14 minus the cell: 1 gives 13
    // and 12 gives 2. A thirteenth cell has no position.
    EXPECT_EQ(getOrderIndex(1), 13);
    EXPECT_EQ(getOrderIndex(12), 2);
    EXPECT_FALSE(getOrderIndex(13));

    Owner owner;
    int priceChanges = 0;
    // The event tells of a changed price, not of every reply: the single draw repeats the panel's
    // 100, while the ten-draw takes 900 down to 0.
    EventBus::get().addEventListener<Event::UpdateDestinyBoxDrawCostGold>(&owner, [&] { ++priceChanges; });
    receive(SC_DESTINY_BOX_DRAW{.draw_type = DRAW_TYPE_ONE, .price = 100, .awards = prizes(1)});
    EXPECT_EQ(priceChanges, 0) << "the same price";
    close<DestinyGiftSuccessView>();
    receive(SC_DESTINY_BOX_DRAW{.draw_type = DRAW_TYPE_TEN, .price = 0, .awards = prizes(10)});
    EXPECT_EQ(priceChanges, 1);
    EXPECT_TRUE(model().isRedOnFunc()) << "a free ten-draw";
    // The model outlives a single login, so going back to the login screen has to empty it.
    game().doBackLogin();
    step();
    EXPECT_FALSE(model().destiny().board().hasItems()) << "the next account starts empty";
}

TEST_F(RingDraw, EachRingWindowCountsDownToItsBoardsEndWhichANewPanelMovesAndClosesThen) {
    // Read anew at each call, because the server's time moves on as the test advances.
    const auto now = [] { return GameData::get().getServerTime(); };
    const auto destinyEndingIn = [&](std::int64_t seconds) {
        receive(
            SC_DESTINY_BOX_PANEL{.entries = board(), .one_price = 100, .ten_price = 900, .end_time = now() + seconds});
    };
    const auto nineDayEndingIn = [&](std::int64_t seconds) {
        receive(SC_NINE_DAY_TREASURE_PANEL{
            .entries = board(), .one_price = 120, .ten_price = 1080, .end_time = now() + seconds});
    };
    // What differs between the two rings, so that one loop can hold both to the same countdown.
    struct Window {
        std::function<void(std::int64_t)> endIn;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    const Window windows[] = {
        {destinyEndingIn, [] { DestinyGiftBoxController::get().openView(); },
         [&] { return isOpen<DestinyGiftView>(); }},
        {nineDayEndingIn, [] { DestinyGiftBoxController::get().openNineDayTreasurePanel(); },
         [&] { return isOpen<NineDayTreasureView>(); }},
    };
    for (const Window& window : windows) {
        // 65 seconds read as 1 minute 5, and two seconds later as 1 minute 3.
        window.endIn(65);
        window.open();
        step();
        ASSERT_TRUE(window.isOpen());
        EXPECT_TRUE(showsText("1分5秒")) << textOf("rlabRemainingTime");
        advance(2s);
        EXPECT_TRUE(showsText("1分3秒"));
        // The panel arrives while the window is open, and its end replaces the old one, which
        // still had about a minute to go.
        window.endIn(4);
        step();
        EXPECT_TRUE(showsText("0分4秒")) << "the new panel's end";
        // Three of the four seconds leave the window open; the next 1.5 bring the total to 4.5,
        // past the end.
        advance(3s);
        EXPECT_TRUE(window.isOpen());
        advance(1.5s);
        EXPECT_FALSE(window.isOpen()) << "closed once the end has passed";
    }
}

TEST_F(RingDraw, TheDestinyRingShowsItsPositionsFliesOutAndDrawsOnceAfterTheGather) {
    // Far more than the 100 and 900 the draws cost, so the price stops neither button.
    MainPlayData::get().gold = 100'000;
    receiveDestiny();
    DestinyGiftBoxController::get().openView();
    // A single step, so that the fly-out is still running when the lock is read.
    step();
    ASSERT_TRUE(isOpen<DestinyGiftView>());
    EXPECT_TRUE(model().destiny().getDrawStateLock()) << "the fly-out holds the draws";
    advance(1.6s);
    EXPECT_FALSE(model().destiny().getDrawStateLock()) << "freed at the fifteenth tick";
    EXPECT_EQ(textOf("labVal"), "3/50");
    expectRingCellsApart();
    inspect<DestinyGiftView>("bar");
    click("wtSuperArwardClickArea");
    advance(0.5s);
    EXPECT_TRUE(isVisible("pgvAccAward/1")) << "the super award's list";
    inspect<DestinyGiftView>("preview");
    tap({40, 40});  // beside the list
    EXPECT_FALSE(isVisible("pgvAccAward"));

    // The second press comes while the first is still gathering the cells. The request leaves only
    // after that animation, hence the wait before counting, and the lock taken by the first press
    // keeps it to one.
    click("btnOne");
    click("btnOne");
    advance(2s);
    ASSERT_EQ(sent<CS_DESTINY_BOX_DRAW>().size(), 1U) << "one draw per press, after the gather";
    EXPECT_EQ(lastSent<CS_DESTINY_BOX_DRAW>().draw_type, DRAW_TYPE_ONE);
    // The error names the request it refuses by its packet id, which is how the ring knows that
    // its own draw has failed.
    receive(SC_SYS_ERROR{.packet_id = CS_DESTINY_BOX_DRAW::ID, .text_id = 19961});
    advance(0.5s);
    EXPECT_FALSE(model().destiny().getDrawStateLock()) << "the refusal frees the draws";
    // A second request can only go out if the refusal has really released the lock.
    click("btnTen");
    advance(2s);
    ASSERT_EQ(sent<CS_DESTINY_BOX_DRAW>().size(), 2U);
    // The reply carries the new progress but no total, so the bar keeps the panel's 50 and ends at
    // 13/50.
    receive(SC_DESTINY_BOX_DRAW{.draw_type = DRAW_TYPE_TEN, .price = 900, .awards = prizes(10), .progress = 13});
    step();
    ASSERT_TRUE(isOpen<DestinyGiftSuccessView>());
    // The countdown starts at 30 seconds.
    EXPECT_EQ(textOf("labCountTime"), lang(19954, 30));
    advance(1.5s);
    inspect<DestinyGiftSuccessView>("ten");
    // Leaving the result lets the progress fly to the bar, so the bar's text is read only after
    // the flight has had time to land.
    click("btnShop");
    advance(1.5s);
    EXPECT_EQ(textOf("labVal"), "13/50") << "the progress flight has reached the bar";
}

TEST_F(RingDraw, TheNineDaySuccessWindowWaitsForThisDrawsReply) {
    MainPlayData::get().gold = 100'000;
    receiveNineDay();
    DestinyGiftBoxController::get().openNineDayTreasurePanel();
    advance(2s);
    ASSERT_TRUE(isOpen<NineDayTreasureView>());
    EXPECT_EQ(widget("dialogTitle").getBackground(), "title_bar.png") << "the title ribbon of full screens";
    EXPECT_TRUE(view<NineDayTreasureView>().isTurning());
    inspect<NineDayTreasureView>("turning");

    // Here the request leaves with the click itself, with no gather before it, so it is counted
    // without any wait; the second press adds none.
    click("btnTen");
    click("btnTen");
    EXPECT_EQ(sent<CS_NINE_DAY_TREASURE>().size(), 1U);
    // Time alone must not open the result: the window needs the awards that come with the reply.
    advance(1s);
    EXPECT_FALSE(isOpen<DestinyGiftSuccessView>()) << "no reply: no result shown";
    receive(SC_NINE_DAY_TREASURE{.draw_type = DRAW_TYPE_TEN, .price = 1080, .awards = prizes(10)});
    step();
    ASSERT_TRUE(isOpen<DestinyGiftSuccessView>()) << "the late reply opens it";
    click("btnShop");
    advance(2s);
    EXPECT_TRUE(view<NineDayTreasureView>().isTurning()) << "the ring turns again after the result";

    click("btnOne");
    // The refusal comes before the draw's animation is over, and the second that follows would
    // show a result opened by mistake.
    receive(SC_SYS_ERROR{.packet_id = CS_NINE_DAY_TREASURE::ID, .text_id = 19961});
    advance(1s);
    EXPECT_FALSE(isOpen<DestinyGiftSuccessView>()) << "a refused draw shows no result";
    click("btnOne");
    // The ten-draw, the refused single draw and the one pressed after it make three.
    EXPECT_EQ(sent<CS_NINE_DAY_TREASURE>().size(), 3U) << "and frees the buttons";
}

TEST_F(RingDraw, OnlyTheDestinyBoxWaitsForPositionTwoToShowItsFirstSuperCell) {
    std::vector<DestinyBoxPanelEntry> withoutTwo = board();
    // Only position 2 goes; the super list stays, so a missing super cell can only come from the
    // missing position.
    std::erase_if(withoutTwo, [](const DestinyBoxPanelEntry& entry) { return entry.show == 2; });
    const auto firstSuperIcon = [this] {
        return widget<zel::Picturebox>("wtSuperaward_1/awardbox/imgIcon").getPictureName();
    };
    receive(
        SC_NINE_DAY_TREASURE_PANEL{.entries = withoutTwo, .one_price = 120, .ten_price = 1080, .end_time = later()});
    DestinyGiftBoxController::get().openNineDayTreasurePanel();
    advance(2s);
    EXPECT_THAT(firstSuperIcon(), testing::HasSubstr("10037")) << "the nine-day treasure's, whatever the board";
    // Both rings name their super cell alike, so the first window is closed before the same path
    // is looked up in the other.
    close<NineDayTreasureView>();
    receive(SC_DESTINY_BOX_PANEL{
        .entries = withoutTwo, .one_price = 100, .ten_price = 900, .end_time = later(), .total_progress = 50});
    DestinyGiftBoxController::get().openView();
    advance(2s);
    EXPECT_FALSE(isVisible("wtSuperaward_1/awardbox/imgIcon")) << "the destiny box's waits for position 2";
}

/// The same, on a phone whose screen has a notch.
class NotchedRingDraw : public RingDraw {
protected:
    // The test framework constructs the fixture before it calls SetUp, so the flag is already set
    // when SetUp and the test body run.
    NotchedRingDraw() { config.isIPhoneX = true; }
};

TEST_F(RingDraw, TheNineDayMaskKeepsTheDesignSizeOnAPlainScreen) {
    receiveNineDay();
    DestinyGiftBoxController::get().openNineDayTreasurePanel();
    step();
    EXPECT_FLOAT_EQ(widget<zel::Widget>("imgMask").getScaleX(), 1);
    EXPECT_FLOAT_EQ(widget<zel::Widget>("imgMask").getScaleY(), 1);
}

TEST_F(NotchedRingDraw, TheNineDayMaskStretchesToTheNotchedScreensShape) {
    receiveNineDay();
    DestinyGiftBoxController::get().openNineDayTreasurePanel();
    step();
    // 2436 x 1125 against the design's 1280 x 720.
    constexpr float shape = (2436.0F / 1125.0F) * (720.0F / 1280.0F);
    // The factor is about 2.1653 times 0.5625, or 1.218. Both axes take the same one, so the mask
    // grows without being distorted; the tolerance covers float rounding.
    EXPECT_NEAR(widget<zel::Widget>("imgMask").getScaleX(), shape, 1e-4);
    EXPECT_NEAR(widget<zel::Widget>("imgMask").getScaleY(), shape, 1e-4);
}

TEST_F(RingDraw, TheSuccessWindowClosesAfterItsCountdownAndDrawsAgainAfterTheReset) {
    openRing();
    // Keeps the events in the order they arrive, since the ring has to be reset before the next
    // draw begins.
    std::vector<std::string> heard;
    Owner owner;
    EventBus::get().addEventListener<Event::ResetDestinyBoxItems>(&owner, [&] { heard.push_back("reset"); });
    EventBus::get().addEventListener<Event::OnceAgainShop>(
        &owner, [&](const Event::OnceAgainShop& event) { heard.push_back("again " + std::to_string(event.times)); });
    // Opened directly with its data, without a draw, so the events heard come from this window and
    // not from a server reply.
    DestinyGiftBoxController::get().openDestinyGiftSuccessView(
        {.titleUrl = "img_word01_dgb.png", .awardDataList = prizes(1), .needGold = 100});
    step();
    EXPECT_EQ(textOf("lab6"), "再抽一次");
    advance(1s);  // the burst that reveals the prize has played
    inspect<DestinyGiftSuccessView>("one");
    click("onceAgainShopBtn");
    // The event carries how many draws to repeat, which is 1 for a window showing one award.
    EXPECT_EQ(heard, (std::vector<std::string>{"reset", "again 1"}));
    DestinyGiftBoxController::get().openDestinyGiftSuccessView({.awardDataList = prizes(10)});
    // Half a second short of the 30 the window stays; one more second takes it to 30.5 and it has
    // closed by itself.
    advance(29.5s);
    EXPECT_TRUE(isOpen<DestinyGiftSuccessView>());
    advance(1s);
    EXPECT_FALSE(isOpen<DestinyGiftSuccessView>());
    // The last entry was "again 1" before, so the countdown's close must have sent a reset of its
    // own.
    EXPECT_EQ(heard.back(), "reset");
}

TEST_F(RingDraw, TheDrawAgainPriceReadsOnItsButtonWhetherTheGoldCoversItOrNot) {
    openRing();
    // 100 just covers the price of 100 and 99 falls one short, the two sides of the limit.
    for (const std::int64_t gold : {100, 99}) {
        MainPlayData::get().gold = gold;
        DestinyGiftBoxController::get().openDestinyGiftSuccessView(
            {.titleUrl = "img_word01_dgb.png", .awardDataList = prizes(1), .needGold = 100});
        advance(0.5s);
        // By its own colour, not only by its rim, as the other prices of the game read.
        const auto& price = widget<zel::Label>("onceAgainShopBtn/lab7");
        // Measured on the frame as drawn, against what really lies behind the label, with the
        // text's rim left out.
        EXPECT_GE(TextLook::contrastOf(price, game().director().captureFrame(), TextLook::Rim::Ignored),
                  READABLE_CONTRAST)
            << "with " << gold << " gold";
        inspect<DestinyGiftSuccessView>(gold == 100 ? "price covered" : "price short");
        // Closed before the next round, so that the window opens again and reads the changed gold.
        close<DestinyGiftSuccessView>();
        step();
    }
}

TEST_F(RingDraw, TheDestinyRecordAsksTheOwnLogFirstAndTheTreasuresOnItsOtherTab) {
    openRing();
    game().ui().open<DestinyGiftBoxRecordView>();
    step();
    ASSERT_EQ(sent<CS_DESTINY_BOX_DRAW_LOG>().size(), 1U);
    EXPECT_EQ(lastSent<CS_DESTINY_BOX_DRAW_LOG>().log_type, SELF_LOG_TYPE);
    // The tabs count from 0, so this is the second one, and choosing it sends a new request at
    // once.
    click("pgvTabs/1");
    EXPECT_EQ(lastSent<CS_DESTINY_BOX_DRAW_LOG>().log_type, ALL_SERVER_LOG_TYPE);
    // The treasures the server names are the box's super prize.
    constexpr int SUPER_PRIZE = 10037;
    // Builds a whole reply with a single entry; the long list below borrows that entry, and the
    // last check sends the reply as it is.
    const auto treasures = [](const std::string& drawer) {
        return SC_DESTINY_BOX_DRAW_LOG{.log_type = ALL_SERVER_LOG_TYPE,
                                       .log_list = {{.player_name = drawer,
                                                     .time = GameData::get().getServerTime(),
                                                     .item_count = 1,
                                                     .item_tid = SUPER_PRIZE}}};
    };
    // An evening of the whole server's draws: more treasures than the list shows at once.
    SC_DESTINY_BOX_DRAW_LOG evening{.log_type = ALL_SERVER_LOG_TYPE};
    for (const char* drawer :
         {"顾长歌", "叶知秋", "陆听风", "温如玉", "萧临渊", "楚青衣", "白露凝", "林清歌", "沈若溪"}) {
        evening.log_list.push_back(treasures(drawer).log_list.front());
    }
    receive(evening);
    step();
    inspect<DestinyGiftBoxRecordView>("treasures");
    // The row is rich text, in which an unescaped name would be taken for a tag and set in italics
    // instead of being shown.
    receive(treasures("<i>x</i>"));
    step();
    EXPECT_NE(textOf("pgvList/0/rlab1").find("&lt;i&gt;x"), std::string::npos) << "a name shows as it was typed";
}

TEST_F(RingDraw, TheNineDayRecordShowsTheLogOfEachReplyWhicheverTabAsked) {
    const auto now = [] { return GameData::get().getServerTime(); };
    game().ui().open<NineDayTreasureRecordView>();
    step();
    ASSERT_EQ(sent<CS_NINE_DAY_TREASURE_LOG>().size(), 1U);
    EXPECT_EQ(lastSent<CS_NINE_DAY_TREASURE_LOG>().log_type, SELF_LOG_TYPE);
    // Three entries, so the row with index 2 is the last one that must appear.
    receive(SC_NINE_DAY_TREASURE_LOG{.log_type = SELF_LOG_TYPE,
                                     .log_list = {{.time = now(), .item_count = 2, .item_tid = 2050001},
                                                  {.time = now(), .item_count = 1, .item_tid = 11000106},
                                                  {.time = now(), .item_count = 5, .item_tid = 2191001}}});
    step();
    EXPECT_TRUE(isVisible("pgvList/2/rlab1"));
    inspect<NineDayTreasureRecordView>("own");
    game().ui().close<NineDayTreasureRecordView>();
    // No reply follows this second opening, so a visible row could only be left over from the
    // first.
    game().ui().open<NineDayTreasureRecordView>();
    step();
    EXPECT_FALSE(isVisible("pgvList/0")) << "the nine-day log is kept only by the open window";
}

TEST_F(RingDraw, TheNineDayRecordOfManyTreasuresScrollsOnWholeRows) {
    const auto now = GameData::get().getServerTime();
    game().ui().open<NineDayTreasureRecordView>();
    step();
    constexpr int TREASURES = 16;
    // The player's draws are the ring's own cells in their counts; the whole server's treasures, the super award's.
    const std::vector<DestinyBoxPanelEntry> cells = board();
    // Refers into the local copy of the board, which has to stay alive as long as the list is
    // used; a reference into the temporary result of board() would dangle.
    const std::vector<RewardRecord>& superAward = cells.back().extra_award;
    SC_NINE_DAY_TREASURE_LOG own{.log_type = SELF_LOG_TYPE};
    SC_NINE_DAY_TREASURE_LOG all{.log_type = ALL_SERVER_LOG_TYPE};
    for (int at = 0; at < TREASURES; ++at) {
        const auto index = static_cast<std::size_t>(at);
        // Sixteen rows from 13 cells: row 13 starts again at the first cell. The super award's
        // eight treasures wrap in the same way at row 8.
        const RewardRecord& drawn = cells.at(index % (cells.size() - 1)).extra_award.front();
        const RewardRecord& treasure = superAward.at(index % superAward.size());
        // 86,000 seconds are 400 short of a day, so each row differs from the one before in its
        // date and its time; the sixteenth lies almost 15 days back.
        const std::int64_t time = now - at * 86'000;
        own.log_list.push_back({.time = time, .item_count = drawn.num, .item_tid = drawn.tid});
        all.log_list.push_back({.player_name = LongNames::player(index),
                                .time = time,
                                .item_count = treasure.num,
                                .item_tid = treasure.tid});
    }
    // The reply arrives while the own tab is showing, and the whole server's only after its tab is
    // chosen, so each log is scrolled through under its own tab.
    receive(own);
    step();
    inspectThroughList<NineDayTreasureRecordView>("pgvList", "many");
    click("pgvTabs/1");
    receive(all);
    step();
    inspectThroughList<NineDayTreasureRecordView>("pgvList", "many-server");
}

}  // namespace
