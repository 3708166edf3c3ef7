// The icons of an actor's newest buffs, in a row that opens the list of them all.
#pragma once

#include <vector>

#include "platform/ui/Widget.h"
#include "zelgame/hud/HudDefine.h"

class BuffVo;

namespace BuffIconRow {

using Buffs = std::vector<Shared<BuffVo>>;

/// Empty for a buff without a row.
std::string pictureOf(int buffId);
/// Without any buff, it has their list closed. Gives the number of buffs that have an icon, drawn or beyond the
/// row's limit: one without an icon takes no place.
int show(Ptr<zel::Widget> row, const Buffs& buffs, HudDefine::BuffType kind);
/// Opens the list next to the row that was tapped.
void openList(Ptr<zel::Widget> row, const Buffs& buffs, HudDefine::BuffType kind);

}  // namespace BuffIconRow
