/*
 * Plays the girl box and the super box from the outside: server messages set the state, clicks and
 * a stepped clock drive the windows, and the checks read texts, open windows and the packets sent.
 * The girl box panel comes before a box is opened, since its flag is tested first; the super box
 * also needs its end time. Counts of sent packets add up within a test until they are cleared, so
 * a later count includes the earlier presses. Several checks hang on exact times, because draws,
 * bursts and messages take time to play.
 */
#include <chrono>

#include "GirlBoxSupport.h"
#include "core/base/EventBus.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/SysProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/pet_draw.h"
#include "support/LongNames.h"
#include "support/RowLook.h"
#include "texts/beautyLottery.h"
#include "texts/common.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/beautyLottery/view/BeautyLotteryDrawAwardView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryEnterView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryLogView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryView.h"
#include "zelgame/beautyLottery/view/SuperBoxGauge.h"
#include "zelgame/beautyLottery/view/SuperLotteryView.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/view/TipDialogView.h"
#include "zelgame/tip/view/TipNomoreHintView.h"

namespace {

using namespace std::chrono_literals;

// Both openers send a panel without a free draw and let a second pass, so that the box is up
// before a test puts another window over it.
class GirlBox : public GirlBoxTest {
protected:
    /// The box whose 记录 opens its log, so that the log stands over it.
    void openGirlBox() {
        receivePanel(0);
        BeautyLotteryController::get().openBeautyLotteryView();
        advance(1s);
    }
    // The girl box panel is needed here too: without it the super box's opener stops at the closed
    // message, even with an end time set.
    void openTheSuperBox() {
        receivePanel(0);
        openSuperBox();
        BeautyLotteryController::get().openSuperLotteryView();
        advance(1s);
    }
};

// A full gauge, a free draw or a held card each light the red dot, and the steps bring them in one
// at a time. The box object is fetched once and read after later messages, so it has to be updated
// in place and not replaced.
TEST_F(GirlBox, TheRedDotAndThePriceTestsFollowTheServersState) {
    MainPlayData::get().gold = 0;
    EXPECT_TRUE(model().getIsSuperLotteryCanActivate()) << "no count yet: full, as the entrance shows it";
    EXPECT_TRUE(model().getRedDotState());
    // Three of ten is not full, and no girl box panel has come yet, so nothing is left to light
    // the dot.
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 3, .needLotteryCount = 10});
    EXPECT_FALSE(model().getRedDotState());

    receivePanel(1);
    const auto girlBox = model().getBeautyLotteryVo();
    EXPECT_TRUE(model().getBeautyLotteryRedDotState()) << "the free draw";
    EXPECT_TRUE(girlBox->checkLotteryEnable(LotteryBoxState::ONCE));
    EXPECT_FALSE(girlBox->checkLotteryEnable(LotteryBoxState::TEN_TIMES)) << "ten draws take gold only";

    receivePanel(0);
    EXPECT_FALSE(girlBox->checkLotteryEnable(LotteryBoxState::ONCE));
    holdItems({{.id = 1, .tid = CARD, .count = 1, .pos = 1}});
    receive(SC_BEAUTY_BOX_PANEL_RETURN{.isOpen = 1, .onceConsumeItemTid = CARD, .onceConsumeItemCount = 2});
    EXPECT_TRUE(girlBox->hasEnoughConsumeItemInBag()) << "one card counts, whatever a draw takes";
    EXPECT_TRUE(girlBox->checkLotteryEnable(LotteryBoxState::ONCE));
    EXPECT_TRUE(model().getRedDotState());

    // Exactly the price of ten draws is enough. The panel is sent again because the message before
    // it carried no gold prices.
    MainPlayData::get().gold = TEN_GOLD;
    receivePanel(0);
    EXPECT_TRUE(girlBox->checkLotteryEnable(LotteryBoxState::TEN_TIMES));
    receive(SC_BEAUTY_BOX_PANEL_RETURN{.isOpen = 1, .onceGoldCost = -5});
    EXPECT_EQ(girlBox->getOnceGoldCost(), 0) << "a negative price shows as 0";
}

