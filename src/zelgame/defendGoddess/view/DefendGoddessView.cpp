/*
 * Shows the state of the goddess defence and lets the player claim stage boxes or enter the fight.
 * Opening caches the box stages, preview and companion from the config tables, then refresh paints
 * everything from those caches and the live model; model events repaint it later. Paging is shared
 * with the box pager: list events go to it first, and its answers decide whether the selection is
 * cleared or a pop-up opens. Claiming takes a round trip, since a click only sends the request and
 * the award event repaints the page and opens the pop-up. Separate timers drive the stars, the
 * bubble and the closing at the end of the cycle.
 */
#include "zelgame/defendGoddess/view/DefendGoddessView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Events.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "schema/guild_goddess.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/defendGoddess.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/DefendGoddessEvents.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/defendGoddess/model/GoddessAwardTables.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"

namespace {

using BoxPage = layout::GuardGodness::Root::WtAwardPro::BoxPage;
using Popup = layout::GuardGodness::Root::AwardNode::WtAwardPreview;

constexpr int STAR_EFFECT = 70118;
constexpr int STARS = 4;
// These three values are the states given to a box image in fillPage.
constexpr int OPEN = 0;
constexpr int CLAIMABLE = 1;
constexpr int LOCKED = 2;
constexpr int PLAIN_BOX = 1;
constexpr engine::Vec2 PLAIN_DOT{-25, -25};
constexpr engine::Vec2 BIG_DOT{-10, -10};
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_DAY = 86400;
// Taken from the pager, so that the page arithmetic here and there agrees.
constexpr int BOXES = GoddessBoxPager::BoxesPerPage;

DefendGoddessModel& goddess() {
    return DefendGoddessController::getModel();
}

// Award lists hold one entry per round of the activity. The result is null when no entry has the
// current round, so callers test it.
Ptr<const AwardRow> roundAward(const std::vector<GoddessRoundAward>& entries) {
    const int round = LoopActivityController::get().getRoundNum();
    const auto entry = std::ranges::find(entries, round, &GoddessRoundAward::cycle);
    return entry != entries.end() ? ConfigManager::getAwardInfo(entry->award_id) : nullptr;
}

std::string attemptsText(int attempts) {
    const auto colour = attempts > 0 ? "#00ff00" : "#ff0000";
    return lang(text::AttemptsLeft, fmt::format("<font color = '{}'>{}</font>", colour, attempts));
}

// Shows two units, chosen by size: 90000 seconds read as 1 day and 1 hour, 3600 as 1 hour and 0
// minutes, 3599 as 59 minutes and 59 seconds.
std::string spanText(std::int64_t seconds) {
    const Time::Duration span = Time::getDHMSByTime(static_cast<double>(seconds));
    if (seconds >= SECONDS_PER_DAY) return lang(text::SpanDaysHours, span.days, span.hours);
    if (seconds >= SECONDS_PER_HOUR) return lang(text::SpanHoursMinutes, span.hours, span.minutes);
    return lang(text::SpanMinutesSeconds, span.minutes, static_cast<int>(span.seconds));
}

}  // namespace

// The base class is constructed before the members, so the widgets in _ui can already be handed to
// the pager.
DefendGoddessView::DefendGoddessView(const ViewContext& context)
    : View(context),
      _pager(_ui.root.wtAwardPro.pgvBox, _ui.root.wtAwardPro.wtBar.barAccAward, _ui.root.wtAwardPro.btnLeft,
             _ui.root.wtAwardPro.bntRight) {}

void DefendGoddessView::onCreate() {
    if (Sdk::get().isIphoneX()) _ui.root.imgBg->setPositionX(0);
    _ui.root.imgSlogan->setVisible(false);
}

