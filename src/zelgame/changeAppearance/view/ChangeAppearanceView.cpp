/*
 * Runs a page that shows the looks of one kind in two lists and keeps cells, stage, actions and
 * attributes in agreement. Opening splits the kind's rows into the lists, chooses the list and the
 * entry, rebuilds the cells and then hands the entry to the stage. Later events refresh the
 * existing cells in place. Positions count from 1 in curShowIndex and in the calls to the stage,
 * while the vectors and the child list count from 0.
 */
#include "zelgame/changeAppearance/view/ChangeAppearanceView.h"

#include <algorithm>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/ChangeAppearanceEvents.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/changeAppearance/model/constData/ChangeAppearanceDefine.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr float UNSELECTED_SCALE = 0.8f;
constexpr int LIST_SELECTED = 1;
constexpr int LIST_NORMAL = 0;
/// The list keeps two entries above the selected one in view.
constexpr int ENTRIES_ABOVE = 2;
/// The tab's red dot stands out of its corner, clear of the caption's last character.
constexpr float TAB_DOT_OUTSET = 8;

using Cell = layout::Transform::WtBottom::DressItem;

}  // namespace

void ChangeAppearanceView::bindAllEvents() {
    // Each tab has a normal and a selected face, and both are bound so that a click works in
    // either state; showList ignores the tab already shown.
    bindEvent(_ui.wtBottom.scAdvance.btnNormal, [this] { showList(false); });
    bindEvent(_ui.wtBottom.scAdvance.imgSelect, [this] { showList(false); });
    bindEvent(_ui.wtBottom.scActivity.btnNormal, [this] { showList(true); });
    bindEvent(_ui.wtBottom.scActivity.imgSelect, [this] { showList(true); });
    bindEvent(_ui.wtCenter.btnTips, [this] {
        TipController::get().showHelp(lang(text::AppearanceHelp), _ui.wtCenter.btnTips->getScreenCenter());
    });
    _stage.bind();
    _actions.bind();
    _attributes.bind();
}

void ChangeAppearanceView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ChangeAppearanceView::onBagRefresh);
    addGlobalEventHandler<Event::ChangeMountFigureState>([this] {
        _stage.updateFigureState(curShowIndex);
        _actions.refreshRightGetWayShow();
        refreshAllCells();
    });
    addGlobalEventHandler<Event::UpdateActFigure, Event::WeaponChange>(&ChangeAppearanceView::onFiguresChanged);
}

void ChangeAppearanceView::active(std::optional<int> kind, std::optional<int> modelId) {
    // The kind is set before anything else, since the rows, the worn look and the red dot are all
    // asked for by it.
    _currType = kind.value_or(ChangeAppearanceDefine::MOUNT_TYPE::TYPE_ZQ);
    refreshShowData(modelId);
    refreshBottomTypeTag();
    _attributes.setTitles();
}

void ChangeAppearanceView::deactive() {
    _actions.stopLimitTimer();
    _stage.release();
}

Ptr<const AppearanceRow> ChangeAppearanceView::selectedRow() const {
    return findNth(*apperanceData, curShowIndex);
}

// The list that holds the look to open at is shown; with none, the one shown before stays.
void ChangeAppearanceView::refreshShowData(std::optional<int> modelId) {
    // Without a look asked for, the page opens at the one the player now shows.
    _showModelId = modelId.value_or(ChangeAppearanceModel::getNowShowModelId(_currType));
    // The vectors are emptied in place, so apperanceData stays a valid pointer, but rows obtained
    // from them earlier are gone.
    apperanceAllData = {};
    for (const AppearanceRow& row : ChangeAppearanceController::getModel().getActModelData(_currType)) {
        const bool isAct = row.isActFigure();
        apperanceAllData.at(isAct ? 1 : 0).push_back(row);
        if (row.modelId == _showModelId) isShowActivityModel = isAct;
    }
    // Cells and curShowIndex address rows by position, and the lock test of the step figures
    // compares positions, so both rely on this order.
    for (auto& list : apperanceAllData) std::ranges::stable_sort(list, {}, &AppearanceRow::modelId);
    apperanceData = &apperanceAllData.at(isShowActivityModel ? 1 : 0);
}

void ChangeAppearanceView::refreshBottomTypeTag() {
    // The slides stop before the list changes beneath them, and updateShowAppearance must set
    // curShowIndex before the stage is given it.
    _stage.stopSlides();
    updateShowAppearance();
    _stage.showBodyByIndex(curShowIndex, false);
    _ui.wtBottom.scAdvance->setState(isShowActivityModel ? LIST_NORMAL : LIST_SELECTED);
    _ui.wtBottom.scActivity->setState(isShowActivityModel ? LIST_SELECTED : LIST_NORMAL);
    refreshActRedDot();
}

void ChangeAppearanceView::updateShowAppearance() {
    const auto found = std::ranges::find(*apperanceData, _showModelId, &AppearanceRow::modelId);
    // With the model ids 3, 5 and 9, a _showModelId of 5 gives position 2. An id that isn't in the
    // list gives 1, as does an empty list, for which selectedRow then finds no row.
    curShowIndex = found == apperanceData->end() ? 1 : static_cast<int>(found - apperanceData->begin()) + 1;
    const auto list = _ui.wtBottom.dressList;
    list->clearItems();
    for (int index = 1; index <= static_cast<int>(apperanceData->size()); ++index) {
        const auto cell = list->addItem<Cell>();
        cell->setIntParam("index", index);
        refreshAppreanceItem(cell, index);
        // The handler compares with curShowIndex at the time of the click, so a click on the entry
        // already selected does nothing.
        bindEvent(cell, [this, index] {
            if (index != curShowIndex) _stage.showBodyByIndex(index, true);
        });
    }
}

