/*
 * Draws a holy shield's model and its attribute rows for the windows that share them; addAttrRow()
 * fills a row in the given list and returns it, so that the caller can change it further.
 */
#include "zelgame/holyShield/view/ShieldLooks.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "platform/base/Numbers.h"
#include "schema/aegis.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/holyShield/model/constData/HolyShieldDefine.h"

namespace ShieldLooks {

// The id must have a row in aegis_data, since the model is read straight from what find() returns.
void showModel(Ptr<zel::Widget> holder, int shieldId) {
    holder->destroyAllChildren();
    UIUtil::addEffectRo(holder, conf(table::aegis_data).find(shieldId)->model);
}

layout::HolyShieldAttr addAttrRow(Ptr<zel::Widget> list, const AttrEntry& attribute, bool withPercents) {
    const auto row = list->createLayout<layout::HolyShieldAttr>();
    // An unlisted type still gets its row, only hidden, so the caller receives a layout either
    // way.
    row->setVisible(AttributeConsts::isListed(attribute.type));
    row.labAttributeName->setText(AttributeConsts::getAttrDes(attribute.type));
    // With percents on, a special attribute of 600 reads "+6%", while another one of 600 reads
    // "+600".
    const bool isPercent = withPercents && AttributeConsts::isSpecialAttr(attribute.type);
    row.labVaule->setText("+" + (isPercent ? percentText(attribute.value) : std::to_string(attribute.value)));
    if (Common::IsInList(HolyShieldDefine::SpecialStr, attribute.type)) {
        row.labAttributeName->setTextColor("orange");
        row.labVaule->setTextColor("orange");
    }
    return row;
}

std::string percentText(std::int64_t hundredths) {
    // The division is done in double to keep the fraction: 650 becomes 6.5, where whole numbers
    // would give 6.
    return numberText(static_cast<double>(hundredths) / 100) + "%";
}

}  // namespace ShieldLooks
