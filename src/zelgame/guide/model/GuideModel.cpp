/*
 * Works out the interface's inverse scale once, at construction, and holds the last arrow's widget
 * weakly.
 */
#include "zelgame/guide/model/GuideModel.h"

#include <algorithm>

#include "core/base/Stage.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float DESIGN_WIDTH = 1280;
constexpr float DESIGN_HEIGHT = 720;

}  // namespace

GuideModel::GuideModel() {
    const Stage& stage = Stage::get();
    const float fit = std::min(stage.width / DESIGN_WIDTH, stage.height / DESIGN_HEIGHT);
    // A 1920 by 1080 stage fits at 1.5, giving about 0.67; a zero size keeps 1.
    if (fit > 0) _invUiScale = 1 / fit;
}

Ptr<zel::Widget> GuideModel::getLastParentNode() const {
    return _lastNode.get();
}

void GuideModel::setLastParentNode(Ptr<zel::Widget> node) {
    _lastNode = node;
}
