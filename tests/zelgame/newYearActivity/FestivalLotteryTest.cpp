// The festival card draw: the panel merged by position and a new deal after an empty one, the logs merged once per
// id, the shown award and its bar, one draw in flight at a time, and the turn that ends with the page.
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Picturebox.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/FestivalLottery.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/NewYearActivityLotteryView.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace {

using namespace OperateActivityDefine;

// Cards that only fill a panel mostly carry this item, while CARD_KIT marks the card or find a
// test asks about, so the two can be told apart by id.
constexpr int CARD_PILL = 1040001;
constexpr int CARD_KIT = 32330002;
// cardBackOf looks for this picture name, whether it is set as a widget's background or as a
// Picturebox's picture.
constexpr std::string_view CARD_BACK = "img_festivalCardBack.png";

// Hands out the controller's own model by reference, so an expectation reads the state left by the
// message received just before it.
FestivalLottery& lottery() {
    return NewYearActivityController::getModel().lottery();
}

// In these tests a state of 0 is an award still ahead, 1 one that can be claimed and 2 one already
// claimed. The item count equals need, so awards of different steps also hold different amounts.
FestivalDrawAccAward accAward(int need, int state) {
    return {.need_times = need, .state = state, .items = {{.tid = CARD_PILL, .num = need}}};
}

// The id and the time are given apart so that a test can set them against each other, as with a
// high id at an early time. The default name differs from the one the tab tests put in the
// personal log, which lets the shown text tell which log is listed.
FestivalDrawLog logRecord(int id, std::int64_t time, std::string name = "花间酒") {
    return {.id = id, .time = time, .player_name = std::move(name), .item_tid = CARD_PILL, .item_num = 1};
}

/// The widget of a card that draws its face-down picture.
Ptr<zel::Widget> cardBackOf(zel::Widget& widget) {
    // The cast gives null for a widget that is not a Picturebox, which is why box is tested before
    // its picture name is read.
    const auto* box = dynamic_cast<const zel::Picturebox*>(&widget);
    if (widget.getBackground() == CARD_BACK || (box && box->getPictureName() == CARD_BACK)) return Ptr(&widget);
    // Depth first, with the widget itself tested before its children: the first match ends the
    // search, and an empty Ptr means that nothing below draws the back.
    for (const auto& child : widget.getWidgets()) {
        if (const auto back = cardBackOf(*child)) return back;
    }
    return {};
}

// Announces the draw activity as open but sends no panel. A test sends its own panel before it
// opens the page, since the number of cards named there decides whether the page shows turned
// cards or starts a deal.
class FestivalLotteryPage : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The activity's window is laid around the server's clock, from a minute ago to a day
        // ahead, so it is running whatever time the game starts with.
        const std::int64_t now = GameData::get().getServerTime();
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {{.id = 45,
                                                 .activity_type = TypeFestivalDraw,
                                                 .state = StateOpen,
                                                 .start_time = now - 60,
                                                 .end_time = now + 86400,
                                                 .view_params = R"({"theme": 1})"}}});
    }
    /// The cards named are those turned so far, in the activity's first deal: one draw each.
    void panel(int drawsLeft, std::vector<FestivalDrawCard> cards, std::vector<FestivalDrawAccAward> awards = {}) {
        // Counted before cards is moved into the message. Two cards make two total draws, and an
        // empty list makes none, which is the panel of a fresh deal.
        const auto drawn = static_cast<int>(cards.size());
        receive(SC_SEND_FESTIVAL_DRAW_PANEL{.draws_left = drawsLeft,
                                            .gold = 500,
                                            .bind_gold = 80,
                                            .total_draws = drawn,
                                            .cards = std::move(cards),
                                            .acc_awards = std::move(awards),
                                            .gold_per_chance = 100});
    }
    void openPage() { NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::NewYearLottery); }
};

