/*
 * Plays the game's prize draws through the client's own windows against a running server, then
 * compares what the server counted with what the client shows. DrawsPlay supplies the helpers that
 * open a window, press its button, finish its result and read the server's counters. The CASES
 * table ties these helpers together by member pointer, and EveryDraw runs one script of double
 * tap, cut and retry over its rows. The remaining tests play single stories on the same fixture.
 * Counters are read on the server's character, so a wait on a counter ends when the request is
 * served, while bag comparisons also need time for the client to catch up.
 */
#include <set>
#include <string>
#include <string_view>

#include "core/net/Net.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/DungeonWheels.h"
#include "devserver/topics/session/Players.h"
#include "live/support/FullBag.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/Picturebox.h"
#include "protocol/DrawProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/MailProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/beautyLottery/view/BeautyLotteryDrawAwardView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryEnterView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryLogView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryView.h"
#include "zelgame/beautyLottery/view/SuperLotteryView.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"
#include "zelgame/destinyGiftBox/view/DestinyGiftSuccessView.h"
#include "zelgame/destinyGiftBox/view/DestinyGiftView.h"
#include "zelgame/destinyGiftBox/view/NineDayTreasureView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/lottery/LotteryController.h"
#include "zelgame/lottery/model/LotteryModel.h"
#include "zelgame/lottery/view/LotteryView.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/lotteryBox/model/LotteryBoxModel.h"
#include "zelgame/lotteryBox/view/LotteryBoxView.h"
#include "zelgame/lotteryBox/view/LotteryGetView.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

using namespace std::chrono_literals;

/// Every template that a draw of the sample may give.
const std::set<int> PRIZES{2170001, 29010001, 10037,    2180002,  2180001,  2180003,  2180004, 2180006,
                           2181005, 2181002,  11000213, 11000211, 11000214, 11000212, 2050001, 2190101,
                           2190102, 11000106, 11000108, 11000109, 2191001,  2191002};

// A marker for press(), not the name of a widget: press() swaps it for one of two real buttons, so
// it must not be handed to click() itself.
constexpr auto BOND_DRAW = "bond box draw";

