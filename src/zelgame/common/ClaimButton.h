// The claim button of an award row: bright with its glow while the row can be claimed, greyed but still touchable
// while it is not reached, greyed once claimed.
#pragma once

#include "platform/ui/Button.h"

namespace ClaimButton {

/// The glows are drawn round a button of the full size; a small button takes them at this scale, so that they hug it
/// and stay inside its row.
constexpr float SMALL_GLOW_SCALE = 0.8F;

struct Options {
    /// The button has the small style.
    bool isSmall = false;
};

/// `state` is the row's `AwardClaimState`.
void show(Ptr<zel::Button> button, int state, Options options = {});

}  // namespace ClaimButton
