// The small popup that lists a pet's ways to get it beside the touch that asked for them.
#pragma once

#include "layout/PetWaysPopup.h"
#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"

class BaseView;

/// Lives in a window and shows that window's `pet_ways_popup` include. A click on a way follows its link.
class PetWaysPopup : public Owner {
public:
    PetWaysPopup(BaseView& view, const layout::PetWaysPopup& ui);

    /// Nothing happens for a kind the table lacks. `touch` is where the player touched, in whole-screen units.
    void show(int petTid, engine::Vec2 touch);
    void hide();
    bool isShown() const;

private:
    void follow(int linkId);

    BaseView& _view;
    layout::PetWaysPopup _ui;
};
