// The area picker of the competition's rank pages: a button with the shown area and a floating list of areas that
// a touch beside it closes, and the base of the pages that carry one.
#pragma once

#include <functional>

#include "core/mvc/BaseView.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "platform/ui/Events.h"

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
    /// Where the open list's top centre goes: just under its button.
    engine::Vec2 underTheButton() const;

    BaseView& _view;
    Parts _parts;
    int _ownArea = 0;
    bool _isOpen = false;
};

/// A rank page whose layout has the picker's button `btnArea` and list `conArea`.
template <class Layout>
class PeakAreaRankPage : public View<Layout> {
public:
    using View<Layout>::View;

protected:
    /// Binds the button and the rows: a chosen area closes the list and is asked for.
    void bindAreaPicker(std::function<void(int area)> request) {
        this->bindEvent(this->_ui.btnArea, [this] { _areas.setOpen(!_areas.isOpen()); });
        this->bindEvent(this->_ui.conArea.pgvAreaItemList, zel::ItemAdd, [this, request](const zel::ItemEvent& event) {
            const int area = event.index + 1;
            _areas.drawRow(event.item, area);
            this->bindEvent(event.item, [this, request, area] {
                _areas.setOpen(false);
                request(area);
            });
        });
    }

    PeakAreaPicker _areas{*this,
                          {this->_ui.btnArea.get(), this->_ui.btnArea.lblName.get(), this->_ui.btnArea.imgArrow.get(),
                           this->_ui.conArea.get(), this->_ui.conArea.pgvAreaItemList.get()}};
};
