// The settings' page of push notifications.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/SettingMessage.h"

class SettingPushTabView : public View<layout::SettingMessage> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void onItemAdd(const zel::ItemEvent& event);
};
