/*
 * Keeps the extra highlights, pictures and data requests of a few activity buttons up to date.
 * Each class subscribes to its events in its constructor and holds no reference to the others;
 * results go straight to the layout's widgets or through ActivityButtons and ActivityCatalogue.
 * The recharge highlights live in flags that are raised at each activate(), whereas the daily
 * marks are kept in the preferences per player. The pet dungeon picture is driven by a timer, and
 * the rank requests draw nothing but ask the server for new data.
 */
#include "zelgame/hud/view/topRight/CatalogueExtras.h"

#include <string>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreEvents.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestController.h"
#include "zelgame/extraterritorialInvest/ExtraterritorialInvestEvents.h"
#include "zelgame/extraterritorialInvest/model/ExtraterritorialInvestModel.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/firstpay/FirstPayEvents.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/view/topRight/ActivityButtons.h"
#include "zelgame/hud/view/topRight/ActivityCatalogue.h"
#include "zelgame/loopactivity/LoopActivityEvents.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/petAwakenDup/PetAwakenDupEvents.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

using namespace FuncOpenDefine;

constexpr int HIGHLIGHT = 70046;
constexpr auto CHARGE_ADBOARD_VIEW = "ChargeGiftAdboardView";
constexpr auto SEVEN_DAYS_MARK = "SevenDaysCelebrateView";
constexpr auto SPENDING_MARK = "XFFeedbackBtn";
// Read when no time has been stored; it parses to 0, which falls on another day than the present,
// so the button counts as not yet opened.
constexpr auto NEVER_OPENED = "0";

// Starts with the player's id, so that characters sharing one device keep separate marks.
std::string playerKey(const std::string& name) {
    return MainPlayData::get().getPlayerId() + name;
}

Time::Stamp serverTime() {
    return GameData::get().getServerTime();
}

}  // namespace

RechargeHighlight::RechargeHighlight(ActivityButtons& buttons, const layout::Hudtopright& ui)
    : HudPart(ui.btns), _buttons(buttons), _ui(ui) {
    addGlobalEventHandler<Event::FirstPayIcon, Event::UpdateDayPay>(&RechargeHighlight::refreshFirstPayIcon);
    // These events can change whether an investment exists, so both the highlight on the folder
    // and its red dot are worked out again.
    addGlobalEventHandler<Event::SystemReset, Event::UpdateOutsideOnceAward, Event::UpdataOutsideFundsAward,
                          Event::UpdateOutsidePanelInfo>([this] {
        refreshBtnCZDLEffect();
        _buttons.refreshClassifyBtnRed(FuncBtn::Classify_CZDL);
    });
    addGlobalEventHandler<Event::NewFuncOpen>([this](const auto& event) { refreshFirstPayWindow(event.funcId); });
}

// Only raises the flags; the effect itself is drawn by the next refreshBtnCZDLEffect() or
// refreshFirstPayIcon().
void RechargeHighlight::activate() {
    _isShowFirstPayEffect = true;
    _isShowExtInvestEffect = true;
}

// Answers from the click flags alone and does not ask whether the son is open or already paid.
bool RechargeHighlight::isSonHighlighted(int btnId) const {
    if (btnId == FuncBtn::FirstPay) return _isShowFirstPayEffect;
    return btnId == FuncBtn::ExtraterritorialInvest && _isShowExtInvestEffect;
}

void RechargeHighlight::refreshBtnCZDLEffect() {
    // First pay decides alone while its flag is up. Once it has been clicked, the investment
    // decides: the highlight stays until that son is clicked too or an investment has been made.
    const bool shows = _isShowFirstPayEffect
                           ? FuncOpenController::get().isFuncOpen(FuncId::FirstPay)
                           : _isShowExtInvestEffect && !ExtraterritorialInvestController::getModel().hasInvest();
    if (shows) {
        UIUtil::addEffectRo(_ui.btns.btnCZDL, HIGHLIGHT);
    } else {
        UIUtil::removeEffect(_ui.btns.btnCZDL, HIGHLIGHT);
    }
}

