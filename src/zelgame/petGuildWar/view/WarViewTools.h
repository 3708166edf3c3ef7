// What the guild pet war's windows share: the model, and lists that show their last entry first.
#pragma once

#include <vector>

#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"

namespace WarViews {

inline PetGuildWarModel& war() {
    return PetGuildWarController::getModel();
}

/// Row 0 shows the last entry.
template <class Entry>
const Entry& fromTheEnd(const std::vector<Entry>& list, int row) {
    return list.at(list.size() - 1 - static_cast<std::size_t>(row));
}

}  // namespace WarViews
