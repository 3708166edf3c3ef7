/*
 * Launches one-off particles on the tab's effect layer; each runs its own action sequence and
 * removes itself at the end, so callers keep no handle.
 */
#include "zelgame/pet/view/nature/NaturePart.h"

#include "platform/engine/action/Action.h"
#include "platform/engine/action/Easing.h"
#include "platform/engine/particle/ParticleSystem.h"

void NaturePart::flyParticle(Ptr<zel::Widget> from, engine::Vec2 to, double wait, double seconds) const {
    using namespace engine::action;
    const Ptr<zel::Widget> layer = _ui.effect;
    const auto particle = layer->add<engine::ParticleSystem>("particle/ExpBookParticle.plist");
    // The start is converted into the layer's space, while the target must already be given in it.
    particle->setPosition(layer->convertToNodeSpace(from->getDerivedPosition()));
    particle->setVisible(wait <= 0);
    particle->runAction(
        sequence({delay(wait), show(), moveTo(seconds, to).eased(engine::easing::sineOut), removeSelf()}));
}
