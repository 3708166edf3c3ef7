/*
 * Keeps children by integer key, hangs the chosen one on its own node and destroys them all when
 * it ends itself.
 */
#include "zelgame/scene/components/render_objects/base/SwitchRo.h"

#include <utility>

Ptr<BaseRo> SwitchRo::getChildRo(int key) const {
    const auto child = findIn(_children, key);
    return child ? child->get() : nullptr;
}

void SwitchRo::switchTo(int key) {
    if (isDestroyed()) return;
    getNode()->removeAllChildren(false);
    if (key == NONE) return;
    if (const auto child = getChildRo(key)) child->setParent(getNode());
}

void SwitchRo::onDestroy() {
    // The map is emptied first, so getChildRo finds nothing while the children are being
    // destroyed.
    for (const auto& [key, child] : std::exchange(_children, {})) {
        if (child) child->destroy();
    }
}
