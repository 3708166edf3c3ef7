/*
 * Fills the award list with one cell per drop and puts the boss's name in the tips line; active
 * only passes its arguments on to initView.
 */
#include "zelgame/bossFamily/view/BossFamilyResultView.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/item_data.h"
#include "texts/bossFamily.h"
#include "zelgame/bossFamily/view/BossFamilyLooks.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/props/view/PropItem.h"

namespace {
using Cell = layout::BossFamilyResult::Wt3::WtItemBox;
}

void BossFamilyResultView::bindAllEvents() {
    bindEvent(_ui.wt3.btnOK, [this] { close(); });
}

void BossFamilyResultView::active(int bossTid, std::vector<Shared<PropsVo>> items) {
    initView(bossTid, items);
}

void BossFamilyResultView::initView(int bossTid, const std::vector<Shared<PropsVo>>& items) {
    _ui.wt3.lblTips->setText(lang(text::BossDropsOf, BossFamilyLooks::nameOf(bossTid)));
    auto& list = *_ui.wt3.lvAward;
    // The cells must exist before getItem can fetch them by index; with no items the list is left
    // empty.
    list.setItemCount(static_cast<int>(items.size()));
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Cell cell{list.getItem(static_cast<int>(index))};
        PropItem::createItem(cell.cell, items.at(index));
        // An item without config data gets a blank name.
        cell.labName->setText(items.at(index)->configData ? items.at(index)->configData->name : std::string());
    }
}
