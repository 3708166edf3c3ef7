// The claim button of an award row: bright with its glow while the row can be claimed, greyed but still touchable
// while it is not reached, greyed once claimed.
#pragma once

#include "platform/ui/Button.h"

namespace ClaimButton {

/// `state` is the row's `AwardClaimState`.
void show(Ptr<zel::Button> button, int state);

}  // namespace ClaimButton
