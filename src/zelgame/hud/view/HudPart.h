// The base of the pieces that a HUD panel is composed of. Each listens for itself until its widget is destroyed.
#pragma once

#include <string>

#include "core/base/EventBus.h"
#include "platform/ui/Widget.h"

class HudPart : public GlobalEventListener {
public:
    /// Draws the widget bright for a moment.
    static void highlight(Ptr<zel::Widget> widget, double seconds);
    static void showMessage(const std::string& text);

protected:
    explicit HudPart(Ptr<zel::Widget> widget);

    template <class Payload, class Function>
    void bindEvent(Ptr<zel::Widget> widget, zel::EventType<Payload> event, Function function) {
        widget->subscribeEvent(event, {*this, std::move(function)});
    }
    template <class Function>
    void bindEvent(Ptr<zel::Widget> widget, Function function) {
        bindEvent(widget, zel::Clicked, std::move(function));
    }
};
