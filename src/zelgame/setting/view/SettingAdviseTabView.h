// The settings' feedback page, which sends a suggestion or a problem report.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/SettingFeedback.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/setting/SettingEvents.h"

class SettingAdviseTabView : public View<layout::SettingFeedback> {
public:
    using View::View;

    void active() { _cooldown.stop(); }
    void deactive() override { _cooldown.stop(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
    void clearInput();
    void onTextChanged();
    void onSubmit();
    void onSubmitReturn(const Event::SettingAdviseSubmitReturn& answer);

    /// Until the next may be sent; it lives only while the page is active.
    CountedCountdown _cooldown{*this};
    std::string _acceptedText;
};
