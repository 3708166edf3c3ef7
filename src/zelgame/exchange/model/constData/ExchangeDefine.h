// The constants of the material exchange.
#pragma once

#include "zelgame/common/frames/TabListEntry.h"

namespace ExchangeDefine {

/// The most materials an entry shows.
constexpr int MaterialNum = 3;
/// The window's tabs: one, of type 1.
::TabList TabList();

}  // namespace ExchangeDefine