// Looks at first pay only: the folder is highlighted while first pay is open and has not been
// clicked since the last activate().
void RechargeHighlight::refreshFirstPayIcon() {
    _buttons.refreshClassifyBtn(FuncBtn::Classify_CZDL);
    if (FirstPayController::get().isOpen() && _isShowFirstPayEffect) {
        UIUtil::addEffectRo(_ui.btns.btnCZDL, HIGHLIGHT);
    } else {
        UIUtil::removeEffect(_ui.btns.btnCZDL, HIGHLIGHT);
    }
}

void RechargeHighlight::onClicked(int btnId) {
    if (btnId == FuncBtn::FirstPay) {
        game().ui().close(CHARGE_ADBOARD_VIEW);
        _isShowFirstPayEffect = false;
    } else if (btnId == FuncBtn::ExtraterritorialInvest) {
        _isShowExtInvestEffect = false;
    } else {
        // Other buttons do not touch the flags, so the effect needs no new look.
        return;
    }
    refreshBtnCZDLEffect();
}

void RechargeHighlight::refreshFirstPayWindow(int funcId) {
    // Every newly opened function arrives here, and only first pay goes on to open its window by
    // itself.
    if (funcId != FuncId::FirstPay || GameData::get().isExamineCreateView()) return;
    // The character is brought to a stand and on-hook play is stopped before the window opens.
    SceneController::get().playerRockerStand();
    OnHookController::get().stopOnHook();
    FirstPayController::get().openEnterFirstPay();
}

PetDungeonStatePicture::PetDungeonStatePicture(ActivityButtons& buttons, const layout::Hudtopright& ui)
    : HudPart(ui.btns), _buttons(buttons), _ui(ui) {
    addGlobalEventHandler<Event::ExploreUpdatePanel, Event::UpdatePetDungeonTotalAward,
                          Event::UpdatePetDungeonFightState, Event::ExploreAwardEvent,
                          Event::UpdatePetDungeonAutoFightTimes, Event::PetAwakenDupUpdate,
                          Event::PetAwakenDupForceHideEliteRedDot>(&PetDungeonStatePicture::refreshGirlDupRed);
}

PetDungeonStatePicture::~PetDungeonStatePicture() {
    // step() writes to the layout, so the ticking has to end with this object.
    game().timer().killTimer(_refreshGirlDupRedTimer);
}

// Works out the next picture from its arguments alone. With both activities running, the picture
// alternates: Idle, AutoFight, Exploring, AutoFight. With only one running it settles on that one,
// and with neither it is Idle at once, whatever was shown.
PetDungeonStatePicture::State PetDungeonStatePicture::next(State shown, bool isAutoFighting, bool isExploring) {
    if (!isAutoFighting && !isExploring) return Idle;
    switch (shown) {
        case Idle: return isAutoFighting ? AutoFight : Exploring;
        case AutoFight: return isExploring ? Exploring : AutoFight;
        case Exploring: return isAutoFighting ? AutoFight : Exploring;
    }
    // Every enumerator returns above; this serves only a value outside the enum.
    return Idle;
}

void PetDungeonStatePicture::refreshGirlDupRed() {
    const bool isAuto = PetDungeonController::getModel().getFightState() == PetDungeonConst::Status::Auto;
    const bool isExploring = ExploreController::get().isExploreOnExplore();
    // True when the picture on show no longer matches what is going on. Idle always counts as
    // ended, so that a fight or an exploration that has just begun appears without waiting for a
    // tick.
    const bool hasEnded = _state == Idle || (_state == AutoFight && !isAuto) || (_state == Exploring && !isExploring);
    // Dropping the timer makes the block below step at once and start a full new interval. If auto
    // fight is shown and still running when an exploration begins, the timer is kept and the
    // picture changes at its next tick, so frequent events do not hurry the alternation.
    if (hasEnded && _refreshGirlDupRedTimer != 0) {
        game().timer().killTimer(_refreshGirlDupRedTimer);
        _refreshGirlDupRedTimer = 0;
    }
    if (_refreshGirlDupRedTimer == 0) {
        step();
        _refreshGirlDupRedTimer = game().timer().setTimer(STEP_SECONDS, {*this, [this] { step(); }});
    }
    _buttons.refreshBtnHideRed();
}