TEST_F(GirlBox, TheSuperBoxIsOpenUpToItsEndSecondAndShowsItsFeaturedCardFirst) {
    // Read before any message about the super box, so the cards don't depend on its panel.
    const auto superBox = model().getSuperLotteryVo();
    ASSERT_GE(superBox->getPetItemDataList().size(), 3U);
    EXPECT_EQ(superBox->getSortedPetItem(1)->pet_item_tid, 11000106) << "closed: by card";
    // The end is set to the current second. The box counts as open for as long as that second
    // lasts, and the one second advanced below closes it.
    receive(SC_SUPER_BEAUTY_BOX_OVER_TIME{.overTime = GameData::get().getServerTime()});
    EXPECT_TRUE(superBox->getIsOpen());
    // Places count from 1. The featured girl's card 11000108 moves to the first place and pushes
    // 11000106 to the second; the order by card goes on behind it.
    receive(SC_SUPER_BEAUTY_BOX_PANEL{.petId = 232});
    EXPECT_EQ(superBox->getSortedPetItem(1)->pet_item_tid, 11000108) << "the featured girl's card first";
    EXPECT_EQ(superBox->getSortedPetItem(2)->pet_item_tid, 11000106);
    advance(1s);
    EXPECT_FALSE(superBox->getIsOpen());
}

TEST_F(GirlBox, ALogOfAnotherTypeStoresNothingButIsReported) {
    // No log type is -1, so the check can tell a report from silence.
    int reported = -1;
    // Declared after the variable that the listener writes to by reference, so it is also
    // destroyed before it.
    Owner owner;
    EventBus::get().addEventListener<Event::UpdateBeautyLotteryLog>(
        &owner, [&](const Event::UpdateBeautyLotteryLog& event) { reported = event.logType; });
    receive(SC_GET_LOTTERY_LOG_RETURN{.logType = 2, .logDataList = {{.player_name = "x", .tid = 2050001}}});
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(model().getBeautyLotteryVo()->getPersonLogDataList().empty());
    EXPECT_TRUE(model().getBeautyLotteryVo()->getAllServiceLogDataList().empty());
}

// Each opener call meets the next condition: first no panel, then a panel without an end time,
// then both. Of the two function ids fired in between, 131 alone asks for the count.
TEST_F(GirlBox, TheOpenersTestTheServersFlagFirstAndTheUnlockAsksForTheCount) {
    BeautyLotteryController::get().openSuperLotteryView();
    step();
    EXPECT_TRUE(showsText(lang(text::GirlBoxClosed)));
    EXPECT_FALSE(isOpen<SuperLotteryView>());

    fireGlobalEvent(Event::NewFuncOpen{.funcId = 130});
    EXPECT_TRUE(sent<CS_SUPER_BEAUTY_BOX_TIMES>().empty());
    fireGlobalEvent(Event::NewFuncOpen{.funcId = 131});
    EXPECT_EQ(sent<CS_SUPER_BEAUTY_BOX_TIMES>().size(), 1U) << "even before the open flag";

    receivePanel();
    // Gives the earlier message time to go before the next one is looked for.
    advance(3s);
    BeautyLotteryController::get().openSuperLotteryView();
    step();
    EXPECT_TRUE(showsText(lang(text::SuperBoxNotOpen)));
    openSuperBox();
    BeautyLotteryController::get().openSuperLotteryView();
    step();
    EXPECT_TRUE(isOpen<SuperLotteryView>());
}

