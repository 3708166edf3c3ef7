// The mask of a guide step: it dims the screen, or one window, and takes the touches that miss the pointed widget.
#pragma once

#include "platform/base/Owner.h"
#include "platform/ui/Widget.h"

class BaseView;

class GuideMask : public Owner {
public:
    /// Inside the window when there is one, else over the whole screen in the guide band.
    Ptr<zel::Widget> create(Ptr<BaseView> parent, bool swallow, bool dim);
    /// The mask made last, while it lasts.
    Ptr<zel::Widget> getLast() const { return _last.get(); }
    void removeLast();
    /// Whether the node is a mask of a step or lies on one, as a step's copy of its widget and its pointer do.
    static bool holds(const engine::Node& node);

private:
    void onTap(Ptr<zel::Widget> mask);

    Weak<zel::Widget> _last;
};
