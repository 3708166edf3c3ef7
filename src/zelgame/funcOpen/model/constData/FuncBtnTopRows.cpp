/*
 * Builds the rows of the top-right panel in four groups: standing buttons, timed activities, loop
 * activities and server merge activities. Each group is a plain list in the order its rows enter
 * the table, with the longer rows written as functions of their own. A row ties a widget and an
 * optional function id to small callbacks that ask the feature's controller or model for its state
 * whenever they are called, so nothing is cached here. Its refreshOn callback registers the events
 * after which the button needs a new look, and names the kind of refresh for them: RedDot, Line or
 * Layout.
 */
#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/RankActivityTable.h"
#include "core/ui/UI.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/AuctionEvents.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/ChargeEvents.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateController.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateEvents.h"
#include "zelgame/combSerCelebrate/model/CombSerCelebrateModel.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/DefendGoddessEvents.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreEvents.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationEvents.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncBtnRowParts.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hundredfeedback/HundredEvents.h"
#include "zelgame/investPlan/InvestPlanEvents.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/LoopActivityEvents.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/MergeRankActivityEvents.h"
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"
#include "zelgame/mergepayrebate/MergePayRebateEvents.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/PetAwakenDupEvents.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityEvents.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateEvents.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/WelfareEvents.h"
#include "zelgame/welfare/model/WelfareModel.h"

