/*
 * Shows the daily activities as rows, with the details of the chosen row in a panel beside them.
 * refreshList() takes the rows from the model, resets the list only when they differ, and scrolls
 * to the half that holds the choice. select() moves the mark and redraws the panel, both of which
 * depend on _selectedIndex. Opening needs a fixed order: the asked kind is stored, the list is
 * filled, the panel is drawn, and last the guide arrow is placed, since it needs a row's cell to
 * point at.
 */
#include "zelgame/playhall/view/DailyTabView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/item_data.h"
#include "zelgame/convoy/ConvoyEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/petPVP/PetPVPEvents.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/task/TaskEvents.h"

namespace {

using DailyRow = layout::PlayhallDailytab::PbItem;
using DailyAwardCell = layout::PlayhallDailytab::PbRightPanel::AwardCell;

/// The double badge's look by the row's kind, and none.
constexpr int DOUBLE_LOOK_TEAM = 0;
constexpr int DOUBLE_LOOK = 1;
constexpr int DOUBLE_LOOK_NONE = 5;
/// Rows lower in the list are drawn under those above them.
constexpr int TOP_ROW_ORDER = 100;

PlayHallModel& dailyHall() {
    return PlayHallController::getModel();
}

// A row that is not doubled gets look 5 whatever its type; a doubled one gets 0 for
// LingShouZhiLuan and 1 for any other type.
int doubleLookOf(const DailyActivityItem& item) {
    if (!item.isDoubleAward) return DOUBLE_LOOK_NONE;
    return item.type == PlayHallDefine::RiChangActivityType::LingShouZhiLuan ? DOUBLE_LOOK_TEAM : DOUBLE_LOOK;
}

// An unknown item gives an empty text. The quality is held between 0 and MaxTypeNumber before it
// indexes the colours, so a value of -2 takes colour 0.
std::string awardNameText(int itemTid) {
    const auto row = ConfigManager::getItemData(itemTid);
    if (!row) return {};
    const int quality = std::clamp(row->defaultcolor, 0, Quality::MaxTypeNumber);
    return fmt::format("<font align = 'center' color = '{}'>{}</font>", Quality::PropNameColor.at(quality), row->name);
}

}  // namespace

void DailyTabView::bindAllEvents() {
    bindEvent(_ui.pgvList, zel::ItemAdd, &DailyTabView::onItemAdd);
}

void DailyTabView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::DailyActivityUpdate>([this] {
        refreshList();
        refreshRightPanel();
    });
    // These events redraw the rows alone; the panel keeps what it shows.
    addGlobalEventHandler<Event::UpdatePetPVPAwardState, Event::TeamTaskUpdate, Event::UpdateConvoyTimesLeft,
                          Event::UpdateActivityNotice, Event::TaskInfoUpdate>([this] { refreshList(); });
}

void DailyTabView::active(int /*tab*/, std::optional<int> dailyType) {
    // Asks for fresh data, while the page is filled at once from what the model already holds;
    // DailyActivityUpdate redraws both parts later.
    PlayHallController::get().csActivityData();
    _askedType = dailyType;
    refreshList(true);
    // The select() inside refreshList() runs before the new rows are stored and may have drawn the
    // panel from the former ones, so it is drawn again here.
    refreshRightPanel();
    checkGuide();
}

void DailyTabView::refreshList(bool isFirstFill) {
    std::vector<DailyActivityItem> rows = dailyHall().getDailyNeededDatas();
    if (isFirstFill) {
        // If the asked type stands third, index 2 is chosen; without a match the choice is 0.
        // Later refreshes skip this and keep the player's choice.
        const auto asked = std::ranges::find(rows, _askedType.value_or(-1), &DailyActivityItem::type);
        select(asked == rows.end() ? 0 : static_cast<int>(asked - rows.begin()));
    }
    const bool hasChanged = rows != _rows;
    _rows = std::move(rows);
    if (hasChanged || isFirstFill) _ui.pgvList->reset(countOf(_rows));
    // Index 5 still scrolls to the top and index 6 to the bottom. This happens on every refresh,
    // even when the rows have not changed.
    if (_selectedIndex > LastTopRow) {
        _ui.pgvList->jumpToBottom();
    } else {
        _ui.pgvList->jumpToTop();
    }
}

