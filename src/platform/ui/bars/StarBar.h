// A row of stars, as many as its maximum, lit from the left. A fraction lights part of a star.
#pragma once

#include "platform/ui/bars/RangeWidget.h"

namespace zel {

/// Without a picture for unlit stars it is only as wide as the lit ones, so it stays centred by itself.
class StarBar : public RangeWidget {
public:
    static constexpr std::string_view TYPE = "StarBar";

    void setActivePicture(const std::string& name);
    const std::string& getActivePicture() const { return _lit.name(); }
    /// Of the star at an index from 0, in the bar's own space: where an effect on it belongs.
    Vec2 getStarCenter(int index);

    void findFaults(std::vector<std::string>& faults) override;

protected:
    void onValueChanged() override;
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    Size measureContent(float maxWidth) override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    int getSlotCount() const;
    Size getStarSize() const { return _starSize.value_or(_lit.size()); }
    Size getRowSize() const;
    Rect getStarFrame(int index) const;

    Picture _lit;
    Picture _unlit;
    std::optional<Size> _starSize;
};

}  // namespace zel
