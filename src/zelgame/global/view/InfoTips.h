// The two older info tips: one with a title and a body whose background stretches to the body, hung beside a
// widget; and a single text whose background grows with it, centred on a node or on the screen.
#pragma once

#include <optional>
#include <string>

#include "zelgame/global/view/OlderViewManager.h"

namespace zel {
class Widget;
}

namespace older {

class InfoTipsPanel : public WindowPanel {
public:
    static constexpr std::string_view NAME = "InfoTipsUI";
    static constexpr float MIN_STRETCH = 0.5F;
    static constexpr float BODY_GAP = 10;

    static Shared<WindowPanel> make();

    using WindowPanel::WindowPanel;

    unsigned uiEffect() const override { return _showMask ? UI_EFFECT_TOUCHCLOSE : UI_EFFECT_TOUCHCLOSE_TRANSPARENT; }
    void onShow(const std::string& title, const std::string& body, Ptr<zel::Widget> anchor = {}, bool showMask = false,
                float offsetX = 0, float offsetY = 0);
    /// The background's vertical stretch of the last showing.
    float getStretch() const { return _stretch; }
    /// The lower left corner of the tip group in the panel.
    engine::Vec2 getTipsCorner() const;

private:
    void prepare();

    float _tipsX = 0;
    std::optional<float> _tipsY;
    bool _showMask = false;
    bool _isPrepared = false;
    float _stretch = 1;
};

class InfoTips2Panel : public WindowPanel {
public:
    static constexpr std::string_view NAME = "InfoTips2UI";

    static Shared<WindowPanel> make();

    using WindowPanel::WindowPanel;

    unsigned uiEffect() const override { return UI_EFFECT_TOUCHCLOSE_TRANSPARENT; }
    void onShow(Ptr<zel::Widget> anchor, const std::string& text, engine::Vec2 backgroundAnchor = {0.5F, 0.5F},
                engine::Vec2 offset = {});
    engine::Size getBackgroundSize() const;
};

}  // namespace older
