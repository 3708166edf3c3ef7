/*
 * Draws the state of the war from AreaWarModel and turns clicks into walks. The events mostly say
 * which part changed or by how much, and the handlers read the totals back from the model. Both
 * camps are drawn relative to the player, his own on the right and the enemy on the left. A score
 * that reaches a new reward stage can bring the award page forward for a moment, after which a
 * timer returns to the battle page. Walks go through walkTo, which does nothing once the player
 * has no camp.
 */
#include "zelgame/areaWar/view/AreaWarTraceView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/ui/UIEffect.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/bars/ProgressBar.h"
#include "texts/areaWar.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/view/skills/HudBottomRightView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace engine::action;

constexpr float SLIDE_OFFSET = 253;
constexpr double SWITCH_BACK_SECONDS = 2;
constexpr double CLICK_LOCK_SECONDS = 1.5;
constexpr double HIGHLIGHT_SECONDS = 0.2;
constexpr double BUILDING_STOP_RADIUS = 400;
constexpr int MARK_START_EVERY = 10;
constexpr int MARK_STOP_EVERY = 12;
constexpr float GAIN_RISE = 30;
constexpr double GAIN_SECONDS = 0.5;
constexpr int PERCENT = 100;

AreaWarModel& panelWar() {
    return AreaWarController::getModel();
}

/// A bar of hit points and its percent, at most full; a maximum of 0 reads 0 % with an empty bar.
void showHp(Ptr<zel::ProgressBar> bar, Ptr<zel::TextWidget> percent, std::int64_t hp, std::int64_t max) {
    const std::int64_t shown = std::max<std::int64_t>(hp, 0);
    bar->setAnimEnabled(false);
    bar->setValue(max > 0 ? static_cast<double>(shown) : 0, max > 0 ? static_cast<double>(max) : 1);
    // Rounded down, so 100 % means full: 1999 of 2000 points is 99.95 and reads 99 %. Points above
    // the maximum still read 100 %.
    const int value =
        max > 0 ? std::min(floorToInt(static_cast<double>(shown) / static_cast<double>(max) * PERCENT), PERCENT) : 0;
    percent->setText(std::to_string(value) + "%");
}

void stopMark(Ptr<zel::Widget> mark) {
    // The flash can be cut off at any opacity, so full opacity is put back for the next time the
    // mark is shown.
    mark->stopAllActions();
    mark->setOpacity(255);
    mark->setVisible(false);
}

}  // namespace

int AreaWarTraceView::enemyCamp() {
    // Every camp other than One has One as its enemy, and that includes a player whose camp is
    // Neutral.
    return panelWar().getCamp() == AreaWarConst::One ? AreaWarConst::Other : AreaWarConst::One;
}

void AreaWarTraceView::onCreate() {
    // The model's flag and the checkbox are cleared together so that they start out agreeing;
    // afterwards a click on the checkbox copies its state to the model.
    panelWar().setScreen(false);
    _ui.panel.content.screen->setSelected(false);
    _slide.emplace(_ui.panel.content);
}

void AreaWarTraceView::bindAllEvents() {
    const auto& content = _ui.panel.content;
    bindEvent(content.tabBattle, [this] {
        // A tab picked by hand cancels the pending return to the battle page, which would
        // otherwise take the player off the page he has just chosen.
        if (_switchBack) killTimer(*std::exchange(_switchBack, std::nullopt));
        showPage(Battle);
    });
    bindEvent(content.tabAward, [this] {
        if (_switchBack) killTimer(*std::exchange(_switchBack, std::nullopt));
        showPage(Award);
    });
    bindEvent(content.btnQuit, [this] { askQuit(); });
    bindEvent(_ui.panel.btnQuit2, [this] { askQuit(); });
    // This handler and the one of btnShow mirror each other: btnShow and btnStrategy trade places.
    // A widget switched in one has to be switched back in the other.
    bindEvent(content.btnHide, [this] {
        _slide->slideOut(SLIDE_OFFSET);
        _ui.panel.hiddenTag->setVisible(true);
        _ui.panel.btnShow->setVisible(true);
        _ui.panel.btnStrategy->setVisible(false);
    });
    bindEvent(_ui.panel.btnShow, [this] {
        _slide->slideBack();
        _ui.panel.hiddenTag->setVisible(false);
        _ui.panel.btnShow->setVisible(false);
        _ui.panel.btnStrategy->setVisible(true);
    });
    bindEvent(content.btnFight, [this] { walkTo(panelWar().getOnHookPos(), 0); });
    bindEvent(content.btnExchange, [this] { onExchange(); });
    bindEvent(content.pages.btnLeftFlag, [this] { onEnemyFlag(); });
    bindEvent(content.pages.btnRightFlag, [this] { onOwnFlag(); });
    bindEvent(content.pages.btnTotem, [this] { onTotem(); });
    bindEvent(_ui.panel.btnStrategy,
              [] { AreaWarController::get().openStrategyView(AreaWarController::STRATEGY_AREA_WAR); });
    bindEvent(content.screen, [this] {
        const bool hiding = _ui.panel.content.screen->isSelected();
        panelWar().setScreen(hiding);
    });
}

