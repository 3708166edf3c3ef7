/*
 * Plays the dice board against server messages handed in through receive() and checks the model,
 * the windows and the requests sent back. A board message sets the position, a click on the dice
 * sends the request, and the reply starts the walk; walking takes time, so the tests advance the
 * clock until claims or windows appear. Messages carry counts already used, while the model and
 * the labels give what is left. The expected numbers rest on the sample's parameters and must
 * change together with them.
 */
#include <array>
#include <string>
#include <vector>

#include "core/base/EventBus.h"
#include "platform/ui/Label.h"
#include "protocol/DiceTreasureHuntProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/diceTreasureHunt/interfaceObjects/PlayerIo.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/diceTreasureHunt/model/constData/DiceTreasureHuntDefine.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntGridView.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntSideViews.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/view/TipDialogView.h"

namespace {

/// Where across the screen a label's text has its middle, as its alignment places the text in its box.
float textMiddleOf(zel::Label& label) {
    const engine::Rect box = label.getDerivedRect();
    const float text = label.getTextSize().width;
    switch (zel::horizontalOf(label.getBox().align)) {
        // For a box at x 100, 200 wide, with a text 40 wide, the middle is 120 when left-aligned,
        // 280 when right-aligned and 200 when centred.
        case zel::HAlign::Left: return box.x + text / 2;
        case zel::HAlign::Right: return box.x + box.width - text / 2;
        case zel::HAlign::Center: break;
    }
    return box.x + box.width / 2;
}

using namespace std::chrono_literals;
using namespace DiceTreasureHuntDefine;

constexpr int FREE_THROWS = 3;  // of the sample's parameters
constexpr int RESETS = 2;
constexpr int LOG_LENGTH = 20;
constexpr int ENCOUNTER_BOX = 111;

std::vector<int> plainBoard() {
    // The box of grid n stands at index n - 1, as grid 0 is the start and has no box. Only the
    // last grid differs, holding the final box whose awards the model reports separately.
    std::vector<int> boxes(GRID_MAX_INDEX - 1, 101);
    boxes.push_back(201);
    return boxes;
}

class DiceTreasureHunt : public InGame {
protected:
    static DiceTreasureHuntModel& model() { return DiceTreasureHuntController::getModel(); }

