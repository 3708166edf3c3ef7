/*
 * Shows the boss dungeon's run in two phases, both read from the data object that boss() returns.
 * While normal waves last, the normal box shows kills against the total and a notice stands in for
 * the ranking; in the final wave the final box, the rankings and the player's own share take over.
 * Events call the refresh methods, which redraw from that object. active() sets _dupId, from which
 * the award previews get their difficulty, and _shown decides which quit button carries the guide
 * arrow.
 */
#include "zelgame/dup/view/trace/DupExtraterritorialBossTraceView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/common.h"
#include "texts/dupStage.h"
#include "texts/guide.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExtraterritorialBossVo.h"
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The map of the extraterritorial boss dungeon, where the final boss stands.
constexpr int BOSS_MAP = 9102;
constexpr engine::Vec2 RULE_OFFSET{60, 350};
constexpr double FULL_LIFE = 100;
constexpr auto OWN_ROW = engine::Color::hex(0x37c4ff);
constexpr auto OTHER_ROW = engine::Color::hex(0xffffff);
constexpr int TAB_SELECTED = 1;
constexpr int TAB_PLAIN = 0;

std::string shareText(const std::string& percent) {
    return percent + "%";
}

}  // namespace

DupExtraterritorialBossVo& DupExtraterritorialBossTraceView::boss() {
    return *DupMainController::getModel().getDupVoAs<DupExtraterritorialBossVo>(DupDefine::ExtraterritorialBoss);
}

void DupExtraterritorialBossTraceView::onCreate() {
    _ui.panel.collapsed->setVisible(false);
    _slide.emplace(_ui.panel.content);
}

void DupExtraterritorialBossTraceView::bindAllEvents() {
    const auto& content = _ui.panel.content;
    bindEvent(content.btnPerson, [this] { selectTab(PERSON); });
    bindEvent(content.btnGuild, [this] { selectTab(GUILD); });
    bindEvent(content.btnDropAward,
              [this] { DupExtraterritorialBossController::get().openDropAwardPreviewView(bossDifficulty()); });
    bindEvent(content.normalBox, [] { TipController::get().showMsgOnNode(lang(text::WaveBossesComing)); });
    bindEvent(content.finalBox, &DupExtraterritorialBossTraceView::walkToFinalBoss);
    bindEvent(content.btnHide, [this] { shrinkTraceView(false); });
    bindEvent(_ui.panel.collapsed.btnShow, [this] { shrinkTraceView(true); });
    bindEvent(content.btnQuit, &DupExtraterritorialBossTraceView::leave);
    bindEvent(_ui.panel.collapsed.btnQuit, &DupExtraterritorialBossTraceView::leave);
    bindEvent(content.btnRule, [this] {
        // The help opens at a fixed offset from the button's own origin: a button at (800, 200)
        // puts it at (860, 550).
        const engine::Vec2 at = _ui.panel.content.btnRule->convertToWorldSpace({}) + RULE_OFFSET;
        TipController::get().showHelp(lang(text::RegionRuleHelp), at);
    });
}

void DupExtraterritorialBossTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDupExtraterritorialBossData>([this] {
        refreshBossDetail();
        // The run's end is known only once its first trace has come.
        if (!_clock.isRunning()) startClock();
    });
    addGlobalEventHandler<Event::UpdateExtraterritorialFinalBossHp>(
        &DupExtraterritorialBossTraceView::refreshFinalBossHp);
    // The player's own share follows the player ranking whatever tab is open, while the list is
    // redrawn only for its own tab. An update for the other tab is not lost, as selectTab() draws
    // from the stored data.
    addGlobalEventHandler<Event::UpdateExtraterritorialBossPersonHurtRank>([this] {
        if (_tab == PERSON) refreshHurtRankItemList();
        refreshMyHurt();
    });
    addGlobalEventHandler<Event::UpdateExtraterritorialBossGuildHurtRank>([this] {
        if (_tab == GUILD) refreshHurtRankItemList();
    });
    addGlobalEventHandler<Event::ShowArraw>(&DupExtraterritorialBossTraceView::onShowArrow);
}

// shrinkTraceView(true) does nothing when the panel is already open, and slides it back when it
// was closed collapsed. startClock() may find no end time yet; the next data event then tries
// again.
void DupExtraterritorialBossTraceView::active() {
    _tab = PERSON;
    _dupId = DupMainController::getModel().getEnterDupId();
    shrinkTraceView(true);
    selectTab(PERSON);
    refreshBossDetail();
    refreshMyHurt();
    startClock();
}

void DupExtraterritorialBossTraceView::deactive() {
    _clock.stop();
    // Clearing _arrowOn while removing the arrow keeps a reopened panel from taking off an arrow
    // that is gone.
    if (_arrowOn) GuideController::get().removeGuideArrowOf(std::exchange(_arrowOn, nullptr));
}

