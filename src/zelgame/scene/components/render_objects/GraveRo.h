// The grave of a boss, with the time until it comes back.
#pragma once

#include <string>

#include "zelgame/scene/components/render_objects/base/SpriteRo.h"

namespace engine {
class Sprite;
class TextNode;
}  // namespace engine

class GraveRo : public SpriteRo {
public:
    GraveRo();
    void refreshTime(const std::string& text);
    bool showsCountdown() const;

private:
    std::optional<int> fixedZOrder() const override;

    Weak<engine::Sprite> _background;
    Weak<engine::TextNode> _countdown;
};