// One latch guards both draw buttons. It is taken by a press and released by the draw's answer, by
// an error that names the draw's packet, by a reconnect or by a return to login.
TEST_F(GirlBox, APaidDrawGoesOutOnceUntilItsAnswerItsErrorOrAResume) {
    MainPlayData::get().gold = 100'000;
    receivePanel(0);
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 4, .needLotteryCount = 10});
    BeautyLotteryController::get().openBeautyLotteryView();
    advance(1s);
    ASSERT_TRUE(isOpen<BeautyLotteryView>());
    inspect<BeautyLotteryView>("idle");

    // Three presses in a row, the last on the other button, yield a single packet of type 0, which
    // is one draw; type 1 is ten.
    click("btnOnce");
    click("btnOnce");
    click("btnTenTimes");
    ASSERT_EQ(sent<CS_BEAUTY_BOX_LOTTERY>().size(), 1U) << "a second press pays nothing twice";
    EXPECT_EQ(lastSent<CS_BEAUTY_BOX_LOTTERY>().type, 0);
    // The error carries the id of the packet it refuses, and that is what ties it to the held
    // draw.
    receive(SC_SYS_ERROR{.packet_id = CS_BEAUTY_BOX_LOTTERY::ID, .text_id = text::DrawGoldShort});
    click("btnTenTimes");
    ASSERT_EQ(sent<CS_BEAUTY_BOX_LOTTERY>().size(), 2U) << "the refusal freed the draw";
    EXPECT_EQ(lastSent<CS_BEAUTY_BOX_LOTTERY>().type, 1);
    // The count goes from two to three through the press below alone, so the unanswered draw is
    // not sent again on reconnecting.
    game().reconnect();
    click("btnOnce");
    EXPECT_EQ(sent<CS_BEAUTY_BOX_LOTTERY>().size(), 3U) << "a resume frees it, and sends nothing by itself";
    // The third draw is still unanswered here, so the latch is held when the player leaves and
    // must be cleared along with the panel's state.
    game().doBackLogin();
    step();
    EXPECT_FALSE(model().isBeautyLotteryFunctionOpen()) << "the next account starts empty";
    EXPECT_FALSE(model().girlDrawLatch().isHeld());
}

// Follows one draw through its phases: the slots gather, the result opens, its cells appear in
// turn, and drawing again closes it and waits for the slots to return before anything is sent.
TEST_F(GirlBox, ADrawGathersTheSlotsOpensTheResultAndDrawsAgainOnlyOnceTheSlotsAreBack) {
    MainPlayData::get().gold = 100'000;
    receivePanel(0);
    BeautyLotteryController::get().openBeautyLotteryView();
    advance(1s);
    click("btnTenTimes");
    receive(SC_BEAUTY_BOX_LOTTERY_RETURN{.awardDataList = prizes(10)});
    EXPECT_FALSE(widget<zel::Widget>("btnOnce").isTouchEnabled()) << "the buttons rest while the result shows";
    advance(0.5s);
    EXPECT_FALSE(isOpen<BeautyLotteryDrawAwardView>()) << "the burst plays first";
    // Waits for the window itself, since the length of the burst is not fixed here; the cell times
    // below count from its opening.
    advanceUntil([this] { return isOpen<BeautyLotteryDrawAwardView>(); });
    // Stops short of the 0.2 s at which the first cell comes. One more second is enough for all
    // ten, the last of which has index 9.
    advance(0.15s);
    EXPECT_FALSE(isVisible("pgvAwardItemList/0")) << "the first cell comes at 0.2 s";
    advance(1s);
    EXPECT_TRUE(isVisible("pgvAwardItemList/9"));
    EXPECT_EQ(textOf("btnDraw/lblName"), lang(text::DrawTenAgain));
    inspect<BeautyLotteryDrawAwardView>("ten");
    EXPECT_NEAR(view<BeautyLotteryDrawAwardView>().getRootWidget()->getMaskColor().a, 0.85, 0.01)
        << "the box behind is darker than under other windows, so that its buttons stand back";

    // The first draw's packet is still recorded; clearing it lets the counts below start from
    // zero.
    clearSent();
    click("btnDraw");
    EXPECT_FALSE(isOpen<BeautyLotteryDrawAwardView>());
    advance(0.2s);
    EXPECT_TRUE(sent<CS_BEAUTY_BOX_LOTTERY>().empty()) << "the slots fly back first";
    // Pressed while the slots are still flying. If it got through, there would be two packets, or
    // a last one of type 0 instead of 1.
    click("btnOnce");
    advance(0.3s);
    ASSERT_EQ(sent<CS_BEAUTY_BOX_LOTTERY>().size(), 1U) << "the press meanwhile was held back";
    EXPECT_EQ(lastSent<CS_BEAUTY_BOX_LOTTERY>().type, 1) << "the same kind again";
}