void DefendGoddessView::bindAllEvents() {
    const auto& root = _ui.root;
    auto& tips = TipController::get();
    // The widget's position is read at the click, not at binding, so the help opens where the
    // widget is by then.
    const auto help = [this, &tips](Ptr<zel::Widget> widget, int textId, int titleId) {
        bindEvent(widget, [&tips, widget, textId, titleId] {
            tips.showHelp(lang(textId), widget->getDerivedPosition(), lang(titleId));
        });
    };
    help(root.btnHelp, text::GoddessRules, text::HelpTitle);
    help(root.wtSkill.imgLevelup, text::GoddessLevelUpHelp, text::GoddessSkillTitle);
    help(root.wtSkill.btnInvincible, text::GoddessInvincibleHelp, text::GoddessSkillTitle);
    help(root.wtSkill.btnAttack, text::GoddessStrikeHelp, text::GoddessSkillTitle);
    bindEvent(root.btn_close_master, [this] { close(); });
    bindEvent(root.btnGo, &DefendGoddessView::enter);
    // showRecord disables the button when no attempts remain, so that case is answered through the
    // disabled click rather than in enter.
    bindEvent(root.btnGo, zel::DisabledClicked,
              [] { TipController::get().showMsgOnNode(lang(text::GoddessAttemptsUsedUp)); });
    bindEvent(root.btnRank, [] { OpenServerRankController::get().openGuildRankDetailsView(); });
    bindEvent(root.btnShop, [] { WelfareController::get().openGirlLoop(WelfareDefine::LoopTwo); });
    bindEvent(root.wtGodness.wtModel, [this] {
        if (_companionItem != 0) TipController::get().showTipsWithEffectByItemid(_companionItem);
    });
    bindEvent(root.awardNode.awardBg, &DefendGoddessView::hidePopups);
    bindEvent(root.wtAwardPro.btnLeft, [this] { _pager.previous(); });
    bindEvent(root.wtAwardPro.bntRight, [this] { _pager.next(); });
    const auto& list = root.wtAwardPro.pgvBox;
    bindEvent(list, zel::TouchBegan, [this] { _pager.onTouchBegan(); });
    // onScrolling tells whether this movement was already marked, so the selection is cleared
    // once, at the first scroll event of a drag, and not on the later ones. The arrows mark their
    // scroll beforehand, so it does not clear the selection here.
    bindEvent(list, zel::Scrolling, [this] {
        if (_pager.onScrolling()) return;
        selectBox(0);
    });
    bindEvent(list, zel::ContainerMoved, [this] { _pager.onMoved(); });
    bindEvent(list, zel::AutoScrollEnded, &DefendGoddessView::onPageSettled);
}

void DefendGoddessView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::DefendGoddessInfoUpdate, Event::SelfGuildInfoChange>(&DefendGoddessView::refresh);
    addGlobalEventHandler(&DefendGoddessView::onAwardRefresh);
    addGlobalEventHandler(&DefendGoddessView::onMapChange);
}

// The order matters: the pager forgets its old measurements first, and readTables must fill the
// box stages and the companion before refresh uses them. The stars start hidden and are revealed
// one by one in onUpdate.
void DefendGoddessView::active() {
    _pager.reset();
    _bubbleSeconds = 0;
    readTables();
    refresh();
    startCountdown();
    for (const auto& star : _ui.root.wtGodness.wtPetName.imgStar) {
        star->setVisible(false);
        UIUtil::removeEffect(star, STAR_EFFECT);
    }
    _nextStar = 1;
    _starTime = 0;
    enableUpdate(true);
}

void DefendGoddessView::deactive() {
    UIUtil::removeEffect(_ui.root.wtGodness.wtModel, _companionModel);
    _countdown.stop();
    // The id goes back to 0 so that startBubble sets a new timer at the next opening.
    killTimer(std::exchange(_bubbleTimer, 0));
    enableUpdate(false);
}

