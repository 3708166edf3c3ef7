// A bar or ring that is filled by its value. Its background is the track, and its children lie on top.
#pragma once

#include "platform/engine/scene/Sprite.h"
#include "platform/ui/bars/RangeWidget.h"

namespace zel {

class ProgressBar : public RangeWidget {
public:
    static constexpr std::string_view TYPE = "ProgressBar";

    /// The picture of the filled part, which lies inside the padding.
    void setPictureName(const std::string& name);
    const std::string& getPictureName() const { return _picture.name(); }
    void setDirection(engine::Fill direction) { _direction = direction; }

    void findFaults(std::vector<std::string>& faults) override;

protected:
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    Picture _picture;
    ColourValue _fillColor;
    engine::Fill _direction = engine::Fill::LeftToRight;
};

}  // namespace zel
