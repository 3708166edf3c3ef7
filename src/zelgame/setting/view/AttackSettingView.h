// The settings' battle page: the attack mode, and whom the custom mode spares.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/SettingAttackmode.h"

class AttackSettingView : public View<layout::SettingAttackmode> {
public:
    using View::View;

    void active();
    /// The marks take effect now.
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void markCurrentMode();
    void setUpGroup(const layout::SettingSparedGroup& group, int textId);
};
