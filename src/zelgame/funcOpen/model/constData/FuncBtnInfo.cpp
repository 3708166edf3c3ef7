#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/firstpay/model/FirstPayModel.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/WelfareModel.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"

namespace FuncOpenDefine {
namespace {

using Rows = std::vector<FuncBtnRow>;
using OpenTest = bool (*)();
using IconSource = std::string (*)();

constexpr auto BOTTOM_RIGHT = "HudBottomRightView";
constexpr auto TOP_RIGHT = "HudTopRightView";
constexpr std::nullopt_t NO_FUNC = std::nullopt;

bool always() {
    return true;
}

bool never() {
    return false;
}

template <int LOOP_TYPE, int FUNC>
bool isLoopActivityOpen() {
    return LoopActivityController::get().checkIsOpen(LOOP_TYPE) && FuncOpenController::get().isFuncOpen(FUNC);
}

template <int LOOP>
bool isGirlLoopOpen() {
    return WelfareController::getModel().isOpenOnGrilLoop(LOOP);
}

bool isAuctionOpen() {
    auto& auctions = AuctionController::getModel();
    const bool isAnyRunning = !auctions.isAuctionEnd(0) || !auctions.isAuctionEnd(1);
    return isAnyRunning && FuncOpenController::get().isFuncOpen(FuncId::AreaWar);
}

std::string getFestivalIcon() {
    const int theme = OperateActivityController::get().getCurOpenedThemeType();
    return theme == OperateActivityDefine::THEMME_TYPE_COMMON ? "img_HudCommonFestival.png" : "";
}

FuncBtnRow menuButton(int btnId, const char* widget, std::optional<int> funcId, OpenTest test = nullptr,
                      IconSource icon = nullptr) {
    return {.btnId = btnId,
            .btnName = widget,
            .viewName = BOTTOM_RIGHT,
            .funcId = funcId,
            .checkOpen = test,
            .getCurIcon = icon};
}

FuncBtnRow topButton(int btnId, const char* widget, std::optional<int> funcId, OpenTest test = nullptr,
                     IconSource icon = nullptr) {
    FuncBtnRow row = menuButton(btnId, widget, funcId, test, icon);
    row.viewName = TOP_RIGHT;
    return row;
}

FuncBtnRow son(int btnId, std::vector<std::string> images, std::optional<int> funcId, OpenTest test = nullptr,
               int (*imageIndex)() = nullptr) {
    return {.btnId = btnId,
            .viewName = TOP_RIGHT,
            .funcId = funcId,
            .checkOpen = test,
            .imgName = std::move(images),
            .getCurImgIndex = imageIndex};
}

void addFolder(Rows& rows, int btnId, const char* widget, const char* image, Rows sons) {
    FuncBtnRow folder{.btnId = btnId,
                      .btnName = widget,
                      .viewName = TOP_RIGHT,
                      .imgName = {image},
                      .isMergedBtn = btnId == FuncBtn::Classify_Merge};
    for (FuncBtnRow& row : sons) {
        row.btnName = widget;
        row.parentId = btnId;
        folder.sonIds.push_back(row.btnId);
        rows.push_back(std::move(row));
    }
    rows.push_back(std::move(folder));
}

Rows makeMenuButtons() {
    return {
        menuButton(FuncBtn::Role, "btnChar", FuncId::Role_Attr),
        menuButton(FuncBtn::Girl, "btnGirl", FuncId::Pet_Grow),
        menuButton(FuncBtn::Trump, "btnTrump", FuncId::Trump),
        menuButton(FuncBtn::Forge, "btnForge", FuncId::Forge_Strength),
        menuButton(FuncBtn::Mall, "btnMall", FuncId::Shop_BindGold),
        menuButton(FuncBtn::Guild, "btnGuild", FuncId::Guild),
        menuButton(FuncBtn::Rank, "btnRank", FuncId::Rank),
        menuButton(FuncBtn::HolyShield, "btnHolyShield", FuncId::HolyShield),
        menuButton(FuncBtn::Market, "btnMarket", FuncId::Market),
        menuButton(FuncBtn::ChangeApperance, "btnTransform", FuncId::ChangeApperance),
        menuButton(FuncBtn::Fetters, "btnFetters", FuncId::Fetters),
        menuButton(FuncBtn::God_Pet, "btnGodPet", FuncId::God_Pet),
        menuButton(FuncBtn::Manual, "btnManual", FuncId::Pet_Tujian, always),
        menuButton(FuncBtn::Setting, "btnSetting", NO_FUNC, always),
        menuButton(FuncBtn::PetSkillExpPool, "btnXiuLian", FuncId::PetSkillExpPool),
        menuButton(
            FuncBtn::OpenServerRank, "btnTopSpeedRank", FuncId::OpenServerRank,
            [] { return OpenServerRankController::get().isFunctionOpen(); },
            [] { return LoopActivityDefine::getCurNeedShowIcon(LoopActivityDefine::ClassRank); }),
    };
}

Rows makeStandingButtons() {
    return {
        topButton(FuncBtn::BecomeStronger, "btnStronger", FuncId::BecomeStronger),
        topButton(FuncBtn::PlayHall, "btnPlayHall", FuncId::PlayHall),
        topButton(FuncBtn::Dup, "btnDup", FuncId::Dup_Exp),
        topButton(FuncBtn::GirlDup, "btnGirlDup", FuncId::Dup_Huihe),
        topButton(FuncBtn::BossFamily, "btnBoss", FuncId::Dup_Stress),
        topButton(FuncBtn::Welfare, "btnWelfare", FuncId::Welfare_Sign,
                  [] { return WelfareController::get().isOpen(); }),
        topButton(FuncBtn::ExtraterritorialWar, "btnExtraterritorialWar", FuncId::ExtraterritorialWar,
                  [] { return ExtraterritorialWarController::get().isFunctionOpen(); }),
        topButton(FuncBtn::Auction, "btnAuction", NO_FUNC, isAuctionOpen),
    };
}

Rows makeActivityButtons() {
    return {
        topButton(FuncBtn::SevenDay, "btnSevenDay", FuncId::SevenDay,
                  [] { return WelfareController::getModel().isHaveSevenDayAward().isRunning; }),
        topButton(FuncBtn::SevenDaysCelebrate, "btnOpenSeverCelebrate", FuncId::SevenDaysCelebrate,
                  [] { return SevenDaysCelebrateController::getModel().isSevenDaysCelebrateOpen(); }),
        topButton(FuncBtn::OperateActivity, "btnOperateActivity", NO_FUNC,
                  [] { return OperateActivityController::getModel().isCanShowEnter(); }),
        topButton(FuncBtn::OpenActivityPromtRank, "btnPromtRank", FuncId::OpenActivityPromtRank,
                  [] { return OpenActivityController::getModel().isOpenActivityPromtRankOpen(); }),
        topButton(FuncBtn::XFFeedback, "btnXFFeedback", NO_FUNC,
                  [] { return OpenActivityController::getModel().isOpenOnXFFB(); }),
        topButton(
            FuncBtn::NewYearActivity, "btnSpringFestival", NO_FUNC,
            [] { return NewYearActivityController::get().getNewYearBtnIsShow(); }, getFestivalIcon),
        topButton(FuncBtn::LanternActivity, "btnLanternFestival", NO_FUNC, never),
    };
}

Rows makeLoopButtons() {
    return {
        topButton(FuncBtn::DupLimitBoss, "btnDupLimit", NO_FUNC,
                  isLoopActivityOpen<LoopActivityDefine::TypeLimitDup, FuncId::DupLimitBoss>,
                  [] { return std::string("img_hudlimiteddup.png"); }),
        topButton(FuncBtn::DupLimitGril, "btnGrilDupLimit", FuncId::PetBoss,
                  isLoopActivityOpen<LoopActivityDefine::TypeGirlDup, FuncId::PetBoss>,
                  [] { return std::string("img_HudBeautyBoss.png"); }),
        topButton(FuncBtn::DupLimitGuild, "btnGuildDup", FuncId::DefendGoddess,
                  isLoopActivityOpen<LoopActivityDefine::TypeGuildDup, FuncId::DefendGoddess>,
                  [] { return std::string("img_guardGodness.png"); }),
        topButton(
            FuncBtn::FourRevelry, "btnRevelry", NO_FUNC,
            [] { return FourDaysCelebrationController::getModel().checkActivityOpen(); },
            [] { return LoopActivityDefine::getCurNeedShowIcon(LoopActivityDefine::ClassCele); }),
    };
}

Rows makeServerMergeButtons() {
    return {
        topButton(FuncBtn::MergeActivity, "btnMergeActivity", FuncId::MergeActivity,
                  [] { return MergeActivityController::get().isOpen(); }),
        topButton(FuncBtn::MergeBulletin, "btnMergebulletin", NO_FUNC,
                  [] { return ChargeController::get().checkMergeBulletin(); }),
        topButton(FuncBtn::MergePayRebate, "btnMergePayRebate", NO_FUNC,
                  [] { return MergePayRebateController::get().isOpen(); }),
        topButton(
            FuncBtn::MergeRushRank, "btnMergeRushRank", NO_FUNC,
            [] { return MergeRankActivityController::getModel().isMergeRankActivityOpen(); },
            [] { return std::string("img_serverMergerRank.png"); }),
        topButton(FuncBtn::MergeCelebration, "btnMergeCelebration", NO_FUNC, never,
                  [] { return std::string("img_serverMergerCelebration.png"); }),
    };
}

Rows makeTreasureSons() {
    return {
        son(FuncBtn::DestinyGiftBox, {"img_destinygiftbox.png"}, FuncId::DestinyGiftBox,
            [] { return DestinyGiftBoxController::get().isOpenOnXFXY(); }),
        son(FuncBtn::PetSkillBox, {"img_hudskillbox.png"}, FuncId::PetSkillBox),
        son(FuncBtn::NineDayTreasure, {"img_morebtn_superhurttreasure.png"}, FuncId::NineDayTreasure,
            [] { return DestinyGiftBoxController::get().isFunctionOpen(); }),
        son(FuncBtn::BeautyLottery, {"img_beautyLotteryIcon.png"}, FuncId::BeautyLottery,
            [] { return BeautyLotteryController::get().isBeautyLotteryFunctionOpen(); }),
        son(FuncBtn::DiceTreasureHunt, {"img_treasureHunt.png"}, FuncId::DiceTreasureHunt,
            [] { return DiceTreasureHuntController::get().isFunctionOpen(); }),
    };
}

Rows makeExchangeSons() {
    return {
        son(FuncBtn::Beauties, {"img_4dameiren.png"}, NO_FUNC,
            [] { return WelfareController::get().isBeautiesOpen(); }),
        son(FuncBtn::GirlLoopOne, {"img_beautifulTwo01.png"}, NO_FUNC, isGirlLoopOpen<WelfareDefine::LoopOne>),
        son(FuncBtn::GirlLoopTwo, {"img_4dameiren.png", "img_huddancer.png"}, NO_FUNC,
            isGirlLoopOpen<WelfareDefine::LoopTwo>,
            [] { return WelfareController::getModel().getGirlExchangeDataType(WelfareDefine::LoopTwo) == 0 ? 1 : 2; }),
        son(FuncBtn::GirlLoopThree, {"img_beautifulTwo02.png"}, NO_FUNC, isGirlLoopOpen<WelfareDefine::LoopThree>),
        son(FuncBtn::MergeGirlExchange, {"img_fourQueen.png"}, NO_FUNC,
            [] { return MergeActivityController::getModel().isOpenOnMergeGirlExchange(); }),
    };
}

Rows makeRechargeSons() {
    return {
        son(
            FuncBtn::FirstPay, {"img_firstcharge.png", "img_DailyCharge.png"}, FuncId::FirstPay,
            [] { return FirstPayController::get().isOpen(); },
            [] { return FirstPayController::getModel().getFirstPayAward() == 0 ? 1 : 2; }),
        son(FuncBtn::AccPayAward, {"img_hudchargemore.png"}, NO_FUNC,
            [] { return PayFeedbackController::get().isOpen(); }),
        son(FuncBtn::ExtraterritorialInvest, {"img_invest.png"}, FuncId::ExtraterritorialInvest),
    };
}

Rows makeAllButtons() {
    Rows rows;
    for (const Rows& group : {makeMenuButtons(), makeStandingButtons(), makeActivityButtons(), makeLoopButtons(),
                              makeServerMergeButtons()}) {
        rows.insert(rows.end(), group.begin(), group.end());
    }
    addFolder(rows, FuncBtn::Classify_XB, "btnXB", "img_morebtn_hurttreasure.png", makeTreasureSons());
    addFolder(rows, FuncBtn::Classify_TZFL, "btnTZFL", "img_morebtn_invest.png",
              {son(FuncBtn::OpenActivity, {"img_openactivity.png"}, FuncId::OpenActivity,
                   [] { return OpenActivityController::get().isOpen(); })});
    addFolder(rows, FuncBtn::Classify_MRDH, "btnMRDH", "img_HudGetBeauty.png", makeExchangeSons());
    addFolder(rows, FuncBtn::Classify_CZDL, "btnCZDL", "img_hudchargefeedback.png", makeRechargeSons());
    addFolder(rows, FuncBtn::Classify_Merge, "btnClassMerge", "img_hudchargefeedback.png", {});
    return rows;
}

}  // namespace

const std::vector<FuncBtnRow>& FuncBtnInfo() {
    static const Rows rows = makeAllButtons();
    return rows;
}

}  // namespace FuncOpenDefine