void DefendGoddessView::readTables() {
    const DefendGoddessModel& model = goddess();
    _boxStages.clear();
    for (const GoddessBoxRow& box : model.getAwardCfgList()) _boxStages.push_back(box.index);
    // Drops an incomplete last page, because fillPage and onPageSettled expect a full set of
    // boxes. If a page held 4, 10 rows would leave 8 boxes.
    _boxStages.resize(_boxStages.size() / BOXES * BOXES);
    const auto rows = ConfigManager::getGoddessConfig(model.getAwardCfgName());
    // The preview comes from the first row alone and stays empty when there are no rows or no
    // entry for the round.
    const auto first = rows.empty() ? nullptr : roundAward(rows.front().extra_pai);
    _preview = first ? first->index : std::vector<RewardRecord>{};
    _companionStage = 0;
    _companionItem = 0;
    // A row's place in the table is its stage, counted from 1. Later rows overwrite earlier ones,
    // so with companions in rows 10 and 20 the window advertises stage 20.
    for (int stage = 1; stage <= static_cast<int>(rows.size()); ++stage) {
        const GuildGoddessRow& row = rows[static_cast<std::size_t>(stage - 1)];
        if (row.pet_id == 0) continue;
        _companionStage = stage;
        _companionItem = row.pet_id;
    }
    // The model is found in steps: the item's first effect parameter names the pet, and the pet's
    // first model is shown. A gap at any step gives 0, which showCompanion takes as no model.
    const auto item = ConfigManager::getItemData(_companionItem);
    const auto pet =
        item && !item->effect_param.empty() ? ConfigManager::getPetCfg(item->effect_param.front()) : nullptr;
    _companionModel = pet && !pet->model.empty() ? pet->model.front() : 0;
}

// Repaints the whole window and can run repeatedly while it is open. The pager needs its boxes
// before showPages asks for the page count, and old pop-ups are closed before the delayed settling
// may open one.
void DefendGoddessView::refresh() {
    showRecord();
    _pager.setBoxes(_boxStages, goddess().getCurStage());
    showPages();
    showPreview();
    hidePopups();
    showCompanion();
    scrollToFirstUnreceived();
    // When the right page is already showing, no scroll takes place and no scroll end arrives, so
    // this call sets the progress bar and the arrows.
    game().timer().delayCallback(SettleDelay, {whileOpen(), [this] { onPageSettled(); }});
    _ui.root.wtGodness.imgAlreadyGet->setVisible(_companionStage != 0 &&
                                                 DefendGoddessController::get().getAwardStage(_companionStage));
    startBubble();
}

void DefendGoddessView::showRecord() {
    const auto& root = _ui.root;
    const DefendGoddessModel& model = goddess();
    root.PassRecord->setText(lang(text::WaveN, model.getCurStage()));
    root.Rank->setText(RankMark::placeText(model.getMyRank()));
    // A negative count is shown as 0 and disables the button just as 0 does.
    root.rlab1->setText(attemptsText(std::max(0, model.getRemainTimes())));
    const bool hasAttempts = model.getRemainTimes() > 0;
    root.btnGo->setEnabled(hasAttempts);
    root.btnGo->setGrayEnabled(!hasAttempts);
}

void DefendGoddessView::showPreview() {
    const auto& list = _ui.root.wtPreview.pgvAward;
    // Works on a copy, so _preview stays as read from the table. Rewards without item data are
    // removed because the name lookup below dereferences the result.
    std::vector<RewardRecord> known = _preview;
    std::erase_if(known, [](const RewardRecord& reward) { return !ConfigManager::getItemData(reward.tid); });
    list->setItemCount(countOf(known));
    for (int at = 0; at < countOf(known); ++at) {
        const RewardRecord& reward = known.at(static_cast<std::size_t>(at));
        const layout::GuardGodness::Root::WtPreview::AwardCell cell{list->getItem(at)};
        AwardCells::showOne(cell.wt6, reward);
        cell.lab12->setText(DrawLogLines::itemName(*ConfigManager::getItemData(reward.tid)));
    }
}

