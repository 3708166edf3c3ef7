/*
 * Shows what the last super open brought: a grid with one cell for each skill won, and the
 * experience and chips gained. active() builds the cell list and resets the grid, and onItemAdd()
 * fills each cell and reveals it after a delay that grows with its index. From fifteen cells on,
 * the grid scrolls to its end by itself and later cells appear without delay. Touch stays off
 * until the last cell is shown. The delayed steps share one set of timers, which is dropped when
 * the window opens and closes.
 */
#include "zelgame/petSkillBox/view/PetSkillBoxSuccessView.h"

#include <algorithm>
#include <cmath>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/item_data.h"
#include "texts/petSkillBox.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/view/SkillBoxLooks.h"
#include "zelgame/props/view/PropItem.h"

using Cell = layout::PetSkillBoxViewSuccess::Cell;

using namespace SkillBoxLooks;

namespace {

constexpr int CHIP_ITEM = 1110001;
constexpr int EXP_ITEM = 10038;
constexpr int ROW_COUNT = 5;
/// The cell at which the list starts to scroll: three rows, less one.
constexpr int SCROLL_CELL = 3 * ROW_COUNT - 1;
// The delay from one cell to the next: cell 0 appears after 0.1, cell 4 after 0.5.
constexpr double APPEAR_STEP = 0.1;
constexpr double SCROLL_STEP = 0.3;
// Two rows of five cells, which the scroll time leaves out.
constexpr int ROWS_IN_VIEW_CELLS = 10;

// The amounts arrive as text. Anything that is not a whole number, and any number below 1, gives
// no count.
std::optional<int> wholeCount(const std::string& value) {
    const auto count = parseInteger(value);
    if (!count || *count < 1) return std::nullopt;
    return static_cast<int>(*count);
}

engine::Color nameColor(int tid) {
    const auto item = ConfigManager::getItemData(tid);
    // An item without a row gets colour 0, and a colour out of range is clamped to the nearest
    // valid one.
    const int color = item ? std::clamp(item->defaultcolor, 0, Quality::MaxTypeNumber) : 0;
    return QualityLooks::getNameColorByStep(color, NameColors::ExceptBag);
}

}  // namespace

// An entry with value "3" becomes three cells. The total stops at the depot's capacity: with room
// for 100, entries of 80 and 30 give 80 and 20 cells. This limit works in the answer's order,
// before the sort.
std::vector<int> PetSkillBoxSuccessView::expandCells() {
    std::vector<int> cells;
    const int room = PetSkillBoxModel::depotCapacity();
    for (const SuperOpenEntry& entry : model().superOpenResult().xinfa_list) {
        const auto count = wholeCount(entry.value);
        // Entries without an item row must go here, because the sort below and onItemAdd() use the
        // row without a check.
        if (!ConfigManager::getItemData(entry.key) || !count) {
            log_warn("a super-open entry {} x {} that shows nothing", entry.key, entry.value);
            continue;
        }
        for (int i = 0; i < *count && std::ssize(cells) < room; ++i) cells.push_back(entry.key);
    }
    const auto rank = [](int tid) {
        const auto item = ConfigManager::getItemData(tid);
        return std::pair{item->defaultcolor, item->subtype};
    };
    // Highest colour first, then highest subtype; equal cells keep the answer's order.
    std::ranges::stable_sort(cells, std::greater{}, rank);
    return cells;
}

void PetSkillBoxSuccessView::bindAllEvents() {
    bindEvent(_ui.btnClose, [this] { close(); });
    bindEvent(_ui.pgItems, zel::ItemAdd, &PetSkillBoxSuccessView::onItemAdd);
}

void PetSkillBoxSuccessView::active() {
    // The cells and the flag must be set before the grid is reset, since onItemAdd() reads both.
    _cells = expandCells();
    _oneByOne = true;
    // Callbacks left from an earlier showing would otherwise reveal cells or start the scroll for
    // the old list.
    _cellTimers.dropCallbacks();
    WidgetEffects::addEffect(_ui.wtTitle, TITLE_EFFECT, {.order = UNDER_THE_TITLE});
    _ui.labTips->setText(
        lang(model().checkSkillWarehouseIsFull() ? text::SuperOpenDepotFullTips : text::SuperOpenResultTips));
    // With no cells, showCell() never runs to turn touch on, so it is on from the start.
    _ui.pgItems->setTouchEnabled(_cells.empty());
    _ui.pgItems->reset(countOf(_cells));
    showAmounts();
    // Fourteen cells stay still, fifteen scroll. The delay is 0.1 x 15 = 1.5, the moment at which
    // cell 14 appears.
    if (countOf(_cells) > SCROLL_CELL)
        game().timer().delayCallback(APPEAR_STEP * (SCROLL_CELL + 1), {_cellTimers, [this] { startScrolling(); }});
}