void AreaWarTraceView::addAllGlobalEventHandler() {
    // An event for any camp but the player's own is drawn as the enemy's, so drawSide gets one of
    // the two camps the panel has room for.
    const auto bySide = [this](int camp) {
        drawSide(camp == panelWar().getCamp() ? panelWar().getCamp() : enemyCamp());
    };
    addGlobalEventHandler<Event::UpdateAreaWarTotalScore>([bySide](const auto& event) { bySide(event.camp); });
    addGlobalEventHandler<Event::UpdateAreaWarFlagHp>([bySide](const auto& event) { bySide(event.camp); });
    addGlobalEventHandler<Event::UpdateAreaWarTowerCount>([bySide](const auto& event) { bySide(event.camp); });
    addGlobalEventHandler<Event::UpdateAreaWarPlayerCount>([bySide](const auto& event) { bySide(event.camp); });
    addGlobalEventHandler<Event::UpdateAreaWarTotemHp, Event::UpdateAreaWarTotemBelong>(&AreaWarTraceView::drawTotem);
    addGlobalEventHandler(&AreaWarTraceView::onResource);
    addGlobalEventHandler(&AreaWarTraceView::onScore);
    addGlobalEventHandler<Event::UpdateAreaWarTankType, Event::AreaWarForceShowRedDot>(
        &AreaWarTraceView::refreshTankRedDot);
}

void AreaWarTraceView::active() {
    // Each page is drawn once, so that the award lines are filled before the player first turns to
    // them; the panel then rests on the battle page.
    showPage(Award);
    showPage(Battle);
    _slide->resetHome();
    // With no stage remembered, the next drawStage takes the stage it finds as the starting point
    // and moves no rewards.
    _stage.reset();
    const auto& pages = _ui.panel.content.pages;
    for (const auto& mark : {pages.btnLeftFlag.mark, pages.btnTotem.mark}) stopMark(mark);
    for (const auto& light : {pages.btnLeftFlag.light, pages.btnRightFlag.light, pages.btnTotem.light})
        light->setVisible(false);
    _ticks = 0;
    _second = setTimer(1, [this](double) { onSecond(); });
    refreshTankRedDot();
}

void AreaWarTraceView::deactive() {
    if (_second) killTimer(*std::exchange(_second, std::nullopt));
    const auto& pages = _ui.panel.content.pages;
    for (const auto& mark : {pages.btnLeftFlag.mark, pages.btnTotem.mark}) stopMark(mark);
    // The gain labels are clones added to the award page. They are taken off it before the lists
    // forget them, and the next gain after reopening clones a new one.
    for (const auto& label : _gainsShown) label->removeFromParent();
    for (const auto& label : _gainPool) label->removeFromParent();
    _gainsShown.clear();
    _gainPool.clear();
}

void AreaWarTraceView::showPage(Page page) {
    // Set before anything is drawn, because drawStage, reached through drawAward, looks at _page
    // to decide whether to change pages.
    _page = page;
    const auto& content = _ui.panel.content;
    content.pages->setState(page);
    content.tabBattle->setSelected(page == Battle);
    content.tabAward->setSelected(page == Award);
    if (page == Battle) return drawBattle();
    drawAward();
}

