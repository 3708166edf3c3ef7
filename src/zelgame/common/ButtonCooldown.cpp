/*
 * Disables a button until an end time while its label counts the seconds. The countdown's end and
 * an early end by the holder both go through `stop`, which enables the button and restores the
 * resting text.
 */
#include "zelgame/common/ButtonCooldown.h"

#include "core/mvc/BaseView.h"
#include "core/utils/Lang.h"
#include "platform/ui/TextWidget.h"
#include "texts/common.h"

ButtonCooldown::ButtonCooldown(const Owner& holder, Ptr<zel::Widget> button, Ptr<zel::TextWidget> label,
                               std::string restText, EndAt endAt)
    : _button(button), _label(label), _restText(std::move(restText)), _endAt(endAt), _countdown(holder) {}

void ButtonCooldown::start(std::int64_t endTime) {
    BaseView::setWidgetEnabled(_button, false);
    // `TickAfterZero` asks for an overrun of 1, so the button is freed later than at zero.
    _countdown.start(
        endTime, [this](std::int64_t secondsLeft) { showSeconds(secondsLeft); }, [this] { stop(); },
        {.overrun = _endAt == EndAt::TickAfterZero ? 1 : 0});
}

void ButtonCooldown::stop() {
    _countdown.stop();
    BaseView::setWidgetEnabled(_button, true);
    _label->setText(_restText);
}

void ButtonCooldown::showSeconds(std::int64_t secondsLeft) {
    _label->setText(lang(text::SecondsN, secondsLeft));
}
