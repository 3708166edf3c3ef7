/*
 * Draws attribute lines as rows of a layout and turns raw attribute numbers into the text for
 * them.
 */
#include "zelgame/common/AttributeLines.h"

#include <fmt/format.h>

#include "layout/AttrLine.h"
#include "zelgame/global/AttributeConsts.h"

namespace AttributeLines {

void show(Ptr<zel::Widget> holder, const std::vector<AttributeLine>& lines) {
    // Rows are built anew on each call, so no handle to an earlier row may be kept.
    holder->destroyAllChildren();
    for (const AttributeLine& line : lines) {
        const auto row = holder->createLayout<layout::AttrLine>();
        row.caption->setText(line.caption);
        row.value->setText(line.value);
        row.gain->setText(line.gain);
        row.gain->setVisible(!line.gain.empty());
    }
}

std::string getAttrStr(std::int64_t value, int addedPercent) {
    const double percent = static_cast<double>(value) / 100;
    // The value alone picks the decimals, before `addedPercent` joins: 1234 gives "12.3%", 1200
    // gives "12%" and 12345 gives "123%".
    const int decimals = percent > 100 || value % 100 == 0 ? 0 : 1;
    return fmt::format("{:.{}f}%", percent + addedPercent, decimals);
}

std::string valueText(int attribute, std::int64_t value) {
    return AttributeConsts::PercentShowAttr(attribute) ? getAttrStr(value) : std::to_string(value);
}

std::string fightText(std::int64_t fight) {
    return fmt::format("战力 {}", fight);
}

}  // namespace AttributeLines