    // The defaults describe an untouched day: no free throw and no reset used. Both counts are the
    // used ones, so freeUsed = 1 leaves 3 - 1 = 2 throws.
    void receiveBoard(int grid, int freeUsed = 0, int resetsUsed = 0, std::vector<int> boxes = plainBoard()) {
        receive(SC_YAOPOOL_TREASURE_INFO{
            .reset_count = resetsUsed, .grid_index = grid, .free_count = freeUsed, .box_ids = std::move(boxes)});
    }
    void holdExchangeItems(int count) {
        receive(SC_BAG_DATA{
            .bag_kind = 1, .capacity = 50, .items = {{.id = 1, .tid = EXCHANGE_ITEM_TID, .count = count, .pos = 1}}});
    }
    // A failed assertion in here ends only this helper; the calling test runs on.
    void openBoard() {
        DiceTreasureHuntController::get().openEnter();
        step();
        ASSERT_TRUE(isOpen<DiceTreasureHuntGridView>());
        ASSERT_TRUE(isOpen<DiceTreasureHuntView>());
    }
    // Gives the claimed grids in the order they were sent, so a test can check the path as well as
    // the number of claims.
    std::vector<int> claims() const {
        std::vector<int> grids;
        for (const auto& claim : sent<CS_YAOPOOL_TREASURE_BOX>()) grids.push_back(claim.grid_index);
        return grids;
    }
};

TEST_F(DiceTreasureHunt, TheModelCountsWhatIsLeftFromTheParameters) {
    EXPECT_EQ(model().getCurGridIndex(), 1) << "before any board";
    EXPECT_EQ(model().getHuntFreeCount(), FREE_THROWS);
    EXPECT_EQ(model().getResetCount(), RESETS);
    EXPECT_TRUE(model().getRedDotState());

    // Every free throw and reset is used, yet the board stands one grid short of the end, which
    // alone keeps the resets from counting as used up.
    receiveBoard(24, FREE_THROWS, RESETS);
    EXPECT_FALSE(model().isResetCountUsedUp()) << "not on the last grid";
    EXPECT_TRUE(model().checkNeedBuyExchangeItem());
    // A single exchange item is enough for the next throw, so nothing needs to be bought.
    holdExchangeItems(1);
    EXPECT_FALSE(model().checkNeedBuyExchangeItem());
    EXPECT_FALSE(model().getRedDotState());
    // Three resets used of two would leave -1; the model has to stop at 0.
    receiveBoard(25, FREE_THROWS, RESETS + 1);
    EXPECT_TRUE(model().isResetCountUsedUp());
    EXPECT_EQ(model().getResetCount(), 0) << "never below none";
    EXPECT_EQ(model().getLastBoxAwardData().size(), 3U) << "the final box";

    // The 25 expected below is the position of the board received before this one.
    receiveBoard(30);
    takeWarnings();
    EXPECT_EQ(model().getCurGridIndex(), 25) << "a grid off the board is not taken";
}

TEST_F(DiceTreasureHunt, BoxAwardsGoToTheFrontOfALogOfBoundedLength) {
    std::vector<RewardRecord> full;
    // Numbers the records 1 to 20 from front to back, so that the log is exactly full and the
    // survivors can be told by their count.
    for (int n = 1; n <= LOG_LENGTH; ++n) full.push_back({.tid = 10012, .num = n});
    receive(SC_YAOPOOL_TREASURE_LOG_RETURN{full});
    int fired = 0;
    Owner listener;
    EventBus::get().addEventListener<Event::UpdateDiceTreasureHuntGridBoxAward>(&listener,
                                                                                [&](const auto&) { ++fired; });
    // An empty reply must neither fire the event nor disturb the full log.
    receive(SC_YAOPOOL_TREASURE_BOX_RETURN{});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(model().getRecordDataList().size(), static_cast<std::size_t>(LOG_LENGTH));
    receive(SC_YAOPOOL_TREASURE_BOX_RETURN{.list = {{.tid = 2060001, .num = 100}, {.tid = 2060001, .num = 200}}});
    // The event fires once per award, not once per reply.
    EXPECT_EQ(fired, 2);
    const auto& log = model().getRecordDataList();
    ASSERT_EQ(log.size(), static_cast<std::size_t>(LOG_LENGTH));
    EXPECT_EQ(log.at(0).num, 200) << "the reply's last award first";
    EXPECT_EQ(log.at(1).num, 100);
    // Two new records in front push the last two, 19 and 20, out at the back, which leaves 18.
    EXPECT_EQ(log.back().num, LOG_LENGTH - 2);
}

TEST_F(DiceTreasureHunt, ALongRecordOfFindsScrollsOnWholeRows) {
    receiveBoard(0);
    openBoard();
    // Twenty finds of the longest item names and counts of four digits.
    constexpr std::array FINDS{1050001, 2010004, 25010010, 21011001, 10012};
    SC_YAOPOOL_TREASURE_LOG_RETURN log;
    // Five names against two alternating counts pair each name with both: the first name has 1 at
    // row 0 and 9999 at row 5.
    for (int at = 0; at < 20; ++at)
        log.list.push_back({.tid = FINDS.at(static_cast<std::size_t>(at) % FINDS.size()), .num = at % 2 ? 9999 : 1});
    receive(log);
    step();
    inspectThroughList<DiceTreasureHuntGridView>("pgvRecordList", "long record");
}

TEST_F(DiceTreasureHunt, AThrowWalksTheAvatarAndClaimsEachGridItEnters) {
    receiveBoard(0);
    openBoard();
    // Opening the board asks for the log of finds by itself.
    EXPECT_EQ(lastSent<CS_YAOPOOL_TREASURE_LOG>().ID, CS_YAOPOOL_TREASURE_LOG::ID);
    EXPECT_EQ(widget("conTop/dialogTitle").getBackground(), "title_bar.png") << "the title ribbon of full screens";
    inspect<DiceTreasureHuntGridView>("before a walk");
    EXPECT_TRUE(isVisible("labEmpty")) << "no find yet";
    click("btnDice");
    // Flag 0 marks a throw that needs no purchase; the auto-buy throw of a later test sends 1.
    EXPECT_EQ(lastSent<CS_YAOPOOL_TREASURE>().flag, 0);
    // The dice is locked from the click on, before the reply is in, and stays so until the walk is
    // over.
    EXPECT_FALSE(view<DiceTreasureHuntView>().isDiceEnabled());
    receive(SC_YAOPOOL_TREASURE_RETURN{.grid_index = 3, .free_count = 1, .dice_point = 3});
    // Claims go out one by one as the avatar enters the grids, so they have to be waited for.
    advanceUntil([&] { return claims().size() == 3; });
    EXPECT_EQ(claims(), (std::vector<int>{1, 2, 3}));
    advanceUntil([&] { return view<DiceTreasureHuntView>().isDiceEnabled(); });
    const auto& board = view<DiceTreasureHuntGridView>();
    EXPECT_EQ(board.getCurGridIndex(), 3);
    EXPECT_NEAR(board.getPlayerIo().getPosition().x, board.gridPoint(3).x, 1) << "it stands on the grid it reached";
    EXPECT_NEAR(board.getPlayerIo().getPosition().y, board.gridPoint(3).y, 1);
    // The reply reported one free throw used, which leaves 2 of 3.
    EXPECT_EQ(textOf("lblFreeCount"), "2/3");
    receive(SC_YAOPOOL_TREASURE_BOX_RETURN{.list = {{.tid = 10012, .num = 2000}}});
    EXPECT_FALSE(isVisible("labEmpty"));
    inspect<DiceTreasureHuntGridView>("after a walk");

    // Without this the three claims of the first walk would still be counted below.
    clearSent();
    // A reply with no points leaves the avatar where it is; the dice must still be released
    // although no walk ends.
    receive(SC_YAOPOOL_TREASURE_RETURN{.grid_index = 3, .free_count = 2, .dice_point = 0});
    advance(3s);
    EXPECT_TRUE(claims().empty()) << "no grid entered";
    EXPECT_TRUE(view<DiceTreasureHuntView>().isDiceEnabled());
}

TEST_F(DiceTreasureHunt, TheFreeThrowsRedDotLeavesTheDiceCaptionToBeRead) {
    receiveBoard(0);
    openBoard();
    // The overlap check means something only while the dot is shown, which the unused free throws
    // bring about.
    ASSERT_TRUE(isVisible("btnDice/redDocNotice"));
    EXPECT_FALSE(widget("btnDice/redDocNotice").getDerivedRect().intersects(textFrameOf("btnDice")));
}

TEST_F(DiceTreasureHunt, AnEncounterAtTheEndOfAWalkShowsItsPanelAndTheLastGridItsResult) {
    std::vector<int> boxes = plainBoard();
    // Index 1 is grid 2, where a throw of one point from grid 1 ends.
    boxes.at(1) = ENCOUNTER_BOX;
    receiveBoard(1, 0, 0, boxes);
    openBoard();
    click("btnDice");
    receive(SC_YAOPOOL_TREASURE_RETURN{.grid_index = 2, .free_count = 1, .dice_point = 1});
    advanceUntil([&] { return isOpen<DiceTreasureHuntAwardView>(); });
    EXPECT_TRUE(isVisible("conPanel1/conItem"));
    EXPECT_FALSE(isVisible("conPanel2"));
    inspect<DiceTreasureHuntAwardView>();
    // The scene stands inside the frame of every popup, not bare over the board.
    const Ptr<zel::Widget> frame = widget("conPanel1").getParentWidget();
    EXPECT_EQ(frame->getBackground(), "panel_window.png");
    const engine::Rect scene = widget("conPanel1/imgBg").getDerivedRect();
    const engine::Rect outer = frame->getDerivedRect();
    EXPECT_GT(scene.x, outer.x);
    EXPECT_LT(scene.right(), outer.right());
    EXPECT_GT(scene.y, outer.y);
    EXPECT_LT(scene.top(), outer.top());
    click("conPanel1/btnConfirm");

    // A fresh board moves the avatar to 24, so that one point reaches the last grid.
    receiveBoard(24, 1);
    click("btnDice");
    receive(SC_YAOPOOL_TREASURE_RETURN{.grid_index = 25, .free_count = 2, .dice_point = 1});
    advanceUntil([&] { return isOpen<DiceTreasureHuntResultView>(); });
    // One full second of the countdown has passed, so the label has gone from 20 to 19.
    advance(1.1s);
    EXPECT_EQ(textOf("lblTime"), "19秒后自动确认");
    inspect<DiceTreasureHuntResultView>();
    EXPECT_EQ(widget<zel::Label>("btnReset/lblName").getFontSize(), widget<zel::Label>("btnConfirm").getFontSize())
        << "the two buttons' captions are alike";
    // Runs the countdown out with nobody clicking: the result confirms itself and, as no reset has
    // been used, the reset window offers one.
    advance(20s);
    EXPECT_FALSE(isOpen<DiceTreasureHuntResultView>());
    ASSERT_TRUE(isOpen<DiceTreasureHuntResetView>());
    EXPECT_EQ(view<DiceTreasureHuntResetView>().getPanelType(), ResetPanel::Offer);
    inspect<DiceTreasureHuntResetView>("offer");
}

TEST_F(DiceTreasureHunt, TheThrowIsRefusedAtTheEndAndPaidWhenTheFreeOnesAreUsed) {
    MainPlayData::get().gold = 1000;
    receiveBoard(25, FREE_THROWS, RESETS);
    openBoard();
    ASSERT_TRUE(isOpen<DiceTreasureHuntResetView>()) << "no reset left";
    EXPECT_EQ(view<DiceTreasureHuntResetView>().getPanelType(), ResetPanel::NoneLeft);
    inspect<DiceTreasureHuntResetView>("none left");
    EXPECT_NEAR(textMiddleOf(widget<zel::Label>("lblOver")), textMiddleOf(widget<zel::Label>("lblOverHint")), 2)
        << "the word that no reset is left and its hint below stand centred alike";
    EXPECT_FALSE(view<DiceTreasureHuntView>().onDice());
    EXPECT_TRUE(showsText("今日重置次数已用完"));
    close<DiceTreasureHuntResetView>();
    advance(4s);

    // One item in a bag of capacity 1 fills it.
    receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 1, .items = {{.id = 1, .tid = 10036, .count = 1, .pos = 1}}});
    // With the free throws used and no exchange item held, the next throw needs a purchase.
    receiveBoard(4, FREE_THROWS, 0);
    click("btnDice");
    EXPECT_TRUE(showsText("背包已满")) << "a full bag cannot take what a throw would buy";
    receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 50});
    EXPECT_FALSE(isVisible("conFree"));
    EXPECT_TRUE(isVisible("lblCostCount"));
    click("btnDice");
    EXPECT_TRUE(sent<CS_YAOPOOL_TREASURE>().empty()) << "asks before buying";
    ASSERT_TRUE(isOpen<TipDialogView>());
    click("btn_sure");
    // Confirming the dialog does not itself send a throw.
    EXPECT_EQ(sent<CS_YAOPOOL_TREASURE>().size(), 0U);

    // Auto-buy skips the dialog, so the same click now sends the throw directly.
    click("btnAutoBuy");
    click("btnDice");
    EXPECT_EQ(lastSent<CS_YAOPOOL_TREASURE>().flag, 1) << "auto-buy throws at once";
}

