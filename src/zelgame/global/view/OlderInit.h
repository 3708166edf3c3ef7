// Registers the older windows with the older view manager. Nothing in play calls it, so they stay closed.
#pragma once

namespace older {

void init();

}  // namespace older
