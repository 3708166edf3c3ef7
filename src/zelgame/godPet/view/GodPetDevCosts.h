// The cost cells of a development panel: each item with "held/needed" in green or red, and whether all are held.
#pragma once

#include <vector>

#include "layout/ItemCostPanel.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/ItemCost.h"

struct GodPetCostCheck {
    /// True when no cost was shown.
    bool enough = true;
    /// The last item found short; 0 for none.
    int missing = 0;
};

/// The counts' green and red.
inline constexpr CostCountColors GOD_PET_COUNT_COLORS{engine::Color::rgb(47, 161, 47),
                                                      engine::Color::rgb(0xfb, 0x1a, 0x1a)};

namespace GodPetDevCosts {

/// Fills the cells with the first costs, as many as there are cells, and hides the cells left over.
GodPetCostCheck show(const std::vector<layout::ItemCostPanel>& cells, const std::vector<IntList>& costs);
/// The missing item's tip and the material message.
void refuse(int missingItem);

}  // namespace GodPetDevCosts
