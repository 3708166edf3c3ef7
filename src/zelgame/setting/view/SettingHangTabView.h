// The settings' auto-battle page: the skills that it may use, and whether to revive unasked.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/SettingAutoplay.h"
#include "zelgame/setting/model/SettingModel.h"

class SettingHangTabView : public View<layout::SettingAutoplay> {
public:
    using View::View;

private:
    void bindAllEvents() override;
    void onShow() override;
    void refresh();
    void onSkillClicked(int slot);
    void onReviveClicked();

    std::vector<SkillSlotInfo> _slots;
};