void AreaWarTraceView::drawBattle() {
    const auto& pages = _ui.panel.content.pages;
    pages.btnLeftFlag.labLeftFlag->setText(lang(text::AreaWarEnemyFlag));
    pages.btnRightFlag.labRightFlag->setText(lang(text::AreaWarOwnFlag));
    drawSide(enemyCamp());
    drawSide(panelWar().getCamp());
    drawTotem();
}

void AreaWarTraceView::drawSide(int camp) {
    const auto& content = _ui.panel.content;
    const auto& pages = content.pages;
    const AreaWarModel& model = panelWar();
    if (camp == model.getCamp()) {
        const auto& side = pages.btnRightFlag;
        showHp(side.rightHpBar, side.rightHpBar.labRightHp, model.getFlagHp(camp), model.getFlagHpMax(camp));
        side.labRightTower->setText(lang(text::AreaWarOwnTowers, model.getTowerCount(camp)));
        side.labRightPlayer->setText(lang(text::AreaWarOwnPlayers, model.getPlayerCount(camp)));
        content.labRightScore->setText(model.getTotalScore(camp));
        return;
    }
    const auto& side = pages.btnLeftFlag;
    showHp(side.leftHpBar, side.leftHpBar.labLeftHp, model.getFlagHp(camp), model.getFlagHpMax(camp));
    side.labLeftTower->setText(lang(text::AreaWarEnemyTowers, model.getTowerCount(camp)));
    side.labLeftPlayer->setText(lang(text::AreaWarEnemyPlayers, model.getPlayerCount(camp)));
    content.labLeftScore->setText(model.getTotalScore(camp));
}

void AreaWarTraceView::drawTotem() {
    const auto& totem = _ui.panel.content.pages.btnTotem;
    const AreaWarModel& model = panelWar();
    showHp(totem.totemBar, totem.totemBar.labTotemHp, model.getTotemHp(), model.getTotemHpMax());
    const int owner = model.getTotemBelong();
    // Neutral is tested before the player's own camp. His camp can itself be Neutral once he has
    // left, and an unowned totem would then read as his.
    if (owner == AreaWarConst::Neutral) {
        totem.labTotem->setText(lang(text::AreaWarTotemNeutral));
        totem.labTotem->setTextColor(AreaWarConst::ColorC3B::Neutral);
        totem.totemBar->setPictureName("scale3_mainboardbar.png");
    } else if (owner == model.getCamp()) {
        totem.labTotem->setText(lang(text::AreaWarTotemOwn));
        totem.labTotem->setTextColor(AreaWarConst::ColorC3B::Self);
        totem.totemBar->setPictureName("scale3_warfarebar01.png");
    } else {
        totem.labTotem->setText(lang(text::AreaWarTotemEnemy));
        totem.labTotem->setTextColor(AreaWarConst::ColorC3B::Enemy);
        totem.totemBar->setPictureName("scale3_warfarebar02.png");
    }
}

void AreaWarTraceView::drawAward() {
    const auto& page = _ui.panel.content.pages;
    page.labResource->setText(lang(text::AreaWarResourceLine, panelWar().getResource()));
    page.labScore->setText(lang(text::AreaWarScoreLine, panelWar().getScore()));
    drawStage();
}

