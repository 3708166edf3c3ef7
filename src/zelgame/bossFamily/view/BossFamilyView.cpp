/*
 * Shows the boss family window: floor tabs, the chosen floor's bosses, and the drops and follow
 * mark of the selected boss. The selection is one number, _index, which counts common bosses from
 * 1 upwards and super bosses from -1 downwards; bossAt turns it into a boss. active goes through
 * initBossFamily to onUpdateBoss, which refills the lists and selects a boss, and floor changes
 * and boss events enter at onUpdateBoss as well. While _isCounting is set, onUpdate moves the
 * countdowns on.
 */
#include "zelgame/bossFamily/view/BossFamilyView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "platform/ui/scroll/ScrollView.h"
#include "schema/boss_family_config.h"
#include "schema/monster.h"
#include "schema/scene.h"
#include "texts/bossFamily.h"
#include "texts/common.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyLooks.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/tip/TipController.h"

namespace {

using Part = layout::BossFamily::Wt::WtLeft::WtSpecialBoss::WtSpecialBossPart;
using BossItem = layout::BossFamily::Wt::WtLeft::BossItem;
using TabItem = layout::BossFamily::Wt::WtLeft::TabItem;

// For floors with super bosses, whose widget is shown beside the list; onUpdateBoss takes
// LIST_FULL for the others.
constexpr zel::Size LIST_SHORT{310, 198};
constexpr zel::Size LIST_FULL{310, 420};
constexpr double SCROLL_DELAY = 0.06;
/// How far the list goes back from the selected boss at most, so that the bosses below it stay in sight: whole rows, so
/// that the list's top row is not cut.
constexpr int ROWS_BACK = 2;
constexpr float DROP_CELL = 66;
constexpr std::string_view SHORT_COLOUR = "#ff5656";
constexpr std::string_view ENOUGH_COLOUR = "#37ff9f";
constexpr auto LOCKED_COLOUR = engine::Color::hex(0xFF5656);
constexpr auto PLAIN_COLOUR = engine::Color::hex(0xC6B39E);
constexpr std::string_view CHOSEN_THEME_COLOUR = "brown";
constexpr auto LOCKED_ON_CHOSEN = engine::Color::hex(0xBF2B22);

BossFamilyModel& family() {
    return BossFamilyController::getModel();
}

// A map without a scene entry gives 0, so its tab and the enter button are not drawn as locked.
int minLevelOf(int mapId) {
    const auto scene = ConfigManager::getScene().find(mapId);
    return scene ? scene->min_level : 0;
}

bool isActivity() {
    return BossFamilyController::get().isInActivityTime();
}

}  // namespace

void BossFamilyView::onCreate() {
    followGuide(*this, _ui.wt.wtRight.btnGoToPlay, {GuideDefine::GUIDE_ID::BOSS_FAMILY, 1});
}

void BossFamilyView::bindAllEvents() {
    const auto& right = _ui.wt.wtRight;
    bindEvent(_ui.wt.wtLeft.pgvTabs, zel::ItemAdd, &BossFamilyView::onTabAdd);
    bindEvent(_ui.wt.wtLeft.pgvBossList, zel::ItemAdd, &BossFamilyView::onBossAdd);
    for (std::size_t place = 0; place < _ui.wt.wtLeft.wtSpecialBoss.wtSpecialBoss.size(); ++place) {
        // Place 0 becomes selection -1 and place 1 becomes -2, which is what bossAt decodes.
        bindEvent(_ui.wt.wtLeft.wtSpecialBoss.wtSpecialBoss.at(place),
                  [this, place] { selectBoss(-static_cast<int>(place) - 1); });
    }
    bindEvent(right.btnGoToPlay, [this] { BossFamilyController::get().enterBossFamilyScene(_selectMapId); });
    bindEvent(right.btnAddTimes, [] { BossFamilyController::get().addTimerLogic(); });
    bindEvent(right.btnKillRecord, [this] {
        // The boss is looked up at the click. With no selection, or one that no longer has a boss,
        // the button does nothing.
        if (const auto boss = _index ? bossAt(*_index) : nullptr)
            BossFamilyController::get().openBossFamilyKillRecord(boss->row->tid);
    });
    bindEvent(right.btnHelp, [this] {
        TipController::get().showHelp(lang(text::BossFamilyHelp), _ui.wt.wtRight.btnHelp->getDerivedPosition());
    });
    bindEvent(right.btnAttentionList, [] { BossFamilyController::get().openFollowView(); });
    bindEvent(right.widgetCheckbox, &BossFamilyView::onFollowClicked);
}

