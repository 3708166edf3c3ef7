// The bar of health or shield on a name plate. Its origin is the middle of its lower edge.
#pragma once

#include <string_view>

#include "platform/engine/scene/Sprite.h"
#include "zelgame/scene/components/render_objects/base/BaseRo.h"

class HpBarRo : public BaseRo {
public:
    /// Nothing happens for a maximum of 0. Without an image the colour stays, and there is no bar until one is given.
    void updateHpBar(double value, double maximum, std::string_view image = {});
    /// 0 while there is no bar.
    float getContentHeight() const { return _bar ? _bar->getContentSize().height : 0; }
    /// From 0 to 1.
    float getShare() const { return _bar ? _bar->getFillShare() : 0; }
    const std::string& getImage() const { return _image; }
    void removeHpBar();

private:
    Weak<engine::Sprite> _bar;
    std::string _image;
};
