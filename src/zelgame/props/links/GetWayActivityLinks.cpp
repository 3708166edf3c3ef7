// The links to the welfare pages, the timed activities and the draws.
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/model/constData/MergeRankActivityDefine.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/model/constData/PayFeedbackDefine.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/model/constData/PetExchangeDefine.h"
#include "zelgame/props/links/GetWayLinks.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"

using LoopActivityDefine::LoopOne;
using LoopActivityDefine::LoopThree;
using LoopActivityDefine::LoopTwo;

namespace {

// The limit is inclusive: on open day 8 the beauties page still opens, on day 9 the link goes to
// loop two.
constexpr int LAST_BEAUTIES_DAY = 8;

/// Once the beauty lottery is open, the pet exchange takes the place of the welfare pages.
bool exchangesPets() {
    // Asked when a link is followed, not when the table is built, so the same links change their
    // target as soon as the lottery opens.
    return BeautyLotteryController::get().isBeautyLotteryFunctionOpen();
}

// Gives the exchange window when that takes over, so that it can replace the link's front window.
// The welfare branch gives null, and no window is then reported as taking that place.
Ptr<BaseView> openGirlLoop(int loop) {
    using namespace PetExchangeDefine;
    // LoopOne and LoopTwo have tabs of their own, and any other loop falls to TAB_INDEX_MRMY. The
    // link table passes LoopThree there.
    if (exchangesPets())
        return PetExchangeController::get().openView({}, loop == LoopOne   ? TAB_INDEX_WSTS
                                                         : loop == LoopTwo ? TAB_INDEX_QHWJ
                                                                           : TAB_INDEX_MRMY);
    WelfareController::get().openGirlLoop(loop);
    return nullptr;
}

// The order of the checks matters: the pet exchange wins on any day, and the day count decides
// only while the beauty lottery is closed.
Ptr<BaseView> openFourBeauties() {
    if (exchangesPets()) return PetExchangeController::get().openView();
    // openGirlLoop asks exchangesPets again. It was false just above, so this normally ends at the
    // welfare page of loop two and gives null.
    if (GameData::get().getOpenDays() > LAST_BEAUTIES_DAY) return openGirlLoop(LoopTwo);
    return WelfareController::get().openBeauties();
}

// Unlike the LoopRushRank links, which carry a fixed loop, this one opens the rank of the round
// that is running now.
void openYueShengRank() {
    const int loop = LoopActivityController::get().getLoopNum();
    // Only loops one and three have this rank here. In any other round the player gets a message
    // and no window opens.
    if (loop == LoopOne || loop == LoopThree) {
        OpenServerRankController::get().openOpenServerRankView(loop);
        return;
    }
    TipController::get().showMsgOnNode(lang(text::ActivityNotThisRound));
}

}  // namespace

// An opener written with return hands its window to the table. One without it is wrapped by add to
// give null, so adding or dropping a return changes whether the front window is replaced.
void GetWayLinks::addWelfareLinks() {
    using namespace BagDefine::Source;
    add(FourBeauty, [] { return openFourBeauties(); });
    // openGirlLoop takes just the page, so addPages binds the loop to it and passes its window on.
    addPages({{LoopGirlExchangeOne, LoopOne}, {LoopGirlExchangeTwo, LoopTwo}, {LoopGirlExchangeThree, LoopThree}},
             openGirlLoop);
    add(SEVENT_DAY_LOGIN, [] { WelfareController::get().openSevenDay(); });
    addEntrance<ExchangeController>(MATERIAL_EXCHANGE);
    addPages({{DAILY_Sign, WelfareDefine::Sign}}, [](int page) { WelfareController::get().openEnter(page); });
    add(NDaysPayFive, [] { WelfareController::get().openNDaysPay(); });
    addEntrance<HundredController>(HUNDRED_WELFARE);
    addEntrance<InvestPlanController>(InvestmentPlan);
    // This link asks for the AccPayRebate page, while PayRoundFeedback below enters the same
    // controller without naming a page.
    add(PayFeedback, [] { PayFeedbackController::get().openEnter(PayFeedbackDefine::AccPayRebate); });
    addEntrance<PayFeedbackController>(PayRoundFeedback);
}

