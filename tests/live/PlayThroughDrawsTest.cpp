// The draws from the HUD: thirty girl box draws activate the super box, whose free draw is taken and whose girl is
// changed; a bond box from the bag is drawn out on its board to its wish award and a pet card; the nine-day
// treasure's free draws; the gold vault's wheel at its pass; and a pet card exchanged at the girl box, used from the
// bag and its talent raised in the talent loft.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lottery/LotteryController.h"
#include "zelgame/lottery/model/LotteryModel.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/lotteryBox/model/LotteryBoxModel.h"
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/DropVo.h"

namespace {

/// The recharge that pays for the draws.
constexpr auto GOLD_FOR_THE_DRAWS = "pay648";
/// The girl box's ten-times draws that, with the day's free one, make the thirty that the super box asks.
constexpr int TEN_DRAWS_TO_THE_SUPER_BOX = 3;
/// The gold vault: the third of the VIP dungeons, whose pass offers a wheel.
constexpr int GOLD_VAULT_ROW = 3;
constexpr int GOLD_VAULT_VIP = 6;
/// The seconds that the wheel's prize may take to reach the bag after its flight.
constexpr int PRIZE_PATIENCE = 10;
/// A bond box's draws, and the bond material that its wish award gives.
constexpr int DRAWS_A_BOND_BOX = 10;
constexpr int BOND_MATERIAL = 2170001;
constexpr int MATERIALS_FOR_A_CARD = 20;
/// The pet cards that the bond materials are exchanged for.
constexpr int BOND_EXCHANGE_CARDS[] = {11000211, 11000212, 11000213, 11000214};
/// The four beauties' material, their first card and its pet.
constexpr int BEAUTY_CLASS_MATERIAL = 2180001;
constexpr int FIRST_BEAUTY_CARD = 11000213;
constexpr int FIRST_BEAUTY = 213;

std::int64_t bagHolds(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

BeautyLotteryModel& girlBoxes() {
    return BeautyLotteryController::getModel();
}

LotteryBoxModel& bondBoard() {
    return LotteryBoxController::getModel();
}

/// Every template of the bag with its count.
std::map<int, std::int64_t> bagCounts() {
    std::map<int, std::int64_t> counts;
    for (const auto& item : BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL))
        counts[item->itemTid] += item->getCount();
    return counts;
}

}  // namespace

class PlayThroughDraws : public PlayThrough {
protected:
    /// From the HUD's treasure folder through the girl box's entrance to its draw window.
    void openGirlBox() {
        tapActivity(FuncBtn::BeautyLottery);
        waitFor("BeautyLotteryEnterView");
        click("btnBeautyLottery");
        waitFor("BeautyLotteryView");
        advance(1.2s);  // the prizes fly in
    }
    /// Confirms a draw's result window and lets the prizes fly back.
    void confirmDraw() {
        waitFor("BeautyLotteryDrawAwardView");
        advance(0.5s);
        click("btnConfirm");
        awaitThat("the result confirmed", [] { return !game().ui().isOpened("BeautyLotteryDrawAwardView"); });
        advance(1s);
    }
    /// Taps a bag item by its template, and its use button.
    void useFromBag(int tid) {
        tapBagItem(tid);
        click("wtUse/btn_use");
        advance(0.5s);
    }
    void recharge(const std::string& goods) {
        click("wtAddMoneyLink");
        payFor(goods);
        backToHud();
    }
};

TEST_F(PlayThroughDraws, ThirtyGirlBoxDrawsActivateTheSuperBoxWhoseFreeDrawIsTakenAndWhoseGirlIsChanged) {
    gm("level 80");
    awaitThat("the girl box", [] { return BeautyLotteryController::get().isBeautyLotteryFunctionOpen(); });
    playWhatComes();
    recharge(GOLD_FOR_THE_DRAWS);

    openGirlBox();
    click("btnOnce");
    confirmDraw();
    for (int ten = 0; ten < TEN_DRAWS_TO_THE_SUPER_BOX; ++ten) {
        click("btnTenTimes");
        confirmDraw();
    }
    // The gauge is full: its button activates the super box, whose window opens in the girl box's place.
    click("btnSuperLottery");
    waitFor("SuperLotteryView");
    EXPECT_FALSE(game().ui().isOpened("BeautyLotteryView"));
    ASSERT_TRUE(girlBoxes().getSuperLotteryVo()->getIsOpen());
    advance(0.5s);

    const std::int64_t gold = MainPlayData::get().getGold();
    click("btnOnce");
    confirmDraw();
    EXPECT_EQ(MainPlayData::get().getGold(), gold) << "the super box's first draw of the day is free";

    const int girl = girlBoxes().getSuperLotteryVo()->getPetId();
    click("btnRefresh");
    waitFor("TipNomoreHintInGameView");
    click("btn_sure");
    awaitThat("another girl", [girl] { return girlBoxes().getSuperLotteryVo()->getPetId() != girl; });
    EXPECT_LT(MainPlayData::get().getGold(), gold) << "the change is paid in gold";

    // The featured girl is a god pet: the window leads to the god pets.
    click("btnGoTo");
    waitFor("GodPetMainView");
    EXPECT_FALSE(game().ui().isOpened("SuperLotteryView"));
    backToHud();
}

