/*
 * Sets a claim button's grey state and glow from the row's state; the old glow goes first, so a
 * repeated call does not stack a second one.
 */
#include "zelgame/common/ClaimButton.h"

#include "core/ui/WidgetEffects.h"
#include "zelgame/common/AwardClaim.h"

namespace {

constexpr int CLAIM_EFFECT = 70028;

}  // namespace

namespace ClaimButton {

void show(Ptr<zel::Button> button, int state, Options options) {
    const bool canGet = state == AwardClaimState::CanGet;
    button->setGrayEnabled(!canGet);
    WidgetEffects::removeEffect(button, CLAIM_EFFECT);
    if (canGet) WidgetEffects::addEffect(button, CLAIM_EFFECT, {.scale = options.isSmall ? SMALL_GLOW_SCALE : 1});
}

}  // namespace ClaimButton