void ChangeAppearanceView::refreshAppreanceItem(const Cell& cell, int index) {
    const auto row = findNth(*apperanceData, index);
    if (!row) return;
    cell.MountsIcon->setPictureName("icons/cloth/" + row->icon + ".png");
    cell.mountsName->setText(row->name);
    cell->setScale(index == curShowIndex ? 1 : UNSELECTED_SCALE);
    cell.selectImg->setVisible(index == curShowIndex);
    cell.imgDressedTag->setVisible(row->modelId == ChangeAppearanceModel::getNowShowModelId(_currType));
    cell.imgLimist->setVisible(row->type_time > 0);
    bool isLocked = false;
    bool isRed = false;
    if (isShowActivityModel) {
        const auto owned = ChangeAppearanceController::getModel().getActFigureInfoByModelId(_currType, row->modelId);
        // An act figure counts as locked when the player doesn't own it and also when its time has
        // run out.
        isLocked = !owned || ChangeAppearanceModel::isRunOut(*owned);
        const ItemNeed need = ChangeAppearanceController::getModel().getNeedCntAndNumber(_currType, row->modelId);
        // The dot needs an item to spend (a tid other than 0), enough of it, and a level still to
        // gain. With a need of 10, holding 10 is enough, but at the highest level no amount is.
        isRed = need.tid != 0 && BagModel::get().getCntByItemTId(need.tid) >= need.count &&
                !ChangeAppearanceController::getModel().judgeHasHighestLevel(_currType, row->modelId);
    } else {
        // Step figures unlock in order: when getShowIndexByType gives 4, entries 1 to 4 are open
        // and entry 5 onwards is locked. They get no red dot here.
        isLocked = index > ChangeAppearanceModel::getShowIndexByType(_currType);
    }
    cell.imgLock->setVisible(isLocked);
    cell.MountsIcon->setGrayEnabled(isLocked);
    UIUtil::setRedDocVisible(cell, isRed);
}

void ChangeAppearanceView::refreshAllCells() {
    const auto& cells = _ui.wtBottom.dressList->getItems();
    for (std::size_t index = 0; index < cells.size(); ++index)
        refreshAppreanceItem(Cell{cells.at(index)}, static_cast<int>(index) + 1);
    // The cells already carry the selection from their own refresh; what this adds is scrolling to
    // the selected one.
    selectAppreanceItem(curShowIndex);
}

// Changes only the look of the cells and the scroll position; curShowIndex is left to the caller.
// With ten cells, entry 7 is below 10 - 2 and scrolls to child 5, while entries 8 to 10 leave the
// list where it is.
void ChangeAppearanceView::selectAppreanceItem(int index) {
    const auto& cells = _ui.wtBottom.dressList->getItems();
    for (std::size_t position = 0; position < cells.size(); ++position) {
        const Cell cell{cells.at(position)};
        const bool isSelected = static_cast<int>(position) + 1 == index;
        cell->setScale(isSelected ? 1 : UNSELECTED_SCALE);
        cell.selectImg->setVisible(isSelected);
    }
    // The child two above the selected entry, which counts from 1 while children count from 0; never above the first.
    if (index < static_cast<int>(cells.size()) - ENTRIES_ABOVE)
        _ui.wtBottom.dressList->jumpToChildByIndex(std::max(0, index - ENTRIES_ABOVE));
}

void ChangeAppearanceView::showList(bool isAct) {
    if (isAct == isShowActivityModel) return;
    // An empty act list is refused before any state changes, so the step figures stay in view.
    if (isAct && apperanceAllData.at(1).empty()) return TipController::get().showMsgOnNode(lang(text::NotYetAvailable));
    // _showModelId is kept, so a list without that look opens at its first entry, and switching
    // back returns to that look rather than to the entry last clicked.
    isShowActivityModel = isAct;
    apperanceData = &apperanceAllData.at(isAct ? 1 : 0);
    refreshBottomTypeTag();
}

void ChangeAppearanceView::refreshActRedDot() {
    const bool isRed = ChangeAppearanceController::getModel().judgeRedPoint(_currType);
    // Both faces carry the dot, so it shows whichever of them is visible.
    UIUtil::setRedDocVisible(_ui.wtBottom.scActivity.btnNormal, isRed, TAB_DOT_OUTSET, TAB_DOT_OUTSET);
    UIUtil::setRedDocVisible(_ui.wtBottom.scActivity.imgSelect, isRed, TAB_DOT_OUTSET, TAB_DOT_OUTSET);
}

void ChangeAppearanceView::onBagRefresh(const Event::BagRefresh& change) {
    if (ChangeAppearanceDefine::touchesAppearance(change)) _actions.refreshRightGetWayShow();
    // Counts and dots in the cells are redone for any bag change; only the actions wait for one
    // that touches appearance.
    refreshAllCells();
    refreshActRedDot();
}

void ChangeAppearanceView::onFiguresChanged() {
    refreshAllCells();
    _stage.updateFigureState(curShowIndex);
    // The actions, time limit, name and attributes are redone only while the act list is shown;
    // the cells, the stage's state and the tab's dot are redone for either list.
    if (isShowActivityModel) {
        _actions.refreshRightGetWayShow();
        _actions.refreshLimitTime();
        _stage.updateName(curShowIndex);
        _attributes.updateAttr(curShowIndex);
    }
    refreshActRedDot();
}