TEST_F(FestivalLotteryPage, APanelMergesItsCardsByPositionAndAnEmptyOneDealsAnewTwoSecondsLater) {
    // The board has nine places, so position 3 is taken and position 12 is dropped.
    panel(2, {{.pos = 3, .item_tid = CARD_PILL, .item_num = 1}, {.pos = 12, .item_tid = CARD_PILL, .item_num = 1}});
    takeWarnings();
    panel(2, {{.pos = 5, .item_tid = CARD_KIT, .item_num = 2}});
    EXPECT_TRUE(lottery().card(3)) << "a panel naming some cards keeps the others";
    EXPECT_TRUE(lottery().card(5));
    EXPECT_FALSE(lottery().card(12)) << "off the board";
    // The item and its count are both asked for: card 5 has just brought two kits.
    EXPECT_TRUE(lottery().isAlreadyGotAward(CARD_KIT, 2));

    // Listening starts after the two panels that name cards, so only the reset caused by the empty
    // panel can be counted.
    Heard<Event::ResetLotteryCard> reset;
    panel(2, {});
    EXPECT_TRUE(lottery().isResetCards());
    // The event is still out at 1900 ms and has come by 2100 ms, which brackets the two seconds. A
    // size of exactly one also shows that the deal is not announced twice.
    advance(std::chrono::milliseconds(1900));
    EXPECT_TRUE(reset.empty());
    advance(std::chrono::milliseconds(200));
    EXPECT_EQ(reset.size(), 1U);
}

// Ids 1 to 22 go in at once. Twenty stay, from 22 at the front to 3 at the back, so 1 and 2 fall
// off the end.
TEST_F(FestivalLotteryPage, LogsTakeEachIdOnceNewestFirstAndKeepTwenty) {
    std::vector<FestivalDrawLog> many;
    for (int id = 1; id <= 22; ++id) many.push_back(logRecord(id, 1000 + id));
    Heard<Event::UpdateLotteryRecord> updated;
    receive(SC_SEND_FESTIVAL_DRAW_LOG{.personal = {}, .server = many});
    ASSERT_EQ(lottery().serverLog().size(), 20U);
    EXPECT_EQ(lottery().serverLog().front().id, 22);
    EXPECT_EQ(lottery().serverLog().back().id, 3);
    // Record 1 was trimmed away and now returns with the latest time of them all, yet it is
    // refused, so seen ids must outlive the records themselves. Record 23 has the earliest time
    // and still goes to the front, so time does not decide the order.
    receive(SC_SEND_FESTIVAL_DRAW_LOG{.personal = {}, .server = {logRecord(1, 5000), logRecord(23, 900)}});
    EXPECT_EQ(lottery().serverLog().front().id, 23) << "an id seen before never comes back";
    EXPECT_EQ(lottery().serverLog().size(), 20U);
    receive(SC_SEND_FESTIVAL_DRAW_LOG{});
    // The two updates come from the two messages that held records; a view listening for this
    // event is not refreshed by the empty one.
    EXPECT_EQ(updated.size(), 2U) << "two empty lists tell nothing";
}

// The two logs are tabs of the game's look over the list, the chosen one gold, and the list shows the chosen log.
TEST_F(FestivalLotteryPage, TheLogTabsShowTheChosenLogOnTheGoldTab) {
    panel(3, {{.pos = 1, .item_tid = CARD_PILL, .item_num = 1}});
    receive(SC_SEND_FESTIVAL_DRAW_LOG{.personal = {logRecord(2, 1000, "月下客")}, .server = {logRecord(1, 1000)}});
    openPage();
    advance(std::chrono::milliseconds(300));
    const auto tabLooks = [this] {
        // A tab stacks two looks as children: child 0 is the gold one and child 1 the plain one.
        // Whether child 0 is visible therefore tells if the tab is chosen.
        return std::pair{widget("AllServerRecord").getWidgets().at(0)->isVisible() ? "chosen" : "other",
                         widget("PersonalRecord").getWidgets().at(0)->isVisible() ? "chosen" : "other"};
    };
    EXPECT_EQ(tabLooks(), std::pair("chosen", "other"));
    EXPECT_EQ(widget("AllServerRecord").getWidgets().at(0)->getBackground(), "tab_selected.png");
    EXPECT_EQ(widget("PersonalRecord").getWidgets().at(1)->getBackground(), "tab_normal.png");
    // The server log is the one shown at first, before a tab is touched. Its record and the
    // personal one carry different names, so one name present and the other absent proves which
    // list is up.
    EXPECT_TRUE(showsText("花间酒"));
    EXPECT_FALSE(showsText("月下客"));
    click("PersonalRecord");
    EXPECT_EQ(tabLooks(), std::pair("other", "chosen"));
    EXPECT_TRUE(showsText("月下客"));
    EXPECT_FALSE(showsText("花间酒"));
}

