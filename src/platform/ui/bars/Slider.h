// A value that the player sets by dragging a thumb along a track.
#pragma once

#include "platform/ui/bars/RangeWidget.h"

namespace zel {

class Slider : public RangeWidget {
public:
    static constexpr std::string_view TYPE = "Slider";

    Slider() { setTouchEnabled(true); }

    /// What a finger sets is a multiple of it; 0 for any value.
    void setStep(float step) { _step = step; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void findFaults(std::vector<std::string>& faults) override;

protected:
    void applyAttributes(const Attributes& attributes) override;
    Size measureContent(float) override { return _thumb.size(); }
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    /// Between the thumb's centres at the two ends.
    Rect getTrackFrame() const;
    void follow(const engine::Touch& touch);

    Picture _track;
    Picture _fill;
    Picture _thumb;
    float _thickness = 0;
    float _step = 1;
};

}  // namespace zel
