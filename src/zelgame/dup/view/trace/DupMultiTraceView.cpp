/*
 * Keeps its own countdown in seconds and, once a second, redraws whichever of its two pages is
 * showing. The trace and damage events merely store what arrives; tick() then goes through
 * refreshView(), which picks the page, and tapping a tab redraws at once. active() clears the
 * previous run's figures, onShow() starts the timer, and onHide() or the exit event stops it.
 * _endTime steers the whole: at zero the trace page pulls the data again, and below zero the timer
 * does nothing.
 */
#include "zelgame/dup/view/trace/DupMultiTraceView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int PAGE_SELECTED = 0;
constexpr int PAGE_NOT_SELECTED = 1;
constexpr double SHARE_PERCENT = 100;
constexpr float ARROW_HEIGHT = 62;

// A tid without a monster row gives an empty name, so the goal line is still written.
std::string bossNameOf(int tid) {
    const auto monster = ConfigManager::findMonster(tid);
    return monster ? monster->name : std::string();
}

}  // namespace

void DupMultiTraceView::onCreate() {
    DupTraceBase::onCreate();
    // Placed only beside the exit count-down, in a bubble of the guide's least width.
    _arrow.configure({.textId = text::ClickToContinue, .height = ARROW_HEIGHT, .width = GuideDefine::MinGuideWidth},
                     TraceArrow::Gate::ExitTipsOnly);
}

void DupMultiTraceView::bindAllEvents() {
    const auto& panel = _ui.panel;
    bindEvent(panel.conTrace.state1.btnQuit, &DupMultiTraceView::leave);
    bindEvent(panel.wtTitleTag.btn1, &DupMultiTraceView::leave);
    bindEvent(panel.conTrace.conTop.dupTrace, [this] { setDpuTraceVisible(true); });
    bindEvent(panel.conTrace.conTop.dupDamage, [this] { setDpuTraceVisible(false); });
    bindEvent(panel.btnHide, [this] { collapseToTag(); });
    bindEvent(panel.btnShow, [this] { expandFromTag(); });
}

void DupMultiTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateMultiDupTrace>(&DupMultiTraceView::refreshData);
    addGlobalEventHandler(&DupMultiTraceView::refreshDamageData);
    addGlobalEventHandler<Event::ExitDup>(&DupMultiTraceView::onExit);
    addGlobalEventHandler<Event::ShowArraw>(&DupMultiTraceView::onShowArrow);
}

void DupMultiTraceView::active() {
    DupTraceBase::active();
    TipController::get().closeTips();
    // Zero, not a negative value: the next draw of the trace page then pulls fresh data, and the
    // guard in tick() does not hold it back.
    _endTime = 0;
    _firstShow = true;
    _bosses.clear();
    _maxHp = 0;
    // An empty optional means that no ranking has arrived, and updateDamageRank() then leaves the
    // rows as they are.
    _damage.reset();
    _ui.panel.conTrace.state1.lblPassContent->setText("");
}

void DupMultiTraceView::onShow() {
    DupTraceBase::onShow();
    // Hidden until refreshData() shows it again; with _endTime at 0, the page switch below can
    // already bring that about.
    _ui.panel->setVisible(false);
    showTag(false);
    initDamageRank();
    setDpuTraceVisible(true);
    startTimer();
}

void DupMultiTraceView::onHide() {
    DupTraceBase::onHide();
    initDamageRank();
    stopTimer();
}

void DupMultiTraceView::refreshData() {
    // While the end time is still 0, the difference lies far below zero, which keeps tick() idle
    // until a trace event brings a real one.
    _endTime = _traceVo->getEndTime() - GameData::get().getServerTime();
    _bosses = _traceVo->getMonsterList();
    _ui.panel->setVisible(true);
}

void DupMultiTraceView::refreshView() {
    if (_ui.panel.conTrace.state1->isVisible()) return updateDupInfo();
    updateDamageRank();
}

void DupMultiTraceView::updateDupInfo() {
    if (_endTime <= 0) refreshData();
    if (std::exchange(_firstShow, false)) showTitleAndAwards();
    const auto& page = _ui.panel.conTrace.state1;
    // The first entry with state 0 is the boss still to beat, and its index serves as the number
    // beaten, which relies on the bosses falling in list order. States 1, 0, 0 give index 1 and
    // the count "1/3"; with no such entry the index equals the list's size.
    const auto alive = std::ranges::find(_bosses, 0, &DupTraceMonster::state);
    const auto killed = static_cast<int>(alive - _bosses.begin());
    if (alive != _bosses.end()) {
        page.lblPassContent->setText(lang(text::DefeatGoal, bossNameOf(alive->tid), 0, 1));
    } else if (!_bosses.empty()) {
        page.lblPassContent->setText(lang(text::DefeatGoalDone, lastBossName(), 1, 1));
    }
    page.lblPass->setText(fmt::format("通关条件({}/{}):", killed, _bosses.size()));
}

