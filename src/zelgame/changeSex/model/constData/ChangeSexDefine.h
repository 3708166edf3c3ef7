// The constants of changing the character's sex.
#pragma once

namespace ChangeSexDefine {

/// Seconds from one change until the next.
constexpr int ColldownTime = 72 * 60 * 60;
constexpr int ItemTid = 2620001;
constexpr int OpenLv = 70;
/// The NPC stands in the main city, which every player reaches.
constexpr int NpcMapId = 101;
constexpr int NpcId = 104055;
/// Paid by a player without the item.
constexpr int NeedGold = 520;

enum PayType : int { WithItem, WithGold };

}  // namespace ChangeSexDefine