// The members are public because CASES, at namespace scope, takes their addresses; protected ones
// could not be named there.
class DrawsPlay : public AgainstServer {
public:
    DrawsPlay() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 40");
        gm("gold 100000");
        // Both seeds are set here, ahead of any draw that a test asks for.
        gm("drawseed 7");
        gm("wheelseed 7");
        // Tests open windows straight through the controllers, so the client itself must first
        // know that the function is open.
        advanceUntil([] { return BeautyLotteryController::get().isBeautyLotteryFunctionOpen(); });
    }

    /// The escort's double period at the clock's noon is announced once, when the HUD next shows; the player puts
    /// the notice away.
    void putNoticeAway() {
        // Does nothing when the notice is not up, so callers can put it before a click without
        // knowing whether it has come.
        if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();
    }

    // The gold as the server holds it; expectBagsAgree() sets it against the client's purse.
    std::int64_t serverGold() { return server.topic<dev::Players>().get(session(), AttributeConsts::UPDATE_GOLD); }
    // Reads a named counter of the server's character. The wrappers below give each counter a
    // function without arguments, the shape that DrawCase::served needs.
    std::int64_t number(const char* key) { return session().character->number(key); }
    std::int64_t girlDraws() { return number("girlBox.count"); }
    std::int64_t superDraws() { return number("superBox.draws"); }
    std::int64_t reRolls() { return number("superBox.rerolled"); }
    std::int64_t wheelRolls() { return number("dupWheel.rolls"); }
    std::int64_t destinyDraws() { return number("destiny.draws"); }
    std::int64_t bondDraws() { return number("bond.draws"); }
    /// A button of the table; the bond box's draw is its free button while the next draw is free, else the paid one.
    void press(const char* button) {
        // Compared as a string_view, so the text decides and not the address of the literal.
        if (std::string_view(button) != BOND_DRAW) return click(button);
        // Visibility is read anew at each press, so presses within one run may land on different
        // buttons: the free one at first, the paid one once the free one is hidden.
        click(isVisible("btnFreeDraw") ? "btnFreeDraw" : "btnDraw");
    }
    std::int64_t nineDayDraws() { return number("nineDay.draws"); }

    /// The client's bag holds what the server's does, prize by prize, and so does its purse.
    void expectBagsAgree() {
        // Expectations rather than assertions, so one run names every template that differs.
        // Templates that were not drawn are compared too, which catches a prize that only one side
        // holds.
        for (const int tid : PRIZES) {
            EXPECT_EQ(BagController::getModel().getCntByItemTId(tid), server.topic<dev::Bag>().count(session(), tid))
                << "item " << tid;
        }
        // Nothing here waits: the caller must have let the client receive the last answer, or a
        // mere delay reads as a difference.
        EXPECT_EQ(MainPlayData::get().getGold(), serverGold());
    }
    void resume() {
        cutConnection();
        // Both conditions must hold before the test goes on; the seconds after them leave time for
        // late answers to arrive before anything is counted.
        advanceUntil([this] { return isInGame() && GameData::get().isOnLine(); });
        advance(3s);
    }

    void openGirlBox() {
        BeautyLotteryController::get().openBeautyLotteryView();
        advanceUntil([this] { return isOpen<BeautyLotteryView>(); });
        advance(1.2s);
    }
    void openSuperBox() {
        // The box is opened on the server first, and the view is asked for once the client's model
        // has heard of it.
        gm("superbox 30");
        advanceUntil([] { return BeautyLotteryController::getModel().getSuperLotteryVo()->getIsOpen(); });
        BeautyLotteryController::get().openSuperLotteryView();
        advanceUntil([this] { return isOpen<SuperLotteryView>(); });
        advance(0.5s);
    }
    // With the question ticked away, one press of btnRefresh is one request, as the table expects.
    // Without it the press would stop at a confirmation, the one that the new user's test answers
    // with btn_sure.
    void openSuperBoxTicked() {
        openSuperBox();
        // The player ticked the re-roll's question away before.
        BeautyLotteryController::getModel().getSuperLotteryVo()->setRefreshTipsNotShowState(true);
    }
    // Nothing is clicked to open the wheel: its window comes up by itself once the server offers
    // it, so the wait is for the window.
    void offerWheel() {
        gm("wheel 1");
        advanceUntil([this] { return isOpen<LotteryView>(); });
    }
    /// Confirms the result window of a draw and lets the prizes fly back.
    void confirmResult() {
        advanceUntil([this] { return isOpen<BeautyLotteryDrawAwardView>(); });
        putNoticeAway();
        click("btnConfirm");
        advance(0.6s);
    }
    void openDestiny() {
        DestinyGiftBoxController::get().openView();
        advanceUntil([this] { return isOpen<DestinyGiftView>(); });
        advance(2s);
    }
    void openNineDay() {
        DestinyGiftBoxController::get().openNineDayTreasurePanel();
        advanceUntil([this] { return isOpen<NineDayTreasureView>(); });
        advance(2s);
    }
    /// Confirms the success window of a ring draw and lets the ring come back.
    void confirmRingResult() {
        advanceUntil([this] { return isOpen<DestinyGiftSuccessView>(); });
        putNoticeAway();
        click("btnShop");
        advance(2s);
    }
    /// A fresh bond box from the bag, its board skipping the light or not.
    void openBondBox(bool skips) {
        // Each call adds a new box, so a row does not depend on what an earlier box had left.
        gm("bondbox 1");
        advanceUntil([] { return LotteryBoxController::getEnterItemId().has_value(); });
        advance(0.5s);
        const auto boxes = BagController::getModel().getBagItemListByType(BagDefine::ItemType::QingYuanBox);
        // back() needs a list that is not empty, which is why the wait and the half second come
        // before the bag is read.
        LotteryBoxController::get().openEnterByBoxId(boxes.back()->getId());
        advanceUntil([this] { return isOpen<LotteryBoxView>(); });
        advance(0.5s);
        if (skips) click("wtSkip");
        // Set whether the light is skipped or not, and before any draw, so that lit and skipping
        // boxes differ in nothing but the light.
        LotteryBoxController::getModel().setGoldDrawTips(false);
    }
    void openBondBoxSkipping() { openBondBox(true); }
    void openBondBoxLit() { openBondBox(false); }
    /// The first draw is free: the paid one comes after it.
    void openBondBoxPaid() {
        // The free draw is made and confirmed before the test takes its starting count, so the
        // paid press still adds exactly 1 to it.
        openBondBox(true);
        click("btnFreeDraw");
        confirmBondResult();
    }
    void confirmBondResult() {
        advanceUntil([this] { return isOpen<LotteryGetView>(); });
        putNoticeAway();
        click("btnConfirm");
        advance(2s);
    }
    /// Closes what a draw answered during a cut may have opened.
    void dismiss() {
        // Each window is looked for first, because the cut may have fallen before or after the
        // server's answer and there may be nothing to close.
        putNoticeAway();
        if (isOpen<BeautyLotteryDrawAwardView>()) click("btnConfirm");
        if (isOpen<DestinyGiftSuccessView>()) click("btnShop");
        if (isOpen<LotteryGetView>()) click("btnConfirm");
        advance(2s);
    }
    // The wheel's window closes by itself, so there is no button to confirm. EveryDraw also
    // compares a row's finish with this function to recognise the wheel.
    void waitForWheel() {
        advanceUntil([this] { return !isOpen<LotteryView>(); });
    }
    // A re-roll opens no result window; the pause only leaves time for its answer.
    void nothing() { advance(0.5s); }
};

