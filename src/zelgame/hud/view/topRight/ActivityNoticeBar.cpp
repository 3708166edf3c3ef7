/*
 * Chooses what the notice bar shows and runs its slide, count-down and effects. An update takes
 * the hall's current activity first, then the module notice of the task model, then the hall's
 * next activity, and hides the bar when there is none of these. The id of the activity on show is
 * stored on the activity face, where the click handler reads it back. Separately,
 * tryToShowActivityNoticeUI() decides whether the large start notice opens, and marks an
 * activity's id once it is dealt with so that later calls pass over it.
 */
#include "zelgame/hud/view/topRight/ActivityNoticeBar.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "platform/engine/action/Action.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskModel.h"

namespace {

using namespace MapTypeUtil;
namespace Id = PlayHallDefine::ActivityIdList;
namespace Kind = PlayHallDefine::RiChangActivityType;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

// Half of the smallest unit shown, so the text follows the clock to within about half a second.
constexpr double COUNTDOWN_SECONDS = 0.5;
constexpr int PANEL_EFFECT = 70043;
constexpr int BAR_EFFECT = 70046;
constexpr engine::Vec2 BAR_EFFECT_OFFSET{3, 0};
constexpr float BAR_EFFECT_SCALE = 0.8F;
constexpr int SECONDS_AN_HOUR = 3600;
constexpr int SECONDS_A_MINUTE = 60;
constexpr auto MODULE_NOTICE_VIEW = "ModuleNoticeView";
/// The activity that the bar stands for, on its activity face.
constexpr auto ACTIVITY_TAG = "tag";
constexpr auto REBORN_NOTICE_VIEW = "ReBornNoticeView";

PlayHallModel& hall() {
    return PlayHallController::getModel();
}

bool isInPeakCombat() {
    return isInPeakCompetitionMultiCombat() || isInPeakCompetitionSingleCombat();
}

}  // namespace

ActivityNoticeBar::ActivityNoticeBar(const layout::Hudtopright& ui) : HudPart(ui.wtNotice), _ui(ui) {
    const auto& bar = ui.wtNotice;
    // Read once, before any slide has moved the bar, since later its position may be somewhere on
    // the way. With x1 at 600 and a width of 200, the bar waits at x2 = 800.
    _noticeActionData.x1 = bar->getPosition().x;
    _noticeActionData.x2 = _noticeActionData.x1 + bar->getWidth();
    _noticeActionData.y = bar->getPosition().y;
    bar->setVisible(false);

    bindEvent(bar.scState.wtState0, [this] { onActivityNoticePanelClicked(); });
    bindEvent(bar.scState.wtState1, [this] { onModuleNoticePanelClicked(); });
    addGlobalEventHandler<Event::UpdateActivityNotice, Event::DailyActivityUpdate>(
        [this] { onUpdateActivityNotice(); });
    addGlobalEventHandler<Event::UpdateModuleNotice>([this] { onUpdateModuleNotice(); });
    // Guild events rerun only the start notice check, because isKeptBack() asks for the guild and
    // its living boss; the bar's own content does not depend on them.
    addGlobalEventHandler<Event::GuildIdChange, Event::GuildBossInfoChange>([this] { tryToShowActivityNoticeUI(); });
}

ActivityNoticeBar::~ActivityNoticeBar() {
    killCountdown();
}

void ActivityNoticeBar::hideNoticeView() {
    _ui.wtNotice->setVisible(false);
}

// Splits the seconds without wrapping hours into days: 3725 gives 01:02:05 and 90000 gives
// 25:00:00. The suffix says whether the activity opens or ends after that time. The caller must
// keep secondsLeft from going below zero, as countDown() does.
std::string ActivityNoticeBar::countdownText(std::int64_t secondsLeft, bool toOpening) {
    const std::int64_t hours = secondsLeft / SECONDS_AN_HOUR;
    const std::int64_t minutes = secondsLeft / SECONDS_A_MINUTE - hours * SECONDS_A_MINUTE;
    const std::int64_t seconds = secondsLeft % SECONDS_A_MINUTE;
    return fmt::format("{:02}:{:02}:{:02}{}", hours, minutes, seconds, toOpening ? "后开启" : "后结束");
}

void ActivityNoticeBar::onUpdateActivityNotice() {
    if (isInDup()) hideNoticeView();
    // Must come before either branch: a tick left over from the former activity would write over
    // the description that tryToShowNextActivityNotice() puts in the same label.
    killCountdown();
    if (const auto current = hall().getCurActivityNoticeNeededData()) {
        const auto& panel = _ui.wtNotice.scState.wtState0;
        panel->setIntParam(ACTIVITY_TAG, current->id);
        showStateByAction(ActivityFace);
        _ui.wtNotice.pbBg.pbIcon->setPictureName(current->icon);
        panel.labName->setText(current->name);
        setRunningEffects(current->state == NoticeState::Start);
        // A nonzero openTimestamp means the activity is still to open, so the count runs to it; at
        // zero the count runs to the end time.
        const bool toOpening = current->openTimestamp != 0;
        startCountdown(toOpening ? current->openTimestamp : current->endTimestamp, toOpening);
    } else {
        updateModuleNotice();
    }
    tryToShowActivityNoticeUI();
}