int DupExtraterritorialBossTraceView::bossDifficulty() const {
    return ExtraterritorialWarController::getModel().getBossDifficulty(_dupId);
}

// Each way through ends by redrawing the ranking, since the wave decides whether there is one.
// Missing boss data or an unknown monster leaves that part of the box as it was.
void DupExtraterritorialBossTraceView::refreshBossDetail() {
    const auto& content = _ui.panel.content;
    const DupExtraterritorialBossVo& vo = boss();
    const bool finalWave = vo.getIsTheWaveOfFinalBoss();
    content.normalBox->setVisible(!finalWave);
    content.btnDropAward->setVisible(!finalWave);
    content.finalBox->setVisible(finalWave);
    if (finalWave) {
        if (const auto finalBoss = vo.getFinalBossData()) {
            const auto monster = ConfigManager::findMonster(finalBoss->tid);
            if (monster) {
                content.finalBox.imgHead->setBackground(fmt::format("icons/avatar/{}.png", monster->headid));
                content.finalBox.lblName->setText(lang(text::FinalBossNameLine, monster->level, monster->name));
            }
            content.finalBox.imgKilled->setVisible(finalBoss->state == 1);
        }
        return refreshHurtRankItemList();
    }
    content.normalBox.lblWave->setText(lang(text::WaveN, vo.getWaveIndex()));
    const int total = vo.getNormalBossTotalCount();
    content.normalBox.lblDesc->setText(lang(text::WaveBossGoal, vo.getNormalBossName(), vo.getNormalBossKilledCount(),
                                            total == 0 ? std::string("??") : std::to_string(total)));
    refreshHurtRankItemList();
}

// Rounds to whole percents: 4567 of 10000 gives 45.67 and shows 46%, 12000 of 10000 is held at
// 100, and 4 of 1000 shows 0% though some life is left.
void DupExtraterritorialBossTraceView::refreshFinalBossHp() {
    const DupExtraterritorialBossVo& vo = boss();
    // A boss of no known life shows an empty bar.
    const double share = vo.getFinalBossMaxHp() > 0 ? static_cast<double>(vo.getFinalBossCurrentHp()) /
                                                          static_cast<double>(vo.getFinalBossMaxHp())
                                                    : 0;
    // The server's numbers may put the life beyond its maximum or below none.
    const int percent = std::clamp(toInt(std::round(share * FULL_LIFE)), 0, static_cast<int>(FULL_LIFE));
    _ui.panel.content.finalBox.lblHp->setText(fmt::format("{}%", percent));
    _ui.panel.content.finalBox.hpBar->setValue(percent);
}

// _tab has to change before the list is redrawn, because both the choice of ranking and each row's
// percentage read it.
void DupExtraterritorialBossTraceView::selectTab(int tab) {
    _tab = tab;
    _ui.panel.content.btnPerson->setState(tab == PERSON ? TAB_SELECTED : TAB_PLAIN);
    _ui.panel.content.btnGuild->setState(tab == GUILD ? TAB_SELECTED : TAB_PLAIN);
    refreshHurtRankItemList();
}

// Rows are reused: count gives the next free row and, once raised, that row's place, so the first
// entry uses _rows[0] and place 1. A new widget is added just when the entries outnumber the rows.
void DupExtraterritorialBossTraceView::refreshHurtRankItemList() {
    const auto& content = _ui.panel.content;
    const DupExtraterritorialBossVo& vo = boss();
    std::size_t count = 0;
    const auto showRow = [&](const std::string& name, std::int64_t hurt, bool own) {
        if (count == _rows.size()) _rows.push_back(content.rankList->addItem<RankRow>());
        const RankRow& row = _rows.at(count++);
        showRankRow(row, static_cast<int>(count), name, hurt, own);
    };
    const bool finalWave = vo.getIsTheWaveOfFinalBoss();
    if (finalWave && _tab == PERSON) {
        // The ids in the entries are numbers and the player's own is text, so they are compared as
        // text.
        const std::string self = MainPlayData::get().getPlayerId();
        for (const auto& entry : vo.getPersonHurtRankDataList())
            showRow(entry.player_name, entry.hurt, std::to_string(entry.player_id) == self);
    } else if (finalWave) {
        const std::string guild = MainPlayData::get().getGuildId();
        for (const auto& entry : vo.getGuildHurtRankDataList())
            showRow(entry.guild_name, entry.hurt, std::to_string(entry.guild_id) == guild);
    }
    // Takes surplus rows off the end: 5 rows with 3 entries lose item 4, then item 3. Outside the
    // final wave count is still 0, so the list is emptied.
    for (; _rows.size() > count; _rows.pop_back()) content.rankList->removeItem(static_cast<int>(_rows.size()) - 1);
    content.rankList->setVisible(finalWave);
    // The notice covers two cases, a ranking that has not begun and one that has no entries; its
    // text is set even when it stays hidden.
    content.emptyBox->setVisible(!finalWave || count == 0);
    const int empty = !finalWave       ? text::RankAfterFinalBoss
                      : _tab == PERSON ? text::NoPlayerDamageYet
                                       : text::NoGuildDamageYet;
    content.emptyBox.lblEmpty->setText(lang(empty));
}

