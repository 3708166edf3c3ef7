// The constants of the pet card exchange: its four class tabs.
#pragma once

#include "zelgame/common/frames/FullScreenMasterRosterView.h"

namespace PetExchangeDefine {

constexpr int TAB_INDEX_SDMR = 1;
constexpr int TAB_INDEX_WSTS = 2;
constexpr int TAB_INDEX_QHWJ = 3;
constexpr int TAB_INDEX_MRMY = 4;
constexpr int CLASS_COUNT = 4;

/// The four tabs, in their order; a tab's index is its class.
RosterTabList TAB_LIST();
/// The background of a class's page, under jpg/.
const char* backgroundOf(int tab);

}  // namespace PetExchangeDefine
