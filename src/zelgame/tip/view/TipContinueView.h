// A question that answers itself when its countdown runs out.
#pragma once

#include "zelgame/tip/view/CheckedChoiceView.h"

class TipContinueView : public CheckedChoiceView {
public:
    using CheckedChoiceView::CheckedChoiceView;

    void setCountdownTime(int seconds, const std::optional<std::string>& suffix = {}, bool cancelAtZero = false) {
        startCountdown(seconds, suffix, cancelAtZero);
    }

private:
    void onCreate() override { _ui.checkBox->setVisible(false); }
};
