// The area picker of the competition's rank pages: a button with the shown area and a floating list of areas that
// a touch beside it closes. The page binds the button and the rows to it.
#pragma once

#include "platform/base/Ptr.h"

class BaseView;
namespace zel {
class Widget;
class Label;
class PagedGridView;
}  // namespace zel

class PeakAreaPicker {
public:
    struct Parts {
        Ptr<zel::Widget> button;
        Ptr<zel::Label> buttonName;
        Ptr<zel::Widget> arrow;
        Ptr<zel::Widget> list;
        Ptr<zel::PagedGridView> rows;
    };

    PeakAreaPicker(BaseView& view, Parts parts) : _view(view), _parts(parts) {}

    void setAreas(int count, int ownArea);
    void showArea(int area);
    void setOpen(bool open);
    bool isOpen() const { return _isOpen; }
    /// Draws a row of the list, which shows area `row`; the area's "mine" mark follows the player's own area.
    void drawRow(Ptr<zel::Widget> cell, int area) const;

private:
    BaseView& _view;
    Parts _parts;
    int _ownArea = 0;
    bool _isOpen = false;
};
