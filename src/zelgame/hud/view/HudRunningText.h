// The three strips on which the server's notices cross the screen.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/Hudrunningtext.h"
#include "zelgame/hud/HudDefine.h"

namespace Event {
struct RunningNotice;
}

class HudRunningText : public View<layout::Hudrunningtext> {
public:
    using View::View;

    void active();
    void deactive() override;
    /// What it showed is lost; its queue stays.
    void stopRuningAction(HudDefine::RunningType strip);

private:
    void addAllGlobalEventHandler() override;
    void addRunningMsg(const Event::RunningNotice& notice);
    void stopAllStrips();

    void showOneItem();
    void showStrongOneItem();
    void showWeakOneItem();
    /// Sets the weak strip's text, smaller when it is longer than the strip.
    void fitWeakText(const std::string& text);
    void scroll(const layout::HudNoticeStrip& strip, const std::string& text, double pause, Callback<> next);

    /// The weak strip's own size of letters, read once.
    std::optional<float> _weakTextSize;
};
