/*
 * Fills the dungeon page's list with the boss row on top and the dungeons below, and walks the
 * player to whichever is pressed. build() makes the rows anew and has to run before the boss row
 * can be drawn or pressed. tick() then keeps the boss row's clock, glow and fire in step with the
 * server time. Two flags remember which effects are on, so repeated ticks do not add them again,
 * and stop() takes both effects off.
 */
#include "zelgame/extraterritorialWar/view/FieldDupPage.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "schema/region_dup.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupTicketView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/tip/TipController.h"

namespace {

ExtraterritorialWarModel& region() {
    return ExtraterritorialWarController::getModel();
}

std::string ticketLine(std::int64_t held) {
    return held > 0 ? lang(text::TicketsHeld, held) : lang(text::TicketsNone, held);
}

// Sums the bag over every kind of boss ticket, as the boss row stands for all bosses together.
std::int64_t bossTicketsHeld() {
    std::int64_t held = 0;
    for (const int tid : region().getBossVo().getBossTicketTidList())
        held += ExtraterritorialBossVo::getBossTicketInBag(tid);
    return held;
}

void showAwards(const std::vector<RewardRecord>& rewards, Ptr<zel::Widget> beside) {
    TipController::get().showGiftPreview(rewards,
                                         {.title = lang(text::RegionAwardPreview), .point = beside->getScreenCenter()});
}

}  // namespace

// Dungeons with tickets come first, and within each half the lower level leads. With levels 40 and
// 50 lacking tickets and 60 holding some, the order is 60, 40, 50. Equal ones keep the model's
// order. The pointers lead into the model's own list and hold only while that list stays in place.
std::vector<const RegionDupRow*> FieldDupPage::order() const {
    std::vector<const RegionDupRow*> order;
    for (const RegionDupRow& row : region().getDupVo().getDupDataList()) order.push_back(&row);
    const ExtraterritorialDupVo& dungeons = region().getDupVo();
    std::ranges::stable_sort(order, [&dungeons](const RegionDupRow* a, const RegionDupRow* b) {
        const bool aHeld = dungeons.getTotalTicket(a->dup_id) > 0;
        const bool bHeld = dungeons.getTotalTicket(b->dup_id) > 0;
        if (aHeld != bHeld) return aHeld;
        return a->level < b->level;
    });
    return order;
}

void FieldDupPage::build() {
    auto& list = *_pages.lvDup;
    list.clearItems();
    _dupRows.clear();
    _bossRow = list.addItem<BossRow>();
    // The new boss row carries no effects yet, so the flags must say so before drawBossRow()
    // ticks; a stale true would keep the effect from being added.
    _bossGlow = _bossFire = false;
    UIUtil::setAvatar(_bossRow->imgHead, ROW_AVATAR);
    onClick(*_bossRow, [this] { goToBoss(); });
    onClick(_bossRow->btnTicket,
            [] { game().ui().open<ExtraterritorialDupTicketView>(0, ExtraterritorialWarDefine::boss); });
    onClick(_bossRow->btnAward, [this] {
        const auto award = ConfigManager::getAwardInfo(ExtraterritorialWarDefine::BossAwardId);
        showAwards(award ? award->index : std::vector<RewardRecord>{}, _bossRow->btnAward);
    });
    drawBossRow();
    // Positions count from 1 and follow `_dupRows`, which is how goToDup() finds its row again.
    int position = 0;
    for (const RegionDupRow* dup : order()) {
        const auto row = list.addItem<DupRow>();
        _dupRows.push_back(row);
        drawDupRow(row, *dup, ++position);
    }
    list.adjustLayout();
    list.jumpToTop();
}

void FieldDupPage::drawBossRow() {
    _bossRow->labName->setText(lang(text::FieldBossRowName));
    _bossRow->rlabTicket->setText(ticketLine(bossTicketsHeld()));
    // Ticks at once, so the row does not wait for the next clock step to show its time and
    // effects.
    tick();
}