/// A request that spends: how its window is reached, the button that sends it, what the server counts of it, what
/// one press adds to that count, and what the player does once it is answered.
struct DrawCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // characters that GoogleTest accepts.
    const char* name;
    void (DrawsPlay::*open)();
    const char* button;
    // Must be a running total: the test waits for it to rise above an earlier reading and checks
    // the difference, so the value it starts from does not matter.
    std::int64_t (DrawsPlay::*served)();
    int perPress;
    // Also tells rows apart: a row finished by waitForWheel takes the wheel's branches in the
    // test.
    void (DrawsPlay::*finish)();
};

// Rows are filled in by position, in the order of DrawCase's fields. The three bond rows share
// button and counter, and differ in how the box was opened.
const DrawCase CASES[] = {
    {"GirlBoxOnce", &DrawsPlay::openGirlBox, "btnOnce", &DrawsPlay::girlDraws, 1, &DrawsPlay::confirmResult},
    {"GirlBoxTen", &DrawsPlay::openGirlBox, "btnTenTimes", &DrawsPlay::girlDraws, 10, &DrawsPlay::confirmResult},
    {"SuperBoxOnce", &DrawsPlay::openSuperBox, "btnOnce", &DrawsPlay::superDraws, 1, &DrawsPlay::confirmResult},
    {"SuperBoxTen", &DrawsPlay::openSuperBox, "btnTenTimes", &DrawsPlay::superDraws, 10, &DrawsPlay::confirmResult},
    {"SuperBoxReRoll", &DrawsPlay::openSuperBoxTicked, "btnRefresh", &DrawsPlay::reRolls, 1, &DrawsPlay::nothing},
    {"DestinyOnce", &DrawsPlay::openDestiny, "btnOne", &DrawsPlay::destinyDraws, 1, &DrawsPlay::confirmRingResult},
    {"DestinyTen", &DrawsPlay::openDestiny, "btnTen", &DrawsPlay::destinyDraws, 10, &DrawsPlay::confirmRingResult},
    {"NineDayOnce", &DrawsPlay::openNineDay, "btnOne", &DrawsPlay::nineDayDraws, 1, &DrawsPlay::confirmRingResult},
    {"NineDayTen", &DrawsPlay::openNineDay, "btnTen", &DrawsPlay::nineDayDraws, 10, &DrawsPlay::confirmRingResult},
    {"BondBoxFree", &DrawsPlay::openBondBoxSkipping, BOND_DRAW, &DrawsPlay::bondDraws, 1,
     &DrawsPlay::confirmBondResult},
    {"BondBoxPaid", &DrawsPlay::openBondBoxPaid, BOND_DRAW, &DrawsPlay::bondDraws, 1, &DrawsPlay::confirmBondResult},
    {"BondBoxLit", &DrawsPlay::openBondBoxLit, BOND_DRAW, &DrawsPlay::bondDraws, 1, &DrawsPlay::confirmBondResult},
    {"DungeonWheel", &DrawsPlay::offerWheel, "lottery", &DrawsPlay::wheelRolls, 1, &DrawsPlay::waitForWheel},
};

// Adds the parameter to the existing fixture, so the rows run with DrawsPlay's SetUp and helpers.
// The two wrappers call the row's member pointers on this test object.
class EveryDraw : public DrawsPlay, public ::testing::WithParamInterface<DrawCase> {
protected:
    std::int64_t served() { return (this->*GetParam().served)(); }
    void finish() { (this->*GetParam().finish)(); }
};