void DefendGoddessView::showCompanion() {
    const auto& model = _ui.root.wtGodness.wtModel;
    if (_companionModel != 0) {
        // refresh can run many times in one opening, so the earlier model is removed before it is
        // added again.
        UIUtil::removeEffect(model, _companionModel);
        UIUtil::addEffectRo(model, _companionModel, {.offset = engine::Vec2{0, -ModelDrop}});
    }
    UIUtil::setRedDocVisible(_ui.root.btnGo, false);
    _ui.root.wtDia.rlSay->setText(lang(text::PetAwardAtWave, _companionStage));
}

void DefendGoddessView::showPages() {
    const auto& list = _ui.root.wtAwardPro.pgvBox;
    list->setItemCount(_pager.pageCount());
    for (int page = 0; page < _pager.pageCount(); ++page) fillPage(BoxPage{list->getItem(page)}, page);
}

// Paints one page and binds its clicks. The page index must lie within the pager's page count,
// which comes from the cached box stages, so the config list must still hold at least as many rows
// as when readTables ran.
void DefendGoddessView::fillPage(const BoxItem& page, int pageIndex) {
    const DefendGoddessModel& model = goddess();
    for (int slot = 1; slot <= BOXES; ++slot) {
        const auto& box = nth(page.wtBoxItem, slot);
        // nth counts from 1, while pages count from 0: with 4 boxes a page, slot 2 of page 1 is
        // entry 6.
        const auto& entry = nth(model.getAwardCfgList(), pageIndex * BOXES + slot);
        const int stage = entry.index;
        // The stage is stored on the widget because selectBox and onPageSettled read it back from
        // there.
        box->setIntParam("key", stage);
        box.imgBox->setVisible(true);
        // A page is painted again after a claim, so the mark is cleared first; otherwise a box
        // just received would keep it.
        UIUtil::setRedDocVisible(box.imgBox, false);
        const bool received = model.getAwardStage(stage);
        // With a record of 12, an unreceived box for stage 10 is claimable and one for stage 15 is
        // locked; a received box is open whatever the record.
        const bool claimable = !received && stage <= model.getCurStage();
        box.imgBox->setState(received ? OPEN : claimable ? CLAIMABLE : LOCKED);
        if (claimable) {
            const engine::Vec2 dot = entry.row->isnormal == PLAIN_BOX ? PLAIN_DOT : BIG_DOT;
            UIUtil::setRedDocVisible(box.imgBox, true, dot.x, dot.y);
        }
        box.imgSelect->setVisible(false);
        box.labNumber->setText(lang(text::GoddessBoxStage, stage));
        bindEvent(box, [this, stage] { onBoxClicked(stage); });
    }
}

// The state is read from the model at the click, not from when the box was painted. A claimable
// box only sends the request and is selected, and its pop-up follows in onAwardRefresh; other
// boxes open their pop-up at once.
void DefendGoddessView::onBoxClicked(int stage) {
    const DefendGoddessModel& model = goddess();
    if (!model.getAwardStage(stage) && stage <= model.getCurStage()) {
        DefendGoddessController::get().rquestFetchAward(stage);
        return selectBox(stage);
    }
    openPopup(stage);
}

int DefendGoddessView::positionOf(int stage) const {
    const auto at = std::ranges::find(_boxStages, stage);
    return at == _boxStages.end() ? 0 : static_cast<int>(at - _boxStages.begin()) + 1;
}

// Looks up the stage's row, then the entry for the current round; a missing row, entry or award
// gives an empty list.
std::vector<RewardRecord> DefendGoddessView::boxRewards(int stage) const {
    const auto row = ConfigManager::getGoddessConfig(goddess().getAwardCfgName(), stage);
    const auto award = row ? roundAward(row->award_list_2) : nullptr;
    return award ? award->index : std::vector<RewardRecord>{};
}

