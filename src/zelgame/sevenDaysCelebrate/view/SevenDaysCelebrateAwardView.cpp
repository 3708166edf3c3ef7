/*
 * Lists the awards of one claim. active() fetches them from the model by kind and id and resets
 * the list, and onCellAdd then fills each cell from the stored awards by its index.
 */
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateAwardView.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/utils/Lang.h"
#include "platform/ui/Events.h"
#include "schema/item_data.h"
#include "texts/sevenDaysCelebrate.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"

void SevenDaysCelebrateAwardView::bindAllEvents() {
    bindEvent(_ui.pgvAwardListView, zel::ItemAdd, &SevenDaysCelebrateAwardView::onCellAdd);
}

void SevenDaysCelebrateAwardView::active(int kind, int awardId) {
    _ui.lblDesc->setText(lang(text::CelebrationAwardListTitle));
    // The awards are stored before the reset, because the cells read them by index. The kind is
    // cast without a range check, so the caller must pass a valid ClaimKind value.
    _awards =
        SevenDaysCelebrateController::getModel().getAwardData(static_cast<CelebrationDefine::ClaimKind>(kind), awardId);
    _ui.pgvAwardListView->reset(countOf(_awards));
}

void SevenDaysCelebrateAwardView::onCellAdd(const zel::ItemEvent& event) {
    if (event.index < 0 || event.index >= countOf(_awards)) return;
    const layout::SevenDaysCelebrateJieSuan::ConItemInfo cell{event.item};
    const RewardRecord& award = _awards.at(event.index);
    const auto item = ConfigManager::getItemData(award.tid);
    cell.labName->setText(item ? item->name : std::string{});
    // An award whose item has no row gets an empty name and a cleared cell; the lines below need
    // the item for its colour.
    if (!item) return PropItem::clear(cell.cell);
    QualityLooks::setNameColorByStep(cell.labName, item->defaultcolor);
    PropItem::createItem(
        cell.cell, PropsController::createPropsVo({.itemTid = award.tid, .cnt = award.num, .isBind = award.bind}));
}
