// Lists the older windows in the view list and registers their panels with the older view manager. Nothing in play
// calls it, so no packet, touch or data of the running game can open them.
#pragma once

namespace older {

void init();

}  // namespace older
