#include "zelgame/tip/view/ChoiceView.h"

#include "zelgame/tip/view/TipTexts.h"

void ChoiceView::bindAllEvents() {
    bindEvent(getSureButton(), &ChoiceView::onSureClicked);
    bindEvent(getCancelButton(), &ChoiceView::onCancelClicked);
}

void ChoiceView::active() {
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

void ChoiceView::closeAndRun(Callback<> callback) {
    closeForAnswer();
    callback();
}

void ChoiceView::startCountdown(int seconds, const std::optional<std::string>& suffix, bool cancelAtZero,
                                std::string_view label) {
    stopCountdown();
    _secondsLeft = seconds;
    const auto showCount = [this, suffix, name = std::string(label)] {
        setMemberText(name, TipTexts::countdown(_secondsLeft, suffix));
    };
    setMemberVisible("countDownTxt", false);
    setMemberVisible(label, true);
    showCount();
    _countdown = setTimer(1, [this, showCount, cancelAtZero] {
        --_secondsLeft;
        showCount();
        if (_secondsLeft > 0) return;
        stopCountdown();
        closeAndRun(cancelAtZero ? _cancel : _sure);
    });
}

void ChoiceView::stopCountdown() {
    killTimer(std::exchange(_countdown, 0));
}
