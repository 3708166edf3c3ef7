/*
 * Checks the treasure box board from its plain rules up to the whole window. The first tests call
 * static functions with bare numbers: the path of the light, the choice of the next box and the
 * curve of the wish flight. In the others the fixture plays the server: a board message opens the
 * window, a tap sends a draw, and the answer marks the slot, adds to the wish and opens the result
 * window. Between request and answer the board is held, which is why several tests tap twice and
 * expect one message.
 */
#include <array>
#include <chrono>

#include "platform/base/Numbers.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/RowLook.h"
#include "texts/lotteryBox.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/lotteryBox/model/BondNextBox.h"
#include "zelgame/lotteryBox/model/BondRing.h"
#include "zelgame/lotteryBox/model/LotteryBoxModel.h"
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"
#include "zelgame/lotteryBox/view/BondWishBar.h"
#include "zelgame/lotteryBox/view/LotteryBoxView.h"
#include "zelgame/lotteryBox/view/LotteryGetView.h"
#include "zelgame/tip/view/TipNomoreHintView.h"

namespace {

using namespace std::chrono_literals;
using namespace LotteryBoxDefine;

// Boards built by the fixture carry this item id, so a bag that should hold the board's box needs
// an item with the same id.
constexpr std::int64_t BOX = 41;

TEST(BondRing, TheLightGoesRoundTheTwoRowsAndStartsAfterTheLastDrawnSlot) {
    // `undrawn` lists slot numbers in index order and `last` is a slot number, 0 for none drawn
    // yet. `start` is a place in the ring counted from 1, not a slot number.
    struct Case {
        std::vector<int> undrawn;
        int last;
        std::vector<int> ring;
        int start;
    };
    // The light runs through slots 1 to 6 upwards and then 12 to 7 downwards, so 9 and 11 come out
    // as 11, 9. After slot 4 the next undrawn one is 11, at place 4 of its ring. After slot 8
    // nothing undrawn is left on the way round, so the start wraps to place 1. After slot 10 the
    // way down reaches 8, which is place 3 of {2, 5, 8}.
    for (const Case& each :
         {Case{{1, 2, 3, 9, 11}, 4, {1, 2, 3, 11, 9}, 4}, Case{{1, 2, 9, 10, 11, 12}, 8, {1, 2, 12, 11, 10, 9}, 1},
          Case{{2, 5, 8}, 0, {2, 5, 8}, 1}, Case{{2, 5, 8}, 3, {2, 5, 8}, 2}, Case{{2, 5, 8}, 10, {2, 5, 8}, 3}}) {
        EXPECT_EQ(BondRing::ringOf(each.undrawn), each.ring);
        EXPECT_EQ(BondRing::startOf(each.ring, each.last), each.start) << "after " << each.last;
    }
}

TEST(BondNextBox, TheNextBoxIsTheOneAfterTheBoardsOwnRoundTheBagAndTheFirstOnceItsDrawsAreDone) {
    using BondNextBox::Outcome;
    // `board` is the position of the box now on the board and `position` the one to go to, 0 if
    // there is none. `place` is the place of the board's own box among the candidates, counted
    // from 1; it serves as `lastPlace` when that box has dropped out of the list.
    struct Case {
        std::vector<int> candidates;
        int board;
        int lastPlace;
        bool hasDrawsLeft;
        Outcome outcome;
        int position;
        int place;
    };
    // From 5, at place 2 of {2, 5, 9}, the next box is 9; from 9, at place 3, it goes round to 2.
    // With no draws left the first candidate is taken instead, so a board on 2 gets 2 again and
    // not 5. A lone box counts as no other box while it has draws left, but can be chosen again
    // once they are done.
    for (const Case& each : {
             Case{{2, 5, 9}, 5, 0, true, Outcome::Moved, 9, 2},
             Case{{2, 5, 9}, 9, 0, true, Outcome::Moved, 2, 3},
             Case{{2, 5, 9}, 9, 0, false, Outcome::Moved, 2, 3},
             Case{{2, 5, 9}, 2, 0, false, Outcome::Moved, 2, 1},
             // The board's box is used up and gone from the list: the place of the last press goes on.
             Case{{2, 5, 9}, 7, 2, true, Outcome::Moved, 9, 2},
             Case{{5}, 5, 0, true, Outcome::NoOtherBox, 0, 1},
             Case{{5}, 5, 0, false, Outcome::Moved, 5, 1},
             Case{{}, 5, 0, true, Outcome::NoBox, 0, 0},
             Case{{}, 5, 0, false, Outcome::NoBox, 0, 0},
         }) {
        const auto choice = BondNextBox::choose(each.candidates, each.board, each.lastPlace, each.hasDrawsLeft);
        EXPECT_EQ(choice.outcome, each.outcome) << "from " << each.board;
        EXPECT_EQ(choice.position, each.position) << "from " << each.board;
        EXPECT_EQ(choice.place, each.place) << "from " << each.board;
    }
}

TEST(BondWishBar, TheFlightFallsOnAParabolaAndStraightDownAboveTheBar) {
    // The curve ends at the origin and x shrinks with the square root of the height. At a quarter
    // of the starting height, 100 of 400, half of x is left: 100 becomes 50, and -100 becomes -50,
    // so the side is kept.
    const engine::Vec2 start{100, 400};
    EXPECT_NEAR(BondWishBar::parabolaPoint(start, 400).x, 100, 0.01);
    EXPECT_NEAR(BondWishBar::parabolaPoint(start, 100).x, 50, 0.01);
    EXPECT_NEAR(BondWishBar::parabolaPoint({-100, 400}, 100).x, -50, 0.01);
    EXPECT_EQ(BondWishBar::parabolaPoint({0, 400}, 100).x, 0) << "right above the bar: no division by zero";
}

class BondBox : public InGame {
protected:
    /// What a bond box holds beside its bond stone: the books, stones, pills and purses of the world.
    static inline const std::array<RewardRecord, 6> PRIZES{{{.tid = 2050001, .num = 2},
                                                            {.tid = 2060001, .num = 1},
                                                            {.tid = 2030001, .num = 5},
                                                            {.tid = 1040001, .num = 1},
                                                            {.tid = 1060005, .num = 1},
                                                            {.tid = 2070001, .num = 1}}};
    static LotteryBoxModel& model() { return LotteryBoxController::getModel(); }
    // Feeds the client a board as the server would send it. `drawn` holds the slot numbers already
    // taken, `price` 0 makes the next draw free, `last` is the slot drawn last and `slots` the
    // size of the board. The wish is 30 before any draw is answered.
    void receiveBoard(std::vector<int> drawn = {}, std::int64_t price = 0, int last = 0, int slots = 12) {
        SC_TREASURE_BOX_INFO board{.item_id = BOX,
                                   .pet_cards = {11000213, 11000106},
                                   .next_price = price,
                                   .next_wish = 10,
                                   .wish = 30,
                                   .last_index = last};
        // Slots are sent from the highest index down, so the order the model shows has to come
        // from its own sorting. Slot 1 holds the bond material, and the others go through the six
        // prizes in turn: slot 2 gets the first, slot 7 the sixth and slot 8 the first again.
        for (int index = slots; index >= 1; --index)
            board.slots.push_back({.index = index,
                                   .reward_item = index == 1 ? RewardRecord{.tid = QINGYUAN_MATERIAL_TID, .num = 1}
                                                             : nth(PRIZES, (index - 2) % PRIZES.size() + 1),
                                   .state = std::ranges::count(drawn, index) > 0 ? 1 : 0});
        receive(board);
        step();
    }
};

TEST_F(BondBox, ASkippedDrawSendsOnceAndPresentsTheServersSlot) {
    receive(SC_BAG_DATA{.bag_kind = 1,
                        .capacity = 50,
                        .items = {{.id = BOX, .tid = QINGYUAN_BOX_TID, .count = 1, .pos = 1, .treasure_box_flag = 1}}});
    LotteryBoxController::get().openEnterByBoxId(BOX);
    EXPECT_EQ(lastSent<CS_TREASURE_BOX_INFO>().item_id, BOX);
    // A box's free draw is its first: nothing on the board is drawn yet.
    receiveBoard();
    ASSERT_TRUE(isOpen<LotteryBoxView>());
    EXPECT_EQ(model().getTreasureItem().front().getIndex(), 1) << "slots in index order";
    EXPECT_FALSE(view<LotteryBoxView>().isSkipping()) << "every opening starts with the light";
    inspect<LotteryBoxView>("free draw");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgvList")));
    EXPECT_EQ(widget<zel::ScrollView>("pgvList").getScrollLimit(), 0)
        << "the twelve prizes fill the box, with nothing to scroll";
    // Skipping is switched on before the draw, so the request goes out with the tap instead of
    // waiting for the light to run.
    click("wtSkip");
    click("btnFreeDraw");
    click("btnFreeDraw");
    EXPECT_EQ(sent<CS_TREASURE_BOX_DRAW>().size(), 1U);
    EXPECT_TRUE(view<LotteryBoxView>().isDrawing());
    EXPECT_TRUE(showsText(lang(text::BondStillDrawing))) << "the second tap is told to wait";
    advance(2s);  // and its message has passed before the result shows
    // The 10 added here come on top of the board's 30, which makes the 40 checked below.
    receive(SC_TREASURE_BOX_DRAW{.index = 1, .added_wish = 10, .next_price = 20, .next_wish = 10});
    EXPECT_EQ(model().getTotalWish(), 40);
    // The result window opens some frames after the answer, so the test waits for the window and
    // not for a fixed time.
    advanceUntil([this] { return isOpen<LotteryGetView>(); });
    EXPECT_TRUE(isVisible("imglogo")) << "the drawn bond material is the lucky one";
    inspect<LotteryGetView>("material");
    click("btnConfirm");
    advance(2s);
    EXPECT_FALSE(view<LotteryBoxView>().isDrawing()) << "the wish flight has ended";
    EXPECT_TRUE(model().slotOf(1)->isGet());
}

TEST_F(BondBox, OnlyTheRunningLightAndTheNewResultAreLit) {
    receiveBoard({5}, 0, 5);
    ASSERT_TRUE(isOpen<LotteryBoxView>());
    // Cells in the grid count from 0 and slots from 1, so slot 5 is cell 4.
    EXPECT_TRUE(isVisible("pgvList/4/imgSelect")) << "the slot drawn last";
    click("btnFreeDraw");
    advance(0.15s);
    EXPECT_FALSE(isVisible("pgvList/4/imgSelect")) << "the light starts with the board dark";
    EXPECT_TRUE(isVisible("pgvList/5/imgSelect")) << "on the slot after the one drawn last";
    // The answer arrives while the light is still running, so it has to come to rest on slot 7,
    // which is cell 6.
    receive(SC_TREASURE_BOX_DRAW{.index = 7, .added_wish = 10, .next_price = 0, .next_wish = 10});
    advanceUntil([this] { return isOpen<LotteryGetView>(); });
    click("btnConfirm");
    advance(2s);
    ASSERT_FALSE(view<LotteryBoxView>().isDrawing());
    // Turning on the skip here makes the second draw run without the light, which would otherwise
    // have darkened the board by itself.
    click("wtSkip");
    click("btnFreeDraw");
    receive(SC_TREASURE_BOX_DRAW{.index = 9, .added_wish = 10, .next_price = 0, .next_wish = 10});
    advanceUntil([this] { return isOpen<LotteryGetView>(); });
    EXPECT_FALSE(isVisible("pgvList/6/imgSelect")) << "a skipped draw puts out the result before";
    EXPECT_TRUE(isVisible("pgvList/8/imgSelect"));
}

TEST_F(BondBox, ClosingTheBoardWhileTheLightRunsLeavesTheBoxUndrawn) {
    receiveBoard();
    click("btnFreeDraw");
    advance(1s);
    game().ui().close<LotteryBoxView>();
    // Longer than the light would have gone on, so a request still waiting behind it would show up
    // here.
    advance(3s);
    EXPECT_TRUE(sent<CS_TREASURE_BOX_DRAW>().empty());
    receiveBoard();
    EXPECT_FALSE(view<LotteryBoxView>().isDrawing()) << "an opening starts free";
}

TEST_F(BondBox, TheLastUndrawnSlotIsDrawnAndShownTheSkipWayAndARefusalFreesTheBoard) {
    // Nine of ten slots are drawn, so there is nothing for the light to choose between. The
    // request goes out at once although the skip was not ticked.
    receiveBoard({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 9, 10);
    ASSERT_TRUE(isOpen<LotteryBoxView>());
    click("btnFreeDraw");
    EXPECT_TRUE(view<LotteryBoxView>().isDrawing()) << "one slot left still holds the board";
    click("btnFreeDraw");
    EXPECT_EQ(sent<CS_TREASURE_BOX_DRAW>().size(), 1U);
    // A refusal comes as a general error that names the refused packet. Without matching that id
    // the board would stay held, since no draw answer follows.
    receive(SC_SYS_ERROR{.packet_id = CS_TREASURE_BOX_DRAW::ID, .text_id = 19909});
    step();
    EXPECT_FALSE(view<LotteryBoxView>().isDrawing());
    click("btnFreeDraw");
    receive(SC_TREASURE_BOX_DRAW{.index = 10, .added_wish = 10, .next_price = 0, .next_wish = 10});
    advanceUntil([this] { return isOpen<LotteryGetView>(); });
    // Slot 10 holds an ordinary prize, not the bond material of slot 1, so the lucky sign stays
    // hidden.
    EXPECT_FALSE(isVisible("imglogo"));
}

TEST_F(BondBox, APaidDrawAsksWithTheBoundGoldTextUntilTheBoxIsTicked) {
    // The purse covers the price of 20, so a lack of gold cannot be what stops the draw.
    MainPlayData::get().bindGold = 1000;
    receiveBoard({1}, 20, 1);
    inspect<LotteryBoxView>("paid draws left");
    click("wtSkip");
    click("btnDraw");
    ASSERT_TRUE(isOpen<TipNomoreHintInGameView>());
    EXPECT_TRUE(showsText("绑元"));
    // The tick is set before confirming: the same press sends the draw and turns off the question
    // for later ones.
    click("checkBox");
    click("btn_sure");
    EXPECT_EQ(sent<CS_TREASURE_BOX_DRAW>().size(), 1U);
    EXPECT_FALSE(model().isShowGoldDrawTips());
    // Going back to the login has to reset the model, or the tick and the box id of one player
    // would pass to the next.
    game().doBackLogin();
    EXPECT_TRUE(model().isShowGoldDrawTips()) << "the next player is asked before he pays";
    EXPECT_EQ(model().getBoxId(), 0);
}

TEST_F(BondBox, ABoardWithoutABoxStillClaimsAndExchanges) {
    // Starts from an empty wish, so the full bar further down can only come from the message.
    model().setTotalWish(0);
    LotteryBoxController::get().openEnterByMaterial();
    EXPECT_EQ(lastSent<CS_TREASURE_BOX_INFO>().item_id, 0) << "no box in the bag";
    // A board with item id 0 and no slots still opens the window, because the wish and the
    // exchange do not depend on a box.
    receive(SC_TREASURE_BOX_INFO{.item_id = 0, .pet_cards = {11000213, 11000106}, .wish = 100});
    step();
    ASSERT_TRUE(isOpen<LotteryBoxView>());
    EXPECT_FALSE(isVisible("btn_NextBox"));
    inspect<LotteryBoxView>("no box, wish full");
    click("btnWish");
    click("btnWish");
    EXPECT_EQ(sent<CS_TREASURE_BOX_GET_WISH_AWARD>().size(), 1U) << "a second tap would claim again";
    receive(SC_TREASURE_BOX_GET_WISH_AWARD{.wish = 0});
    step();
    ASSERT_TRUE(isOpen<LotteryGetView>());
    EXPECT_FALSE(isVisible("imglogo")) << "a wish award is not lucky";
    inspect<LotteryGetView>("wish award");
}

TEST_F(BondBox, ABoxWithEveryDrawDoneOffersItsWaysAndTheExchangeShowsItsPet) {
    // Ten of the twelve slots are drawn and that already counts as every draw done: slots 11 and
    // 12 stay undrawn, yet the free draw is no longer offered.
    receiveBoard({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 10);
    ASSERT_TRUE(isOpen<LotteryBoxView>());
    EXPECT_FALSE(isVisible("btnFreeDraw"));
    click("btnWaytoget");
    EXPECT_FALSE(widget("wtWay").getDerivedRect().intersects(textFrameOf("lblUsedUp")))
        << "the ways cover the line that says why there is no draw";
    inspect<LotteryBoxView>("every draw done");
    // The bag holds material for two exchanges, so the second tap is stopped by the answer still
    // due and not by a lack of material.
    receive(SC_BAG_DATA{
        BagModel::BAG, 100, {{.id = 5, .tid = QINGYUAN_MATERIAL_TID, .count = 2 * exchangeMaterialCount(), .pos = 1}}});
    click("btnExchange");
    click("btnExchange");
    EXPECT_EQ(sent<CS_TREASURE_BOX_EXCHANGE_PET>().size(), 1U) << "a second tap would exchange again";
    receive(SC_TREASURE_BOX_EXCHANGE_PET{.card = {.tid = 11000213, .num = 1}});
    step();
    ASSERT_TRUE(isOpen<LotteryGetView>());
    inspect<LotteryGetView>("pet");
}

// A drawn slot's stamp lies over the middle of its prize and leaves the prize's count whole below it, where a stamp
// over the cell's foot hid all of the count but a sliver of its last digit.
TEST_F(BondBox, ADrawnSlotsStampLeavesThePrizesCountInSight) {
    // The slots of two books and of five stones.
    receiveBoard({2, 4});
    ASSERT_TRUE(isOpen<LotteryBoxView>());
    // Cells 1 and 3 are the slots 2 and 4 drawn above.
    for (const int position : {1, 3}) {
        const std::string cell = "pgvList/" + std::to_string(position);
        auto& stamp = widget(cell + "/isGetWidget");
        auto& count = widget(cell + "/imgIcon/lblCnt");
        // Both have to be visible first, since a hidden stamp covers no pixel and the check below
        // would pass without proving anything.
        ASSERT_TRUE(stamp.isVisible() && count.isVisible()) << cell;
        EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), stamp, count), 0) << cell;
    }
}

