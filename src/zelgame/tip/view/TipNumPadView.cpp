/*
 * Edits the text of a label in another window through a NumPadInput, which applies the bounds and
 * holds the typed text. Each key passes its outcome to showOutcome, which reports the bounds met,
 * copies the text to the label and then tells the caller. setData must come before any typing, as
 * it supplies the label, the bounds and the position.
 */
#include "zelgame/tip/view/TipNumPadView.h"

#include "core/utils/Lang.h"
#include "platform/ui/WidgetManager.h"
#include "texts/common.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/NumPadInput.h"
#include "zelgame/tip/view/TipPlacement.h"

void TipNumPadView::bindAllEvents() {
    constexpr int DIGIT_COUNT = 10;
    for (int digit = 0; digit < DIGIT_COUNT; ++digit) {
        bindEvent(getChildByPath("key" + std::to_string(digit)),
                  [this, digit] { showOutcome(_input.typeDigit(digit)); });
    }
    bindEvent(_ui.panel.btnDelete, [this] { showOutcome(_input.erase()); });
    bindEvent(_ui.panel.btnOk, &TipNumPadView::onOk);
}

void TipNumPadView::deactive() {
    // From here on a late key press finds no label and only closes the pad.
    _label = nullptr;
    // It may have been a password.
    _input.setText({});
}

void TipNumPadView::setData(Ptr<zel::TextWidget> label, engine::Vec2 point, NumPadOptions options) {
    _label = label;
    _options = std::move(options);
    // The bounds are set before the label's text is read in, so the input has this label's limits
    // and not the last one's.
    _input.setBounds(_options.min, _options.max, _options.isPassword);
    refreshViewToData();
    placeFor(point);
}

void TipNumPadView::refreshViewToData() {
    if (_label) _input.setText(_label->getText());
}

/// Mostly to the left of the point, and above the label when there is room.
void TipNumPadView::placeFor(engine::Vec2 point) {
    constexpr float REACH_TO_THE_RIGHT = 140;
    constexpr float GAP = 3;
    const engine::Size screen = zel::WidgetManager::get().getScreenSize();
    const engine::Size pad = _ui.panel->getSize();
    // With the point at 500 and a pad 300 wide, the pad spans 340 to 640.
    const float left = point.x - pad.width + REACH_TO_THE_RIGHT;
    // Needs a live label. On a screen 640 high, a point at 400 with a label of 30 gives 433; a pad
    // of 300 would end at 733, so it hangs below the point instead, from 100.
    const float above = point.y + _label->getDerivedRect().height + GAP;
    placeOnScreen(*_ui.panel, {left > screen.width ? point.x - pad.width : left,
                               above + pad.height > screen.height ? point.y - pad.height : above});
}

void TipNumPadView::showOutcome(const NumPadInput::Outcome& outcome) {
    if (!_label) return close();
    // Told even when nothing was edited, so a refused key still gets its explanation.
    for (const NumPadInput::Bound bound : outcome.boundsMet) tellBound(bound);
    if (!outcome.isEdited) return;
    _label->setText(_input.getText());
    // A copy, since it may bind the pad anew.
    const Callback<> onChange = _options.onChange;
    onChange();
}

void TipNumPadView::tellBound(NumPadInput::Bound bound) const {
    TipController::get().showMsgOnNode(bound == NumPadInput::Bound::Minimum
                                           ? _options.minMessage.value_or(lang(text::CountAtMinimum))
                                           : _options.maxMessage.value_or(lang(text::CountAtMaximum)));
}

void TipNumPadView::onOk() {
    // A text that cannot be confirmed keeps the pad open and shows the minimum message.
    _input.canConfirm() ? close() : tellBound(NumPadInput::Bound::Minimum);
}