TEST_F(FestivalLotteryPage, AnEmptyLogSaysSoInPlaceOfAnEmptyBox) {
    panel(3, {{.pos = 1, .item_tid = CARD_PILL, .item_num = 1}}, {accAward(6, 0), accAward(10, 0)});
    // Only the personal log is filled. The page opens on the server log, so the notice must show
    // first and give way once the personal tab is chosen.
    receive(SC_SEND_FESTIVAL_DRAW_LOG{.personal = {logRecord(2, 1000, "月下客")}});
    openPage();
    advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(showsText("暂无抽奖记录"));
    inspect<NewYearActivityLotteryView>("empty server log");
    click("PersonalRecord");
    EXPECT_FALSE(showsText("暂无抽奖记录"));
    EXPECT_TRUE(showsText("月下客"));
}

// The awards are sent out of order, so first and last go by need_times and not by place in the
// message. With 9 ahead, 3 claimed and 6 claimable the answer is 6; with 6 only ahead it is still
// 6, being nearer than 9; with 9 and 3 both claimed it is 9.
TEST_F(FestivalLotteryPage, TheShownAwardIsTheFirstClaimableElseTheFirstAheadElseTheLastClaimed) {
    struct Case {
        std::vector<FestivalDrawAccAward> awards;
        int shown;
    };
    for (const Case& c :
         {Case{{accAward(9, 0), accAward(3, 2), accAward(6, 1)}, 6},
          Case{{accAward(9, 0), accAward(3, 2), accAward(6, 0)}, 6}, Case{{accAward(9, 2), accAward(3, 2)}, 9}}) {
        // A panel replaces the awards instead of merging them as it does cards. Had the 6 of the
        // second case stayed, still ahead, the third case would show it and not 9.
        panel(0, {{.pos = 1, .item_tid = CARD_PILL, .item_num = 1}}, c.awards);
        EXPECT_EQ(lottery().shownAccAward()->need_times, c.shown);
    }
    // The model still holds the third case here: two awards, both claimed.
    EXPECT_EQ(lottery().barValue(), 2);
    EXPECT_EQ(lottery().accAwardWindowList().front().need_times, 3) << "no claimable one left to come first";
}

TEST_F(FestivalLotteryPage, ADoubleTapSendsOneDrawUntilItsAnswerOrItsRefusal) {
    panel(3, {{.pos = 1, .item_tid = CARD_PILL, .item_num = 1}}, {accAward(6, 0)});
    openPage();
    advance(std::chrono::milliseconds(300));
    click("wtCard2/scLuckCard02/imgClosedCard");
    click("wtCard2/scLuckCard02/imgClosedCard");
    // The third tap is on another card, so the wait for an answer holds for the whole board and
    // not just for the card tapped.
    click("wtCard3/scLuckCard03/imgClosedCard");
    EXPECT_EQ(sent<CS_FESTIVAL_DRAW>().size(), 1U);
    // The refusal is matched to the draw by packet_id; the same message with the claim's id frees
    // the award button in a later test.
    receive(SC_SYS_ERROR{.packet_id = CS_FESTIVAL_DRAW::ID, .text_id = 33});
    letMessagesPass();
    click("wtCard3/scLuckCard03/imgClosedCard");
    EXPECT_EQ(sent<CS_FESTIVAL_DRAW>().size(), 2U) << "a refusal frees the cards";
    receive(SC_FESTIVAL_DRAW{.pos = 3, .item_tid = CARD_KIT, .item_num = 2, .item_bind = 1, .isHearsay = 1});
    // Card 3 has only begun to turn. The answer alone lifts the wait, so card 4 can be drawn
    // without waiting for the turn to end.
    click("wtCard4/scLuckCard04/imgClosedCard");
    EXPECT_EQ(sent<CS_FESTIVAL_DRAW>().size(), 3U);
    inspect<NewYearActivityLotteryView>("turning");
    advance(std::chrono::milliseconds(800));
    EXPECT_TRUE(showsText("恭喜获得"));
}