TEST_F(PlayThroughDraws, ABondBoxFromTheBagIsDrawnOutOnItsBoardToItsWishAwardAPetCardIsExchangedAndTheNextBoxComes) {
    gm("level 40");
    // Two bond boxes, as the arena's awards give them, and the bond materials of the boxes before, one short of a
    // pet card.
    gm("bondbox 2");
    gm(fmt::format("item {} {}", BOND_MATERIAL, MATERIALS_FOR_A_CARD - 1));
    awaitThat("the boxes", [] { return bagHolds(LotteryBoxDefine::QINGYUAN_BOX_TID) == 2; });
    playWhatComes();
    recharge(GOLD_FOR_THE_DRAWS);

    useFromBag(LotteryBoxDefine::QINGYUAN_BOX_TID);
    waitFor("LotteryBoxView");
    awaitThat("the board", [] { return !bondBoard().undrawn().empty(); });
    const std::int64_t firstBox = bondBoard().getBoxId();
    advance(0.5s);
    click("wtSkip");
    const std::int64_t gold = MainPlayData::get().getGold() + MainPlayData::get().bindGold;
    for (int draw = 1; draw <= DRAWS_A_BOND_BOX; ++draw) {
        const bool isFree = isVisible("btnFreeDraw");
        EXPECT_EQ(isFree, draw == 1) << "draw " << draw;
        click(isFree ? "btnFreeDraw" : "btnDraw");
        // The first paid draw asks, and the player ticks the question away.
        if (draw == 2) {
            waitFor("TipNomoreHintInGameView");
            click("checkBox");
            click("btn_sure");
        }
        waitFor("LotteryGetView");
        advance(0.5s);
        click("btnConfirm");
        awaitThat(fmt::format("draw {} taken", draw), [draw] {
            return !game().ui().isOpened("LotteryGetView") && bondBoard().getTotalWish() == 10 * draw;
        });
        advance(1.5s);  // the wish flies to its bar
    }
    EXPECT_LT(MainPlayData::get().getGold() + MainPlayData::get().bindGold, gold) << "the later draws are paid";

    const std::int64_t materials = bagHolds(BOND_MATERIAL);
    click("btnWish");
    awaitThat("the wish award", [materials] { return bagHolds(BOND_MATERIAL) == materials + 1; });
    EXPECT_EQ(bondBoard().getTotalWish(), 0);
    waitFor("LotteryGetView");
    advance(0.5s);
    click("btnConfirm");
    awaitThat("the material taken", [] { return !game().ui().isOpened("LotteryGetView"); });

    // The wish award made up the materials of a pet card, which the exchange gives.
    const std::map<int, std::int64_t> cards = bagCounts();
    click("btnExchange");
    waitFor("LotteryGetView");
    awaitThat("a pet card", [&cards] {
        return std::ranges::any_of(BOND_EXCHANGE_CARDS, [&cards](int card) {
            return bagHolds(card) > (cards.contains(card) ? cards.at(card) : 0);
        });
    });
    EXPECT_LT(bagHolds(BOND_MATERIAL), MATERIALS_FOR_A_CARD);
    advance(0.5s);
    click("btnConfirm");
    awaitThat("the card taken", [] { return !game().ui().isOpened("LotteryGetView"); });

    click("btn_NextBox");
    awaitThat("the next box's board", [firstBox] { return bondBoard().getBoxId() != firstBox; });
    advance(0.5s);
    EXPECT_TRUE(isVisible("btnFreeDraw")) << "a fresh box draws once for free";
    backToHud();
}

