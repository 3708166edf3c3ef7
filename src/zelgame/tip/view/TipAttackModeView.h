// The chooser of the attack mode, which the HUD's attack-mode button opens.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/AttackModeTips.h"

class TipAttackModeView : public View<layout::AttackModeTips> {
public:
    using View::View;

    void active() { markCurrentMode(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void markCurrentMode();
    void onModeClicked(int mode);
    void onSettingTouched();
};
