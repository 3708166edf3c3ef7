// The widgets that a window has lifted above itself, each on a masked panel, and the way back for each.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Widget.h"

struct PropPanelOptions {
    zel::ColourValue color = zel::ColourValue::clear();
    /// A click beside the widget leaves it up.
    bool keep = false;
    /// Off, touches beside the widget also reach what lies behind.
    bool swallow = true;
    /// After a click beside the widget has put it back.
    Callback<> onClose{};
    /// A derived position; without one it stays where it is.
    std::optional<zel::Vec2> pos{};
};

class PropPanels {
public:
    /// Gives the panel.
    Ptr<zel::Widget> lift(zel::Widget& root, zel::Widget& widget, const PropPanelOptions& options);
    /// Hides it too. Without a widget, the one lifted last.
    void putBack(Ptr<zel::Widget> widget);
    /// Every one, the last lifted first.
    void putBackAll() {
        while (!_lifted.empty()) putBack({});
    }
    /// The panels whose mask dims the rest of the window.
    std::vector<Ptr<zel::Widget>> getDimmingPanels() const;

private:
    struct Lifted {
        Weak<zel::Widget> widget;
        Weak<zel::Widget> panel;
        Weak<zel::Widget> home;
        zel::LayoutState state;
        bool wasTouchable;
    };

    std::vector<Lifted> _lifted;
};