void AreaWarTraceView::drawStage() {
    const auto& page = _ui.panel.content.pages;
    const AreaWarScoreStage stage = AreaWarModel::getScoreStage(panelWar().getScore());
    // The notice that all stages are reached is updated even when there is no row; the stage line
    // and its rewards then stay as they were last drawn.
    page.allReached->setVisible(stage.allReached);
    if (!stage.row) return;
    if (_stage == stage.row->id) return;
    // Remembered first: showing the award page draws the stage again, which must find nothing new.
    const std::optional<int> passed = std::exchange(_stage, stage.row->id);
    const auto bottomRight = game().ui().findView<HudBottomRightView>();
    // Rewards move when one stage follows another. The first drawing has no earlier stage and just
    // fills the page, as does a change while the bottom right HUD, whose bag button is the goal,
    // is closed.
    if (passed && bottomRight && game().ui().isOpened<HudBottomRightView>()) {
        // The cells still hold the rewards drawn for the earlier stage. This has to come before
        // AwardCells::show below, which replaces them with those of the next one.
        for (const auto& cell : page.awards->getChildren()) {
            if (const auto widget = cell.as<zel::Widget>()) PropItem::moveTo(widget, bottomRight->getBagBtn());
        }
        // A player already on the award page stays there and no return is set. From the battle
        // page he sees the award page for 2 seconds.
        if (_page == Battle) {
            showPage(Award);
            // At most one return may be pending; an older timer would otherwise cut the new
            // display short.
            if (_switchBack) killTimer(*_switchBack);
            _switchBack = setTimer(SWITCH_BACK_SECONDS, [this](double) {
                // Timers repeat, so this one ends itself on its first call. Emptying _switchBack
                // as well keeps the tab handlers from killing a timer that is already gone.
                killTimer(*std::exchange(_switchBack, std::nullopt));
                showPage(Battle);
            });
        }
    }
    page.labStage->setText(lang(text::AreaWarStageLine, stage.row->score));
    AwardCells::show(page.awards, stage.row->awards, {.size = 56, .most = 4});
}

void AreaWarTraceView::onResource(const Event::UpdateAreaWarResource& event) {
    const auto& page = _ui.panel.content.pages;
    page.labResource->setText(lang(text::AreaWarResourceLine, panelWar().getResource()));
    refreshTankRedDot();
    // The line follows every change, but a loss or a zero change raises no floating number.
    if (event.deltaValue > 0) showGain(page.labResource, event.deltaValue);
}

void AreaWarTraceView::onScore(const Event::UpdateAreaWarScore& event) {
    const auto& page = _ui.panel.content.pages;
    page.labScore->setText(lang(text::AreaWarScoreLine, panelWar().getScore()));
    // The stage comes before the gain: if a new stage opens the award page, the number rises on a
    // page that is already in view.
    drawStage();
    if (event.deltaValue > 0) showGain(page.labScore, event.deltaValue);
}

void AreaWarTraceView::showGain(Ptr<zel::Widget> line, std::int64_t gain) {
    const auto& page = _ui.panel.content.pages;
    Ptr<zel::TextWidget> label;
    // Finished labels are reused and a clone is made when none is free. Three gains within half a
    // second therefore make three labels, and later gains take them in turn.
    if (_gainPool.empty()) {
        // On the award page, whose lines it rises from: the battle page does not show it.
        const Shared<zel::Widget> copy = page.gain->clone();
        page.gain->getParentWidget()->addChild(copy);
        // The cast relies on page.gain being a text widget. A layout that made it another type
        // would not be caught here.
        label = Ptr<zel::TextWidget>(static_cast<zel::TextWidget*>(copy.get()));
    } else {
        label = _gainPool.back();
        _gainPool.pop_back();
    }
    // From here until its animation ends the label belongs to _gainsShown, then to _gainPool. It
    // is in one list at a time, so deactive, which goes through both, removes it once.
    _gainsShown.push_back(label);
    label->setText("+" + std::to_string(gain));
    // The start is set anew each time, because the last rise left a reused label 30 higher. A line
    // at x 100 that is 60 wide puts it at x 168. The line's text must be set before this, since
    // its width counts.
    label->setPosition(line->getPosition() + zel::Vec2{line->getWidth() + 8, 0});
    label->setVisible(true);
    label->runAction(sequence({moveBy(GAIN_SECONDS, {0, GAIN_RISE}), engine::action::hide(),
                               engine::action::call({*this, [this, label] {
                                                         std::erase(_gainsShown, label);
                                                         _gainPool.push_back(label);
                                                     }})}));
}

bool AreaWarTraceView::hasLeftTheWar() {
    // The server takes his camp as he leaves, and his map changes a moment later: the panel's places lead nowhere.
    return panelWar().getCamp() == AreaWarConst::Neutral;
}