void ActivityNoticeBar::startCountdown(std::int64_t target, bool toOpening) {
    _target = target;
    _isToOpening = toOpening;
    // Fills in the text at once instead of leaving the old one until the first tick.
    countDown();
    if (_tmpTimerId == 0 && _target != 0)
        _tmpTimerId = game().timer().setTimer(COUNTDOWN_SECONDS, {*this, [this] { countDown(); }});
}

void ActivityNoticeBar::countDown() {
    const std::int64_t left = _target - GameData::get().getServerTime();
    // Zero seconds left is still shown as 00:00:00; only after that do the timer and the effects
    // end, and the last text stays.
    if (left < 0) {
        killCountdown();
        return setRunningEffects(false);
    }
    _ui.wtNotice.scState.wtState0.labDesc->setText(countdownText(left, _isToOpening));
}

void ActivityNoticeBar::killCountdown() {
    if (_tmpTimerId != 0) game().timer().killTimer(_tmpTimerId);
    // Zero stands for no timer, and startCountdown() sets a new one only when it finds zero here.
    _tmpTimerId = 0;
}

void ActivityNoticeBar::setRunningEffects(bool isRunning) {
    const auto& bar = _ui.wtNotice;
    if (!isRunning) {
        // Each effect comes off the same widget it was put on below: the panel effect sits on the
        // activity face, the bar effect on the shared background.
        UIUtil::removeEffect(bar.scState.wtState0.pbState0, PANEL_EFFECT);
        return UIUtil::removeEffect(bar.pbBg, BAR_EFFECT);
    }
    UIUtil::addEffect(bar.scState.wtState0.pbState0, PANEL_EFFECT);
    UIUtil::addEffect(bar.pbBg, BAR_EFFECT, {.offset = BAR_EFFECT_OFFSET, .scale = BAR_EFFECT_SCALE});
}

void ActivityNoticeBar::updateModuleNotice() {
    auto& tasks = TaskController::getModel();
    // An id of 0 means that no function is waiting to be announced, so the day's next activity
    // gets the bar.
    if (tasks.getModuleNoticeId() == 0) return tryToShowNextActivityNotice();
    showStateByAction(FunctionFace);
    const auto notice = tasks.getMainUINeededData();
    if (!notice) return;
    const auto& panel = _ui.wtNotice.scState.wtState1;
    _ui.wtNotice.pbBg.pbIcon->setPictureName(notice->icon);
    panel.labName->setText(notice->name);
    panel.labDesc->setText(notice->openStr);
}

void ActivityNoticeBar::tryToShowNextActivityNotice() {
    const auto next = hall().getNextActivityNoticeNeededData();
    if (!next) return hideNoticeView();
    const auto& panel = _ui.wtNotice.scState.wtState0;
    showStateByAction(ActivityFace);
    panel->setIntParam(ACTIVITY_TAG, next->id);
    _ui.wtNotice.pbBg.pbIcon->setPictureName(next->icon);
    panel.labName->setText(next->name);
    panel.labDesc->setText(next->openStr);
    // This activity has not begun, and its opening text stands still: no count-down is started and
    // the running effects are removed.
    setRunningEffects(false);
}

void ActivityNoticeBar::onUpdateModuleNotice() {
    // A current activity has precedence over the module notice, so a module update leaves the bar
    // alone while there is one.
    if (!hall().getCurActivityNoticeNeededData()) updateModuleNotice();
    if (TaskController::getModel().getModuleNoticeId() == 0 && game().ui().isOpened(MODULE_NOTICE_VIEW))
        game().ui().close(MODULE_NOTICE_VIEW);
}