void PetDungeonStatePicture::step() {
    // Both states are asked for again at each tick, since they may have changed since the timer
    // was set.
    const bool isAuto = PetDungeonController::getModel().getFightState() == PetDungeonConst::Status::Auto;
    _state = next(_state, isAuto, ExploreController::get().isExploreOnExplore());
    _ui.btns.btnGirlDup.imgGameState->setState(_state);
}

DailyButtonMarks::DailyButtonMarks(ActivityButtons& buttons, const layout::Hudtopright& ui)
    : HudPart(ui.btns), _buttons(buttons), _ui(ui) {
    addGlobalEventHandler<Event::OpenActivityXFFeedbackDataInit>(&DailyButtonMarks::refreshSpendingFeedback);
}

// Only the seven days button has such a mark: it is red until the stored opening time falls on the
// server's present date. This class reads the time and does not write it.
bool DailyButtonMarks::isMarkedRed(int btnId) const {
    if (btnId != FuncBtn::SevenDaysCelebrate) return false;
    const std::string opened = game().preferences().getString(playerKey(SEVEN_DAYS_MARK), NEVER_OPENED);
    // Text that is not a number counts as 0, just like a missing entry, and so leaves the button
    // red.
    const auto openedAt = parseInteger(opened).value_or(0);
    return !Time::IsSameDate(openedAt, serverTime());
}

void DailyButtonMarks::refreshSpendingFeedback() {
    const bool isOpen = OpenActivityController::getModel().isOpenOnXFFB();
    // The line is laid out again only when the button's visibility differs from the activity's
    // state; this comes before the effect, so the button is already in place when it is
    // highlighted.
    if (_ui.btns.btnXFFeedback->isVisible() != isOpen) _buttons.refreshALineBtns(_buttons.lineOf(FuncBtn::XFFeedback));
    if (!isOpen) return;
    // The start of the day is part of the key, so each day begins with a fresh mark and nothing
    // has to be reset. For player 42 a day starting at 86400 gives 42XFFeedbackBtn86400, and the
    // following day ends in 172800.
    const std::string key = playerKey(SPENDING_MARK) + std::to_string(Time::getZeroTime(serverTime()));
    if (game().preferences().getBool(key, false)) return;
    UIUtil::addEffectRo(_ui.btns.btnXFFeedback, HIGHLIGHT);
    // Marked when the effect is shown, not when it is clicked, so later refreshes on the same day
    // do not bring it back after the click has removed it.
    game().preferences().setBool(key, true);
}

void DailyButtonMarks::onClicked(int btnId) {
    // The preference is left as it is, because the day's mark was already set when the effect
    // appeared.
    if (btnId == FuncBtn::XFFeedback) UIUtil::removeEffect(_ui.btns.btnXFFeedback, HIGHLIGHT);
}

LoopButtonPictures::LoopButtonPictures(ActivityButtons& buttons, const layout::Hudtopright& ui)
    : HudPart(ui.btns), _buttons(buttons), _ui(ui) {
    addGlobalEventHandler<Event::LoopActivityInfoUpdate>(&LoopButtonPictures::refresh);
    addGlobalEventHandler<Event::LoopActivityStateUpdate>([this] {
        // The line goes first, because refresh() gives the merged button its picture only when
        // that button is visible.
        _buttons.refreshALineBtns(_buttons.lineOf(FuncBtn::FourRevelry));
        refresh();
    });
}