TEST_F(GirlBox, TheResultWindowShowsTheFreeLookAndClosesByItselfAfter29Seconds) {
    receivePanel(1);
    BeautyLotteryController::get().openBeautyLotteryView();  // the box drawn from, under its result
    advance(1s);
    // The outer optional tells whether the event came at all, the inner one which draw was asked
    // for again. Closing by itself gives a filled outer and an empty inner one.
    std::optional<std::optional<int>> closedWith;
    Owner owner;
    EventBus::get().addEventListener<Event::CloseBeautyLotteryDrawView>(
        &owner, [&](const Event::CloseBeautyLotteryDrawView& event) { closedWith = event.drawType; });
    // Opened directly, without a draw, so the free look comes from the panel's one free draw. The
    // single prize is the one marked for the server's log, which lights imgLight.
    BeautyLotteryController::get().openDrawAwardView(
        {.awardDataList = prizes(1), .titleUrl = "img_beautyLotteryDrawResult.png"});
    step();
    EXPECT_TRUE(isVisible("lblFree"));
    EXPECT_FALSE(isVisible("conCost"));
    EXPECT_TRUE(isVisible("imgLight")) << "a prize of the whole server's log";
    EXPECT_EQ(textOf("lblCountTime"), lang(text::SecondsLeftHint, 29));
    EXPECT_EQ(widget<zel::Picturebox>("conSingleAward/imgTitle").getPictureName(), "img_beautyLotteryDrawResult.png")
        << "one prize is headed as many are";
    advance(1s);  // the burst that reveals the prize has played
    inspect<BeautyLotteryDrawAwardView>("one free");
    // Makes 28.5 s since the opening, just short of the 29; the second after it passes the limit.
    advance(27.5s);
    EXPECT_TRUE(isOpen<BeautyLotteryDrawAwardView>());
    advance(1s);
    EXPECT_FALSE(isOpen<BeautyLotteryDrawAwardView>());
    ASSERT_TRUE(closedWith.has_value());
    EXPECT_FALSE(closedWith->has_value()) << "no draw again";
}

// The light is as wide as a round gauge is at the level of its fill: nothing at the bottom and
// top, the full width at the middle. At 25 percent that is 2 * sqrt(0.25 * 0.75), about 0.866.
TEST_F(GirlBox, TheGaugeLightFollowsTheChordOfItsFill) {
    struct Case {
        double percent;
        double scale;
    };
    for (const Case& each : {Case{0, 0}, Case{50, 1}, Case{100, 0}, Case{25, 0.866}}) {
        EXPECT_NEAR(SuperBoxGauge::chordScale(each.percent), each.scale, 0.001) << each.percent;
    }
    // Three of ten make 30 percent, and twelve of ten are held at 100. A need of 0 is answered
    // before any division by it.
    EXPECT_EQ(SuperBoxGauge::fillPercent(3, 10), 30);
    EXPECT_EQ(SuperBoxGauge::fillPercent(12, 10), 100);
    EXPECT_EQ(SuperBoxGauge::fillPercent(0, 0), 100) << "nothing needed: full";
}

// Goes from a gauge partly filled through the activation into the super box, then comes back by
// both ways. Closing the super box leads to the girl box only if it was entered from there.
TEST_F(GirlBox, TheGaugeTellsWhatIsMissingAndActivatesOnceFull) {
    receivePanel(0);
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 3, .needLotteryCount = 10});
    BeautyLotteryController::get().openBeautyLotteryView();
    advance(1s);
    EXPECT_EQ(textOf("lblDesc"), "3/10");
    inspect<BeautyLotteryView>("gauge part filled");
    // Ten needed less three drawn leaves the seven in the message; nothing is sent to the server.
    click("btnSuperLottery");
    EXPECT_TRUE(showsText(lang(text::SuperBoxDrawsMissing, 7)));
    EXPECT_TRUE(sent<CS_SUPER_BEAUTY_BOX_OPEN>().empty());
    advance(3s);  // the seven draws it asks for take longer than its message stays
    EXPECT_FALSE(showsText(lang(text::SuperBoxDrawsMissing, 7)));
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 10, .needLotteryCount = 10});
    receivePanel(0);
    advance(1.1s);
    inspect<BeautyLotteryView>("gauge full");
    EXPECT_GE(contrastOf("btnSuperLottery/lblName"), READABLE_CONTRAST) << "its own dark red on the button's face";
    click("btnSuperLottery");
    EXPECT_EQ(sent<CS_SUPER_BEAUTY_BOX_OPEN>().size(), 1U);
    // End time, panel and result come in this order. The window opens on the result, and by then
    // the box has to count as open and have its awards.
    receive(SC_SUPER_BEAUTY_BOX_OVER_TIME{.overTime = GameData::get().getServerTime() + 600});
    receiveSuperPanel();
    receive(SC_SUPER_BEAUTY_BOX_OPEN{.result = 0});
    advance(0.5s);
    EXPECT_FALSE(isOpen<BeautyLotteryView>());
    ASSERT_TRUE(isOpen<SuperLotteryView>()) << "the end time came before the result";
    inspect<SuperLotteryView>("with re-roll");
    EXPECT_EQ(widget<zel::PagedGridView>("pgvAwardItemList").getScrollLimit(), 0)
        << "its three lines of awards show whole, with no scroll bar";

    click("btnClose");
    advance(0.5s);
    EXPECT_FALSE(isOpen<BeautyLotteryView>()) << "opened by the activation, it does not lead back";
    // The end lies 600 s ahead, so the box is still active and the same button now enters it
    // instead of asking for its activation.
    BeautyLotteryController::get().openBeautyLotteryView();
    advance(1.1s);
    EXPECT_FALSE(isVisible("lblDesc")) << "an active box shows its time left in place of the count";
    inspect<BeautyLotteryView>("active");
    click("btnSuperLottery");
    EXPECT_FALSE(isOpen<BeautyLotteryView>());
    ASSERT_TRUE(isOpen<SuperLotteryView>());
    click("btnClose");
    advance(0.5s);
    EXPECT_TRUE(isOpen<BeautyLotteryView>()) << "entered from the girl box, it leads back";
}