// Brings the bar to the wanted face in one of three ways: a hidden bar takes the face at once and
// slides in, a visible bar with the other face slides out, changes and slides back, and a visible
// bar with the right face only finishes an interrupted slide.
void ActivityNoticeBar::showStateByAction(int state) {
    using namespace engine::action;
    const auto& bar = _ui.wtNotice;
    const engine::Vec2 home{_noticeActionData.x1, _noticeActionData.y};
    const engine::Vec2 away{_noticeActionData.x2, _noticeActionData.y};
    const double slide = PlayHallDefine::ActivityNoticeTime;
    if (!bar->isVisible() && !isInPeakCombat()) {
        bar.scState->setState(state);
        bar->setPosition(away);
        bar->stopAllActions();
        bar->runAction(moveTo(slide, home));
        // Inside a dup the bar stays invisible although its slide is set, so the next call finds
        // it hidden and comes through this branch again.
        bar->setVisible(!isInDup());
        return;
    }
    if (bar.scState->getState() != state) {
        bar->stopAllActions();
        // The face changes only at the outer end of the slide; until then getState() still gives
        // the old one.
        bar->runAction(
            sequence({moveTo(slide, away), call({*this, [this, state] { _ui.wtNotice.scState->setState(state); }}),
                      moveTo(slide, home)}));
        return;
    }
    // Covers a change of mind. If the activity face is sliding out to become the function face and
    // the activity face is asked for again, stopping the actions drops the pending swap and the
    // bar returns as it was.
    if (bar->getNumberOfRunningActions() > 0) {
        bar->stopAllActions();
        bar->runAction(moveTo(slide, home));
    }
}

void ActivityNoticeBar::onActivityNoticePanelClicked() {
    const int id = static_cast<int>(_ui.wtNotice.scState.wtState0->getIntParam(ACTIVITY_TAG));
    // An activity that has not started cannot be entered, so the click leads to the timetable
    // instead.
    if (hall().checkIsActivityNoStart(id)) return PlayHallController::get().openEnter(PlayHallDefine::TimeTable);
    PlayHallDefine::goToActivity(id);
}

void ActivityNoticeBar::onModuleNoticePanelClicked() {
    if (TaskController::getModel().getModuleNoticeId() != FuncId::Pet_Reincarnation)
        return TaskController::openModuleNoticeView();
    game().ui().open(REBORN_NOTICE_VIEW);
}

// True means that no start notice opens now. Some of those answers also mark the id, which settles
// the activity for good; the others leave it unmarked, so a later call may still open the notice.
bool ActivityNoticeBar::isKeptBack(int id, int& announcedId) {
    const auto mark = [id] { hall().setAlreadyShowedANV(id); };
    switch (hall().getActivityDailyType(id)) {
        case Kind::HuSongMeiRen:
            // Not marked, since the answer can change; a player already on convoy is marked below,
            // as the notice has nothing left to tell.
            if (!ConvoyController::get().isConvoyTimesLeft()) return true;
            if (ConvoyController::get().isInConvoying()) return mark(), true;
            return false;
        case Kind::GuildBoss:
            if (!GuildController::getModel().getHasGuild()) return true;
            if (isInGuildHome()) return mark(), true;
            return !GuildController::getModel().getIsGuildBossAlive();
        // The comma marks the id and yields true only when the player is already there; elsewhere
        // the result is false and nothing is marked.
        case Kind::TowerPVP: return isInHuaShan() && (mark(), true);
        case Kind::PeakCompetition:
            if (isInPeakCompetition()) mark();
            // This kind never opens the notice from here; being inside merely marks it as well.
            return true;
        case Kind::Exam: return isInExam() && (mark(), true);
        case Kind::WorldBoss: return isInBoss() && (mark(), true);
        case Kind::PetGuildWar: {
            const auto second = hall().getSecondActivity();
            if (!second || second->first != Id::BossFamily) return true;
            // The second activity is announced in place of the current one, while the caller goes
            // on marking the current id.
            announcedId = second->first;
            return false;
        }
        default: return false;
    }
}

void ActivityNoticeBar::tryToShowActivityNoticeUI() {
    const HallActivityNotice& current = hall().getCurActivityData();
    if (current.state != NoticeState::Start) {
        if (current.state == NoticeState::End) PlayHallController::get().closeActivityNoticeView();
        return;
    }
    if (hall().isAlreadyShowANV(current.id)) return;
    int announcedId = current.id;
    int announcedState = current.state;
    if (isKeptBack(current.id, announcedId)) return;
    // The ids differ only after isKeptBack() has found a second activity, so there is a value to
    // read here.
    if (announcedId != current.id) announcedState = hall().getSecondActivity()->second;
    // Returns without marking, so the notice can still open on a call made after the player has
    // left these places.
    if (isInDup() || isInBossFamily() || isInBoss() || isInExam() || isInHuaShan() || isInDefendGoddess() ||
        isInAreaWarMap())
        return;
    // During a guide the notice is given up rather than put off: the id is marked though nothing
    // opened.
    if (GuideController::get().getGuideState()) return hall().setAlreadyShowedANV(current.id);
    PlayHallController::get().openActivityNoticeView({.id = announcedId, .state = announcedState});
    // Marks the current id even when another was announced, because the test above asks for the
    // current one. With 7 current and 9 announced, 9 opens and 7 is marked.
    hall().setAlreadyShowedANV(current.id);
}