void DupMultiTraceView::showTitleAndAwards() {
    const auto row = ConfigManager::getDupCfg(_model->getEnterDupId());
    const std::string name = row ? row->name : std::string();
    _ui.panel.conTrace.conTop.dupTrace.imgTop.lblTitle->setText(name);
    _ui.panel.conTrace.conTop.dupTrace.normal.lblTitle->setText(name);
    _ui.panel.wtTitleTag.rlabTitle->setText(name);
    const auto award = row ? ConfigManager::getAwardInfo(row->extra_pai) : nullptr;
    AwardCells::show(_ui.panel.conTrace.state1.awardNode.awardList, award ? award->index : std::vector<RewardRecord>{},
                     {.size = 56, .most = 4});
}

std::string DupMultiTraceView::lastBossName() const {
    return _bosses.empty() ? std::string() : bossNameOf(_bosses.back().tid);
}

void DupMultiTraceView::refreshDamageData(const Event::UpdateMultiDupDamage& damage) {
    _maxHp = damage.max_hp;
    _damage = damage.rank;
}

void DupMultiTraceView::updateDamageRank() {
    if (!_damage) return;
    // Highest damage first. The sort is stable, so players with equal damage keep their order and
    // do not swap rows from one second to the next.
    std::ranges::stable_sort(*_damage, std::greater<>(), &DupMultiHurt::hurt);
    const auto& rows = _ui.panel.conTrace.state2.player;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Entries beyond the last row are not shown, and rows without an entry are hidden.
        rows[i]->setVisible(i < _damage->size());
        if (i >= _damage->size()) continue;
        const DupMultiHurt& entry = (*_damage)[i];
        // A boss without health has no shares to give.
        const double share = _maxHp > 0 ? static_cast<double>(entry.hurt) / static_cast<double>(_maxHp) : 0;
        rows[i].name->setText(entry.name);
        // The bar and the text share one scale: 250 damage against 1000 health is a share of 0.25,
        // which sets the bar to 25 and the text to "25.00%".
        rows[i].damagePb->setValue(share * SHARE_PERCENT);
        rows[i].damageNum->setText(fmt::format("{:.2f}%", share * SHARE_PERCENT));
    }
}

void DupMultiTraceView::initDamageRank() {
    for (const auto& row : _ui.panel.conTrace.state2.player) {
        row->setVisible(false);
        row.damagePb->setValue(0);
        row.damageNum->setText("0%");
    }
}

void DupMultiTraceView::startTimer() {
    // Stopping first keeps a second timer from running beside the old one, and the direct tick()
    // draws without waiting a second.
    stopTimer();
    tick();
    _timer = setTimer(1, &DupMultiTraceView::tick);
}

void DupMultiTraceView::stopTimer() {
    killTimer(std::exchange(_timer, 0));
    _ui.panel.conTrace.state1.lblTime->setText(Time::getMSByTime(0));
}

void DupMultiTraceView::tick() {
    // Before the first trace, and once the time is up, only a tab's tap redraws.
    if (_endTime < 0) return;
    // Redrawn before the count is lowered, because the redraw may replace _endTime with a fresh
    // pull: a pulled 90 shows as 89. At 0 this still runs, so the trace page gets one more pull
    // before the count turns negative.
    refreshView();
    --_endTime;
    _ui.panel.conTrace.state1.lblTime->setText(
        Time::getMSByTime(static_cast<double>(std::max<std::int64_t>(_endTime, 0))));
}

void DupMultiTraceView::setDpuTraceVisible(bool tracePage) {
    const auto& content = _ui.panel.conTrace;
    // The visibility has to be set before refreshView(), which chooses the page to draw by whether
    // state1 is visible.
    content.state1->setVisible(tracePage);
    content.state2->setVisible(!tracePage);
    content.conTop.dupTrace->setState(tracePage ? PAGE_SELECTED : PAGE_NOT_SELECTED);
    content.conTop.dupDamage->setState(tracePage ? PAGE_NOT_SELECTED : PAGE_SELECTED);
    refreshView();
}

void DupMultiTraceView::onExit() {
    stopTimer();
    // With the timer stopped, a ranking that came in since the last tick would otherwise never be
    // drawn.
    updateDamageRank();
    if (!_bosses.empty()) {
        _ui.panel.conTrace.state1.lblPassContent->setText(lang(text::DefeatGoalDone, lastBossName(), 1, 1));
    }
}

void DupMultiTraceView::onShowArrow() {
    addGuideArrow(_ui.panel.conTrace.state1.btnQuit, _ui.panel.wtTitleTag.btn1, visibleQuitSide());
}

void DupMultiTraceView::leave() {
    // A missing record counts as not passed, so the player is asked.
    const auto multi = _model->getDupVoAs<DupMultiVo>(DupDefine::MultiType);
    TraceExit::leaveOrAsk(whileOpen(), multi && multi->getIsPass(), text::LeaveTeamDungeonAsk);
}
