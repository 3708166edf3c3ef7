// The root of one window: it holds a layout, covers the screen and can dim what lies behind it.
#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace zel {

/// With touches on, it raises "Clicked" for a click on its background.
class UI : public Widget {
public:
    static constexpr std::string_view TYPE = "UI";

    /// Replaces what it holds. Throws when the file is missing or faulty.
    void load(std::string_view filename);
    void unload();
    const std::string& getFilename() const { return _filename; }
    /// From now on it covers its parent, which is the screen unless it is nested.
    void adapScreenSize();

    /// The mask covers the whole screen, whatever the widget's own size and place.
    void setMaskColor(const ColourValue& color) { _maskColor = color; }
    const ColourValue& getMaskColor() const { return _maskColor; }
    void setMaskEnabled(bool enabled) { _isMaskEnabled = enabled; }
    bool isMaskEnabled() const { return _isMaskEnabled; }
    /// A master UI keeps the wheel, too, from reaching what lies behind it while it takes touches. On at first.
    void setMasterUIEnabled(bool enabled) { _isMasterUI = enabled; }
    bool isMasterUIEnabled() const { return _isMasterUI; }

    bool hitTest(Vec2 worldPoint) const override { return _isMaskEnabled || Widget::hitTest(worldPoint); }
    bool onWheel(const engine::Wheel&) override { return _isMasterUI && isTouchEnabled(); }

protected:
    void applyAttributes(const Attributes& attributes) override;
    void drawTree(engine::Renderer& renderer, const engine::DrawState& own,
                  const engine::DrawState& forChildren) override;

private:
    std::string _filename;
    ColourValue _maskColor = ColourValue::clear();
    bool _isMaskEnabled = false;
    bool _isMasterUI = true;
};

}  // namespace zel