// The lucky slot's tag lies over the highlight of the slot just drawn, whose glowing rim ran across its word.
TEST_F(BondBox, TheLuckyTagLiesOverTheHighlightOfTheSlotJustDrawn) {
    // Slot 1 is the lucky one and here also the one drawn last, so its cell shows the tag and the
    // highlight together.
    receiveBoard({1}, 0, 1);
    auto& highlight = widget("pgvList/0/imgSelect");
    auto& lucky = widget("pgvList/0/imgLucky");
    ASSERT_TRUE(highlight.isVisible() && lucky.isVisible());
    // The middle of the tag, its word on the paper: the rim's glow shows through the paper faintly at most.
    const engine::Rect tag = lucky.getDerivedRect();
    constexpr float MIDDLE = 0.4F;
    // Cuts 30 percent off each side and keeps the middle 40: a tag 100 wide starting at x = 0
    // leaves the stretch from 30 to 70.
    const engine::Rect word{tag.x + tag.width * (1 - MIDDLE) / 2, tag.y + tag.height * (1 - MIDDLE) / 2,
                            tag.width * MIDDLE, tag.height * MIDDLE};
    constexpr int FAINT = 120;
    EXPECT_LT(PictureLook::mostChangeOver(game().director(), highlight, word), FAINT);
}

