// The keypad that types a count or a numeric password into another window's label.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/NumPad.h"
#include "zelgame/tip/model/NumPadInput.h"
#include "zelgame/tip/topics/TipHelpers.h"

class TipNumPadView : public View<layout::NumPad> {
public:
    using View::View;

    void active() { _input.replaceOnNextDigit(); }
    void deactive() override;

    void setData(Ptr<zel::TextWidget> label, engine::Vec2 point, NumPadOptions options);
    // Reads the label again, for a caller that has changed its text while the pad is open; without
    // a label it does nothing.
    void refreshViewToData();

private:
    void bindAllEvents() override;
    void placeFor(engine::Vec2 point);
    void showOutcome(const NumPadInput::Outcome& outcome);
    void tellBound(NumPadInput::Bound bound) const;
    void onOk();

    // Belongs to another window, which may go while the pad is open, so it is checked before each
    // edit.
    Weak<zel::TextWidget> _label;
    NumPadOptions _options;
    NumPadInput _input;
};