TEST_F(DiceTreasureHunt, AResetNeedsGoldAndPutsTheAvatarOnTheReportedGrid) {
    // Ten gold is below the price of a reset; the 1000 set further down is not.
    MainPlayData::get().gold = 10;
    receiveBoard(25, 1, 0);
    open<DiceTreasureHuntResultView>();
    EXPECT_TRUE(isVisible("conReset"));
    click("btnReset");
    click("btn_sure");
    EXPECT_TRUE(sent<CS_YAOPOOL_TREASURE_RESET>().empty());
    EXPECT_TRUE(isOpen<DiceTreasureHuntResetView>()) << "too little gold: to the reset window";

    MainPlayData::get().gold = 1000;
    openBoard();
    // The reply alone closes the reset window, returns the avatar to the start and counts one
    // reset as used, leaving 2 - 1 = 1.
    receive(
        SC_YAOPOOL_TREASURE_RESET_RETURN{.reset_count = 1, .grid_index = 0, .free_count = 1, .box_ids = plainBoard()});
    EXPECT_FALSE(isOpen<DiceTreasureHuntResetView>());
    EXPECT_EQ(view<DiceTreasureHuntGridView>().getCurGridIndex(), 0);
    EXPECT_EQ(model().getResetCount(), RESETS - 1);
}

}  // namespace
