// A speech bubble of its own, apart from the name plate. Its origin is the middle of its lower edge.
#pragma once

#include <string>

#include "zelgame/scene/components/render_objects/base/BaseRo.h"

namespace engine {
class Sprite;
class TextNode;
}  // namespace engine

class BubbleRo : public BaseRo {
public:
    BubbleRo();

    /// The bubble hides itself a little later; showing it again is up to its holder.
    void updateContent(const std::string& text);
    bool notFlip() const override { return true; }

private:
    std::optional<int> fixedZOrder() const override;

    Weak<engine::Sprite> _background;
    Weak<engine::TextNode> _label;
    Owner _sayDelayAction;
};