// A tap told of seven draws missing; the count that filled the gauge came a moment later, and a second tap opened the
// box: what was said of the draws missing goes, and only the opening is told.
TEST_F(GirlBox, ACountThatCameLateTakesBackWhatWasSaidOfTheDrawsMissing) {
    receivePanel(0);
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 3, .needLotteryCount = 10});
    BeautyLotteryController::get().openBeautyLotteryView();
    advance(1s);
    click("btnSuperLottery");
    // Less than a second passes from here to the last check, too short for the message to run out
    // by itself, so its absence there shows that it was taken back.
    advance(0.2s);
    ASSERT_TRUE(showsText(lang(text::SuperBoxDrawsMissing, 7)));
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 10, .needLotteryCount = 10});
    advance(0.2s);
    click("btnSuperLottery");
    ASSERT_EQ(sent<CS_SUPER_BEAUTY_BOX_OPEN>().size(), 1U);
    receive(SC_SUPER_BEAUTY_BOX_OVER_TIME{.overTime = GameData::get().getServerTime() + 600});
    receiveSuperPanel();
    receive(SC_SUPER_BEAUTY_BOX_OPEN{.result = 0});
    advance(0.5s);
    ASSERT_TRUE(isOpen<SuperLotteryView>());
    EXPECT_TRUE(showsText(lang(text::SuperBoxActivated)));
    EXPECT_FALSE(showsText(lang(text::SuperBoxDrawsMissing, 7)));
    // Clears the remaining messages off the window before it is inspected.
    letMessagesPass();
    inspect<SuperLotteryView>("after a late count");
}