void DefendGoddessView::openPopup(int stage) {
    const int position = positionOf(stage);
    if (position == 0) return;
    // There is one pop-up per slot of a page, so the position is folded into a page: with 4 a
    // page, position 6 uses pop-up 2.
    const int shown = (position - 1) % BOXES + 1;
    const auto& node = _ui.root.awardNode;
    const bool received = goddess().getAwardStage(stage);
    std::vector<RewardRecord> rewards = boxRewards(stage);
    // Filtered before counting, so no empty cells are left for unknown items.
    std::erase_if(rewards, [](const RewardRecord& reward) { return !ConfigManager::getItemData(reward.tid); });
    for (int slot = 1; slot <= BOXES; ++slot) nth(node.wtAwardPreview, slot)->setVisible(slot == shown);
    const Popup& popup = nth(node.wtAwardPreview, shown);
    popup.pgvAccAward->setItemCount(countOf(rewards));
    for (int at = 0; at < countOf(rewards); ++at) {
        const Popup::WtAccAward cell{popup.pgvAccAward->getItem(at)};
        const PropItem item = PropItem::createRewardItem(cell.cell, rewards.at(static_cast<std::size_t>(at)));
        item.setAwardGetState(received);
        cell.imgCheck->setVisible(false);
        cell.imgBossTag->setVisible(false);
    }
    node.awardBg->setVisible(true);
    selectBox(stage);
}

// Marks the box with this stage on the current page and unmarks the others there, so a stage that
// is not on the page, such as 0, clears the selection. Other pages are not touched.
void DefendGoddessView::selectBox(int stage) {
    const auto page = _ui.root.wtAwardPro.pgvBox->getItem(_pager.currentPage());
    if (!page) return;
    const BoxPage boxes{page};
    for (const auto& box : boxes.wtBoxItem) box.imgSelect->setVisible(box->getIntParam("key") == stage);
}

void DefendGoddessView::hidePopups() {
    const auto& node = _ui.root.awardNode;
    for (const auto& popup : node.wtAwardPreview) {
        popup->setVisible(false);
        popup.pgvAccAward->clearItems();
    }
    node.awardBg->setVisible(false);
}

void DefendGoddessView::scrollToFirstUnreceived() {
    const DefendGoddessModel& model = goddess();
    // Without award data it is unknown which boxes were received, so the list stays where it is.
    if (model.getAwardList().empty() || _boxStages.empty()) return;
    const auto first = std::ranges::find_if(_boxStages, [&model](int stage) { return !model.getAwardStage(stage); });
    // When everything is received the last box is the target: with 8 boxes and 4 a page, (8 - 1) /
    // 4 gives page 1, the last one.
    const int position =
        first == _boxStages.end() ? countOf(_boxStages) : static_cast<int>(first - _boxStages.begin()) + 1;
    const int page = (position - 1) / BOXES;
    if (page != _pager.currentPage()) _pager.scrollToPage(page);
}

void DefendGoddessView::onPageSettled() {
    // onSettled must run in any case, since it updates the bar and the arrows. Only after a marked
    // scroll does the window go on to open the pop-up of the page's last box.
    if (!_pager.onSettled()) return;
    const auto page = _ui.root.wtAwardPro.pgvBox->getItem(_pager.currentPage());
    if (!page) return;
    const BoxPage boxes{page};
    openPopup(static_cast<int>(nth(boxes.wtBoxItem, BOXES)->getIntParam("key")));
}

// Repaints just the current page after a claim. The page number is captured now, and the delayed
// pop-up opens only if the claimed stage belongs to that page; a stage without a box gives -1 and
// so opens nothing here.
void DefendGoddessView::onAwardRefresh(const Event::DefendGoddessAwardRefresh& refresh) {
    const auto& list = _ui.root.wtAwardPro.pgvBox;
    const int current = _pager.currentPage();
    if (const auto page = list->getItem(current)) fillPage(BoxPage{page}, current);
    const int stage = refresh.index;
    game().timer().delayCallback(PopupDelay, {whileOpen(), [this, stage, current] {
                                                  const int page =
                                                      positionOf(stage) == 0 ? -1 : (positionOf(stage) - 1) / BOXES;
                                                  if (page == current) openPopup(stage);
                                              }});
    _ui.root.wtGodness.imgAlreadyGet->setVisible(_companionStage != 0 &&
                                                 DefendGoddessController::get().getAwardStage(_companionStage));
    scrollToFirstUnreceived();
}

