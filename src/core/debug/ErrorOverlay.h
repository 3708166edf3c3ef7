// Shows a guarded error over the whole screen. It is made of plain nodes, since the widgets may be what has failed.
#pragma once

#include <string>

#include "platform/engine/scene/ColorLayer.h"

class ErrorOverlay : public engine::ColorLayer {
public:
    static constexpr auto NAME = "debugLayout";

    /// Does nothing while the scene shows an earlier error.
    static void showOn(engine::Node& scene, engine::Size screen, const std::string& message);

    ErrorOverlay(engine::Size screen, const std::string& message);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchMoved(const engine::Touch& touch) override;
    bool onWheel(const engine::Wheel& wheel) override;

private:
    void addCloseButton();
    void scrollBy(float distance);

    Ptr<engine::Node> _label;
};