TEST_P(EveryDraw, ADoubleTapSendsOneRequestAndACutAfterItPaysOnce) {
    const DrawCase& draw = GetParam();
    (this->*draw.open)();
    const std::int64_t before = served();
    // The second press follows with no wait in between, before the test has looked for an answer
    // to the first.
    press(draw.button);
    press(draw.button);
    advanceUntil([&] { return served() > before; });
    // The wait above ends at the first rise, so a second request could still be on its way; this
    // half second lets it show. For a ten-draw starting at 0, one request gives 10 and two would
    // give 20.
    advance(0.5s);
    EXPECT_EQ(served(), before + draw.perPress) << "a second tap pays nothing";
    finish();
    expectBagsAgree();

    // The first roll used up the wheel, so another is offered; the other windows are still open
    // and are pressed again as they are.
    if (draw.finish == &DrawsPlay::waitForWheel) offerWheel();
    const std::int64_t beforeCut = served();
    // The connection goes right after the press, so the request may or may not have reached the
    // server, and both outcomes are allowed below.
    press(draw.button);
    resume();
    const std::int64_t drawn = served() - beforeCut;
    // For a ten-draw, 0 means the request was lost and 10 that it was served once. A 20 would mean
    // it was sent again on return, and anything between, a draw paid in part.
    EXPECT_TRUE(drawn == 0 || drawn == draw.perPress) << drawn << ": nothing is drawn again by itself";
    if (draw.finish == &DrawsPlay::waitForWheel) {
        // Whether the roll was lost or served, the wheel's window must be gone after the return.
        waitForWheel();
    } else {
        dismiss();
    }
    expectBagsAgree();

    // A further press would need a third wheel, so this row ends here.
    if (draw.finish == &DrawsPlay::waitForWheel) return;
    // The window is usable again.
    const std::int64_t afterResume = served();
    // If the cut draw still held the button, this press would send nothing and the count would not
    // rise.
    press(draw.button);
    advanceUntil([&] { return served() > afterResume; });
    finish();
    expectBagsAgree();
}

