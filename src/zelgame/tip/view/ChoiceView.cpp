/*
 * Runs the shared course of a sure-or-cancel window: active resets it, the caller fills it, and a
 * click or the countdown's end closes it and runs one callback. Labels are looked up by name, so
 * layouts may lack some of them.
 */
#include "zelgame/tip/view/ChoiceView.h"

#include "zelgame/tip/view/TipTexts.h"

void ChoiceView::bindAllEvents() {
    bindEvent(getSureButton(), &ChoiceView::onSureClicked);
    bindEvent(getCancelButton(), &ChoiceView::onCancelClicked);
}

void ChoiceView::active() {
    // First, so that the previous question's countdown cannot answer the next one.
    stopCountdown();
    setContent({});
    setMemberVisible("countDownTxt", false);
    setSureName(TipTexts::SURE);
    setCancelName(TipTexts::CANCEL);
    getCancelButton()->setVisible(true);
}

void ChoiceView::setSureName(const std::string& text) {
    if (!text.empty()) getSureButton()->setText(text);
}

void ChoiceView::setCancelName(const std::string& text) {
    if (!text.empty()) getCancelButton()->setText(text);
}

void ChoiceView::setMemberText(std::string_view name, const std::string& text) {
    if (const auto label = getRootWidget()->getChild<zel::TextWidget>(name)) label->setText(text);
}

void ChoiceView::setMemberVisible(std::string_view name, bool visible) {
    if (const auto widget = getRootWidget()->getChild(name)) widget->setVisible(visible);
}

// Taken by value: the callback survives even if closing or the next question replaces _sure or
// _cancel.
void ChoiceView::closeAndRun(Callback<> callback) {
    closeForAnswer();
    callback();
}

void ChoiceView::startCountdown(int seconds, const std::optional<std::string>& suffix, bool cancelAtZero,
                                std::string_view label) {
    // Hidden before the chosen label is shown, since both may be the same one.
    setMemberVisible("countDownTxt", false);
    setMemberVisible(label, true);
    _countdown.start(
        seconds,
        [this, suffix, name = std::string(label)](std::int64_t left) {
            setMemberText(name, TipTexts::countdown(static_cast<int>(left), suffix));
        },
        [this, cancelAtZero] { closeAndRun(cancelAtZero ? _cancel : _sure); });
}

void ChoiceView::stopCountdown() {
    _countdown.stop();
}