void BossFamilyView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateBossFamilyTimes>(&BossFamilyView::showStamina);
    addGlobalEventHandler<Event::UpdateBossFamilyFollow>(&BossFamilyView::refreshFollowMarks);
    addGlobalEventHandler<Event::UpdateBossFamilyBoss, Event::OperateActivityEnterVisible>(
        &BossFamilyView::onUpdateBoss);
}

void BossFamilyView::active() {
    BossFamilyModel& model = family();
    if (!model.getHasTouchTab()) {
        // The flag is set before the events go out, so that a listener that asks the model already
        // finds the tab touched. On later openings the flag skips this block.
        model.setHasTouchTab();
        fireGlobalEvent(Event::DestinyBossFamilyIconRed{});
        fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
    }
    initBossFamily();
    setInActivityDownTime();
    enableUpdate(true);
}

// Clearing _isCounting is what stops the timed work, since onUpdate then returns at once.
// _selectMapId is kept, so the next opening comes back to the same floor, with the selection made
// anew.
void BossFamilyView::deactive() {
    _isCounting = false;
    _tabIndex.reset();
    _index.reset();
}

// Fills the whole view. Besides active, setInActivityDownTime calls it when the activity's end is
// reached, so it has to work on a view that is already open and filled.
void BossFamilyView::initBossFamily() {
    showStamina();
    _ui.wt.wtRight.labGiftCounts->setText("");
    _ui.wt.wtRight.labDropTipText->setText(lang(isActivity() ? text::DropTipRampage : text::DropTipPlain));
    // 0 means that no floor has been chosen yet; only then does the player's level decide.
    if (_selectMapId == 0) _selectMapId = family().defaultMapId(MainPlayData::get().level);
    onUpdateBoss();
    const auto floor = family().getFloorByMapId(_selectMapId);
    // Has to be set before the tabs are reset, because onTabAdd compares each floor with it to
    // mark the chosen one. A map that is not among the floors falls back to floor 1.
    _tabIndex = floor.value_or(1);
    _ui.wt.wtLeft.pgvTabs->reset(family().getMapNum());
    _ui.wt.wtRight.btnGoToPlay->setGrayEnabled(MainPlayData::get().level < minLevelOf(_selectMapId));
    _ui.wt.wtRight.lab4->setText(lang(text::StaminaRule));
    _ui.wt.wtRight.widgetCheckbox->setVisible(true);
}

void BossFamilyView::showStamina() {
    const int times = family().getTimes();
    _ui.wt.wtRight.lab3->setText(lang(text::StaminaLine, times <= 0 ? SHORT_COLOUR : ENOUGH_COLOUR, times));
}

const std::vector<FloorBoss>& BossFamilyView::commonBosses() const {
    return family().getBossListByMapId(_selectMapId);
}

const std::vector<FloorBoss>& BossFamilyView::superBosses() const {
    return family().getSuperBossListByMapId(_selectMapId);
}

// Decodes a selection: -2 is place 1 among the super bosses, 3 is place 2 among the common ones,
// and 0 is read as 1. A place past the list's end gives null, which callers must expect. The
// pointer leads into the model's own list, so callers fetch it for each use and do not store it.
const FloorBoss* BossFamilyView::bossAt(int selection) const {
    const auto& list = selection < 0 ? superBosses() : commonBosses();
    const int place = (selection < 0 ? -selection : std::max(selection, 1)) - 1;
    return place < static_cast<int>(list.size()) ? &list.at(static_cast<std::size_t>(place)) : nullptr;
}

