/*
 * Makes a background and a fill on the first update that brings an image; later updates change
 * only the fill's picture and share.
 */
#include "zelgame/scene/components/render_objects/HpBarRo.h"

#include <algorithm>

#include "zelgame/scene/model/consts/BattleConsts.h"

void HpBarRo::updateHpBar(double value, double maximum, std::string_view image) {
    if (isDestroyed() || maximum <= 0 || (!_bar && image.empty())) return;
    if (!_bar) {
        getNode()->add<engine::Sprite>(BattleConsts::HP_BAR_IMG_BG)->setAnchorPoint(0.5F, 0);
        _bar = getNode()->add<engine::Sprite>();
        _bar->setAnchorPoint(0.5F, 0);
    }
    if (!image.empty() && image != _image) {
        _image = image;
        _bar->setPicture(_image);
    }
    // 150 of 100 fills the bar to 1, and -5 of 100 to 0.
    _bar->setFillShare(static_cast<float>(std::clamp(value / maximum, 0.0, 1.0)));
}

void HpBarRo::removeHpBar() {
    if (!isDestroyed()) getNode()->removeAllChildren();
    _bar = nullptr;
    _image.clear();
}
