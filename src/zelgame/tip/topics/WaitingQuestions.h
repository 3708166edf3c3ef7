// Questions that another player asks (an invitation into his team or guild) and that must not be lost unanswered
// when a later question takes the dialog: such a question waits, its countdown running on, until the dialog is free.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/base/Callback.h"
#include "zelgame/tip/topics/TipDialogs.h"

class WaitingQuestions {
public:
    struct Question {
        std::string title;
        std::string text;
        Callback<> sure;
        Callback<> cancel;
        DialogOptions options;
        /// The time at which its countdown reaches zero; none without a countdown.
        std::optional<double> endsAt;

        /// None without a countdown.
        std::optional<int> secondsLeft(double now) const;
        /// What its countdown does at zero.
        void answerAsAtZero() const;
    };

    /// The question that the dialog shows from now on, when it is one that waits its turn.
    void nowShowing(std::optional<Question> question) { _shown = std::move(question); }
    /// A later question takes the dialog: the one it shows, if it waits its turn, is the first to be asked again.
    void displace();
    /// The dialog has closed: what it showed is answered, or dropped with it.
    void shownClosed() { _shown.reset(); }
    std::optional<Question> takeFirst();
    void clear();

private:
    std::optional<Question> _shown;
    std::deque<Question> _waiting;
};
