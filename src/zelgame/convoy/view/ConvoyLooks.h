// What several escort windows show alike: the double-award times, the escorts left and an award's item cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/ui/QualityLooks.h"
#include "platform/base/Ptr.h"
#include "zelgame/props/view/PropItem.h"

namespace zel {
class Label;
class Widget;
}  // namespace zel

struct ConvoyRefreshRow;

namespace ConvoyLooks {

/// The early and the late period as "start - end"; empty for one without a row.
std::array<std::string, 2> doubleAwardTimes();
/// Either double-award period runs.
bool isDoubleAwardTime();
/// "Escorts left today", red at none.
std::string timesLeftText();
/// The row of an escort level; empty outside the table.
Ptr<const ConvoyRefreshRow> levelRow(int escortLevel);

/// An item cell with that count.
PropItem showItem(Ptr<zel::Widget> cell, int itemTid, std::int64_t count);
/// The item's name in the colour of its quality, from the set of the window's panel, as it is shown under a cell.
void showItemName(Ptr<zel::Label> label, int itemTid, NameColors colors);

}  // namespace ConvoyLooks
