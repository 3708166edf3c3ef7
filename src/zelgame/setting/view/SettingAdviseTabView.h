// The settings' feedback page, which sends a suggestion or a problem report.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/SettingFeedback.h"
#include "zelgame/setting/SettingEvents.h"

class SettingAdviseTabView : public View<layout::SettingFeedback> {
public:
    using View::View;

    void active() { _cooldown = 0; }
    void deactive() override { clearTimer(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
    void clearInput();
    void onTextChanged();
    void onSubmit();
    void onSubmitReturn(const Event::SettingAdviseSubmitReturn& answer);

    /// Seconds until the next may be sent.
    int _cooldown = 0;
    std::string _acceptedText;
};
