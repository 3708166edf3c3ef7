/*
 * Draws one row for each followed boss and keeps it current from three sources: a follow update
 * rebuilds the list, a boss update redraws the states, and onUpdate redraws them when the server's
 * second changes. rebuild fills _rows, and the later methods work on those rows and tell them
 * apart by the tid stored on each. flash lights a single row, and endFlash puts it out when the
 * delay is over, when another flash starts or when the window goes.
 */
#include "zelgame/bossFamily/view/BossFamilyFollowView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIEffect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/scene.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/view/BossFamilyLooks.h"
#include "zelgame/global/GameData.h"

namespace {

// The same green as the floor name in drawRow, and not BossFamilyLooks::RETURNED, which the boss
// items use.
constexpr auto RETURNED = engine::Color::hex(0x00B011);

std::string floorNameOf(const FloorBoss& boss) {
    const auto scene = ConfigManager::getScene().find(boss.row->map_id);
    return scene ? scene->name : std::string();
}

}  // namespace

void BossFamilyFollowView::bindAllEvents() {
    bindEvent(_ui.wt1.btnClose, [this] { close(); });
}

void BossFamilyFollowView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateBossFamilyFollow>(&BossFamilyFollowView::rebuild);
    addGlobalEventHandler(&BossFamilyFollowView::onUpdateBoss);
}

void BossFamilyFollowView::active(int reliveBossID) {
    enableUpdate(true);
    // flash searches _rows, so the rows must be built first.
    rebuild();
    if (reliveBossID != 0) flash(reliveBossID);
}

void BossFamilyFollowView::deactive() {
    endFlash();
}

void BossFamilyFollowView::rebuild() {
    const BossFamilyModel& model = BossFamilyController::getModel();
    _followBossList = model.getFollowBossList();
    auto& list = *_ui.wt1.lvFollow;
    list.clearItems();
    _rows.clear();
    for (const int tid : _followBossList) {
        // drawRow reads the floor boss without a test, so a tid that lacks its record or its floor
        // boss gets no row.
        if (!model.getBoss(tid) || !model.getBossByIndex(model.getCfgByTid(tid))) continue;
        const auto row = list.addItem<Row>();
        row->setIntParam("tid", tid);
        drawRow(row, tid);
        _rows.push_back(row);
    }
    _ui.wt1.wtNothing->setVisible(_followBossList.empty());
    // The rows are already drawn for this second, so onUpdate waits for the next one.
    _serverTime = GameData::get().getServerTime();
}

void BossFamilyFollowView::drawRow(const Row& row, int tid) {
    const BossFamilyModel& model = BossFamilyController::getModel();
    const auto boss = model.getBossByIndex(model.getCfgByTid(tid));
    row.imgHead->setPictureName(BossFamilyLooks::headOf(tid));
    row.labLevel->setText(std::to_string(boss->level) + "级");
    row.headFrame->setState(boss->row->super_boss == 1 ? 1 : 0);
    // The label parses markup, so a '<' in either name must be escaped or it would be read as a
    // tag.
    row.rlabName->setText(fmt::format("{}<font color='#00b011'>({})</font>",
                                      zel::escapeMarkup(BossFamilyLooks::nameOf(tid)),
                                      zel::escapeMarkup(floorNameOf(*boss))));
    row.imgLight->setVisible(false);
    bindEvent(row.btnAttention,
              [tid] { BossFamilyController::get().sendFollowBossTid(tid, BossFamilyConst::FollowType::Cancel); });
    bindEvent(row.btnGo, [tid] { BossFamilyController::get().goToBoss(tid); });
    drawState(row, tid);
}

void BossFamilyFollowView::drawState(const Row& row, int tid) const {
    const std::string waiting = BossFamilyLooks::refreshText(tid);
    // The text and the death mark come from different tests: refreshText is empty once the return
    // time has passed, even for a boss that the model still holds as dead.
    row.labTime->setText(waiting.empty() ? "已刷新" : waiting);
    row.labTime->setTextColor(waiting.empty() ? RETURNED : BossFamilyLooks::WAITING);
    const bool isDead = !BossFamilyController::getModel().isBossAlive(tid);
    row.imgDie->setVisible(isDead);
    row.imgHead->setGrayEnabled(isDead);
    row.imgHead->setEnabled(!isDead);
}

void BossFamilyFollowView::redrawTimes() const {
    for (const Row& row : _rows) drawState(row, static_cast<int>(row->getIntParam("tid")));
}

void BossFamilyFollowView::onUpdate(double /*dt*/) {
    // The server's time counts whole seconds: it has moved on by more than half of one once it changes.
    const std::int64_t now = GameData::get().getServerTime();
    if (now == _serverTime) return;
    _serverTime = now;
    redrawTimes();
}

void BossFamilyFollowView::onUpdateBoss(const Event::UpdateBossFamilyBoss& update) {
    redrawTimes();
    if (update.reliveBossID != 0) flash(update.reliveBossID);
}

// Only a followed boss has a row: the return of any other leaves the row that is lit as it is.
void BossFamilyFollowView::flash(int tid) {
    const auto row = std::ranges::find_if(_rows, [tid](const Row& shown) { return shown->getIntParam("tid") == tid; });
    if (row == _rows.end()) return;
    // This must come before the new tid and timer are stored, as it clears both. It also stops the
    // older timer: with one boss back at 0 s and another at 2 s, that timer would put the second
    // light out at 3 s, after 1 s instead of 3.
    endFlash();
    _flashing = tid;
    row->imgLight->setVisible(true);
    UIEffect::runFlash(row->imgLight);
    _flashTimer = game().timer().delayCallback(FLASH_SECONDS, {whileOpen(), [this] { endFlash(); }});
}

void BossFamilyFollowView::endFlash() {
    game().timer().stopDelayCallback(std::exchange(_flashTimer, 0));
    for (const Row& row : _rows) {
        row.imgLight->stopAllActions();
        row.imgLight->setVisible(false);
    }
    _flashing = 0;
}