// Refills the boss lists for the current floor and selects afresh. It runs on opening, on a floor
// change and on boss or activity events, so it must not rely on what was selected before.
void BossFamilyView::onUpdateBoss() {
    // Only a dead boss or a running activity has a time to count down; otherwise onUpdate has
    // nothing to do.
    _isCounting = family().isBossDead() || isActivity();
    _sinceTick = 0;
    const bool hasSupers = !superBosses().empty();
    auto& left = _ui.wt.wtLeft;
    left.wtSpecialBoss->setVisible(hasSupers);
    left.pgvBossList->setSize(hasSupers ? LIST_SHORT : LIST_FULL);
    left.pgvBossList->reset(static_cast<int>(commonBosses().size()));
    if (hasSupers) drawSuperBosses();
    // The model's choice for this floor and level replaces whatever was selected, also when an
    // event brings the refill while the view is open.
    _selectBossIndex = family().getSelectBossIndex(_selectMapId, MainPlayData::get().level);
    // selectBoss ignores a selection equal to the current one. Without this reset, moving from
    // boss 1 of one floor to boss 1 of another would leave the former floor's drops on display.
    _index.reset();
    selectBoss(_selectBossIndex);
    if (commonBosses().empty()) {
        _awardInfos.clear();
        AwardCells::show(_ui.wt.wtRight.lvDrops.dropRow, std::vector<RewardRecord>{});
    }
    // The scroll runs after the delay and reads _index at that moment, so a boss clicked in
    // between is the one scrolled to.
    game().timer().delayCallback(SCROLL_DELAY, {whileOpen(), [this] { scrollToSelection(); }});
}

void BossFamilyView::scrollToSelection() {
    const int count = static_cast<int>(commonBosses().size());
    // A super boss stands apart from the list, which stays at its top.
    if (count == 0 || !_index || *_index < 1) return;
    auto& list = *_ui.wt.wtLeft.pgvBossList;
    // The selection counts from 1 and the list's children from 0, so selection 5 jumps to child 4.
    // The min keeps a selection beyond the list on its last row.
    list.jumpToChildByIndex(std::min(*_index, count) - 1);
    // Among the last three the jump has already reached the list's end, and going back would take the selected boss
    // out of sight below.
    if (*_index >= count - ROWS_BACK) return;
    // The short list beside the super bosses holds less than three rows: it goes back only as far as keeps the
    // selected boss whole in sight.
    const float pitch = list.getLinePitch();
    const float roomAbove = list.getViewLength() - list.getItemSize().height;
    // Counts the whole rows that fit above the selected one. If rows were 80 high with a pitch of
    // 84, a view of 198 would leave 118 and go back one row; a view of 420 would leave 340, enough
    // for four, and be held to ROWS_BACK.
    const int rowsBack = std::clamp(static_cast<int>(std::floor(roomAbove / pitch)), 0, ROWS_BACK);
    // Near the top the step back could pass the list's start, so the offset is held at 0.
    list.jumpToOffset(std::max(list.getScrollOffset() - static_cast<float>(rowsBack) * pitch, 0.0F));
}

// Draws one tab. The event's index counts from 0 and the floors from 1, so index 0 is floor 1 and
// takes the first entry of the map id list.
void BossFamilyView::onTabAdd(const zel::ItemEvent& event) {
    const TabItem tab{event.item};
    const int floor = event.index + 1;
    const int mapId = family().getMapIdList().at(static_cast<std::size_t>(event.index));
    const int minLevel = minLevelOf(mapId);
    // While _tabIndex is empty it equals no floor, and no tab is drawn as chosen.
    const bool isChosen = floor == _tabIndex;
    tab.tabBg->setState(isChosen ? 1 : 0);
    // A number without a Chinese numeral from Common is written in digits.
    tab.labFloor->setText(lang(text::FloorTab, Common::getChineseNum(floor).value_or(std::to_string(floor))));
    tab.labLevel->setText(fmt::format("({}级)", minLevel));
    const bool isLocked = MainPlayData::get().level < minLevel;
    // The chosen tab's face is gold: its texts take the dark colours that read on it.
    if (isChosen) {
        tab.labFloor->setTextColor(CHOSEN_THEME_COLOUR);
        tab.labLevel->setTextColor(isLocked ? LOCKED_ON_CHOSEN : tab.labFloor->getThemeColor(CHOSEN_THEME_COLOUR));
    } else {
        tab.labFloor->setTextColor(PLAIN_COLOUR);
        tab.labLevel->setTextColor(isLocked ? LOCKED_COLOUR : PLAIN_COLOUR);
    }
    bindEvent(event.item, [this, floor] { selectFloor(floor); });
}

