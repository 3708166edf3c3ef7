// The sections that the bag's detail panel and the item tips have in common.
#pragma once

#include "layout/ItemGetWays.h"
#include "layout/ItemHeader.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace ItemSections {

/// The picture shows neither the count nor the lock.
void showHeader(const layout::ItemHeader& ui, const PropsVo& item);
/// One button for each way. A stage of the awakening dungeon that is still locked refuses its tap.
void showGetWays(const layout::ItemGetWays& ui, const ItemTemplate& item, const Callback<void(const GetWay&)>& follow);

}  // namespace ItemSections