INSTANTIATE_TEST_SUITE_P(DrawsPlay, EveryDraw, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Two players meet in the girl box's whole-server log: another player's treasure shows there under his name.
TEST_F(DrawsPlay, AnotherPlayersTreasureShowsInTheWholeServersLog) {
    RawPlayer rival(server, "rival");
    rival.gm("level 40");
    rival.gm("gold 100000");
    const auto hasHisLine = [&rival] {
        // Earlier answers are dropped first, so the line is looked for in the log as it stands
        // now.
        rival.forget();
        rival.send(CS_GET_LOTTERY_LOG{.type = 1});
        const auto logs = rival.received<SC_GET_LOTTERY_LOG_RETURN>();
        return !logs.empty() && std::ranges::any_of(logs.back().logDataList, [&rival](const DrawLogEntry& line) {
            return line.player_name == rival.name();
        });
    };
    // The log is asked before each ten-draw, so the loop stops at the first treasure. Ten rounds
    // make at most 100 draws, and the assertion below asks once more to cover the last of them.
    for (int tens = 0; tens < 10 && !hasHisLine(); ++tens) rival.send(CS_BEAUTY_BOX_LOTTERY{.type = 1});
    ASSERT_TRUE(hasHisLine()) << "a treasure among a hundred draws";
    BeautyLotteryController::get().openBeautyLotteryLogView(1);
    advanceUntil([this] { return isOpen<BeautyLotteryLogView>(); });
    click("pgvTabs/1");
    const auto listsHim = [this, &rival] {
        // Only rows 0 to 9 are read, and a row's text only when it is visible; the wait repeats
        // the search until the log has arrived.
        for (int row = 0; row < 10; ++row) {
            const std::string line = fmt::format("pgvList/{}/rlab1", row);
            if (isVisible(line) && textOf(line).find(rival.name()) != std::string::npos) return true;
        }
        return false;
    };
    advanceUntil(listsHim);
}

TEST_F(DrawsPlay, ADrawTheServerRefusesFreesItsButtons) {
    openSuperBox();
    // Closed on the server while the window stays open, so the button can still be pressed and the
    // refusal comes from the server.
    gm("superbox 0");
    advance(0.5s);
    ASSERT_TRUE(isOpen<SuperLotteryView>());
    const std::int64_t before = superDraws();
    click("btnTenTimes");
    advance(1s);
    EXPECT_EQ(superDraws(), before);
    EXPECT_FALSE(BeautyLotteryController::getModel().superDrawLatch().isHeld()) << "the refusal freed the draw";
    expectBagsAgree();
}

TEST_F(DrawsPlay, ANewUserDrawsFreeThenTenActivatesTheSuperBoxAndReRollsItsGirl) {
    click("btnXB");
    advance(0.5s);
    inspect<HudTopRightView>("treasure folder open");
    // The icon's cell is not assumed: the cells are searched for its picture. Hidden cells are
    // passed over before their background is read, and if none matches, the wait for the enter
    // window below fails.
    for (int cell = 1; cell <= 12; ++cell) {
        const std::string path = "imgAllBtns/btn" + std::to_string(cell);
        if (!isVisible(path) || widget<zel::Widget>(path).getBackground() != "img_beautyLotteryIcon.png") continue;
        click(path);
        break;
    }
    advanceUntil([this] { return isOpen<BeautyLotteryEnterView>(); });
    EXPECT_FALSE(isVisible("btnSuperLottery")) << "not one of the draws that activate the super box is made";
    EXPECT_TRUE(isVisible("conProgress"));
    click("btnBeautyLottery");
    advanceUntil([this] { return isOpen<BeautyLotteryView>(); });
    advance(1.2s);
    const std::int64_t gold = serverGold();
    click("btnOnce");
    confirmResult();
    EXPECT_EQ(serverGold(), gold) << "the day's free draw";
    // One free draw and three tens make 31. The tens cost 3 * 1800 = 5400 gold, and the free one
    // adds nothing to that.
    for (int ten = 0; ten < 3; ++ten) {
        click("btnTenTimes");
        confirmResult();
        advance(1s);
    }
    EXPECT_EQ(serverGold(), gold - 3 * 1800);
    EXPECT_EQ(girlDraws(), 31);
    advance(1s);
    click("btnSuperLottery");
    advanceUntil([this] { return isOpen<SuperLotteryView>(); });
    // Kept before the re-roll, because the change of this id is the sign that the re-roll was
    // answered.
    const int girl = BeautyLotteryController::getModel().getSuperLotteryVo()->getPetId();
    click("btnOnce");
    confirmResult();
    click("btnRefresh");
    advance(0.3s);
    click("btn_sure");
    advanceUntil([girl] { return BeautyLotteryController::getModel().getSuperLotteryVo()->getPetId() != girl; });
    click("btnLog");
    advance(0.5s);
    EXPECT_FALSE(BeautyLotteryController::getModel().getSuperLotteryVo()->getPersonLogDataList().empty());
    expectBagsAgree();
}

TEST_F(DrawsPlay, ADrawsSlotsStayGatheredBehindItsResultAndTheGaugeCountsWhenTheLightsArrive) {
    openGirlBox();
    // Kept as text and later compared for change only, so the test does not depend on the number
    // shown.
    const std::string before = textOf("conLotteryCount/imgBg/lblDesc");
    click("btnOnce");
    advanceUntil([this] { return isOpen<BeautyLotteryDrawAwardView>(); });
    advance(1.5s);
    EXPECT_FALSE(isVisible("conItem1")) << "the slots gathered for the result stay so";
    EXPECT_EQ(textOf("conLotteryCount/imgBg/lblDesc"), before) << "the count waits for the lights";
    putNoticeAway();
    click("btnConfirm");
    // The two effects come in order: the slots are back 0.2 s after the click, while the count is
    // given another second.
    advance(0.2s);
    EXPECT_TRUE(isVisible("conItem1")) << "they fly back as the result closes";
    advance(1s);
    EXPECT_NE(textOf("conLotteryCount/imgBg/lblDesc"), before) << "the lights brought the new count";
}

TEST_F(DrawsPlay, TheDestinyProgressStopsAtItsTotalWhereTheTitleTurnsAndItsAwardComesOnce) {
    constexpr int SUPER_AWARD = 10037, TOTAL = 50;
    const auto superAwards = [this] { return server.topic<dev::Bag>().count(session(), SUPER_AWARD); };
    // One short of the total, so a single draw reaches it: 49 + 1 = 50. The ten draws that follow
    // would make 60 if the progress did not stop.
    gm("destinyprogress 49");
    openDestiny();
    ASSERT_TRUE(isVisible("wtBar"));
    EXPECT_EQ(textOf("wtBar/labVal"), "49/50");
    const std::int64_t before = superAwards();
    click("btnOne");
    advanceUntil([this] { return isOpen<DestinyGiftSuccessView>(); });
    EXPECT_EQ(textOf("lab6"), "再抽一次") << "one draw, whose super award went to the bag beside it";
    putNoticeAway();
    click("btnShop");
    // Short steps stop inside the animation, at 0.3 s and 1.2 s after the click, so that inspect()
    // sees it under way; the title is checked once it has run out.
    advance(0.3s);
    inspect<DestinyGiftView>("progress flight");
    advance(0.9s);
    inspect<DestinyGiftView>("title burst");
    EXPECT_EQ(number("destiny.progress"), TOTAL);
    EXPECT_EQ(superAwards(), before + 1) << "the total gives the super award";
    advance(4s);
    EXPECT_EQ(widget<zel::Picturebox>("imgTitle").getPictureName(), "img_word010_dgb.png") << "the title turned";
    EXPECT_FALSE(isVisible("wtBar")) << "a full progress shows no bar";
    advance(2s);
    click("btnTen");
    confirmRingResult();
    EXPECT_EQ(number("destiny.progress"), TOTAL) << "the progress stays at its total";
    EXPECT_EQ(superAwards(), before + 1) << "and its award came once";
    expectBagsAgree();
    gm("destinybox 10");
    advance(1s);
    // Read from the client's model, so it also shows that the new run has reached the client.
    EXPECT_EQ(DestinyGiftBoxController::getModel().destiny().getCurProgress(), 0) << "a new run of the box counts anew";
}

/// A player below the super box's level, whose box a game master opened.
class SuperBoxNotReached : public DrawsPlay {
public:
    // Calls AgainstServer's SetUp and passes over DrawsPlay's, which would raise the player to
    // level 40. The box itself is open, so the level is what is left to refuse the draws.
    void SetUp() override {
        AgainstServer::SetUp();
        gm("gold 100000");
        gm("superbox 30");
        advanceUntil([] { return BeautyLotteryController::getModel().getSuperLotteryVo()->getIsOpen(); });
    }
};

TEST_F(SuperBoxNotReached, ItsDrawsAndReRollsAreRefusedAndTakeNothing) {
    ASSERT_FALSE(FuncOpenController::get().isFuncOpen(FuncId::SuperLottery));
    const std::int64_t gold = serverGold();
    // Sent as bare messages, past the client's windows, so the server's own check is what answers.
    sendNetMsg(CS_SUPER_BEAUTY_BOX_RAND{.times = 10});
    sendNetMsg(CS_SUPER_BEAUTY_BOX_RAND{.times = 1});
    sendNetMsg(CS_SUPER_BEAUTY_BOX_REFRESH{});
    advance(1s);
    EXPECT_EQ(superDraws(), 0);
    EXPECT_EQ(reRolls(), 0);
    EXPECT_EQ(serverGold(), gold);
    expectBagsAgree();
}

TEST_F(DrawsPlay, AClearedDungeonOffersItsWheelThere) {
    constexpr int GOLD_VAULT = 3103, GOLD_VAULT_MAP = 2010, VILLAGE = 101;
    constexpr int MOST_FIGHT_SECONDS = 300;
    // The map id alone is not enough: the player must also have finished changing maps before the
    // test acts.
    const auto isReadyOn = [](int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    };
    gm("vip 6");
    gm("dup 3103");
    advanceUntil([&] { return isReadyOn(GOLD_VAULT_MAP); });
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), GOLD_VAULT);
    // Time passes in steps of one second, without input from the test, until the wheel appears or
    // 300 steps are spent; the assertion below tells the two apart.
    for (int second = 0; second < MOST_FIGHT_SECONDS && !isOpen<LotteryView>(); ++second) advance(1s);
    ASSERT_TRUE(isOpen<LotteryView>()) << "the pass brings the wheel";
    EXPECT_TRUE(DupMainController::getModel().getDupVo(DupDefine::VipType)->getIsPass());
    advance(0.5s);
    putNoticeAway();
    inspect<LotteryView>("on a dungeon map");
    click("lottery");
    waitForWheel();
    EXPECT_EQ(wheelRolls(), 1);
    expectBagsAgree();
    click("btnQuit");
    advanceUntil([&] { return isReadyOn(VILLAGE); });
    // Compared a second time because the map has changed since the first.
    expectBagsAgree();
}