void GetWayLinks::addOpeningLinks() {
    using namespace BagDefine::Source;
    // A pointer to the static getter, not the controller itself. Being constexpr it needs no
    // capture in the lambdas, and the controller is fetched anew each time a link is followed.
    constexpr auto opening = &OpenActivityController::get;
    add(TOTAL_PAY_REWARD, [] { opening().openEnter(OpenActivityDefine::AccPayRebate); });
    add(SevenDaysPaySign, [] { opening().open7DaysPayView(); });
    add(OpenActivityPromtRank, [] { opening().openPromtRankView(); });
    // The second number is the rank type handed to the view: the tag links pass 1 to 7, and the wx
    // link takes its type from RankType. OpenActivityPromtRank above passes none.
    addPages({{OpenActivityPromtRankFirstTag, 1},
              {OpenActivityPromtRankSecondTag, 2},
              {OpenActivityPromtRankThirdTag, 3},
              {OpenActivityPromtRankFourthTag, 4},
              {OpenActivityPromtRankFifthTag, 5},
              {OpenActivityPromtRankSixthTag, 6},
              {OpenActivityPromtRankTag_7, 7},
              {OpenActivityPromtRankTag_wx, OpenActivityDefine::RankType::wx}},
             [](int rankType) { opening().openPromtRankView(rankType); });
    // Takes the link itself, because the view is given the template id of the item that the player
    // came from. It is optional and goes on as it is, even when empty.
    add(SevenDaysCelebrate, [](const GetWayLink& link) {
        SevenDaysCelebrateController::get().openSevenDaysCelebrateView({.tid = link.itemTid});
    });
    // These three name their loop, while MainLoopFourCelebration enters the same feature without
    // one.
    addPages({{LoopFourCelebration, LoopOne}, {LoopFourCelebration2, LoopTwo}, {LoopFourCelebration3, LoopThree}},
             [](int loop) { FourDaysCelebrationController::get().openEnter(loop); });
    addEntrance<FourDaysCelebrationController>(MainLoopFourCelebration);
    addPages({{LoopRushRank, LoopOne}, {LoopRushRank2, LoopTwo}, {LoopRushRank3, LoopThree}},
             [](int loop) { OpenServerRankController::get().openOpenServerRankView(loop); });
    add(YueShengRank, [] { openYueShengRank(); });
}

void GetWayLinks::addFestivalLinks() {
    using namespace BagDefine::Source;
    namespace Merge = MergeActivityDefine;
    namespace Rank = MergeRankActivityDefine;
    namespace Tab = NewYearActivityDefine;
    // Link ids and page numbers are separate sets, so each pair has to be written out. Their names
    // need not agree: MergeGift opens the MergeLogin page.
    addPages({{MergeBuying, Merge::MergeBuying},
              {MergeDoublePay, Merge::MergeDoulePay},
              {MergeConsumeRank, Merge::MergeConsumeRank},
              {MergePay, Merge::MergePay},
              {MergeGift, Merge::MergeLogin}},
             [](int page) { MergeActivityController::get().openEnter(page); });
    add(MergeRankActivity, [] { MergeRankActivityController::get().openMergeRankActivityMainView(); });
    // Each of these passes a type to the view that MergeRankActivity opens without one.
    addPages({{MergeRankFetterTab, Rank::MergeRankFetterTab},
              {MergeRankConsumeTab, Rank::MergeRankConsumeTab},
              {MergeRankFetterAddTab, Rank::MergeRankFetterAddTab},
              {MergeRankConsumeTab2, Rank::MergeRankConsumeTab2}},
             [](int type) { MergeRankActivityController::get().openMergeRankActivityMainView(type); });
    addPages({{NewYearLottery, Tab::NewYearLottery},
              {NewYearActivityBeast, Tab::NewYearActivityBeast},
              {NewYearActivityMall, Tab::NewYearActivityMall}},
             [](int index) { NewYearActivityController::get().openNewYearActivityView(index); });
    // The lantern festival reuses the New Year tab indices, and only the view that is opened
    // differs. Renumbering those tabs therefore moves both sets of links.
    addPages({{YuanXiaoLottery, Tab::NewYearLottery},
              {YuanXiaoActivityBeast, Tab::NewYearActivityBeast},
              {YuanXiaoActivityMall, Tab::NewYearActivityMall}},
             [](int index) { NewYearActivityController::get().openLanternFestivalMainView(index); });
}

// Of these links only DiceTreasureHunt reports its window. The others give null, so the table
// names no window to replace the front one.
void GetWayLinks::addDrawLinks() {
    using namespace BagDefine::Source;
    add(BeautyLottery, [] { BeautyLotteryController::get().openBeautyLotteryView(); });
    add(SuperLottery, [] { BeautyLotteryController::get().openSuperLotteryView(); });
    addEntrance<BeautyLotteryController>(BeautyLotteryEnter);
    add(DiceTreasureHunt, [] { return DiceTreasureHuntController::get().openMainView(); });
    add(XIANFU_XUNYUAN, [] { DestinyGiftBoxController::get().openView(); });
    add(NineDayTreasure, [] { DestinyGiftBoxController::get().openNineDayTreasurePanel(); });
    // Uses itemId, the 64-bit id, where most links that look at the item use the template id. A
    // link built without it passes an empty optional.
    add(QINGYUAN_BOX, [](const GetWayLink& link) { LotteryBoxController::get().openEnterByBoxId(link.itemId); });
    add(QINGYUAN_MATERIAL, [] { LotteryBoxController::get().openEnterByMaterial(); });
}
