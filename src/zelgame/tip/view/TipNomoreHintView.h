// The two confirmations whose check box lets the player stop being asked.
#pragma once

#include <string>

#include "zelgame/tip/view/CheckedChoiceView.h"

/// Keeps the answer for the rest of the day, on the device.
class TipNomoreHintView : public CheckedChoiceView {
public:
    using CheckedChoiceView::CheckedChoiceView;

    static bool isTickedToday(const std::string& key);

    void active(const std::string& key);
    void deactive() override;

private:
    /// With the id of the player who was asked, who may have left by the time the window closes.
    std::string _storeKey;
};

/// Leaves it to its caller to keep the answer.
class TipNomoreHintInGameView : public CheckedChoiceView {
public:
    using CheckedChoiceView::CheckedChoiceView;

    void active();

    void setCheck(Callback<void(bool)> callback) { _check = std::move(callback); }
    void setShowNotice(bool shown) { _ui.checkBox->setVisible(shown); }
    void setCheckBoxStr(const std::string& text) { _ui.checkBox->setText(text); }

private:
    void bindAllEvents() override;

    Callback<void(bool)> _check;
};