void DupExtraterritorialBossTraceView::showRankRow(const RankRow& row, int place, const std::string& name,
                                                   std::int64_t hurt, bool own) {
    RankMark::show(row.mark, place);
    row.lblName->setText(name);
    row.lblName->setTextColor(own ? OWN_ROW : OTHER_ROW);
    row.lblShare->setText(shareText(boss().getHurtPercentByTabIdx(_tab, hurt)));
    // Place 1 falls on the first row alone, so the award buttons of the other rows stay hidden and
    // unbound.
    row.btnRankAward->setVisible(place == 1);
    if (place == 1) {
        bindEvent(row.btnRankAward,
                  [this] { DupExtraterritorialBossController::get().openRankAwardPreviewView(bossDifficulty()); });
    }
}

void DupExtraterritorialBossTraceView::refreshMyHurt() {
    const auto& box = _ui.panel.content.myHurtBox;
    box->setVisible(boss().getIsTheWaveOfFinalBoss());
    box.lblMyHurt->setText(shareText(boss().getMyHurtPercent()));
}

// A run whose end has passed, or is not known yet, shows no time.
void DupExtraterritorialBossTraceView::startClock() {
    // Stopping leaves the clock not running, which is what lets the next data event try again. An
    // end equal to the server's time still goes on to the countdown.
    if (boss().getEndTime() < GameData::get().getServerTime()) return _clock.stop();
    _clock.startUntil(boss().getEndTime(), [this](std::int64_t left) { showSecondsLeft(left); }, {},
                      {.lowersFirst = true});
}

void DupExtraterritorialBossTraceView::showSecondsLeft(std::int64_t secondsLeft) {
    const auto& content = _ui.panel.content;
    // Both boxes' clocks, so that the wave's change shows the time at once.
    const std::string shown = Time::getMSByTime(static_cast<double>(secondsLeft));
    content.finalBox.lblTime->setText(shown);
    content.normalBox.lblTime->setText(shown);
}

// _shown changes at once, while the widgets follow the slide: on opening, the content is made
// visible before it slides back; on collapsing, the strip appears only when the slide is over. The
// early return keeps a repeated call from sliding twice.
void DupExtraterritorialBossTraceView::shrinkTraceView(bool shown) {
    if (_shown == shown) return;
    _shown = shown;
    const float width = _ui.panel.content->getWidth();
    if (shown) {
        _ui.panel.content->setVisible(true);
        _ui.panel.collapsed->setVisible(false);
        _slide->slideBack();
    } else {
        _slide->slideOut(width, {whileOpen(), [this] {
                                     _ui.panel.content->setVisible(false);
                                     _ui.panel.collapsed->setVisible(true);
                                     // The arrow waits for the strip, since visibleQuit() now
                                     // names the strip's button, which was hidden until the line
                                     // above.
                                     if (_arrowOn) onShowArrow();
                                 }});
    }
    if (shown && _arrowOn) onShowArrow();
}

Ptr<zel::Widget> DupExtraterritorialBossTraceView::visibleQuit() const {
    return _shown ? Ptr<zel::Widget>(_ui.panel.content.btnQuit) : Ptr<zel::Widget>(_ui.panel.collapsed.btnQuit);
}

// The arrow is removed by the widget it was put on, so this happens before _arrowOn is
// overwritten; otherwise the old arrow could no longer be found. The method serves both the first
// showing and each move between the quit buttons.
void DupExtraterritorialBossTraceView::onShowArrow() {
    GuideController& guide = GuideController::get();
    if (_arrowOn) guide.removeGuideArrowOf(_arrowOn);
    _arrowOn = visibleQuit();
    guide.createGuideArrow(_arrowOn, lang(text::GuideBeatTheBoss), GuideDefine::GUIDE_ARROW_DIR::RIGHT);
}

// On-hook is stopped for the walk and started again from the arrival callback, once the player
// stands by the boss.
void DupExtraterritorialBossTraceView::walkToFinalBoss() {
    OnHookController::get().stopOnHook();
    SceneController::get().mainPlayerMoveTo(
        BOSS_MAP, boss().getFinalBossPosition(),
        {.onArrival = {whileOpen(), [] { OnHookController::get().startOnHook(); }}});
}

// Whether the dungeon is passed only changes the question; the request to leave is sent from the
// confirm callback.
void DupExtraterritorialBossTraceView::leave() {
    DupMainController::get().setShowExitTips(true);
    const int question = boss().getIsPass() ? text::LeaveSceneAsk : text::LeaveBossDungeonAsk;
    TipController::get().showConfirm(lang(text::PromptTitle), lang(question),
                                     {whileOpen(), [] { DupMainController::get().requestExitDup(); }});
}
