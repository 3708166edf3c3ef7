// The skills page: six slots, the details of the selected one, and raising one or all of them.
#pragma once

#include <array>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/CharacterSkills.h"
#include "zelgame/character/model/CharacterModel.h"

class SkillView : public View<layout::CharacterSkills> {
public:
    using View::View;

    void active();
    void deactive() override;

    void refreshSkillView();
    void refreshMessageView();
    void palyLevelUpEffect(int skillId);
    /// On the skills that the last shown cost of raising all has counted.
    void palyAllLevelUpEffect();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void selectSlot(int slot);
    void refreshRedDoc();
    void playEffectOn(int skillId);
    bool acceptClick();
    void onLevelUpClick();
    void onLevelUpAllClick();
    void tellCopperIsShort();

    const std::array<layout::CharacterSkillSlot, CharacterDefine::SKILL_SLOTS> _slots{
        _ui.wt1.skill1, _ui.wt1.skill2, _ui.wt1.skill3, _ui.wt1.skill4, _ui.wt1.skillBD, _ui.wt1.skillXF};
    int _selectedSlot = 1;
    std::optional<double> _lastClickTime;
    SkillUpPlan _plan;
};
