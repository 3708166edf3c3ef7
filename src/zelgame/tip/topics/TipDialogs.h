// The tip service's dialogs and prompts. Their texts are markup.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "zelgame/tip/model/constData/TipDefine.h"

class TipConsumeView;
class TipContinueView;
class TipDialogView;
class TipNomoreHintInGameView;
class TipNomoreHintView;
class WaitingQuestions;

/// As in `showConfirm(title, text, {whileOpen(), ...}, {}, {.countdown = 10, .sureText = "前往"})`.
struct DialogOptions {
    /// Seconds after which the dialog presses sure by itself, or with `cancelAtZero` cancel.
    std::optional<int> countdown{};
    bool cancelAtZero = false;
    /// Empty keeps the button's usual text.
    std::string sureText{};
    std::string cancelText{};
    /// What follows the seconds left.
    std::optional<std::string> countdownSuffix{};
    /// The count and its suffix take the place of the message.
    bool countdownInContent = false;
    bool showClose = false;
    /// A map change closes the dialog unless this is set.
    bool keepsOnMapChange = false;
    /// Another player's question, such as an invitation: a later question that takes the dialog sends it back to
    /// wait, and it is asked again once the dialog is free, its countdown running on meanwhile. One whose countdown
    /// ran out while it waited is answered as at zero. For `showConfirm`.
    bool waitsItsTurn = false;
};

struct CheckedConfirmOptions {
    std::string sureText{};
    std::string cancelText{};
    bool showCheckBox = true;
    std::string checkBoxText = "今日不再提醒";
};

/// A mount's or wing's advancement whose blessing will expire.
struct ConsumeEntry {
    /// A server time.
    std::int64_t second = 0;
    /// A MOUNT_TYPE.
    int type = 0;
};

/// The entries still to show. The notice takes each off the front as it shows it, so whoever handed it over sees
/// which are still pending.
using ConsumeQueue = std::deque<ConsumeEntry>;

/// A button whose callback's owner has gone only closes the dialog. A window passes `whileOpen()` as the owner.
class TipDialogs {
public:
    // A second call refills the dialog on the screen; the first caller's callbacks then never run.
    void showMessage(const std::string& title, const std::string& text, Callback<> sure = {},
                     const DialogOptions& options = {});
    Ptr<TipDialogView> showConfirm(const std::string& title, const std::string& text, Callback<> sure = {},
                                   Callback<> cancel = {}, const DialogOptions& options = {});
    Ptr<TipDialogView> showBossFamilyConfirm(const std::string& title, const std::string& text,
                                             const std::string& secondText, Callback<> sure = {},
                                             Callback<> cancel = {}, DialogOptions options = {});
    /// The questions that wait their turn are dropped with it, unanswered.
    void closeTips();

    /// When the player has ticked the box of this key today, runs `sure` at once and gives nothing.
    Ptr<TipNomoreHintView> showConfirmWithNomoreHint(const std::string& key, const std::string& text,
                                                     Callback<> sure = {}, Callback<> cancel = {},
                                                     const std::string& sureText = {},
                                                     const std::string& cancelText = {});
    void showMessageWithNomoreHint(const std::string& key, const std::string& text, Callback<> sure = {},
                                   const std::string& sureText = {});
    /// Stores nothing: `check` hears each click on the box.
    Ptr<TipNomoreHintInGameView> showConfirmWithNomoreHintInGame(const std::string& text, Callback<> sure = {},
                                                                 Callback<> cancel = {},
                                                                 Callback<void(bool)> check = {},
                                                                 const CheckedConfirmOptions& options = {});

    /// It has no close button, and its countdown always has its own line.
    Ptr<TipContinueView> showContinueTipView(const std::string& text, Callback<> sure = {}, Callback<> cancel = {},
                                             const DialogOptions& options = {});
    /// `check` hears the box's state and the kind that is shown.
    void showConsumeTip(Callback<> sure, Callback<> cancel, Callback<void(bool, int)> check,
                        Shared<ConsumeQueue> entries);

    void showProgress(double seconds, Callback<> onFinish = {},
                      TipDefine::ProgressType kind = TipDefine::ProgressType::OnCollect);
    void hideProgress();

protected:
    TipDialogs();
    ~TipDialogs();
    /// The dialog has closed: the first question that waits is asked, once nothing else has taken the dialog.
    void askWaiting();
    void onDialogClosed();

private:
    std::unique_ptr<WaitingQuestions> _waiting;
};