TEST_F(BondBox, TheNextBoxSkipsUsedUpBoxesAndMovesTheBagsSelectionToIt) {
    constexpr std::int64_t LAST = 70;
    std::vector<ItemRecord> items;
    // Ids 41 to 70 make thirty boxes at positions 1 to 30. Just the two ends are unused, so the
    // step has 28 used-up boxes to pass over.
    for (std::int64_t id = BOX; id <= LAST; ++id) {
        const int flag =
            id == BOX || id == LAST ? static_cast<int>(BoxState::UNUSE) : static_cast<int>(BoxState::EMPTY);
        items.push_back({.id = id,
                         .tid = QINGYUAN_BOX_TID,
                         .count = 1,
                         .pos = static_cast<int>(id - BOX + 1),
                         .treasure_box_flag = flag});
    }
    receive(SC_BAG_DATA{.bag_kind = BagModel::BAG, .capacity = 100, .items = items});
    // The bag is opened before the board, so that its grid is there to be moved when the next box
    // is chosen.
    BagController::get().openEnter();
    step();
    receiveBoard();
    ASSERT_TRUE(isOpen<LotteryBoxView>());

    click("btn_NextBox");
    EXPECT_EQ(lastSent<CS_TREASURE_BOX_INFO>().item_id, LAST) << "the used-up boxes between are passed over";
    // The cell number comes from the list the bag shows, as the order there need not follow the
    // ids.
    const ItemList shown = BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL);
    const auto found = std::ranges::find(shown, LAST, [](const Item& item) { return item->itemId; });
    ASSERT_NE(found, shown.end());
    const int index = static_cast<int>(found - shown.begin());
    auto& grid = widget<zel::PagedGridView>("gd_bag");
    // The box has to lie between the first and the last index the grid has built; a selection
    // further off would have no cell to light.
    EXPECT_LE(grid.getBeginIndex(), index);
    EXPECT_GE(grid.getEndIndex(), index) << "the bag's grid has moved to the box";
    EXPECT_TRUE(isVisible("gd_bag/" + std::to_string(index) + "/select1"));
    EXPECT_FALSE(isVisible("gd_bag/0/select1"));

    // The board's box is now the last candidate, so the search goes round and lands on 41 again.
    click("btn_NextBox");
    EXPECT_EQ(lastSent<CS_TREASURE_BOX_INFO>().item_id, BOX) << "and round to the first";
}

}  // namespace
