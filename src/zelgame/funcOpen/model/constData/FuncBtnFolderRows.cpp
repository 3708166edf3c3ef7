/*
 * Builds the rows of the HUD's folder buttons and of the sons inside them. addFolders hands each
 * folder over with its list of sons, which comes from a builder above it or straight from the
 * call. A son's row carries its open condition, pictures, red dot and tap, while the events that
 * refresh it are named on its folder's row. No state is kept here: the callbacks ask the feature
 * modules' controllers and models anew at each call.
 */
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackEvents.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxEvents.h"
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestEvents.h"
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/firstpay/FirstPayEvents.h"
#include "zelgame/firstpay/model/FirstPayModel.h"
#include "zelgame/funcOpen/model/constData/FuncBtnRowParts.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/loopactivity/LoopActivityEvents.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/payfeedback/PayFeedbackController.h"
#include "zelgame/payfeedback/PayFeedbackEvents.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/PetSkillBoxEvents.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/WelfareEvents.h"
#include "zelgame/welfare/model/WelfareModel.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"

namespace FuncOpenDefine::buttonRows {
namespace {

using R = BtnRefresh;

// LOOP is a template argument so that the lambdas can use it without a capture. BtnActs holds
// plain function pointers, to which a capturing lambda does not convert, so a loop passed as an
// ordinary parameter would not compile here.
template <int LOOP>
FuncBtnRow girlLoop(int btnId, std::vector<std::string> images, int (*imageIndex)() = nullptr) {
    // The row names no function id, so whether it is open is left to isOpenOnGrilLoop. A null
    // imageIndex goes with a single picture, as for LoopOne and LoopThree.
    return son(
               btnId, std::move(images), NO_FUNC, [] { return WelfareController::getModel().isOpenOnGrilLoop(LOOP); },
               imageIndex)
        .with({.isRed = [] { return WelfareController::getModel().isRedOnGrilLoop(LOOP); },
               .click = [] { WelfareController::get().openGirlLoop(LOOP); }});
}

// DestinyGiftBox and NineDayTreasure share one controller but not one test: the first is open by
// isOpenOnXFXY, the second by isFunctionOpen. PetSkillBox passes no test and rests on its function
// id, while the others pass both.
Rows treasureSons() {
    return {
        son(FuncBtn::DestinyGiftBox, {"img_destinygiftbox.png"}, FuncId::DestinyGiftBox,
            [] { return DestinyGiftBoxController::get().isOpenOnXFXY(); })
            .with({.isRed = [] { return DestinyGiftBoxController::getModel().isRedOnFunc(); },
                   .click = [] { DestinyGiftBoxController::get().openView(); }}),
        son(FuncBtn::PetSkillBox, {"img_hudskillbox.png"}, FuncId::PetSkillBox)
            .with({.isRed = [] { return PetSkillBoxController::getModel().isRedOnFunc(); },
                   .click = [] { PetSkillBoxController::get().openEnter(); }}),
        son(FuncBtn::NineDayTreasure, {"img_morebtn_superhurttreasure.png"}, FuncId::NineDayTreasure,
            [] { return DestinyGiftBoxController::get().isFunctionOpen(); })
            .with({.isRed = [] { return DestinyGiftBoxController::get().isShowNineDayTreasureRed(); },
                   .click = [] { DestinyGiftBoxController::get().openNineDayTreasurePanel(); }}),
        son(FuncBtn::BeautyLottery, {"img_beautyLotteryIcon.png"}, FuncId::BeautyLottery,
            [] { return BeautyLotteryController::get().isBeautyLotteryFunctionOpen(); })
            .with({.isRed = [] { return BeautyLotteryController::getModel().getRedDotState(); },
                   .click = [] { BeautyLotteryController::get().openEnter(); }}),
        son(FuncBtn::DiceTreasureHunt, {"img_treasureHunt.png"}, FuncId::DiceTreasureHunt,
            [] { return DiceTreasureHuntController::get().isFunctionOpen(); })
            .with({.isRed = [] { return DiceTreasureHuntController::getModel().getRedDotState(); },
                   .click = [] { DiceTreasureHuntController::get().openEnter(); }}),
    };
}

// No son here has a function id, so each brings its own test. LoopTwo also picks its picture: data
// type 0 answers 1, the first in its list, img_4dameiren.png, which Beauties shows too; another
// type answers 2, img_huddancer.png.
Rows exchangeSons() {
    return {
        son(FuncBtn::Beauties, {"img_4dameiren.png"}, NO_FUNC, [] { return WelfareController::get().isBeautiesOpen(); })
            .with({.isRed =
                       [] {
                           // The dot needs both answers, and the second is not asked for when the
                           // first is false.
                           auto& welfare = WelfareController::get();
                           return welfare.checkShowBeautiesNotice() && welfare.getBeautiesNoticeState();
                       },
                   .click = [] { WelfareController::get().openBeauties(); }}),
        girlLoop<WelfareDefine::LoopOne>(FuncBtn::GirlLoopOne, {"img_beautifulTwo01.png"}),
        girlLoop<WelfareDefine::LoopTwo>(
            FuncBtn::GirlLoopTwo, {"img_4dameiren.png", "img_huddancer.png"},
            [] { return WelfareController::getModel().getGirlExchangeDataType(WelfareDefine::LoopTwo) == 0 ? 1 : 2; }),
        girlLoop<WelfareDefine::LoopThree>(FuncBtn::GirlLoopThree, {"img_beautifulTwo02.png"}),
        son(FuncBtn::MergeGirlExchange, {"img_fourQueen.png"}, NO_FUNC,
            [] { return MergeActivityController::getModel().isOpenOnMergeGirlExchange(); })
            .with({.isRed = [] { return MergeActivityController::getModel().isRedOnMergeGirlExchange(); },
                   .click = [] { MergeActivityController::get().openMergeGirlExchange(); }}),
    };
}

// Decides which of two faces the FirstPay button wears. Picture, red dot and tap all ask it, so
// they have to change together: an award value of 0 gives picture 1, isFirstPayAward and
// openEnterFirstPay, while a value such as 1 gives picture 2, isDailyPayAward and
// openEnterDailyPay.
bool isFirstPayShown() {
    return FirstPayController::getModel().getFirstPayAward() == 0;
}

Rows rechargeSons() {
    return {
        son(
            FuncBtn::FirstPay, {"img_firstcharge.png", "img_DailyCharge.png"}, FuncId::FirstPay,
            [] { return FirstPayController::get().isOpen(); }, [] { return isFirstPayShown() ? 1 : 2; })
            .with({.isRed =
                       [] {
                           auto& pay = FirstPayController::getModel();
                           return isFirstPayShown() ? pay.isFirstPayAward() : pay.isDailyPayAward();
                       },
                   .click =
                       [] {
                           // Asked again at the tap, so the page that opens fits the award state
                           // of that moment even if the picture was chosen earlier.
                           if (!isFirstPayShown()) return FirstPayController::get().openEnterDailyPay();
                           FirstPayController::get().openEnterFirstPay();
                       }}),
        son(FuncBtn::AccPayAward, {"img_hudchargemore.png"}, NO_FUNC,
            [] { return PayFeedbackController::get().isOpen(); })
            .with({.isRed =
                       [] {
                           // One dot stands for three features, and the first that answers true
                           // settles it. For the dot to follow a further source, that source's
                           // event has to join the RedDot events of the Classify_CZDL folder,
                           // since this son names none itself.
                           return PayFeedbackController::getModel().isHaveAwardOnAPRFunc() ||
                                  WelfareController::get().isNDaysPayHasAward() ||
                                  CyclePayFeedbackController::get().checkRedDoc();
                       },
                   .click = [] { PayFeedbackController::get().openEnter(); }}),
        son(FuncBtn::ExtraterritorialInvest, {"img_invest.png"}, FuncId::ExtraterritorialInvest)
            .with({.isRed = [] { return ExtraterritorialInvestController::getModel().hasAwardCanReceive(); },
                   .click = [] { ExtraterritorialInvestController::get().openEnter(); }}),
    };
}

// The lambda passed as `refreshOn` may capture nothing, as the field is a plain function pointer.
// It may be null for a folder without events, so a caller has to test it first.
FuncBtnRow folder(int btnId, const char* widget, const char* image, void (*refreshOn)(BtnEvents&)) {
    return {.btnId = btnId, .btnName = widget, .imgName = {image}, .acts = {.refreshOn = refreshOn}};
}

}  // namespace

// A new son goes into its folder's list, and the events that change its dot or its opening go into
// that folder's refreshOn, under RedDot or Folder.
void addFolders(Rows& rows) {
    addFolder(
        rows,
        folder(FuncBtn::Classify_XB, "btnXB", "img_morebtn_hurttreasure.png",
               [](BtnEvents& events) {
                   // An event type with an `isRed` member passes its answer along to refresh; one
                   // without it gives nullopt.
                   events.on<Event::DestinyBoxEnterIconRed, Event::UpdatePetSkillChip, Event::UpdatePetSkillBoxRedDot,
                             Event::UpdateBeautyLotteryRedDot, Event::UpdateDiceTreasureHuntRedDot,
                             Event::PetSkillExpPoolRefresh, Event::UpdateNineDayTreasureRed>(R::RedDot);
                   events.on<Event::DestinyBoxXFXYOver, Event::DestinyBoxJTXBOver, Event::UpdateDestinyBoxPanel,
                             Event::updateNineDayTreasurePanelData, Event::UpdateBeautyLotteryView>(R::Folder);
               }),
        treasureSons());
    addFolder(rows,
              folder(FuncBtn::Classify_TZFL, "btnTZFL", "img_morebtn_invest.png",
                     [](BtnEvents& events) {
                         // ServerTimeUpdate is among these, so whether the folder shows is looked
                         // at again when the server's time is updated, not just when the
                         // activity's own events come.
                         events.on<Event::OpenActivityEnterIconRed, Event::ServerTimeUpdate,
                                   Event::OpenActivitySevenDaysPayDataInit>(R::Folder);
                     }),
              {son(FuncBtn::OpenActivity, {"img_openactivity.png"}, FuncId::OpenActivity,
                   [] { return OpenActivityController::get().isOpen(); })
                   .with({.isRed = [] { return OpenActivityController::getModel().isHaveAwardOnOpenActivity().first; },
                          .click = [] { OpenActivityController::get().openEnter(); }})});
    addFolder(
        rows,
        folder(
            FuncBtn::Classify_MRDH, "btnMRDH", "img_HudGetBeauty.png",
            [](BtnEvents& events) {
                events.on<Event::UpdateBeautiesData, Event::GirlExchangeInfosInit, Event::MergeGirlExchangeInfosInit>(
                    R::Folder);
                events.on<Event::BeautiesRedDoc, Event::GirlExchangeEnterRed, Event::MergeGirlExchangeEnterRed>(
                    R::RedDot);
            }),
        exchangeSons());
    addFolder(rows,
              folder(FuncBtn::Classify_CZDL, "btnCZDL", "img_hudchargefeedback.png",
                     [](BtnEvents& events) {
                         events.on<Event::FirstPayIconRed, Event::UpdateDayPay, Event::PayFeedbackEnterIconRed,
                                   Event::NDaysPayDataUpdate, Event::UpdateCyclePayFeedInfo>(R::RedDot);
                         events.on<Event::LoopActivityStateUpdate, Event::LoopActivityInfoUpdate>(R::Folder);
                         // Adds to the RedDot events above instead of replacing them, since each
                         // call of `on` just adds listeners. An event named in both lists would
                         // refresh the dot twice.
                         events.on<Event::UpdateOutsidePanelInfo, Event::UpdateOutsideOnceAward,
                                   Event::UpdataOutsideFundsAward, Event::SystemReset>(R::RedDot);
                     }),
              rechargeSons());
    // Handed over with no sons and a null refreshOn, so this row names no event that refreshes it.
    addFolder(rows, folder(FuncBtn::Classify_Merge, "btnClassMerge", "img_hudchargefeedback.png", nullptr), {});
}

}  // namespace FuncOpenDefine::buttonRows
