/*
 * Opens the game's questions, messages and progress bar and keeps another player's question alive
 * when a later one takes the dialog. showMessage and showBossFamilyConfirm are variations on
 * showConfirm, which fills the one TipDialogView and tells _waiting what it now shows. When that
 * dialog closes, onDialogClosed records it and askWaiting brings back the questions that wait,
 * again through showConfirm. The no-more-hint, continue and consume views are separate windows
 * that take no part in the waiting.
 */
#include "zelgame/tip/topics/TipDialogs.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "zelgame/tip/topics/WaitingQuestions.h"
#include "zelgame/tip/view/TipConsumeView.h"
#include "zelgame/tip/view/TipContinueView.h"
#include "zelgame/tip/view/TipDialogView.h"
#include "zelgame/tip/view/TipNomoreHintView.h"
#include "zelgame/tip/view/TipProgressView.h"
#include "zelgame/tip/view/TipTexts.h"

namespace {

void askIn(ChoiceView& view, const std::string& text, Callback<> sure, Callback<> cancel, const std::string& sureText,
           const std::string& cancelText) {
    view.setSure(std::move(sure));
    view.setCancel(std::move(cancel));
    view.setContent(TipTexts::centred(text));
    view.setSureName(sureText);
    view.setCancelName(cancelText);
}

}  // namespace

TipDialogs::TipDialogs() : _waiting(std::make_unique<WaitingQuestions>()) {}

// Defined here because the header only declares WaitingQuestions, and the unique_ptr needs the
// full type to delete it.
TipDialogs::~TipDialogs() = default;

void TipDialogs::showMessage(const std::string& title, const std::string& text, Callback<> sure,
                             const DialogOptions& options) {
    DialogOptions sureAtZero = options;
    // With the cancel button hidden, sure is the one answer left for the countdown.
    sureAtZero.cancelAtZero = false;
    // askWaiting asks again through showConfirm, which would not hide the cancel button, so a
    // message never goes back to wait.
    sureAtZero.waitsItsTurn = false;
    showConfirm(title, text, std::move(sure), {}, sureAtZero)->getCancelButton()->setVisible(false);
}

Ptr<TipDialogView> TipDialogs::showConfirm(const std::string& title, const std::string& text, Callback<> sure,
                                           Callback<> cancel, const DialogOptions& options) {
    // Must precede nowShowing, which replaces the record of the question on the screen; displace
    // sends that one back to wait if it may.
    if (game().ui().isOpened<TipDialogView>()) _waiting->displace();
    std::optional<WaitingQuestions::Question> waiting;
    if (options.waitsItsTurn) {
        // sure and cancel are copied here before they are moved into the dialog further down. The
        // end is kept as a point in time, so waiting uses the countdown up: 30 seconds asked at
        // 1000 end at 1030, and at 1012 there are 18 left.
        const double now = game().timerManager().getCurrentTime();
        waiting = WaitingQuestions::Question{
            .title = title,
            .text = text,
            .sure = sure,
            .cancel = cancel,
            .options = options,
            .endsAt = options.countdown ? std::optional(now + *options.countdown) : std::nullopt};
    }
    const auto dialog = game().ui().open<TipDialogView>();
    dialog->setTitle(title);
    askIn(*dialog, text, std::move(sure), std::move(cancel), options.sureText, options.cancelText);
    if (options.countdown) {
        dialog->setCountdownTime(*options.countdown, options.countdownSuffix, options.cancelAtZero,
                                 options.countdownInContent);
    }
    dialog->setBtnCloseVisible(options.showClose);
    dialog->setKeepsOnMapChange(options.keepsOnMapChange);
    // Called for every question, also with an empty one: that tells _waiting that the question now
    // shown isn't to come back.
    _waiting->nowShowing(std::move(waiting));
    return dialog;
}

Ptr<TipDialogView> TipDialogs::showBossFamilyConfirm(const std::string& title, const std::string& text,
                                                     const std::string& secondText, Callback<> sure, Callback<> cancel,
                                                     DialogOptions options) {
    options.showClose = false;
    const auto dialog = showConfirm(title, text, std::move(sure), std::move(cancel), options);
    dialog->setContent2(TipTexts::centred(secondText));
    return dialog;
}