TEST_F(PlayThroughDraws, TheNineDayTreasuresFreeDrawsAreTakenFromTheTreasureFolderAndRecorded) {
    gm("level 40");
    awaitThat("the nine-day treasure", [] { return DestinyGiftBoxController::get().isFunctionOpen(); });
    playWhatComes();

    tapActivity(FuncBtn::NineDayTreasure);
    waitFor("NineDayTreasureView");
    advance(2s);  // the ring turns in
    const std::int64_t gold = MainPlayData::get().getGold();
    const std::map<int, std::int64_t> before = bagCounts();
    for (const char* draw : {"btnOne", "btnTen"}) {
        click(draw);
        waitFor("DestinyGiftSuccessView");
        advance(0.5s);
        click("btnShop");
        awaitThat("the ring again", [] { return !game().ui().isOpened("DestinyGiftSuccessView"); });
        advance(2s);
    }
    EXPECT_EQ(MainPlayData::get().getGold(), gold) << "the day's first draws are free";
    std::int64_t gained = 0;
    for (const auto& [tid, count] : bagCounts()) gained += count - (before.contains(tid) ? before.at(tid) : 0);
    EXPECT_GE(gained, 11) << "eleven prizes came into the bag";

    click("btnRecord");
    waitFor("NineDayTreasureRecordView");
    advance(0.5s);
    backToHud();
}

TEST_F(PlayThroughDraws, TheGoldVaultsPassOffersItsWheelWhosePrizeFliesIntoTheBag) {
    gm("level 60");
    gm(fmt::format("vip {}", GOLD_VAULT_VIP));
    gm("dupreset");
    playWhatComes();

    tapHud("btnDup");
    tapTab("DupVipView");
    click(fmt::format("PagedGridView_84/{}/challenge", GOLD_VAULT_ROW - 1));
    waitFor("DupVipTraceView");
    awaitFight("the wheel at the pass", [] { return game().ui().isOpened("LotteryView"); });
    EXPECT_TRUE(DupMainController::getModel().getDupVo(DupDefine::VipType)->getIsPass());
    putNoticesAside();
    // The boss's loot flies to the bag a few seconds after its fall, and holds what the wheel may give too.
    awaitThat("the boss's loot picked up", [] { return !SceneModel::get().getNearestDropVo(); });
    const std::map<int, std::int64_t> before = bagCounts();
    click("lottery");
    awaitThat("the prize's flight", [] { return !game().ui().isOpened("LotteryView"); });
    const auto result = LotteryController::getModel().getLotteryResult();
    ASSERT_TRUE(result.has_value() && *result > 0);
    const auto& prize = LotteryController::getModel().getLotteryAwardList().at(static_cast<std::size_t>(*result - 1));
    const auto held = [&prize](const std::map<int, std::int64_t>& counts) {
        return counts.contains(prize.item_tid) ? counts.at(prize.item_tid) : 0;
    };
    for (int second = 0; second < PRIZE_PATIENCE && held(bagCounts()) != held(before) + prize.num; ++second)
        advance(1s);
    EXPECT_EQ(held(bagCounts()), held(before) + prize.num)
        << "slot " << *result << " gives " << prize.num << " of " << prize.item_tid;
    leaveDungeon();
}

TEST_F(PlayThroughDraws, APetCardIsExchangedAtTheGirlBoxUsedFromTheBagAndItsTalentRaisedInTheLoft) {
    gm("level 40");
    // The class materials and talent materials of the draws and the field before.
    gm("exchangekit");
    gm("giftitems");
    awaitThat("the materials", [] { return bagHolds(BEAUTY_CLASS_MATERIAL) >= 20; });
    playWhatComes();

    openGirlBox();
    click("btnExchange");
    waitFor("PetExchangeMasterView");
    advance(0.5s);
    click("lvItems/0/btnExchange");
    awaitThat("the card", [] { return bagHolds(FIRST_BEAUTY_CARD) == 1; });
    // The exchange was opened from the draw window, and its close leads back there.
    click("btn_close");
    waitFor("BeautyLotteryView");
    backToHud();

    useFromBag(FIRST_BEAUTY_CARD);
    waitFor("PetObtainedSmallView");
    keepNewPet();
    awaitThat("the beauty collected", [] { return static_cast<bool>(PetModel::get().getPetPicByTid(FIRST_BEAUTY)); });
    backToHud();

    openGirlBox();
    click("btnTalent");
    waitFor("PetTalentLoftView");
    advance(0.5s);
    const int level = PetModel::get().getPetPicByTid(FIRST_BEAUTY)->getGiftLevel();
    click("index1/btnRaise");
    awaitThat("the raised talent",
              [level] { return PetModel::get().getPetPicByTid(FIRST_BEAUTY)->getGiftLevel() == level + 1; });
    click("btn_close");
    waitFor("BeautyLotteryView");
    backToHud();
}
