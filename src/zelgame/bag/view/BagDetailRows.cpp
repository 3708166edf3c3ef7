/*
 * Fills one column widget with rows made from layouts. Construction destroys what the column held,
 * and each add call then creates new children in it, so a second BagDetailRows on the same column
 * starts it afresh. The add methods are const because they change the widget and not this object,
 * which holds nothing but the pointer to it.
 */
#include "zelgame/bag/view/BagDetailRows.h"

#include <fmt/core.h>

#include "layout/BagAttributeRow.h"
#include "layout/BagTextRow.h"
#include "layout/BagTitleRow.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

// An attribute without a colour leaves the label in the colour it already has.
void writeAttribute(zel::Label& label, const BagDetailRows::Attribute& attribute) {
    label.setVisible(true);
    label.setText(attribute.text);
    if (attribute.color) label.setTextColor(*attribute.color);
}

}  // namespace

BagDetailRows::BagDetailRows(Ptr<zel::Widget> column) : _column(column) {
    column->destroyAllChildren();
}

void BagDetailRows::addTitle(const std::string& title) const {
    _column->createLayoutChild(layout::BagTitleRow::FILENAME).as<zel::Label>()->setText(title);
}

void BagDetailRows::addText(const std::string& markup) const {
    _column->createLayoutChild(layout::BagTextRow::FILENAME).as<zel::Label>()->setText(markup);
}

void BagDetailRows::addAttribute(const Attribute& attribute, std::int64_t change) const {
    const auto row = _column->createLayout<layout::BagAttributeRow>();
    writeAttribute(*row.attr1, attribute);
    // A change of 0 also sets state 0, the one for a loss, which does not matter because the arrow
    // is hidden then.
    row.imgChange->setVisible(change != 0);
    row.imgChange->setState(change > 0 ? 1 : 0);
}

void BagDetailRows::addAttributes(const std::vector<Attribute>& attributes) const {
    // Five attributes give three rows, and the last row's attr2 is left as the layout made it. An
    // empty list gives no row.
    for (std::size_t first = 0; first < attributes.size(); first += 2) {
        const auto row = _column->createLayout<layout::BagAttributeRow>();
        writeAttribute(*row.attr1, attributes[first]);
        if (first + 1 < attributes.size()) writeAttribute(*row.attr2, attributes[first + 1]);
    }
}

std::string BagDetailRows::plainText(int type, std::int64_t value) {
    return fmt::format("{}+{}", AttributeConsts::getAttrDes(type), value);
}
