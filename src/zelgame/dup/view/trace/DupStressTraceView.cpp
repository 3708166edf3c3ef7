/*
 * Plays an intro in which the star rating slides in alone, then runs a countdown and turns the
 * time taken into stars. Control passes along a chain: active() waits with the panel hidden,
 * setUp() fills it and slides it across, and finishIntro() reveals the rest and starts the clock.
 * From then on the clock calls showSecondsLeft(), and trace events correct its figure through
 * onTrace(). _isTiming marks the stretch in which the clock may be restarted, and _shownStar holds
 * the rating on show, so that a change can be told.
 */
#include "zelgame/dup/view/trace/DupStressTraceView.h"

#include <algorithm>
#include <array>

#include "core/managers/ConfigManager.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "schema/dup_stress_config.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/subcontroller/DupStressController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double INTRO_WAIT = 3;
constexpr double INTRO_MOVE = 0.5;
constexpr float INTRO_START_X = 1600;
constexpr float INTRO_PAUSE_X = 650;
constexpr int INTRO_EFFECT = 70106;
constexpr int STAR_EFFECT = 70107;
constexpr engine::Vec2 STAR_EFFECT_OFFSET{-2, 7};
constexpr double STAR_EFFECT_SECONDS = 2;
constexpr int TOP_STARS = 5;
/// The five-star band's seconds as the intro shows them, before the first tick.
constexpr int INTRO_STAR_SECONDS = 63;
constexpr int STAR_TEXT_BASE = 19703;

// The text id is the base plus the star count: five stars read text 19708.
std::string starHolds(int star, int seconds) {
    return lang(STAR_TEXT_BASE + star, "<text color=#34ef96>" + Time::getMSByTime(seconds) + "</text>");
}

}  // namespace

void DupStressTraceView::onCreate() {
    DupTraceBase::onCreate();
    _ui.panel.conTrace.wtStarRate.labRule->setText(lang(text::StarRatingRule));
}

void DupStressTraceView::bindAllEvents() {
    const auto& panel = _ui.panel;
    bindEvent(panel.conTrace.Top.btnQuit, &DupStressTraceView::leave);
    bindEvent(panel.wtTitleTag.btnQuit1, &DupStressTraceView::leave);
    bindEvent(panel.btnHide, [this] { collapseToTag(); });
    bindEvent(panel.btnShow, [this] { expandFromTag(); });
    bindEvent(panel.wtTitleTag, [this] { expandFromTag(); });
    bindEvent(panel.conTrace.wtStarRate, [this] {
        TipController::get().showHelp(lang(text::StarRatingHelp),
                                      _ui.panel.conTrace.wtStarRate->convertToWorldSpace({}));
    });
}

void DupStressTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateStessDupTrace>(&DupStressTraceView::onTrace);
    addGlobalEventHandler<Event::PromptDup>(&DupStressTraceView::onPass);
    addGlobalEventHandler<Event::ShowArraw>(&DupStressTraceView::onShowArrow);
}

std::int64_t DupStressTraceView::secondsLeftOfTrace() const {
    // Held at zero, because an end time still at 0 less the server's time would be far below it.
    return std::max<std::int64_t>(_traceVo->getEndTime() - GameData::get().getServerTime(), 0);
}

void DupStressTraceView::onTrace() {
    // A clock that started before the run's end time was known ran out at once: the new figure starts it again.
    if (_isTiming && !_clock.isRunning()) return startClock();
    // A running clock takes over the server's figure, so its own count does not drift away from
    // the run's real end.
    _clock.setSecondsLeft(secondsLeftOfTrace());
}

void DupStressTraceView::startClock() {
    // With lowersFirst a start at 90 is first shown as 89.
    _clock.start(secondsLeftOfTrace(), [this](std::int64_t left) { showSecondsLeft(left); }, {}, {.lowersFirst = true});
}

void DupStressTraceView::active() {
    DupTraceBase::active();
    _clock.stop();
    _isTiming = false;
    // Cuts off an intro still in progress, so that its remaining steps do not run beside the new
    // one.
    _ui.panel->stopAllActions();
    _ui.panel->setVisible(false);
    using namespace engine::action;
    // The clock starts about 4.5 seconds from here: 3 of waiting, then a move, a pause and a
    // second move of 0.5 each.
    _ui.panel->runAction(sequence({delay(INTRO_WAIT), call({whileOpen(), [this] { setUp(); }})}));
}

