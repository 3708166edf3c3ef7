// The tip of a god pet's god xinfa: the multiplier of its level and the next, the bonus it gives each basic
// attribute, and at the bottom what its next level costs or what stands in the way.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GodPetSkillTips.h"
#include "platform/base/Callback.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

class PetInfoVo;

class TipGodXFView : public View<layout::GodPetSkillTips> {
public:
    using View::View;

    static constexpr double ROWS_SHOWN = 4.7;

    /// `viewOnly` only informs: no level-up and no way to the god pet window.
    void active(const Shared<PetSkillVo>& skill, const Shared<PetInfoVo>& pet, bool viewOnly = false);
    void deactive() override;
    /// Called once, when the tip closes.
    void regiestCloseCallback(Callback<> onClose) { _onClose = std::move(onClose); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshView();
    void showAttributes(const GodXinfaGains& gains);
    void showBottom();
    void onActiveClicked();
    void onLvupClicked();
    void onCostMaterialClicked();

    Shared<PetSkillVo> _skill;
    Shared<PetInfoVo> _pet;
    bool _viewOnly = false;
    GodXinfaLevelUpState _state;
    Callback<> _onClose;
};