void DailyTabView::onItemAdd(const zel::ItemEvent& event) {
    const DailyRow row{event.item};
    const int index = event.index;
    const DailyActivityItem& item = _rows.at(index);
    row.labTimes->setText(item.progressStr);
    row.labName->setText(item.name);
    row.imgIcon->setPictureName(item.icon);
    row.scState->setState(item.state);
    row.scState.labContent->setText(item.strContent);
    UIUtil::setRedDocVisible(row.scState.btnGoto, item.isRed);
    row.simgDouble->setState(doubleLookOf(item));
    // Cells are drawn anew on a reset, so the mark is set from _selectedIndex here too and not
    // only in select().
    row.pbSelected->setVisible(index == _selectedIndex);
    // Row 0 gets order 100 and row 3 gets 97.
    row->setLocalZOrder(TOP_ROW_ORDER - index);
    bindEvent(row, [this, index] { select(index); });
    bindEvent(row.scState.btnGoto, [this, index] { onGoClicked(index); });
}

void DailyTabView::select(int index) {
    // Choosing the same row again does nothing, except while no rows are stored, when the choice
    // is carried through so that the first fill gets past this test.
    if (index == _selectedIndex && !_rows.empty()) return;
    // The list may have no cell for an index at the moment; the mark is then left to onItemAdd().
    if (const auto old = _ui.pgvList->getVisitItem(_selectedIndex)) DailyRow{old}.pbSelected->setVisible(false);
    _selectedIndex = index;
    if (const auto chosen = _ui.pgvList->getVisitItem(index)) DailyRow{chosen}.pbSelected->setVisible(true);
    refreshRightPanel();
}

void DailyTabView::refreshRightPanel() {
    const auto& panel = _ui.pbRightPanel;
    // The list can shrink below the chosen index; hiding the panel then keeps the at() below in
    // range.
    panel->setVisible(_selectedIndex >= 0 && _selectedIndex < countOf(_rows));
    if (!panel->isVisible()) return;
    const DailyRightInfo info = dailyHall().getActivityRightInfoInDaily(_rows.at(_selectedIndex).id);
    panel.labActName->setText(info.name);
    panel.labNeedLv->setText(info.needLvStr);
    panel.labTime->setText(info.timeStr);
    panel.rlDesc->setText(info.desc);
    panel.lvAwards->clearItems();
    for (const ActivityAward& award : info.awards) {
        const auto cell = panel.lvAwards->addItem<DailyAwardCell>();
        PropItem::createItem(cell.imgItem, PropsController::createPropsVo({.itemTid = award.tid, .cnt = award.num}));
        cell.rlItemName->setText(awardNameText(award.tid));
    }
}

void DailyTabView::onGoClicked(int index) {
    const DailyActivityItem& item = _rows.at(index);
    PlayHallDefine::TurnToFunc(item.type, item.id);
    checkGuide();
}

// Takes the old arrow away before any test, so the page keeps at most one arrow and none once the
// guide no longer applies. A new one is set only if step 1 passes its check, the arena row exists
// and its cell is present. It runs at opening and after each press of a go button.
void DailyTabView::checkGuide() {
    using namespace GuideDefine::GUIDE_ID;
    auto& guide = GuideController::get();
    if (_guideArrowOn) guide.removeGuideArrowOf(_guideArrowOn);
    _guideArrowOn = nullptr;
    if (!guide.checkGuideById(PET_FIGHT, 1)) return;
    // The step points at the pet arena row's go button.
    const auto arena =
        std::ranges::find(_rows, PlayHallDefine::RiChangActivityType::JiangHuBang, &DailyActivityItem::type);
    if (arena == _rows.end()) return;
    const auto shown = _ui.pgvList->getVisitItem(static_cast<int>(arena - _rows.begin()));
    if (!shown) return;
    const auto button = DailyRow{shown}.scState.btnGoto;
    guide.doGuide(button, PET_FIGHT, 2, false, {}, this);
    _guideArrowOn = button;
}
