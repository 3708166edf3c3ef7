/*
 * Each activation reads all figures anew from the shared bond model and writes them straight into
 * the widgets, keeping no copy. The shield goes to its own fixed line, while the other attributes
 * are gathered for the scrolling list.
 */
#include "zelgame/fetters/view/FettersTotalAttrView.h"

#include <vector>

#include "core/ui/NumberTexts.h"
#include "platform/ui/scroll/ScrollView.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/model/FettersModel.h"
#include "zelgame/global/AttributeConsts.h"

void FettersTotalAttrView::onCreate() {
    _ui.wtSecondFixed->setVisible(false);
}

void FettersTotalAttrView::active() {
    using namespace AttributeConsts;
    const FettersModel& model = FettersController::getModel();
    _ui.labActiveNum->setText(model.getFettersTotalActiveNum());
    _ui.labTotalLevel->setText(model.getFetterUpgradeTotalLvl());

    const std::vector<AttrEntry> attrs = model.getFetterUpgradeAndBreakTotalAttr();
    std::vector<AttributeLine> lines;
    // The shield line is reset to 0 first because the list may hold no shield entry; otherwise the
    // value of an earlier activation would stay on screen.
    _ui.wtShield.caption->setText(getAttrDes(PLAYER_SHIELD));
    _ui.wtShield.value->setText(0);
    _ui.wtShield.gain->setVisible(false);
    for (const AttrEntry& attr : attrs) {
        if (attr.type == PLAYER_SHIELD) {
            _ui.wtShield.value->setText(attr.value);
            continue;
        }
        lines.push_back({.caption = getAttrDes(attr.type), .value = AttributeLines::valueText(attr.type, attr.value)});
    }
    AttributeLines::show(_ui.svAttrs.lvAttrs, lines);
    _ui.svAttrs->jumpToTop();
    _ui.labFight->setText(NumberTexts::toChangeFightShow(AttrFight::rounded(attrs)));
}