// The wheel has been rolled, and the connection ends before the prize is asked for: cut, or taken by a login of the
// same account elsewhere. The prize is paid once all the same, by mail where the bag is full, and the wheel is gone.
TEST_F(DrawsPlay, AWheelLeftBetweenItsRollAndItsClaimPaysItsPrizeByMailIntoAFullBag) {
    dev::Character& character = *session().character;
    // Adds up bag and mail, because the prize may arrive in either; a payment into both would show
    // as too many.
    const auto heldAndMailed = [&character](int tid) {
        std::int64_t count = 0;
        for (const ItemRecord& item : dev::Bag::items(character)) count += item.tid == tid ? item.count : 0;
        for (const MailRecord& mail : character.kept<SC_MAIL_LIST>().mails) {
            for (const MailAttachment& attachment : mail.attach_list)
                count += attachment.tid == tid ? attachment.num : 0;
        }
        return count;
    };
    // The cut comes first because the client returns from it and can play the second round. The
    // login elsewhere ends the test.
    for (const bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere ? "logged in elsewhere" : "cut");
        offerWheel();
        auto& held = dev::Bag::items(character);
        const auto& prizes = LotteryController::getModel().getLotteryAwardList();
        // Held prizes are removed so that no stack is left for the new one to join. This must come
        // before fillBag(), since removing them afterwards would free slots.
        std::erase_if(held, [&prizes](const ItemRecord& item) {
            return std::ranges::find(prizes, item.tid, &DupRollEntry::item_tid) != prizes.end();
        });
        fillBag(character);
        std::map<int, std::int64_t> before;
        // Every prize is counted beforehand, since the slot is known only after the roll.
        for (const DupRollEntry& prize : prizes) before[prize.item_tid] = heldAndMailed(prize.item_tid);

        // The wheel never stops on nothing: a slot above 0 is this roll's.
        LotteryController::getModel().setLotteryResult(0);
        click("lottery");
        // Ends as soon as the client knows its slot, which is the moment between roll and claim.
        // An empty optional compares as less than 0, so it keeps waiting.
        advanceUntil([&] { return LotteryController::getModel().getLotteryResult() > 0; });
        const int slot = *LotteryController::getModel().getLotteryResult();
        ASSERT_GT(slot, 0);
        // Slots count from 1 and the list from 0: slot 3 is prizes.at(2). The entry is copied, so
        // it does not depend on the client's list during the reconnect.
        const DupRollEntry prize = prizes.at(static_cast<std::size_t>(slot - 1));
        // Declared outside the branch so that the second login lives on until the checks below.
        std::optional<RawPlayer> other;
        if (elsewhere) {
            other.emplace(server, "first", RawPlayer::Returning{});
        } else {
            cutConnection();
            // Waits for any change, not for the right amount, so a wrong payment is reported by
            // the expectation that follows.
            advanceUntil([&] { return heldAndMailed(prize.item_tid) != before[prize.item_tid]; });
        }
        EXPECT_EQ(heldAndMailed(prize.item_tid), before[prize.item_tid] + prize.num) << "paid once, slot " << slot;
        if (other) {
            // Drops what the login brought, so that the one SC_DUP_ROLL counted below is the
            // answer to this request.
            other->forget();
            other->send(CS_DUP_ROLL{});
            ASSERT_EQ(other->received<SC_DUP_ROLL>().size(), 1U);
            EXPECT_EQ(other->received<SC_DUP_ROLL>().back().slot, 0) << "no wheel is left to roll";
            return;
        }
        advanceUntil([this] { return isInGame() && GameData::get().isOnLine(); });
        // Leaves time after the return for a second payment to show, if one were made.
        advance(6s);
        EXPECT_EQ(heldAndMailed(prize.item_tid), before[prize.item_tid] + prize.num) << "and not again";
        putNoticeAway();
        // A window left open would satisfy offerWheel()'s wait in the next round before the new
        // wheel had come.
        if (isOpen<LotteryView>()) close<LotteryView>();
    }
}

}  // namespace
