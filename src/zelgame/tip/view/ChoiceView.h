// What every window has that asks the player for sure or cancel: a message, two buttons and their callbacks.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "platform/ui/Button.h"
#include "zelgame/common/CountedCountdown.h"

/// Its layout needs `content`, `btn_sure` and `btn_cancel`, and for a countdown `countDownTxt`.
class ChoiceView : public BaseView {
public:
    using BaseView::BaseView;

    /// Empties the message and gives the buttons their usual look. The callbacks stay.
    void active();
    void deactive() override { stopCountdown(); }

    void setContent(const std::string& text) { setMemberText("content", text); }
    /// An empty text leaves the button as it is.
    void setSureName(const std::string& text);
    void setCancelName(const std::string& text);
    void setSure(Callback<> callback) { _sure = std::move(callback); }
    void setCancel(Callback<> callback) { _cancel = std::move(callback); }
    Ptr<zel::Button> getSureButton() const { return getRootWidget()->getChild<zel::Button>("btn_sure"); }
    Ptr<zel::Button> getCancelButton() const { return getRootWidget()->getChild<zel::Button>("btn_cancel"); }

protected:
    void bindAllEvents() override;
    virtual void onSureClicked() { closeAndRun(_sure); }
    virtual void onCancelClicked() { closeAndRun(_cancel); }
    virtual void closeForAnswer() { close(); }

    /// Shows the count in the label of that name, and at zero presses sure or cancel.
    void startCountdown(int seconds, const std::optional<std::string>& suffix, bool cancelAtZero,
                        std::string_view label = "countDownTxt");
    void stopCountdown();
    /// Nothing happens when the layout has no such label.
    void setMemberText(std::string_view name, const std::string& text);
    void setMemberVisible(std::string_view name, bool visible);

    /// Runs a copy, since the callback may ask the next question in this same window.
    template <class... Args>
    static void runCopyOf(Callback<void(Args...)> callback, Args... args) {
        callback(args...);
    }

    Callback<> _sure;
    Callback<> _cancel;

private:
    /// In this order, so that a question which the callback asks stays open.
    void closeAndRun(Callback<> callback);

    CountedCountdown _countdown{*this};
};
