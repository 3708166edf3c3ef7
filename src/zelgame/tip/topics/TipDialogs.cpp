#include "zelgame/tip/topics/TipDialogs.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/tip/view/TipDialogView.h"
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

void TipDialogs::showMessage(const std::string& title, const std::string& text, Callback<> sure,
                             const DialogOptions& options) {
    DialogOptions sureAtZero = options;
    sureAtZero.cancelAtZero = false;
    showConfirm(title, text, std::move(sure), {}, sureAtZero)->getCancelButton()->setVisible(false);
}

Ptr<TipDialogView> TipDialogs::showConfirm(const std::string& title, const std::string& text, Callback<> sure,
                                           Callback<> cancel, const DialogOptions& options) {
    const auto dialog = game().ui().open<TipDialogView>();
    dialog->setTitle(title);
    askIn(*dialog, text, std::move(sure), std::move(cancel), options.sureText, options.cancelText);
    if (options.countdown) {
        dialog->setCountdownTime(*options.countdown, options.countdownSuffix, options.cancelAtZero,
                                 options.countdownInContent);
    }
    dialog->setBtnCloseVisible(options.showClose);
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
    game().ui().close<TipDialogView>();
}