void LoopButtonPictures::refresh() {
    using namespace LoopActivityDefine;
    // A button that currently sits in the merge folder is skipped; the folder gets a picture of
    // its own at the end.
    if (!isInMergeBtn(FuncBtn::FourRevelry)) _ui.btns.btnRevelry->setBackground(getCurNeedShowIcon(ClassCele));
    if (!isInMergeBtn(FuncBtn::OpenServerRank)) {
        const std::string rankIcon = getCurNeedShowIcon(ClassRank);
        log_debug("rankIcon = {}", rankIcon);
        _ui.btns.btnTopSpeedRank->setBackground(rankIcon);
    }
    if (_ui.btns.btnClassMerge->isVisible()) _ui.btns.btnClassMerge->setBackground(getCurMergedIcon());
}

ButtonItemWatch::ButtonItemWatch(ActivityButtons& buttons, ActivityCatalogue& catalogue, const layout::Hudtopright& ui)
    : HudPart(ui.btns), _buttons(buttons), _catalogue(catalogue) {
    // No event type is named here or below: it follows from the parameter of each handler.
    addGlobalEventHandler(&ButtonItemWatch::onBagRefreshCallBack);
    addGlobalEventHandler(&ButtonItemWatch::onShopTabRedChanged);
}

void ButtonItemWatch::onBagRefreshCallBack(const Event::BagRefresh& change) {
    // An item id of 0 means that no item is set, so it never counts as changed.
    const auto changed = [&change](int tid) { return tid != 0 && BagModel::isItemCountChangedInBag(change, tid); };
    if (changed(FourDaysCelebrationController::getModel().getPetExhangeItemTid()))
        _catalogue.refreshRedDot(FuncBtn::FourRevelry);
    const BeautyLotteryModel& lottery = BeautyLotteryController::getModel();
    const auto girlBox = lottery.getBeautyLotteryVo();
    const auto superBox = lottery.getSuperLotteryVo();
    // Either box may be absent and is tested before its item is asked for. Both belong to the same
    // folder, so one refresh of its dot serves for a change in either.
    if ((girlBox && changed(girlBox->getOnceConsumeItemTid())) ||
        (superBox && changed(superBox->getOnceConsumeItemTid())))
        _buttons.refreshClassifyBtnRed(FuncBtn::Classify_XB);
    if (ExtraterritorialWarController::get().checkTicketCountEnough(change))
        _catalogue.refreshRedDot(FuncBtn::ExtraterritorialWar);
}

void ButtonItemWatch::onShopTabRedChanged(const Event::ShopTabRedChange& event) {
    // Changes on other shop tabs do not concern this folder and are ignored.
    if (event.tab == ShopDefine::ViewTab::XianLing) _buttons.refreshClassifyBtnRed(FuncBtn::Classify_XB);
}

RankDataRequests::RankDataRequests(const layout::Hudtopright& ui) : HudPart(ui.btns) {
    // The numbers are compared with the model's rank type and sent to the server, so the order
    // matters: counting up from 1, Gold is 4 and Fight is 6. A new name in the middle would shift
    // those after it.
    enum RankType { PetLevel = 1, SkillDepot, PetSkill, Gold, PetDungeonStage, Fight };
    addGlobalEventHandler<Event::PetLevelChange>([this] { request(PetLevel); });
    addGlobalEventHandler<Event::PetSkillDepotUpdate>([this] { request(SkillDepot); });
    addGlobalEventHandler<Event::PetSkillChange>([this] { request(PetSkill); });
    addGlobalEventHandler<Event::UpdateGold>([this] { request(Gold); });
    addGlobalEventHandler<Event::UpdatePetDungeonTopStage>([this] { request(PetDungeonStage); });
    addGlobalEventHandler<Event::UpdateFight>([this] { request(Fight); });
}

void RankDataRequests::request(int rankType) {
    const auto& ranks = OpenActivityController::getModel();
    // Asks only when the rank activity is open and ranks the very thing that changed. While the
    // current type is 6, a change of gold, which is 4, sends nothing, so frequent changes cause no
    // needless traffic.
    if (ranks.isOpenActivityPromtRankOpen() && ranks.getNowRankActivitRankType() == rankType)
        OpenActivityController::get().sendRankActivityPanel(rankType);
}