// Card 4 holds three kits, the same item and count as one entry of the pool, which is the entry to
// be ticked. The awards cover the three states, so the award window has a claimed one to put
// behind the others.
TEST_F(FestivalLotteryPage, ThePoolTicksWhatACardHoldsAndTheAwardWindowPutsTheClaimedLast) {
    panel(1, {{.pos = 4, .item_tid = CARD_KIT, .item_num = 3}}, {accAward(3, 2), accAward(6, 1), accAward(9, 0)});
    // The nine that the development server's cards hold.
    receive(SC_SHOW_FESTIVAL_DRAW{.pool = {{.tid = 1140001, .num = 2},
                                           {.tid = CARD_PILL, .num = 1},
                                           {.tid = 1060005, .num = 2},
                                           {.tid = CARD_KIT, .num = 3},
                                           {.tid = 32320001, .num = 2},
                                           {.tid = 32320002, .num = 1},
                                           {.tid = 21010001, .num = 1},
                                           {.tid = 30010001, .num = 1},
                                           {.tid = 2250002, .num = 1}}});
    openPage();
    click("btnCheckGift");
    // The tap asks the server for the pool even though one has already been received.
    EXPECT_EQ(lastSent<CS_SHOW_FESTIVAL_DRAW>(), CS_SHOW_FESTIVAL_DRAW{});
    ASSERT_TRUE(isOpen<ShowLotteryAwardView>());
    EXPECT_TRUE(NewYearActivityController::getModel().isAlreadyGotAward(CARD_KIT, 3));
    inspect<ShowLotteryAwardView>();
    close<ShowLotteryAwardView>();
    click("btnCheckAllGift");
    ASSERT_TRUE(isOpen<ShowLotteryAccAwardView>());
    EXPECT_TRUE(showsText("6抽奖励"));
    inspect<ShowLotteryAccAwardView>();
}

TEST_F(FestivalLotteryPage, WithoutChancesACardSendsNothingAndAnEarlyClaimSaysHowManyDrawsAreMissingAndAClaimGoesOnce) {
    panel(0, {{.pos = 1, .item_tid = CARD_PILL, .item_num = 1}}, {accAward(6, 0)});
    openPage();
    advance(std::chrono::milliseconds(300));
    click("wtCard2/scLuckCard02/imgClosedCard");
    EXPECT_TRUE(sent<CS_FESTIVAL_DRAW>().empty());
    advance(std::chrono::milliseconds(80));
    EXPECT_EQ(widget("wtCard2/scLuckCard02/imgClosedCard").getScale(), 1) << "a card does not swell when pressed";
    // The notice need not be up at once, so the test waits for it before going on to the award
    // button.
    advanceUntil([this] { return showsText("抽奖次数不足"); });
    // The one award has state 0, so the tap may answer the player but must not send a claim.
    click("btnGift");
    EXPECT_TRUE(sent<CS_FESTIVAL_DRAW_AWARD>().empty());
    // Both awards can now be claimed, and the button takes the shown one, which is 6 before 9.
    panel(0, {{.pos = 1, .item_tid = CARD_PILL, .item_num = 1}}, {accAward(6, 1), accAward(9, 1)});
    click("btnGift");
    click("btnGift");
    EXPECT_EQ(lastSent<CS_FESTIVAL_DRAW_AWARD>().need_times, 6);
    EXPECT_EQ(sent<CS_FESTIVAL_DRAW_AWARD>().size(), 1U) << "a double tap claims once";
    // The answer brings the award list with 6 claimed. That moves the shown award on to 9, so the
    // next tap claims 9 without a new panel.
    receive(SC_FESTIVAL_DRAW_AWARD{.acc_awards = {accAward(6, 2), accAward(9, 1)}});
    click("btnGift");
    EXPECT_EQ(lastSent<CS_FESTIVAL_DRAW_AWARD>().need_times, 9) << "the answer frees the button";
    receive(SC_SYS_ERROR{.packet_id = CS_FESTIVAL_DRAW_AWARD::ID, .text_id = 7151});
    click("btnGift");
    // The three claims are 6, then 9, then 9 once more after its refusal.
    EXPECT_EQ(sent<CS_FESTIVAL_DRAW_AWARD>().size(), 3U) << "and so does a refusal";
}