void DupStressTraceView::setUp() {
    const auto& panel = _ui.panel;
    // Read before the panel is moved to its starting point, since the slide has to end here.
    const engine::Vec2 home = panel->getPosition();
    panel->setVisible(true);
    panel->setPosition({INTRO_START_X, home.y});
    // Hidden so that the star rating comes in alone. finishIntro() brings back the top, the goal
    // and btnHide itself, and calls showTag() for the tag.
    for (const Ptr<zel::Widget> part : std::array<Ptr<zel::Widget>, 5>{
             panel.conTrace.Top, panel.conTrace.PassContent01, panel.btnHide, panel.btnShow, panel.wtTitleTag}) {
        part->setVisible(false);
    }
    WidgetEffects::addEffect(panel.conTrace.wtStarRate.img7, INTRO_EFFECT, {.once = true, .remove = true});

    const auto row = _model->getDupCfg(_model->getEnterDupId());
    const std::string name = row ? row->name : std::string();
    panel.conTrace.Top.dup_title->setText(name);
    panel.wtTitleTag.rlabTitle->setText(name);
    _bossName.clear();
    // Both lists are checked because front() needs an entry. The first monster of the first
    // mission is taken as the boss; without one the name stays empty.
    if (row && !row->mission_list.empty() && !row->mission_list.front().mon_list.empty()) {
        const auto boss = ConfigManager::findMonster(row->mission_list.front().mon_list.front().key);
        if (boss) _bossName = boss->name;
    }
    panel.conTrace.PassContent01->setText(lang(text::DefeatGoal, _bossName, 0, 1));
    const auto awards = row ? ConfigManager::getAwardInfo(row->extra_pai) : nullptr;
    AwardCells::show(panel.conTrace.awardNode.pgv1, awards ? awards->index : std::vector<RewardRecord>{},
                     {.size = 56, .most = 4});
    // This also records five as the star on show, so a first tick that rates five stars plays no
    // change effect.
    showStars(TOP_STARS, INTRO_STAR_SECONDS);

    using namespace engine::action;
    panel->runAction(sequence({moveTo(INTRO_MOVE, {INTRO_PAUSE_X, home.y}), delay(INTRO_MOVE), moveTo(INTRO_MOVE, home),
                               call({whileOpen(), [this] { finishIntro(); }})}));
}

void DupStressTraceView::finishIntro() {
    const auto& panel = _ui.panel;
    for (const Ptr<zel::Widget> part :
         std::array<Ptr<zel::Widget>, 3>{panel.conTrace.Top, panel.conTrace.PassContent01, panel.btnHide}) {
        part->setVisible(true);
    }
    // Called after the slide has ended, when the panel stands at its resting place and no longer
    // off to the side.
    _slide->resetHome();
    showTag(false);
    _noLeave = false;
    // From here on a trace event may restart a clock that has run out; during the intro it may
    // not.
    _isTiming = true;
    startClock();
    _arrow.remove();
    GuideController& guide = GuideController::get();
    if (guide.checkGuideById(GuideDefine::GUIDE_ID::PRIVATE_BOSS_GUIDE, 2)) _noLeave = true;
}

void DupStressTraceView::showSecondsLeft(std::int64_t secondsLeft) {
    _ui.panel.conTrace.second->setText(Time::getMSByTime(static_cast<double>(secondsLeft)));
    // The max of band 1 serves as the length of the whole run, and the time taken is that less
    // what is left: a max of 300 with 240 left is rated as 60 seconds.
    const auto band = ConfigManager::getStressDupStarCfg(1);
    const int runLength = band ? band->max : 0;
    const DupStarTime rating = DupStressController::get().getStarTime(runLength - static_cast<int>(secondsLeft));
    // Compared before showStars() overwrites _shownStar. The effect is removed before it is added,
    // so one still playing starts afresh.
    if (_shownStar != rating.star) {
        WidgetEffects::removeEffect(_ui.panel.conTrace.wtStarRate.img8, STAR_EFFECT);
        WidgetEffects::addEffect(_ui.panel.conTrace.wtStarRate.img8, STAR_EFFECT, {.offset = STAR_EFFECT_OFFSET});
        game().timer().delayCallback(
            STAR_EFFECT_SECONDS,
            {whileOpen(), [this] { WidgetEffects::removeEffect(_ui.panel.conTrace.wtStarRate.img8, STAR_EFFECT); }});
    }
    showStars(rating.star, rating.seconds);
}

void DupStressTraceView::showStars(int star, int secondsLeft) {
    _shownStar = star;
    _ui.panel.conTrace.wtStarRate.blabStarRate->setText(std::to_string(star) + "星");
    _ui.panel.conTrace.wtStarRate.rlab1->setText(starHolds(star, secondsLeft));
}

void DupStressTraceView::onPass() {
    // Cleared along with the stop, because onTrace() restarts a stopped clock while this is set.
    _isTiming = false;
    _clock.stop();
    _ui.panel.conTrace.PassContent01->setText(lang(text::DefeatGoalDone, _bossName, 1, 1));
}

void DupStressTraceView::onShowArrow() {
    const auto& panel = _ui.panel;
    addGuideArrow(panel.conTrace.Top.btnQuit, panel.wtTitleTag.btnQuit1, visibleQuitSide());
}

void DupStressTraceView::leave() {
    const auto vo = _model->getDupVo(DupDefine::StressType);
    const bool passed = vo && vo->getIsPass();
    // The guide blocks leaving during the run, but a pass overrides it.
    if (!passed && _noLeave) return TipController::get().showMsgOnNode(lang(text::CannotLeaveDuringGuide));
    TraceExit::leaveOrAsk(whileOpen(), passed, text::LeaveDungeonAsk);
}

void DupStressTraceView::deactive() {
    _isTiming = false;
    _clock.stop();
    // Either effect may still be on its widget when the panel closes, the star's for up to two
    // seconds after a change.
    WidgetEffects::removeEffect(_ui.panel.conTrace.wtStarRate.img7, INTRO_EFFECT);
    WidgetEffects::removeEffect(_ui.panel.conTrace.wtStarRate.img8, STAR_EFFECT);
    _shownStar.reset();
    DupTraceBase::deactive();
}