// The entrance is closed and opened again between its looks, and the result window likewise. The
// second half compares what the result window names as the price: cards while the bag holds some,
// gold otherwise.
TEST_F(GirlBox, TheEntranceShowsTheLockedAndCountingSuperBoxAndTheResultItsCardAndGoldLooks) {
    receivePanel(0);
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 3, .needLotteryCount = 10});
    BeautyLotteryController::get().openEnter();
    advance(0.5s);
    EXPECT_TRUE(isVisible("conProgress"));
    EXPECT_EQ(textOf("lblLotteryPercent"), "3/10");
    EXPECT_FALSE(isVisible("imgLockedChest"));
    inspect<BeautyLotteryEnterView>("counting");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgvPetItemList")))
        << "three whole lines of girls";
    close<BeautyLotteryEnterView>();
    // The ids in this list are functions still locked: once 131 is in it, the super box shows the
    // level it waits for.
    receive(SC_MODULE_OPEN_LIST{.func_ids = {131}});
    BeautyLotteryController::get().openEnter();
    advance(0.5s);
    EXPECT_TRUE(isVisible("rlblLevelNotEnough"));
    EXPECT_TRUE(isVisible("imgLockedChest")) << "the locked box's chest in grey over the level it waits for";
    inspect<BeautyLotteryEnterView>("super box locked");
    close<BeautyLotteryEnterView>();

    MainPlayData::get().gold = 0;
    // Two cards are held but the price reads 1, since it is what one draw takes and not what the
    // player owns.
    holdItems({{.id = 1, .tid = CARD, .count = 2, .pos = 1}});
    BeautyLotteryController::get().openBeautyLotteryView();
    advance(1s);
    BeautyLotteryController::get().openDrawAwardView(
        {.awardDataList = prizes(1), .titleUrl = "img_beautyLotteryDrawResult.png"});
    step();
    EXPECT_EQ(textOf("lblDrawCost"), "1") << "a card pays even without gold";
    advance(1s);  // the burst that reveals the prize has played
    inspect<BeautyLotteryDrawAwardView>("card");
    close<BeautyLotteryDrawAwardView>();
    // With the bag empty the price turns to gold. It shows 200 although the player has none, so
    // the label doesn't depend on being able to pay.
    holdItems({});
    BeautyLotteryController::get().openDrawAwardView(
        {.awardDataList = prizes(1), .titleUrl = "img_beautyLotteryDrawResult.png"});
    step();
    EXPECT_EQ(textOf("lblDrawCost"), std::to_string(ONCE_GOLD));
    advance(1s);  // the burst that reveals the prize has played
    inspect<BeautyLotteryDrawAwardView>("gold");
}

// The count is full on purpose. Without the lock the button would offer the activation, so the
// lock has to win over the count.
TEST_F(GirlBox, ALockedSuperBoxShowsOnlyItsLockAtTheEntrance) {
    receive(SC_MODULE_OPEN_LIST{.func_ids = {131}});
    receivePanel(0);
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 10, .needLotteryCount = 10});
    BeautyLotteryController::get().openEnter();
    advance(0.5s);
    EXPECT_TRUE(isVisible("rlblLevelNotEnough"));
    EXPECT_FALSE(isVisible("btnSuperLottery")) << "no way into a locked box";
    EXPECT_FALSE(isVisible("conSuperLottery/rlblDesc"));
}

// One button serves two states: with a full count it asks the server to activate the box, and once
// the end time is known it opens the box. The entrance stays open in between and follows the
// messages.
TEST_F(GirlBox, TheEntranceActivatesAFullCountAndLeadsIntoTheOpenBox) {
    receivePanel(1);
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 10, .needLotteryCount = 10});
    BeautyLotteryController::get().openEnter();
    advance(0.5s);
    ASSERT_TRUE(isOpen<BeautyLotteryEnterView>());
    EXPECT_EQ(textOf("btnSuperLottery/lblName"), lang(text::SuperBoxActivate));
    EXPECT_EQ(textOf("lblLotteryPercent"), "10/10");
    EXPECT_FALSE(isVisible("conProgress"));
    inspect<BeautyLotteryEnterView>("activatable");
    click("btnSuperLottery");
    EXPECT_EQ(sent<CS_SUPER_BEAUTY_BOX_OPEN>().size(), 1U) << "activates instead of leaving";
    // The end time and panel are enough to switch the button here; no result of the activation is
    // sent.
    openSuperBox();
    advance(0.2s);
    inspect<BeautyLotteryEnterView>("open");
    click("btnSuperLottery");
    advance(0.2s);
    EXPECT_TRUE(isOpen<SuperLotteryView>());
}

