/*
 * Builds the torch's light from four mirrored copies of one picture, and shows it only when the
 * last copy has loaded, so that no partial light appears.
 */
#include "zelgame/scene/view/map/TorchRo.h"

#include <algorithm>

TorchRo::TorchRo() {
    setVisible(false);
    for (SpriteRo& quarter : _quarters) {
        quarter.setParent(getNode());
        quarter.loadTexture("map/torch.png", {.priority = ResourceLoader::PRIORITY_SCENE_OBJ,
                                              .onLoaded = {this, &TorchRo::onQuarterLoaded}});
    }
}

void TorchRo::onQuarterLoaded() {
    if (++_loadCount < _quarters.size()) return;

    // The picture is the upper left quarter.
    for (std::size_t index = 0; index < _quarters.size(); ++index) {
        engine::Sprite& sprite = *_quarters[index].sprite();
        // The indices run upper left, upper right, lower left, lower right. Each anchor is the
        // corner that touches the centre: index 3 gets (0, 1) and both flips.
        const bool isRight = index % 2 == 1;
        const bool isLower = index >= 2;
        sprite.setAnchorPoint(isRight ? 0 : 1, isLower ? 1 : 0);
        sprite.setFlippedX(isRight);
        sprite.setFlippedY(isLower);
        sprite.setBlendMode(engine::BlendMode::Brighten);
    }
    setVisible(true);
}

void TorchRo::setOpacity(int strength) {
    const int level = std::clamp(strength, 0, engine::OPAQUE);
    // The strength becomes a grey tint, not transparency; 0 gives black.
    if (!isDestroyed()) getNode()->setColor(engine::Color::rgb(level, level, level));
}