void TipDialogs::closeTips() {
    // Emptied first, so that the closing of the dialog finds no question left to ask.
    _waiting->clear();
    game().ui().close<TipDialogView>();
}

void TipDialogs::onDialogClosed() {
    _waiting->shownClosed();
}

void TipDialogs::askWaiting() {
    const double now = game().timerManager().getCurrentTime();
    // Checked anew on each round, because an answer given for an expired question may itself open
    // the dialog. showConfirm opens it too, which ends the loop after one question has been asked.
    while (!game().ui().isOpened<TipDialogView>()) {
        auto question = _waiting->takeFirst();
        if (!question) return;
        const auto left = question->secondsLeft(now);
        if (left && *left <= 0) {
            question->answerAsAtZero();
            continue;
        }
        DialogOptions options = question->options;
        // The remaining seconds replace the full countdown; waitsItsTurn stays set, so the
        // question can be displaced again.
        options.countdown = left;
        showConfirm(question->title, question->text, question->sure, question->cancel, options);
    }
}

Ptr<TipNomoreHintView> TipDialogs::showConfirmWithNomoreHint(const std::string& key, const std::string& text,
                                                             Callback<> sure, Callback<> cancel,
                                                             const std::string& sureText,
                                                             const std::string& cancelText) {
    if (TipNomoreHintView::isTickedToday(key)) {
        sure();
        // Callers that use the view have to allow for null, since nothing was opened.
        return nullptr;
    }
    const auto view = game().ui().open<TipNomoreHintView>(key);
    askIn(*view, text, std::move(sure), std::move(cancel), sureText, cancelText);
    return view;
}

void TipDialogs::showMessageWithNomoreHint(const std::string& key, const std::string& text, Callback<> sure,
                                           const std::string& sureText) {
    const auto view = game().ui().open<TipNomoreHintView>(key);
    askIn(*view, text, std::move(sure), {}, sureText, {});
    view->getCancelButton()->setVisible(false);
}

Ptr<TipNomoreHintInGameView> TipDialogs::showConfirmWithNomoreHintInGame(const std::string& text, Callback<> sure,
                                                                         Callback<> cancel, Callback<void(bool)> check,
                                                                         const CheckedConfirmOptions& options) {
    const auto view = game().ui().open<TipNomoreHintInGameView>();
    askIn(*view, text, std::move(sure), std::move(cancel), options.sureText, options.cancelText);
    view->setCheck(std::move(check));
    view->setShowNotice(options.showCheckBox);
    view->setCheckBoxStr(options.checkBoxText);
    return view;
}

Ptr<TipContinueView> TipDialogs::showContinueTipView(const std::string& text, Callback<> sure, Callback<> cancel,
                                                     const DialogOptions& options) {
    const auto view = game().ui().open<TipContinueView>();
    askIn(*view, text, std::move(sure), std::move(cancel), options.sureText, options.cancelText);
    // Beyond the button texts, only these three options are read; keepsOnMapChange and
    // waitsItsTurn have no effect here.
    if (options.countdown) view->setCountdownTime(*options.countdown, options.countdownSuffix, options.cancelAtZero);
    return view;
}

void TipDialogs::showConsumeTip(Callback<> sure, Callback<> cancel, Callback<void(bool, int)> check,
                                Shared<ConsumeQueue> entries) {
    const auto view = game().ui().open<TipConsumeView>();
    view->setSure(std::move(sure));
    view->setCancel(std::move(cancel));
    view->setCheck(std::move(check));
    view->setShowInfo(std::move(entries));
}

void TipDialogs::showProgress(double seconds, Callback<> onFinish, TipDefine::ProgressType kind) {
    game().ui().open<TipProgressView>(seconds, std::move(onFinish), kind);
}

void TipDialogs::hideProgress() {
    game().ui().close<TipProgressView>();
}