// The tick silences the question for later re-rolls, while a latch still lets one re-roll at a
// time go out. Nobody closes the box at the end: its end time does.
TEST_F(GirlBox, TheReRollAsksUntilTheBoxIsTickedAndTheBoxClosesAtItsEnd) {
    MainPlayData::get().gold = 100'000;
    receivePanel();
    openSuperBox(40);
    BeautyLotteryController::get().openSuperLotteryView();
    step();
    EXPECT_EQ(textOf("lblTime"), lang(text::SuperBoxTimeLeft, "0分39秒"));
    click("btnRefresh");
    ASSERT_TRUE(isOpen<TipNomoreHintInGameView>());
    click("checkBox");
    click("btn_sure");
    EXPECT_EQ(sent<CS_SUPER_BEAUTY_BOX_REFRESH>().size(), 1U);
    click("btnRefresh");
    EXPECT_EQ(sent<CS_SUPER_BEAUTY_BOX_REFRESH>().size(), 1U) << "one re-roll in flight";
    // The answer frees the latch for the next re-roll, besides changing the girl and swapping her
    // two items.
    receive(SC_SUPER_BEAUTY_BOX_REFRESH{.petId = 233, .petItemTid1 = 2191002, .petItemTid2 = 2191001});
    EXPECT_TRUE(showsText(lang(text::SuperBoxGirlChanged)));
    click("btnRefresh");
    EXPECT_EQ(sent<CS_SUPER_BEAUTY_BOX_REFRESH>().size(), 2U) << "ticked: no more questions";
    // Taken while both buttons show, to be compared after the re-roll button has gone.
    const float goToWithReRoll = widget<zel::Widget>("btnGoTo").getPositionX();
    // No free draw and no re-roll left. The end time is not sent again, so the forty seconds go on
    // running.
    receiveSuperPanel(0, 0);
    step();
    EXPECT_FALSE(isVisible("btnRefresh")) << "no more re-rolls today";
    EXPECT_NE(widget<zel::Widget>("btnGoTo").getPositionX(), goToWithReRoll) << "the god pet button takes its place";
    inspect<SuperLotteryView>("without re-roll");
    advance(39s);
    EXPECT_FALSE(isOpen<SuperLotteryView>());
    EXPECT_TRUE(showsText(lang(text::SuperBoxEnded)));
}

// A page is asked for when it is chosen, and a reply is taken only if its type is the page now
// showing. Type 0 is the player's own log, type 1 the whole server's.
TEST_F(GirlBox, TheSuperBoxLogAsksItsOwnPageFirstAndTakesRepliesOfThatType) {
    openTheSuperBox();
    BeautyLotteryController::get().openBeautyLotteryLogView(BeautyLotteryController::SUPER_BOX);
    step();
    ASSERT_EQ(sent<CS_SUPER_BEAUTY_BOX_LOGS>().size(), 1U);
    EXPECT_EQ(lastSent<CS_SUPER_BEAUTY_BOX_LOGS>().type, 0);
    EXPECT_EQ(textOf("lblTitle"), lang(text::SuperOwnLogTab));
    // Comes while page 0 is chosen, so it must neither fill the list nor change the tab.
    receive(SC_SUPER_BEAUTY_BOX_LOGS{.logType = 1, .logDataList = {{.player_name = "<b>x</b>", .tid = 2050001}}});
    EXPECT_EQ(view<BeautyLotteryLogView>().selectedPage(), 1);
    EXPECT_FALSE(isVisible("pgvList/0")) << "the other page's reply is ignored";
    click("pgvTabs/1");
    EXPECT_EQ(lastSent<CS_SUPER_BEAUTY_BOX_LOGS>().type, 1);
    const std::int64_t now = GameData::get().getServerTime();
    // Builds the same reply twice with just the first name changed, so that a difference in the
    // first row comes from the name alone.
    const auto serverLog = [now](const std::string& firstName) {
        return SC_SUPER_BEAUTY_BOX_LOGS{
            .logType = 1,
            .logDataList = {{.player_name = firstName, .time = now, .num = 1, .tid = 2050001},
                            {.player_name = "宁远舟", .time = now, .num = 1, .tid = 11000106},
                            {.player_name = "苏念瑶", .time = now, .num = 5, .tid = 2191001}}};
    };
    receive(serverLog("沈若溪"));
    step();
    inspect<BeautyLotteryLogView>("super box server");
    // A second reply for the same page replaces the rows of the first. The rows are rich text, so
    // the tag in the name has to be escaped, or it would be read as markup.
    receive(serverLog("<b>沈若溪</b>"));
    step();
    EXPECT_NE(textOf("pgvList/0/rlab1").find("&lt;b&gt;沈若溪"), std::string::npos) << "a name shows as it was typed";
    click("pgvTabs/1");
    EXPECT_EQ(sent<CS_SUPER_BEAUTY_BOX_LOGS>().size(), 2U) << "the chosen page again asks nothing";
}