void DefendGoddessView::onMapChange(const Event::MapChange&) {
    if (MapTypeUtil::isInDefendGoddess()) close();
}

// Reveals one star each time more than StarSeconds have gathered. The surplus is dropped, so a
// long frame still reveals one star, and updates are switched off after the fourth.
void DefendGoddessView::onUpdate(double seconds) {
    _starTime += seconds;
    if (_starTime <= StarSeconds) return;
    _starTime = 0;
    const auto& star = nth(_ui.root.wtGodness.wtPetName.imgStar, _nextStar);
    star->setVisible(true);
    UIUtil::addEffectRo(star, STAR_EFFECT, {.once = true, .remove = true});
    if (++_nextStar > STARS) enableUpdate(false);
}

// The bubble speaks until the companion's stage is reached, fading in and out every six seconds.
void DefendGoddessView::startBubble() {
    const auto& bubble = _ui.root.wtDia;
    // Without a companion its stage is 0, so this also hides the bubble then. A timer still
    // running is ended by the next tickBubble.
    if (goddess().getCurStage() >= _companionStage) {
        bubble->setVisible(false);
        return;
    }
    // refresh calls this again while the window is open; keeping the running timer leaves the
    // rhythm undisturbed.
    if (_bubbleTimer != 0) return;
    // A fade from an earlier opening may still be running or have left the bubble transparent, so
    // both are undone.
    bubble->stopAllActions();
    bubble->setVisible(true);
    bubble->setOpacity(255);
    _bubbleTimer = setTimer(1, &DefendGoddessView::tickBubble);
}

void DefendGoddessView::tickBubble() {
    if (goddess().getCurStage() >= _companionStage) {
        killTimer(std::exchange(_bubbleTimer, 0));
        return;
    }
    // Ticks 1 to 5 return here, and the sixth resets the count and switches the bubble.
    if (++_bubbleSeconds <= BubbleTurn) return;
    _bubbleSeconds = 0;
    const auto& bubble = _ui.root.wtDia;
    if (bubble->isVisible()) {
        std::vector<engine::Action> steps;
        steps.push_back(engine::action::fadeOut(BubbleFade));
        // Hiding after the fade is what lets the next turn see that the bubble is off and fade it
        // in.
        steps.push_back(engine::action::hide());
        bubble->runAction(engine::action::sequence(std::move(steps)));
    } else {
        // Made transparent before it is shown, so it does not flash at full opacity.
        bubble->setOpacity(0);
        std::vector<engine::Action> steps;
        steps.push_back(engine::action::show());
        steps.push_back(engine::action::fadeIn(BubbleFade));
        bubble->runAction(engine::action::sequence(std::move(steps)));
    }
}

// The window closes with the cycle, showing no 0.
void DefendGoddessView::startCountdown() {
    const std::int64_t endTime = LoopActivityController::get().getEndTime();
    // If the end has already passed, no countdown starts, so the window is not closed at once.
    if (endTime <= GameData::get().getServerTime()) return;
    _countdown.startUntil(
        endTime,
        [this](std::int64_t left) {
            if (left > 0) _ui.root.LimitedTime->setText(lang(text::GoddessCycleLeft, spanText(left)));
        },
        [this] { close(); });
}

// The checks run in order and the first that fails shows its message; the request goes out only
// after all three pass.
void DefendGoddessView::enter() {
    auto& tips = TipController::get();
    if (MapTypeUtil::isInDefendGoddess()) return tips.showMsgOnNode(lang(text::AlreadyDefendingGoddess));
    if (goddess().getRemainTimes() <= 0) return tips.showMsgOnNode(lang(text::GoddessNoAttempts));
    if (LoopActivityController::get().checkIsClearing(LoopActivityDefine::TypeGuildDup))
        return tips.showMsgOnNode(lang(text::ActivityNotOpen));
    DefendGoddessController::get().requestApplyEnter();
}