void BossFamilyView::selectFloor(int floor) {
    floor = std::max(floor, 1);
    // A click on the chosen tab ends here, so the selected boss and the scroll position stay.
    if (floor == _tabIndex) return;
    _index.reset();
    _ui.wt.wtRight.labDropTipText->setText(lang(isActivity() ? text::DropTipRampage : text::DropTipPlain));
    _tabIndex = floor;
    const auto& maps = family().getMapIdList();
    if (floor > static_cast<int>(maps.size())) return;
    _selectMapId = maps.at(static_cast<std::size_t>(floor - 1));
    _ui.wt.wtRight.btnGoToPlay->setGrayEnabled(MainPlayData::get().level < minLevelOf(_selectMapId));
    // The visible tabs still carry the former choice. They are updated after _tabIndex has
    // changed, because their drawing reads it.
    _ui.wt.wtLeft.pgvTabs->updateVisitItems();
    onUpdateBoss();
}

// Row 0 of the list is selection 1. The click handler keeps that number and not the boss, so
// bossAt resolves it against the floor shown at the time of the click.
void BossFamilyView::onBossAdd(const zel::ItemEvent& event) {
    const BossItem item{event.item};
    const int selection = event.index + 1;
    const FloorBoss& boss = commonBosses().at(static_cast<std::size_t>(event.index));
    BossFamilyLooks::drawBoss(item, boss, _index == selection);
    bindEvent(event.item, [this, selection] { selectBoss(selection); });
}

// The layout has a fixed set of places. Those beyond the floor's super bosses are hidden: with one
// super boss, bossAt(-2) gives null and the second place disappears.
void BossFamilyView::drawSuperBosses() {
    const auto& places = _ui.wt.wtLeft.wtSpecialBoss.wtSpecialBoss;
    for (std::size_t place = 0; place < places.size(); ++place) {
        const FloorBoss* boss = bossAt(-static_cast<int>(place) - 1);
        places.at(place)->setVisible(boss != nullptr);
        if (boss) BossFamilyLooks::drawBoss(places.at(place), *boss, _index == -static_cast<int>(place) - 1);
    }
}

void BossFamilyView::selectBoss(int selection) {
    // 0 belongs to neither side of the numbering and is taken as the first common boss.
    if (selection == 0) selection = 1;
    if (_index == selection) return;
    const FloorBoss* boss = bossAt(selection);
    // A selection without a boss leaves the former one in force, along with its drops and
    // highlight.
    if (!boss) return;
    // Set before redrawHighlights, which compares every item with it.
    _index = selection;
    showDrops(*boss);
    redrawHighlights();
    _ui.wt.wtRight.widgetCheckbox.check->setVisible(family().isFollowed(boss->row->tid));
}

// Switches the frame only on the items that the list holds at present; an item added later gets
// its own from onBossAdd. List indices start at 0, hence the plus 1.
void BossFamilyView::redrawHighlights() {
    for (const auto& [index, widget] : _ui.wt.wtLeft.pgvBossList->getVisitItems())
        BossItem{widget}.img9->setVisible(_index == index + 1);
    const auto& places = _ui.wt.wtLeft.wtSpecialBoss.wtSpecialBoss;
    for (std::size_t place = 0; place < places.size(); ++place)
        places.at(place).img9->setVisible(_index == -static_cast<int>(place) - 1);
}

// Redraws only the follow marks after the model's follow list has changed. Going through
// onUpdateBoss instead would also reset the selection and the scroll position.
void BossFamilyView::refreshFollowMarks() {
    const BossFamilyModel& model = family();
    const FloorBoss* chosen = _index ? bossAt(*_index) : nullptr;
    // Without a selected boss the box is shown unticked.
    _ui.wt.wtRight.widgetCheckbox.check->setVisible(chosen && model.isFollowed(chosen->row->tid));
    for (const auto& [index, widget] : _ui.wt.wtLeft.pgvBossList->getVisitItems()) {
        if (const FloorBoss* boss = bossAt(index + 1))
            BossItem{widget}.imgFollowIcon->setVisible(model.isFollowed(boss->row->tid));
    }
    if (superBosses().empty()) return;
    const auto& places = _ui.wt.wtLeft.wtSpecialBoss.wtSpecialBoss;
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (const FloorBoss* boss = bossAt(-static_cast<int>(place) - 1))
            places.at(place).imgFollowIcon->setVisible(model.isFollowed(boss->row->tid));
    }
}