void AreaWarTraceView::walkTo(engine::Vec2 point, double radius) {
    if (hasLeftTheWar()) return;
    SceneController& scene = SceneController::get();
    // The current target and the running hook are dropped before the move begins. Arrival calls
    // startHookByCondition, so the hook is not resumed while he is still walking.
    scene.resetMainPlayerTargetId();
    OnHookController::get().stopOnHook();
    scene.mainPlayerMoveTo(MainPlayData::get().mapId, point,
                           {.onArrival = {*this,
                                          [this] {
                                              // Any finished walk opens the lock, including one
                                              // started by another button.
                                              _clickLock = false;
                                              OnHookController::get().startHookByCondition();
                                          }},
                            .radius = radius});
}

void AreaWarTraceView::highlight(Ptr<zel::Widget> light) {
    // Drops the hide still waiting from an earlier click. With clicks at 0 and 0.15 seconds the
    // first hide would end the second light at 0.2; stopped, it stays until 0.35.
    light->stopAllActions();
    light->setVisible(true);
    light->runAction(sequence({delay(HIGHLIGHT_SECONDS), engine::action::hide()}));
}

void AreaWarTraceView::onEnemyFlag() {
    highlight(_ui.panel.content.pages.btnLeftFlag.light);
    // The light above answers every click; the lock holds back just the search for a target and
    // the walk.
    if (_clickLock) return;
    const auto target = panelWar().getCanAttackBuild();
    // Left before the lock is taken, so a click that finds nothing to attack does not block the
    // next one.
    if (!target) return;
    _clickLock = true;
    // Arrival opens the lock too, but a walk may be broken off or never start, as when walkTo
    // returns early. The delay makes sure the button comes back after 1.5 seconds.
    performWithDelay(_ui.panel, {whileOpen(), [this] { _clickLock = false; }}, CLICK_LOCK_SECONDS);
    walkTo({target->row->x, target->row->y}, BUILDING_STOP_RADIUS);
}

void AreaWarTraceView::onOwnFlag() {
    highlight(_ui.panel.content.pages.btnRightFlag.light);
    if (const auto flag = panelWar().getMyFlagConfig()) walkTo({flag->x, flag->y}, BUILDING_STOP_RADIUS);
}

void AreaWarTraceView::onTotem() {
    highlight(_ui.panel.content.pages.btnTotem.light);
    if (const auto totem = AreaWarModel::getTotemConfig()) walkTo({totem->x, totem->y}, BUILDING_STOP_RADIUS);
}

void AreaWarTraceView::onExchange() {
    if (hasLeftTheWar()) return;
    SceneController::get().playerGotoNpc(MainPlayData::get().mapId, panelWar().getNpcID());
    // Going to the exchange NPC counts as having seen the forced red dot. A player without a camp
    // returns above and keeps it.
    panelWar().setForceShowRedDot(false);
}

void AreaWarTraceView::askQuit() {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::AreaWarQuitAsk),
                                     {whileOpen(), [] { AreaWarController::get().exitScene(); }});
}

void AreaWarTraceView::onSecond() {
    ++_ticks;
    const auto& pages = _ui.panel.content.pages;
    if (_ticks % MARK_START_EVERY == 0) {
        // The mark points at the next goal: the enemy flag while the player's side holds the
        // totem, otherwise the totem.
        const auto mark = panelWar().isTotemBelongSelf() ? pages.btnLeftFlag.mark : pages.btnTotem.mark;
        mark->setVisible(true);
        UIEffect::runFlash(mark);
    }
    // A mark started at tick 10 ends at 12, one started at 20 ends at 24. At tick 60 both
    // conditions hold, and this one, coming second, leaves the marks hidden.
    if (_ticks % MARK_STOP_EVERY == 0) {
        // Both marks are stopped, since the totem may have changed hands after the flash began and
        // its present owner does not tell which mark is lit.
        for (const auto& mark : {pages.btnLeftFlag.mark, pages.btnTotem.mark}) stopMark(mark);
    }
}

void AreaWarTraceView::refreshTankRedDot() {
    const bool shown = AreaWarController::get().isShowTankRedDot();
    _ui.panel.content.tabAward.redPot->setVisible(shown);
    _ui.panel.content.btnExchange.redPot->setVisible(shown);
}
