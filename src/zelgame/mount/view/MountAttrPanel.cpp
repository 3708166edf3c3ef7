/*
 * Writes the attribute lines and power figures of the current kind, read from its record at each
 * call. When the step passed in lies above the step in the record, the lines also show what that
 * step would add, otherwise only the present values. Both sets of attributes go through
 * sortedByType and are then paired by position, so a line's index ties together its widget, its
 * present value and its rise.
 */
#include "zelgame/mount/view/MountAttrPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/mount/view/MountContent.h"

namespace {

using MountDefine::PERCENT_ATTR_LINE;

// The value counts hundredths of a percent: 1250 is divided to 12.5 and then gets its percent
// sign.
std::string percentOf(std::int64_t value) {
    return numberText(static_cast<double>(value) / 100) + "%";
}

}  // namespace

void MountAttrPanel::reset() {
    for (const auto& line : _page.ui().attrPanel.attr) {
        line.arrow->setVisible(false);
        line.addValue->setText("");
        line.nextlvValue->setText("");
        line.attrValue->setText("0");
    }
    _page.ui().attrPanel.img22->setVisible(false);
    _page.ui().attrPanel.TotalFightPowerUp->setVisible(false);
}

void MountAttrPanel::updateAttr(int step) {
    const int type = _page.state().currType;
    const auto record = MountController::get().getInfoByType(type);
    if (!record) return;
    const auto& panel = _page.ui().attrPanel;
    panel.powerNum->setText(record->curPower);
    panel.img22->setVisible(false);
    panel.TotalFightPowerUp->setVisible(false);
    const std::vector<MountAttr> current = sortedByType(record->curPro);
    // With the record at step 3, a call for step 3 leaves next null and shows no rises, while a
    // call for step 4 fetches them.
    const auto next = record->step < step ? MountController::get().getNextAttr(type, step) : nullptr;
    const std::vector<MountAttr> later = next ? sortedByType(next->attr) : std::vector<MountAttr>{};
    for (std::size_t index = 0; index < panel.attr.size(); ++index) {
        const auto& line = panel.attr.at(index);
        const MountAttr* attr = index < current.size() ? &current.at(index) : nullptr;
        line->setVisible(attr != nullptr);
        if (!attr) continue;
        const bool isDamageRate = attr->type == AttributeConsts::UPDATE_DEEPEN_DAMAGE ||
                                  attr->type == AttributeConsts::UPDATE_CRITICAL_DAMAGE;
        line.attrName->setText(MountDefine::attrLineName(attr->type));
        line.attrValue->setText(isDamageRate ? percentOf(attr->value) : std::to_string(attr->value));
        // What is lent is looked up by type, as tempPro is not sorted here and may lack this
        // attribute.
        const auto lent = std::ranges::find(record->tempPro, attr->type, &MountAttr::type);
        const bool lends = index < PERCENT_ATTR_LINE && lent != record->tempPro.end() && lent->value > 0;
        line.addValue->setText(lends ? fmt::format("+{}", lent->value) : "");
        const bool rises = next && index < later.size();
        line.arrow->setVisible(rises);
        if (!rises) {
            line.nextlvValue->setText("");
            continue;
        }
        const std::int64_t rise = later.at(index).value - attr->value;
        line.nextlvValue->setText(index == PERCENT_ATTR_LINE ? percentOf(rise) : std::to_string(rise));
    }
    if (!next) return;
    // The gain alone: 1200 after the step and 1000 now show 200.
    panel.TotalFightPowerUp->setText(next->power - record->curPower);
    panel.TotalFightPowerUp->setVisible(true);
    panel.img22->setVisible(true);
}