TEST_F(GirlBox, TheGirlBoxLogShowsItsOwnDrawsAndTheServersOnItsTwoTabs) {
    const std::int64_t now = GameData::get().getServerTime();
    openGirlBox();
    // Box 1 is the girl box, whose log goes through its own pair of messages and not the super
    // box's.
    BeautyLotteryController::get().openBeautyLotteryLogView(1);
    step();
    ASSERT_EQ(sent<CS_GET_LOTTERY_LOG>().size(), 1U);
    EXPECT_EQ(lastSent<CS_GET_LOTTERY_LOG>().type, 0);
    // The player's own log carries no names; the rows must do without them.
    receive(SC_GET_LOTTERY_LOG_RETURN{
        .logType = 0,
        .logDataList = {{.time = now, .num = 1, .tid = 11000106}, {.time = now, .num = 5, .tid = 2050001}}});
    step();
    EXPECT_TRUE(isVisible("pgvList/1/rlab1"));
    // Its tabs look as every window's column of tabs does: the chosen one gold.
    EXPECT_EQ(widget("pgvTabs/0/conItem/imgSelect").getBackground(), "tab_side_selected.png");
    EXPECT_EQ(widget("pgvTabs/1/conItem/imgNormal").getBackground(), "tab_side_normal.png");
    inspect<BeautyLotteryLogView>("girl box own");
    click("pgvTabs/1");
    EXPECT_EQ(lastSent<CS_GET_LOTTERY_LOG>().type, 1);
    EXPECT_FALSE(isVisible("pgvList/0")) << "the other page's rows are gone until its reply";
    // The first entry bears the name of the player himself and the second another's, so the two
    // rows must differ in the colour of the name.
    receive(SC_GET_LOTTERY_LOG_RETURN{
        .logType = 1,
        .logDataList = {{.player_name = MainPlayData::get().getPlayerName(), .time = now, .num = 1, .tid = 11000106},
                        {.player_name = "江景行", .time = now, .num = 2, .tid = 2050001}}});
    step();
    EXPECT_NE(textOf("pgvList/0/rlab1").find("#1568d8"), std::string::npos) << "the player's own name stands out";
    EXPECT_NE(textOf("pgvList/1/rlab1").find("#9c6737"), std::string::npos);
    inspect<BeautyLotteryLogView>("girl box server");
}

TEST_F(GirlBox, LongLogsOfTheGirlBoxScrollOnWholeRows) {
    const std::int64_t now = GameData::get().getServerTime();
    openGirlBox();
    BeautyLotteryController::get().openBeautyLotteryLogView(1);
    step();
    constexpr int DRAWS = 16;
    // Static, so that the lambda below can call a member of it without capturing it.
    static constexpr std::array PRIZES{11000106, 2050001, 2191001, 1050001};
    const auto logOf = [now](int type) {
        SC_GET_LOTTERY_LOG_RETURN log{.logType = type};
        for (int at = 0; at < DRAWS; ++at) {
            const auto index = static_cast<std::size_t>(at);
            // Own draws stay nameless, the server's get long names. Each row lies 86,000 s before
            // the last, a little less than a day, so clock times and dates both vary. Counts of
            // 999 at rows 0, 3, 6 and so on widen the text.
            log.logDataList.push_back({.player_name = type == 0 ? std::string() : LongNames::player(index),
                                       .time = now - at * 86'000,
                                       .num = at % 3 == 0 ? 999 : 1,
                                       .tid = PRIZES.at(index % PRIZES.size())});
        }
        return log;
    };
    EXPECT_FALSE(isVisible("labEmpty")) << "not before the log has come";
    // A reply without entries is not the same as no reply: the label waits for the first and stays
    // hidden before it.
    receive(SC_GET_LOTTERY_LOG_RETURN{.logType = 0});
    step();
    EXPECT_TRUE(isVisible("labEmpty")) << "an empty log says so";
    inspect<BeautyLotteryLogView>("empty");
    receive(logOf(0));
    step();
    EXPECT_FALSE(isVisible("labEmpty"));
    inspectThroughList<BeautyLotteryLogView>("pgvList", "many");
    click("pgvTabs/1");
    receive(logOf(1));
    step();
    inspectThroughList<BeautyLotteryLogView>("pgvList", "many-server");
}

}  // namespace
