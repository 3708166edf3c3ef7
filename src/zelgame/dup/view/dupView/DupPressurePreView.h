// The items of one award in a small popup beside the widget that was touched; the tower page and the pet boss window
// open it. A touch beside it closes it.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/BossTowerPreview.h"

class DupPressurePreView : public View<layout::BossTowerPreview> {
public:
    using View::View;

    void active(int awardId);
    void deactive() override;
    void setTitle(const std::string& text);
    /// Beside a point of the screen, in design units: to its right, or to its left in the screen's right third.
    void setTipPosition(float x, float y);
    engine::Size getUISize();

private:
    void onCreate() override;

    engine::Vec2 _arrowHome;
};