void BossFamilyView::showDrops(const FloorBoss& boss) {
    // The preview depends on whether the activity runs and on the character's sex, so it is worked
    // out again on each selection.
    _awardInfos = BossFamilyLooks::dropPreview(*boss.row, isActivity(), MainPlayData::get().sex == GameConsts::SEX_MAN);
    std::vector<RewardRecord> cells;
    for (const int tid : _awardInfos) cells.push_back({.tid = tid, .num = 1});
    // The limit equals the number of cells, so the whole preview is shown. The num of 1 is only
    // there to fill the record, as notShowCnt keeps counts off the cells.
    AwardCells::show(_ui.wt.wtRight.lvDrops.dropRow, cells,
                     {.size = DROP_CELL, .most = static_cast<int>(cells.size()), .item = {.notShowCnt = true}});
    _ui.wt.wtRight.lvDrops->jumpToTop();
    _ui.wt.wtRight.wtStage.imgBg->setPictureName(BossFamilyLooks::backgroundOf(*boss.row));
}

// Does not touch the tick itself: it sends a request, and the tick follows in refreshFollowMarks
// once the model reports the change. Ending a follow is sent at once, while a new follow asks the
// player first.
void BossFamilyView::onFollowClicked() {
    const FloorBoss* boss = _index ? bossAt(*_index) : nullptr;
    if (!boss) return;
    const int tid = boss->row->tid;
    BossFamilyController& controller = BossFamilyController::get();
    if (family().isFollowed(tid)) return controller.sendFollowBossTid(tid, BossFamilyConst::FollowType::Cancel);
    const auto nameOf = [](int bossTid) {
        const auto monster = ConfigManager::findMonster(bossTid);
        return monster ? monster->name : std::string();
    };
    const int level = boss->level;
    const auto& followed = family().getFollowBossList();
    std::string question;
    if (std::ssize(followed) >= BossFamilyConst::FOLLOW_NUM_MAX) {
        // With the follow list full, the question names its last entry as the one to be replaced.
        // If that boss cannot be found, its level reads 0.
        const int replaced = followed.back();
        const auto replacedBoss = family().getBossByIndex(family().getCfgByTid(replaced));
        question =
            lang(text::FollowReplaceAsk, nameOf(replaced), replacedBoss ? replacedBoss->level : 0, nameOf(tid), level);
    } else {
        question = lang(text::FollowAsk, nameOf(tid), level);
    }
    // The request carries only the new boss's tid, also when the question has named one to be
    // replaced.
    TipController::get().showConfirm(
        lang(text::FollowTitle), question,
        {whileOpen(),
         [tid] { BossFamilyController::get().sendFollowBossTid(tid, BossFamilyConst::FollowType::Follow); }});
}

// Adds up dt until it reaches 1: steps of 0.4 fire on the third, at 1.2, and the 0.2 left over is
// dropped. The activity's countdown does not drift from this, since it is worked out from the
// server's time on each tick.
void BossFamilyView::onUpdate(double dt) {
    if (!_isCounting) return;
    _sinceTick += dt;
    if (_sinceTick < 1) return;
    _sinceTick = 0;
    if (family().isBossDead()) refreshTimes();
    setInActivityDownTime();
}

// Redraws just the return times of the items on display, so a tick does not disturb the selection
// or the scroll position.
void BossFamilyView::refreshTimes() {
    for (const auto& [index, widget] : _ui.wt.wtLeft.pgvBossList->getVisitItems()) {
        if (const FloorBoss* boss = bossAt(index + 1)) BossFamilyLooks::drawRefresh(BossItem{widget}, *boss);
    }
    if (superBosses().empty()) return;
    const auto& places = _ui.wt.wtLeft.wtSpecialBoss.wtSpecialBoss;
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (const FloorBoss* boss = bossAt(-static_cast<int>(place) - 1))
            BossFamilyLooks::drawRefresh(places.at(place), *boss);
    }
}

void BossFamilyView::setInActivityDownTime() {
    const auto& label = _ui.wt.wtRight.wtStage.rlabShowWhenRampage;
    if (!isActivity()) return label->setText("");
    const auto end = PlayHallController::getModel().getEndTimestamp(PlayHallDefine::ActivityIdList::BossFamily);
    const auto now = GameData::get().getServerTime();
    // The activity still counts as running but its end time has come, so the label is emptied and
    // the view filled again. This does not recurse, because initBossFamily does not call this
    // method.
    if (end <= now) {
        label->setText("");
        return initBossFamily();
    }
    label->setText(lang(text::RampageEndsIn, Time::getRemainTime(static_cast<double>(end), static_cast<double>(now))));
}