TEST_F(FestivalLotteryPage, ADrawThatEndsLateTakesBackWhatWasSaidOfTheDrawsToGo) {
    // The award needs three draws, so the number still to go is 3 minus totalDraws. The panel
    // names card 1 alone throughout; since cards merge by position, those turned by the draws in
    // between stay up.
    const auto panelAfter = [this](int totalDraws, int awardState) {
        receive(SC_SEND_FESTIVAL_DRAW_PANEL{.draws_left = 3,
                                            .total_draws = totalDraws,
                                            .cards = {{.pos = 1, .item_tid = CARD_PILL, .item_num = 1}},
                                            .acc_awards = {accAward(3, awardState)},
                                            .gold_per_chance = 100});
    };
    panelAfter(1, 0);
    openPage();
    advance(std::chrono::milliseconds(300));
    // A card is tapped, then the award before the draw's answer.
    click("wtCard2/scLuckCard02/imgClosedCard");
    // The draw is not yet answered, so the page still counts one draw made and says that 3 - 1 = 2
    // are to go.
    click("btnGift");
    advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(showsText("再抽2次可领"));
    panelAfter(1, 0);
    advance(std::chrono::milliseconds(200));
    EXPECT_TRUE(showsText("再抽2次可领")) << "a panel that changes nothing leaves it";
    receive(SC_FESTIVAL_DRAW{.pos = 2, .item_tid = CARD_KIT, .item_num = 2, .item_bind = 1});
    // Two draws are now counted and one is to go, so the notice speaking of two is out of date and
    // must leave before its own time is up.
    panelAfter(2, 0);
    advance(std::chrono::milliseconds(200));
    EXPECT_FALSE(showsText("再抽2次可领"));
    click("btnGift");
    advance(std::chrono::milliseconds(200));
    ASSERT_TRUE(showsText("再抽1次可领"));
    click("wtCard3/scLuckCard03/imgClosedCard");
    receive(SC_FESTIVAL_DRAW{.pos = 3, .item_tid = CARD_KIT, .item_num = 2, .item_bind = 1});
    // The third draw makes the award claimable, so no count of draws to go is true any more.
    panelAfter(3, 1);
    advance(std::chrono::milliseconds(200));
    EXPECT_FALSE(showsText("再抽1次可领")) << "the award is reached";
    advance(std::chrono::seconds(3));  // the two cards finish turning and their finds fade
    // The server's log that the page asks for holds the player's two finds after another player's.
    const auto found = [](int id, std::string name, int tid, std::int64_t count) {
        return FestivalDrawLog{
            .id = id, .time = 2000 + id, .player_name = std::move(name), .item_tid = tid, .item_num = count};
    };
    // Records 2 and 3 stand in both lists, as the player's own finds belong to the server's log
    // too. The lists keep their ids apart, so neither copy pushes out the other.
    receive(SC_SEND_FESTIVAL_DRAW_LOG{.personal = {found(2, "云长风", CARD_KIT, 2), found(3, "云长风", CARD_KIT, 2)},
                                      .server = {found(1, "花间酒", CARD_PILL, 1), found(2, "云长风", CARD_KIT, 2),
                                                 found(3, "云长风", CARD_KIT, 2)}});
    step();
    inspect<NewYearActivityLotteryView>("award reached late");
    EXPECT_TRUE(showsText("领取奖励"));
}

TEST_F(FestivalLotteryPage, AFaceDownCardShowsItsBackOverTheWholeCard) {
    panel(2, {{.pos = 1, .item_tid = CARD_PILL, .item_num = 1}});
    openPage();
    advance(std::chrono::milliseconds(300));
    // Starts at 2 because the panel has already turned card 1 up.
    for (int position = 2; position <= FestivalLottery::CARD_COUNT; ++position) {
        zel::Widget& card = widget("wtCard" + std::to_string(position));
        const auto back = cardBackOf(card);
        ASSERT_TRUE(back) << "card " << position;
        // Derived rectangles are compared, so what counts is the size after layout and not the one
        // the layout asks for.
        const engine::Size drawn = back->getDerivedRect().size();
        const engine::Size whole = card.getDerivedRect().size();
        EXPECT_EQ(drawn.width, whole.width) << "card " << position;
        EXPECT_EQ(drawn.height, whole.height) << "card " << position;
    }
}