void FieldDupPage::drawDupRow(const DupRow& row, const RegionDupRow& dup, int position) {
    row->setIntParam("index", position);
    row.labLevel->setText(lang(text::LevelN, dup.level));
    row.labName->setText(dup.name);
    UIUtil::setAvatar(row.imgHead, dup.headid);
    row.rlabTicket->setText(ticketLine(region().getDupVo().getTotalTicket(dup.dup_id)));
    // The handlers hold `dup` by reference, so the model's row must outlive this list row.
    // `position` is copied and stays right only until the next build().
    onClick(row, [this, &dup, position] { goToDup(dup, position); });
    onClick(row.btnTicket, [dupId = dup.dup_id] {
        game().ui().open<ExtraterritorialDupTicketView>(dupId, ExtraterritorialWarDefine::normal);
    });
    // The handler takes its own copy of `row`, because the reference points to a local of
    // build()'s loop.
    onClick(row.btnAward, [row, &dup] { showAwards(dup.awards, row.btnAward); });
}

void FieldDupPage::goToBoss() {
    // Auto-hunting is stopped before the walk begins, here and in goToDup(), so that it does not
    // compete for the player's movement.
    OnHookController::get().stopOnHook();
    ExtraterritorialWarController::get().mainPlayerMoveToBossNpc();
    clearHighlights();
    _bossRow->highlight->setVisible(true);
}

void FieldDupPage::goToDup(const RegionDupRow& dup, int position) {
    OnHookController::get().stopOnHook();
    ExtraterritorialWarController::get().mainPlayerMoveToDupNpc(dup.dup_id, dup.sid, dup.tx, dup.ty);
    clearHighlights();
    if (const auto row = findNth(_dupRows, position)) row->highlight->setVisible(true);
}

// Has three states: an open boss glows without fire, a coming one shows the time left, and one
// whose refresh time has passed without opening shows neither effect and keeps its last text.
// Before build() there is no row and nothing happens.
void FieldDupPage::tick() {
    if (!_bossRow) return;
    const ExtraterritorialBossVo& bosses = region().getBossVo();
    if (bosses.getIsBossOpening()) {
        _bossRow->rlabRefresh->setText(lang(text::BossOpenedNow));
        setBossGlow(true);
        return setBossFire(false);
    }
    setBossGlow(false);
    const std::int64_t left = bosses.getNextBossRefreshTime() - GameData::get().getServerTime();
    if (left < 0) return setBossFire(false);
    _bossRow->rlabRefresh->setText(lang(text::RefreshIn, Time::getHMSByTime(static_cast<double>(left))));
    // The fire joins in for the last FIRE_SECONDS, the limit included, and goes out once the boss
    // opens or the time has passed.
    if (left <= FIRE_SECONDS) setBossFire(true);
}

// Acts only on a change, since tick() calls it over and over. It reads the boss row unchecked, so
// the row must exist.
void FieldDupPage::setBossGlow(bool on) {
    if (on == _bossGlow) return;
    _bossGlow = on;
    setRowGlow(*_bossRow, on);
}

void FieldDupPage::setRowGlow(Ptr<zel::Widget> row, bool on) {
    if (!on) return UIUtil::removeEffect(row, GLOW_EFFECT);
    // The effect is stretched to the row by the ratio of the row's size to the glow's box: a row
    // twice the box's width gets a scale of 2 across.
    UIUtil::addEffectRo(row, GLOW_EFFECT)
        ->setScale(row->getWidth() / GLOW_BOX_WIDTH, row->getHeight() / GLOW_BOX_HEIGHT);
}

void FieldDupPage::setBossFire(bool on) {
    if (on == _bossFire) return;
    _bossFire = on;
    on ? static_cast<void>(UIUtil::addEffectRo(*_bossRow, FIRE_EFFECT)) : UIUtil::removeEffect(*_bossRow, FIRE_EFFECT);
}

// Run before a new highlight is set, so that no more than one row of this page is marked.
void FieldDupPage::clearHighlights() {
    if (_bossRow) _bossRow->highlight->setVisible(false);
    for (const DupRow& row : _dupRows) row.highlight->setVisible(false);
}

void FieldDupPage::stop() {
    if (_bossRow) {
        UIUtil::removeEffect(*_bossRow, GLOW_EFFECT);
        UIUtil::removeEffect(*_bossRow, FIRE_EFFECT);
    }
    // With the flags cleared along with the effects, the next tick() lights again whatever still
    // applies.
    _bossGlow = _bossFire = false;
}
