// A player's dress and wings as a window shows them.
#pragma once

#include "platform/base/Owner.h"

namespace zel {
class SpriteWidget;
class Widget;
}  // namespace zel

/// A handle: the animations belong to the widget.
class WidgetFigure {
public:
    WidgetFigure() = default;
    /// Takes the place of any figure that the widget holds.
    explicit WidgetFigure(Ptr<zel::Widget> holder);

    /// An id of 0 leaves that part as it is.
    void updateFigure(int newDressId, int newWingId = 0);
    void removeFigure();

    /// The child "figure" of `node`.
    Weak<zel::Widget> widget;
    Weak<zel::Widget> node;
    int dressId = 0;
    int wingId = 0;
    Weak<zel::SpriteWidget> dressEffect;
    Weak<zel::SpriteWidget> wingIdEffect;

private:
    Ptr<zel::SpriteWidget> showPart(const char* name, int showId, int order);
};