// The server deals anew after the ninth card, and that panel, naming no card, comes before the ninth card's turn ends.
TEST_F(FestivalLotteryPage, TheNinthCardTurnsUpWhatItGaveThoughTheNewDealsPanelCameFirst) {
    // Eight cards are up, so the draw at position 9 completes the board.
    std::vector<FestivalDrawCard> eight;
    for (int position = 1; position <= FestivalLottery::CARD_COUNT - 1; ++position)
        eight.push_back({.pos = position, .item_tid = CARD_PILL, .item_num = 1});
    panel(1, eight);
    openPage();
    receive(SC_FESTIVAL_DRAW{.pos = 9, .item_tid = CARD_KIT, .item_num = 2, .item_bind = 1});
    // This clears the cards in the model while card 9 is still turning, so its face has to come
    // from the draw's answer and not from the model.
    panel(0, {});
    // Long enough for the face to be up, yet well short of the two seconds after which the new
    // deal starts.
    advance(std::chrono::milliseconds(750));
    EXPECT_NE(textOf("wtCard9/scLuckCard09/wtFace/labName").find("福字"), std::string::npos);
    EXPECT_TRUE(showsText("恭喜获得")) << "and says so";
}

// The panel without cards has to come before the page opens, for that is what makes the page deal.
// The deal is running at 400 ms and over by 1400 ms.
TEST_F(FestivalLotteryPage, APageOpenedWithNoCardUpDealsAndATurnCutShortByClosingNeverDraws) {
    receive(SC_SEND_FESTIVAL_DRAW_LOG{.personal = {logRecord(1, 1000, "云长风")},
                                      .server = {logRecord(2, 1000, "江景行")}});
    panel(2, {});
    openPage();
    EXPECT_TRUE(view<NewYearActivityLotteryView>().isDealing());
    advance(std::chrono::milliseconds(400));
    inspect<NewYearActivityLotteryView>("mid-deal");
    advance(std::chrono::seconds(1));
    EXPECT_FALSE(view<NewYearActivityLotteryView>().isDealing());
    // Fresh ids are needed, as a record with an id already seen would be dropped and its markup
    // never drawn.
    receive(SC_SEND_FESTIVAL_DRAW_LOG{.personal = {logRecord(3, 2000, "<b>我</b>")},
                                      .server = {logRecord(4, 2000, "<font color=red>坏</font>")}});
    step();
    EXPECT_TRUE(showsText("color=red")) << "a player's markup shows as written";
    EXPECT_EQ(lastSent<CS_SEND_FESTIVAL_DRAW_LOG>(), CS_SEND_FESTIVAL_DRAW_LOG{});
    const auto logs = sent<CS_SEND_FESTIVAL_DRAW_LOG>().size();
    advance(std::chrono::seconds(5));
    // The open page asks for the logs again on its own, and exactly one such request falls within
    // these five seconds.
    EXPECT_EQ(sent<CS_SEND_FESTIVAL_DRAW_LOG>().size(), logs + 1);

    receive(SC_FESTIVAL_DRAW{.pos = 2, .item_tid = CARD_KIT, .item_num = 2, .item_bind = 1});
    close<FestivalActivityView>();
    // Longer than the 800 ms after which an open page shows its find, so a turn that had outlived
    // the page would be seen.
    advance(std::chrono::seconds(1));
    EXPECT_FALSE(showsText("恭喜获得")) << "the turn ended with the page";
    const auto afterClose = sent<CS_SEND_FESTIVAL_DRAW_LOG>().size();
    // Six seconds exceed the five in which the open page asked again, so a timer still running
    // after the close would raise the count.
    advance(std::chrono::seconds(6));
    EXPECT_EQ(sent<CS_SEND_FESTIVAL_DRAW_LOG>().size(), afterClose);
}

}  // namespace
