// The constants of changing the character's sex.
#pragma once

namespace ChangeSexDefine {

/// Seconds from one change until the next.
constexpr int ColldownTime = 72 * 60 * 60;
constexpr int ItemTid = 2620001;
constexpr int OpenLv = 70;
/// The map on which the NPC stands.
constexpr int NpcMapId = 104;
constexpr int NpcId = 104055;
/// Paid by a player without the item.
constexpr int NeedGold = 520;

enum PayType : int { WithItem, WithGold };

}  // namespace ChangeSexDefine
