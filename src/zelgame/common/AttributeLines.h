// Attributes as lines of a name, a value and what the next step adds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

struct AttributeLine {
    std::string caption;
    std::string value;
    /// Empty for none.
    std::string gain{};
};

namespace AttributeLines {

/// Fills a `Column` or `Grid` that holds nothing else.
void show(Ptr<zel::Widget> holder, const std::vector<AttributeLine>& lines);
/// Hundredths of a percent as "12.3%"; whole and large values have no decimal.
std::string getAttrStr(std::int64_t value, int addedPercent = 0);
/// As a percent when the attribute counts hundredths of one, else as a whole number.
std::string valueText(int attribute, std::int64_t value);
/// A fight line in the word of the HUD's own: "战力 12000".
std::string fightText(std::int64_t fight);

}  // namespace AttributeLines