namespace FuncOpenDefine::buttonRows {
namespace {

using R = BtnRefresh;

constexpr auto MERGE_BULLETIN_VIEW = "MergeBulletinView";

// The ids are template arguments because an open test is a plain function pointer, which can't
// carry captured values. Each pair of ids thus gets a function of its own that fits OpenTest.
template <int LOOP_TYPE, int FUNC>
bool isLoopActivityOpen() {
    // Both conditions must hold: a running activity stays closed to a player whose function is not
    // open yet, and an open function is not enough outside the activity's time.
    return LoopActivityController::get().checkIsOpen(LOOP_TYPE) && FuncOpenController::get().isFuncOpen(FUNC);
}

bool isAuctionOpen() {
    auto& auctions = AuctionController::getModel();
    // One auction still going is enough. If auction 0 has ended and auction 1 has not, this is
    // true; it turns false once both have ended.
    const bool isAnyRunning = !auctions.isAuctionEnd(0) || !auctions.isAuctionEnd(1);
    // The function is checked here because the auction row itself carries no function id.
    return isAnyRunning && FuncOpenController::get().isFuncOpen(FuncId::AreaWar);
}

// Reads the theme on each call, so the icon follows whichever theme is open at that moment. The
// common theme is the one that has an image named here; a further theme with its own image needs
// another case.
std::string getFestivalIcon() {
    const int theme = OperateActivityController::get().getCurOpenedThemeType();
    return theme == OperateActivityDefine::THEMME_TYPE_COMMON ? "img_HudCommonFestival.png" : "";
}

bool canChallenge(int dupType) {
    const auto vo = DupMainController::getModel().getDupVo(dupType);
    // A dungeon type without a record counts as not open to challenge, and the test on vo must
    // come first because the call goes through it.
    return vo && vo->isDupCanChallenge();
}

// Gathers the hints of exploring, the pet dungeon and the awakening dungeon into one red dot,
// since all three lie behind the same button. A source added here also needs its event in
// petDungeons, or the dot will not be refreshed when that source changes.
bool isPetDungeonRed() {
    auto& explore = ExploreController::get();
    auto& awaken = PetAwakenDupController::get();
    // The checks run from left to right and stop at the first that holds, so a free exploration,
    // for example, spares the calls after it. None of them may be relied on to run each time.
    return explore.isExploreCanGet() || explore.isExploreFree() || PetDungeonConst::petDungeonRedDot() ||
           explore.isExploreEventAward() || awaken.isCanChanllenge() || awaken.isShowEliteRedDot();
}

// Passes no open test, so checkOpen stays null and the function id is the one condition this row
// states.
FuncBtnRow playHall() {
    return topButton(FuncBtn::PlayHall, "btnPlayHall", FuncId::PlayHall)
        .with({.isRed = [] { return PlayHallController::getModel().isRedOnFunc(); },
               .click = [] { PlayHallController::get().openEnter(); },
               .refreshOn = [](BtnEvents& events) { events.on<Event::PlayHallEnterIconRed>(R::RedDot); }});
}

FuncBtnRow dungeons() {
    return topButton(FuncBtn::Dup, "btnDup", FuncId::Dup_Exp)
        .with({.isRed = [] { return DupMainController::getModel().isDupCanChallenge(); },
               .click = [] { DupMainController::get().openEnter(); },
               .refreshOn =
                   [](BtnEvents& events) {
                       // Several events in one call share one kind of refresh; an event that needs
                       // another kind takes a call of its own, as in welfare. UpdateFight is here
                       // because a change in fighting power may matter to the red dot as well as a
                       // change in one of the dungeons.
                       events.on<Event::UpdateExpView, Event::UpdateVipView, Event::UpdatePushView,
                                 Event::RefreshPressureRedDoc, Event::UpdateFight>(R::RedDot);
                   }});
}

FuncBtnRow petDungeons() {
    return topButton(FuncBtn::GirlDup, "btnGirlDup", FuncId::Dup_Huihe)
        .with({.isRed = isPetDungeonRed,
               .click = [] { PetDungeonController::get().openEnter(); },
               .refreshOn =
                   [](BtnEvents& events) {
                       // These follow the sources of isPetDungeonRed: exploring, the pet dungeon's
                       // awards and fights, and the awakening dungeon. The two lists have to be
                       // kept in step.
                       events.on<Event::ExploreUpdatePanel, Event::UpdatePetDungeonTotalAward,
                                 Event::UpdatePetDungeonFightState, Event::ExploreAwardEvent,
                                 Event::UpdatePetDungeonAutoFightTimes, Event::PetAwakenDupUpdate,
                                 Event::PetAwakenDupForceHideEliteRedDot>(R::RedDot);
                   }});
}

FuncBtnRow bossFamily() {
    return topButton(FuncBtn::BossFamily, "btnBoss", FuncId::Dup_Stress)
        .with({.isRed =
                   [] {
                       // The boss family's own state and two dungeon types feed the one dot, so a
                       // stress dungeon that can be challenged lights it even when the boss family
                       // has nothing to show. Each of the three sources has an event in the list
                       // below.
                       return BossFamilyController::getModel().isRedOnFunc() || canChallenge(DupDefine::StressType) ||
                              canChallenge(DupDefine::MultiType);
                   },
               .click = [] { BossFamilyController::get().openEnter(); },
               .refreshOn =
                   [](BtnEvents& events) {
                       events.on<Event::DestinyBossFamilyIconRed, Event::UpdateDupMultiRedDot, Event::StressDupRedDot>(
                           R::RedDot);
                   }});
}

FuncBtnRow welfare() {
    return topButton(FuncBtn::Welfare, "btnWelfare", FuncId::Welfare_Sign,
                     [] { return WelfareController::get().isOpen(); })
        .with({.isRed = [] { return WelfareController::getModel().isHaveAwardOnFunc(); },
               .click =
                   [] {
                       WelfareController::get().openEnter();
                       // The request goes out on each click, after the call that opens the window,
                       // and not just the first time.
                       WelfareController::get().csRequestOfflineInfo();
                   },
               .refreshOn =
                   [](BtnEvents& events) {
                       events.on<Event::WelfareEnterIconRed>(R::RedDot);
                       // A change in the invest plan or an award taken from the hundred feedback
                       // asks for a Layout refresh, while the entry's own red event above needs no
                       // more than the dot.
                       events.on<Event::InvestPlanUpate, Event::HundredAfterGetAward>(R::Layout);
                   }});
}

FuncBtnRow extraterritorialWar() {
    return topButton(FuncBtn::ExtraterritorialWar, "btnExtraterritorialWar", FuncId::ExtraterritorialWar,
                     [] { return ExtraterritorialWarController::get().isFunctionOpen(); })
        .with({.isRed = [] { return ExtraterritorialWarController::getModel().getRedDotState(); },
               .click = [] { ExtraterritorialWarController::get().openEnter(); },
               .refreshOn =
                   [](BtnEvents& events) {
                       // The dot depends on two separate notices, one for the dungeon and one for
                       // the war; either of them makes the button ask getRedDotState again.
                       events.on<Event::UpdateExtraterritorialDupRedDot, Event::UpdateExtraterritorialWarRedDot>(
                           R::RedDot);
                   }});
}

// Has no function id because isAuctionOpen already includes the AreaWar function. It sets no red
// dot test either, so its one event asks for Layout, as the auction data can change whether the
// button is open.
FuncBtnRow auction() {
    return topButton(FuncBtn::Auction, "btnAuction", NO_FUNC, isAuctionOpen)
        .with({.click = [] { AuctionController::get().openEnter(0); },
               .refreshOn = [](BtnEvents& events) { events.on<Event::InitAuctionInfo>(R::Layout); }});
}

FuncBtnRow sevenDaysCelebrate() {
    return topButton(FuncBtn::SevenDaysCelebrate, "btnOpenSeverCelebrate", FuncId::SevenDaysCelebrate,
                     [] { return SevenDaysCelebrateController::getModel().isSevenDaysCelebrateOpen(); })
        .with({.isRed = [] { return SevenDaysCelebrateController::getModel().getMainIconRedDot(); },
               .click = [] { SevenDaysCelebrateController::get().openSevenDaysCelebrateView({}); },
               .refreshOn = [](BtnEvents& events) { events.on<Event::UpdateSevenDayCelebrateRedDot>(R::Line); }});
}

// Keeps two notices apart: a change in the entry's visibility asks for Layout, while a change in
// its red state touches just the dot.
FuncBtnRow operateActivity() {
    return topButton(FuncBtn::OperateActivity, "btnOperateActivity", NO_FUNC,
                     [] { return OperateActivityController::getModel().isCanShowEnter(); })
        .with({.isRed = [] { return OperateActivityController::getModel().isRedOnFunc(); },
               .click = [] { OperateActivityController::get().openEnter(); },
               .refreshOn =
                   [](BtnEvents& events) {
                       events.on<Event::OperateActivityEnterVisible>(R::Layout);
                       events.on<Event::OperateActivityEnterRed>(R::RedDot);
                   }});
}

FuncBtnRow festival() {
    return topButton(
               FuncBtn::NewYearActivity, "btnSpringFestival", NO_FUNC,
               [] { return NewYearActivityController::get().getNewYearBtnIsShow(); }, getFestivalIcon)
        .with({.isRed = [] { return NewYearActivityController::get().getNewYearActivityBtnIsShowRed(); },
               .click = [] { NewYearActivityController::get().openNewYearActivityView(); },
               .refreshOn =
                   [](BtnEvents& events) {
                       // The same two entry events also serve the operateActivity row, so sending
                       // one of them refreshes both buttons. The small tab event is added for this
                       // row alone.
                       events.on<Event::OperateActivityEnterVisible>(R::Layout);
                       events.on<Event::OperateActivityEnterRed, Event::UpdateActivityFrameSmallTabViewTabRedDot>(
                           R::RedDot);
                   }});
}

/// Some rank type of the opening days has an award to take.
bool isAnyRankAwardDue() {
    const OpenActivityModel& model = OpenActivityController::getModel();
    // The activity's own test comes first, so no rank type is looked at while it is closed. After
    // that the search ends at the first type with an award: if the second of three types has one,
    // the third is not asked. An empty table gives false.
    return model.isOpenActivityPromtRankOpen() &&
           std::ranges::any_of(ConfigManager::getRankActivityCfg(),
                               [&model](const RankActivityCfgRow& row) { return model.isHaveAwardCanGet(row.type); });
}

FuncBtnRow promtRank() {
    return topButton(FuncBtn::OpenActivityPromtRank, "btnPromtRank", FuncId::OpenActivityPromtRank,
                     [] { return OpenActivityController::getModel().isOpenActivityPromtRankOpen(); })
        .with({.isRed = isAnyRankAwardDue,
               .click = [] { OpenActivityController::get().openPromtRankView(); },
               .refreshOn =
                   [](BtnEvents& events) {
                       events.on<Event::RankActivityPanelInfoUpdate>(R::RedDot);
                       // A changed rank state can alter the open test as well as the dot, so it
                       // asks for Line, while new panel data asks for RedDot only.
                       events.on<Event::RankActivityRankStateChange>(R::Line);
                   }});
}

FuncBtnRow spendingFeedback() {
    // With no function id given, the model's answer is the one open condition this row states.
    return topButton(FuncBtn::XFFeedback, "btnXFFeedback", NO_FUNC,
                     [] { return OpenActivityController::getModel().isOpenOnXFFB(); })
        .with({.isRed = [] { return OpenActivityController::getModel().isHaveAwardOnXFFBFunc(); },
               .click = [] { OpenActivityController::get().openXFFeedback(); },
               .refreshOn =
                   [](BtnEvents& events) {
                       // The first arrival of the data asks for Line because the open test reads
                       // the same model; later red notices need the dot alone.
                       events.on<Event::OpenActivityXFFeedbackDataInit>(R::Line);
                       events.on<Event::OpenActivityXFFeedbackEnterIconRed>(R::RedDot);
                   }});
}

}  // namespace

// The list order is the order in which these rows enter the table, directly after the menu rows.
// BecomeStronger sets no callbacks, so it has just its widget and function id.
Rows makeStandingButtons() {
    return {
        topButton(FuncBtn::BecomeStronger, "btnStronger", FuncId::BecomeStronger),
        playHall(),
        dungeons(),
        petDungeons(),
        bossFamily(),
        welfare(),
        extraterritorialWar(),
        auction(),
    };
}

// The SevenDay test reads isRunning from the returned result, so the button goes by whether the
// activity runs and not by whether an award is waiting.
Rows makeActivityButtons() {
    return {
        topButton(FuncBtn::SevenDay, "btnSevenDay", FuncId::SevenDay,
                  [] { return WelfareController::getModel().isHaveSevenDayAward().isRunning; }),
        sevenDaysCelebrate(),
        operateActivity(),
        promtRank(),
        spendingFeedback(),
        festival(),
        topButton(FuncBtn::LanternActivity, "btnLanternFestival", NO_FUNC, [] { return false; }),
    };
}

// Rows for activities that come and go, all marked as mergeable. The fixed icon names are wrapped
// in std::string because a lambda converts to IconSource only if it returns exactly that type; a
// bare literal would not compile. The revelry row instead asks for its icon by class on each call,
// and its isHeard test is the same as its open test.
Rows makeLoopButtons() {
    return {
        topButton(FuncBtn::DupLimitBoss, "btnDupLimit", NO_FUNC,
                  isLoopActivityOpen<LoopActivityDefine::TypeLimitDup, FuncId::DupLimitBoss>,
                  [] { return std::string("img_hudlimiteddup.png"); })
            .with({.isRed = [] { return canChallenge(DupDefine::LimitType); },
                   .click = [] { DupMainController::get().openEnter(DupDefine::LimitType); },
                   .refreshOn =
                       [](BtnEvents& events) {
                           // The loop activity's state is listened to besides the dungeon's own
                           // events, since the dot may have to change when the activity starts or
                           // stops.
                           events.on<Event::UpdateLimitView, Event::LoopActivityStateUpdate, Event::UpdateFight>(
                               R::RedDot);
                       },
                   .isMergeable = true}),
        topButton(FuncBtn::DupLimitGril, "btnGrilDupLimit", FuncId::PetBoss,
                  isLoopActivityOpen<LoopActivityDefine::TypeGirlDup, FuncId::PetBoss>,
                  [] { return std::string("img_HudBeautyBoss.png"); })
            .with({.isRed =
                       [] {
                           auto& boss = PetDungeonActivityController::get();
                           // Either a sweep or a fight lights the dot, so it goes out only when
                           // neither check holds.
                           return boss.checkSweepState() || boss.checkFightState();
                       },
                   .click = [] { PetDungeonActivityController::get().openEnter(); },
                   .refreshOn =
                       [](BtnEvents& events) {
                           events.on<Event::UpdatePetDungeonActivityStage, Event::UpdatePetFormation>(R::RedDot);
                       },
                   .isMergeable = true,
                   .isHeard =
                       [] {
                           // Stricter than the row's open test, as the GirlDup button must be open
                           // too. While the loop activity runs and PetBoss is open but GirlDup is
                           // not, the row's own test passes and this one gives false.
                           return isOpenNormalBtn(FuncBtn::GirlDup) &&
                                  isLoopActivityOpen<LoopActivityDefine::TypeGirlDup, FuncId::PetBoss>();
                       }}),
        topButton(FuncBtn::DupLimitGuild, "btnGuildDup", FuncId::DefendGoddess,
                  isLoopActivityOpen<LoopActivityDefine::TypeGuildDup, FuncId::DefendGoddess>,
                  [] { return std::string("img_guardGodness.png"); })
            .with({.isRed = [] { return DefendGoddessController::get().checkRedDoc(); },
                   .click = [] { DefendGoddessController::get().openEnter(); },
                   .refreshOn = [](BtnEvents& events) { events.on<Event::DefendGoddessRedDoc>(R::RedDot); },
                   .isMergeable = true}),
        topButton(
            FuncBtn::FourRevelry, "btnRevelry", NO_FUNC,
            [] { return FourDaysCelebrationController::getModel().checkActivityOpen(); },
            [] { return LoopActivityDefine::getCurNeedShowIcon(LoopActivityDefine::ClassCele); })
            .with({.isRed = [] { return FourDaysCelebrationController::getModel().getRedDotStateDuringActivityDay(); },
                   .click = [] { FourDaysCelebrationController::get().openEnter(); },
                   .refreshOn = [](BtnEvents& events) { events.on<Event::UpdateFourDaysCelebrationRedDot>(R::Line); },
                   .isMergeable = true,
                   .isHeard = [] { return FourDaysCelebrationController::getModel().checkActivityOpen(); }}),
    };
}

// MergeActivityEnd reaches three of these rows, those of the merge activity, the pay rebate and
// the celebration, so that each can be checked again when the merge activities end. A row whose
// open test depends on that period needs the event too.
Rows makeServerMergeButtons() {
    return {
        topButton(FuncBtn::MergeActivity, "btnMergeActivity", FuncId::MergeActivity,
                  [] { return MergeActivityController::get().isOpen(); })
            .with({.isRed = [] { return MergeActivityController::getModel().isHaveRedOnMergeActivityFunc(); },
                   .click = [] { MergeActivityController::get().openEnter(); },
                   .refreshOn =
                       [](BtnEvents& events) {
                           // The start of the buying data and the end of the activity can both
                           // change whether the button is open, so they ask for Line; the red
                           // event is kept to the dot.
                           events.on<Event::MergeBuyingInfoInit, Event::MergeActivityEnd>(R::Line);
                           events.on<Event::MergeActivityEnterRed>(R::RedDot);
                       }}),
        topButton(FuncBtn::MergeBulletin, "btnMergebulletin", NO_FUNC,
                  [] { return ChargeController::get().checkMergeBulletin(); })
            .with({.click = [] { game().ui().open(MERGE_BULLETIN_VIEW); },
                   .refreshOn = [](BtnEvents& events) { events.on<Event::RefreshMergeBulletin>(R::Line); }}),
        topButton(FuncBtn::MergePayRebate, "btnMergePayRebate", NO_FUNC,
                  [] { return MergePayRebateController::get().isOpen(); })
            .with({.isRed = [] { return MergePayRebateController::get().isRedOnFunc(); },
                   .click = [] { MergePayRebateController::get().openEnter(); },
                   .refreshOn =
                       [](BtnEvents& events) {
                           events.on<Event::MergePayRebateEnterIconRed>(R::RedDot);
                           // The end of the merge activities may close the rebate as well, which a
                           // refresh of the dot alone would not show.
                           events.on<Event::MergeActivityEnd>(R::Line);
                       },
                   .isMergeable = true}),
        topButton(
            FuncBtn::MergeRushRank, "btnMergeRushRank", NO_FUNC,
            [] { return MergeRankActivityController::getModel().isMergeRankActivityOpen(); },
            [] { return std::string("img_serverMergerRank.png"); })
            .with({.isRed = [] { return MergeRankActivityController::get().isShowMergeRankActivityRed(); },
                   .click = [] { MergeRankActivityController::get().openMergeRankActivityMainView(); },
                   .refreshOn =
                       [](BtnEvents& events) {
                           events.on<Event::MergeRankActivityRed>(R::RedDot);
                           // The rank activity reports its own opening and closing through this
                           // event, so the row does not listen to MergeActivityEnd.
                           events.on<Event::MergeRankActivityStateChange>(R::Line);
                       },
                   .isMergeable = true}),
        // Its window is reached from here while the merge activities and the celebration both run; the celebration
        // ends with the day that ends its sixth merge day.
        topButton(
            FuncBtn::MergeCelebration, "btnMergeCelebration", FuncId::MergeActivity,
            [] {
                // Each half can end before the other. If the celebration still runs but the merge
                // activities are over, the result is false, and the second controller is not
                // asked.
                return MergeActivityController::get().isOpen() && CombSerCelebrateController::get().isCombSerCelOpen();
            },
            [] { return std::string("img_serverMergerCelebration.png"); })
            .with({.isRed = [] { return CombSerCelebrateController::getModel().getMainIconRedDot(); },
                   .click = [] { CombSerCelebrateController::get().openCombSerCelebrateView(); },
                   .refreshOn =
                       [](BtnEvents& events) {
                           // The row listens to the merge activities' events as well as the
                           // celebration's because its open test depends on both. SystemReset is
                           // included since the celebration ends with a day, and the test has to
                           // be asked again then. One call covers the four, so a red notice also
                           // asks for Line here.
                           events.on<Event::RefreshCombSerRedDoc, Event::MergeBuyingInfoInit, Event::MergeActivityEnd,
                                     Event::SystemReset>(R::Line);
                       },
                   .isMergeable = true}),
    };
}

}  // namespace FuncOpenDefine::buttonRows