/// Once the fifteenth cell has appeared the list scrolls to its end, and the cells after it appear at once.
void PetSkillBoxSuccessView::startScrolling() {
    _oneByOne = false;
    // Whole-number division: 15 cells give 5 / 5 + 1 = 2 rows and a scroll of 0.6, 23 cells give
    // 13 / 5 + 1 = 3 rows and 0.9.
    const int rows = (countOf(_cells) - ROWS_IN_VIEW_CELLS) / ROW_COUNT + 1;
    _ui.pgItems->scrollToBottom(SCROLL_STEP * rows);
}

// The icons are made with a count of 1, as the real amounts stand in the labels. The chip row is
// hidden at 0, while the experience row stays even then.
void PetSkillBoxSuccessView::showAmounts() {
    const SuperOpenResult& result = model().superOpenResult();
    PropItem::createRewardItem(_ui.rowExp.wtExpItem, {.tid = EXP_ITEM, .num = 1});
    PropItem::createRewardItem(_ui.rowChip.wtChipItem, {.tid = CHIP_ITEM, .num = 1});
    _ui.rowExp.labExp->setText(lang(text::SuperOpenExpGained) + std::to_string(result.add_xinfa_exp));
    _ui.rowExp.labExp->setTextColor(nameColor(EXP_ITEM));
    _ui.rowChip->setVisible(result.add_xinfa_chip != 0);
    _ui.rowChip.labChip->setText(lang(text::SuperOpenChipGained) + std::to_string(result.add_xinfa_chip));
    _ui.rowChip.labChip->setTextColor(nameColor(CHIP_ITEM));
    _ui.labNotice->setVisible(result.xinfa_list.empty());
    _ui.labNotice->setText(lang(text::SuperOpenNoSkill));
}

void PetSkillBoxSuccessView::onItemAdd(const zel::ItemEvent& event) {
    const int index = event.index;
    if (index < 0 || index >= countOf(_cells)) return;
    const Cell cell{event.item};
    const int tid = _cells.at(std::size_t(index));
    PropItem::createRewardItem(cell.wtItem, {.tid = tid, .num = 1});
    cell.labName->setText(ConfigManager::getItemData(tid)->name);
    cell.labName->setTextColor(nameColor(tid));
    if (!_oneByOne) {
        // The appearance effect of the last delayed cell is taken away once cells are added
        // without delay.
        if (const auto effect = _lastEffect.get()) effect->removeSelf();
        return showCell(event.item, index);
    }
    // Hidden until its turn comes. The callback holds the widget weakly, because the grid may have
    // let go of it by then, and in that case nothing is shown.
    event.item->setVisible(false);
    game().timer().delayCallback(APPEAR_STEP * (index + 1),
                                 {_cellTimers, [this, item = Weak<zel::Widget>(event.item), index] {
                                      const auto alive = item.get();
                                      if (!alive) return;
                                      _lastEffect = WidgetEffects::addEffect(alive, APPEAR_EFFECT, {.once = true});
                                      showCell(alive, index);
                                  }});
}

void PetSkillBoxSuccessView::showCell(Ptr<zel::Widget> cell, int index) {
    cell->setVisible(true);
    // Both ways of showing a cell pass here, so touch returns with the last cell whether it was
    // delayed or not.
    if (index == countOf(_cells) - 1) _ui.pgItems->setTouchEnabled(true);
}

void PetSkillBoxSuccessView::deactive() {
    WidgetEffects::removeEffect(_ui.wtTitle, TITLE_EFFECT);
    // Cancels the pending appearances and the start of the scroll together, before the cells they
    // refer to are cleared.
    _cellTimers.dropCallbacks();
    _cells.clear();
    _ui.pgItems->reset(0);
    if (const auto effect = _lastEffect.get()) effect->removeSelf();
}
