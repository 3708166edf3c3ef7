/*
 * Extends the plain item tip with a pill section for a mount or wings. The refresh stores the
 * mount type and pill kind, lets the base tip draw the item, then writes the usage text. That text
 * comes from the player's own record plus the number of pills held, or from another player's
 * figures without it.
 */
#include "zelgame/props/view/ConsumePropTipView.h"

#include "core/utils/Lang.h"
#include "schema/mount_step.h"
#include "texts/bag.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/MountModel.h"
#include "zelgame/mount/model/vo/mountVo.h"

void ConsumePropTipView::refreshUIByData(const Item& item, int mountType, int pillKind,
                                         const std::optional<MountPills>& other) {
    // Both fields must be set before the texts are built, since getUseInfo and getOtherInfo read
    // them.
    _type = mountType;
    _isInnerPill = pillKind == 1;
    ItemTipsView::refreshUIByData(item);
    const auto& list = _ui.panel.list;
    list.title2->setText(lang(text::PillUseTitle));
    list.title2->setVisible(true);
    list.useInfo->setText(other ? getOtherInfo(*other) : getUseInfo());
    list.useInfo->setVisible(true);
}

std::string ConsumePropTipView::getUseInfo() const {
    const auto record = MountController::get().getInfoByType(_type);
    const auto row = record ? MountModel::getConsumeConfig(_type, record->step) : nullptr;
    // Without a record, or a config row for its step, the text is empty.
    if (!row) return {};
    const MountPills own{.step = record->step,
                         .innerNum = record->innerNum,
                         .aptiNum = record->aptiNum,
                         .bonus = ChangeAppearanceController::getModel().getPillBonus(_type)};
    const int pill = _isInnerPill ? row->inner_alchemy_tid : row->apti_tid;
    return getOtherInfo(own) + lang(text::PillsHeld, BagModel::get().getCntByItemTId(pill));
}

// A limit is the step's maximum plus the bonus: 20 and 5 allow 25. The same bonus is used for the
// next step, whose line is left out when no config row follows. The closing break lets getUseInfo
// append its own line.
std::string ConsumePropTipView::getOtherInfo(const MountPills& pills) const {
    const auto limitAt = [&](int step) {
        const auto row = MountModel::getConsumeConfig(_type, step);
        if (!row) return 0;
        return _isInnerPill ? row->max_inner + pills.bonus.inner : row->max_apti + pills.bonus.apti;
    };
    std::string info = lang(text::PillsUsed, _isInnerPill ? pills.innerNum : pills.aptiNum, limitAt(pills.step));
    if (MountModel::getConsumeConfig(_type, pills.step + 1))
        info += "<br/>" + lang(text::PillLimitOfNextStep, limitAt(pills.step + 1));
    return info + "<br/>";
}
