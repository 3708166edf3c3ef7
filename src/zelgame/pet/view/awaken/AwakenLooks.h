// What the awakening windows show alike: a stage's panel effect behind a figure, and which bag changes concern them.
#pragma once

#include "platform/base/Ptr.h"

struct BagRefreshInfo;

namespace zel {
class Widget;
}

namespace AwakenLooks {

/// The stage pictures run from 0 to this.
constexpr int LAST_STAGE_PICTURE = 5;

/// Replaces the panel effect that the widget shows by that of the level's stage.
void showPanelEffect(Ptr<zel::Widget> holder, int awakenLv);
/// Whether an item of awaken equipment changed or left the bag.
bool touchesAwakenEquip(const BagRefreshInfo& change);

}  // namespace AwakenLooks
