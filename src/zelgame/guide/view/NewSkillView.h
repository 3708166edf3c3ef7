// Presents a newly learned skill, then flies its icon to its slot on the skill bar.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GuideGetNewSkill.h"

class NewSkillView : public View<layout::GuideGetNewSkill> {
public:
    using View::View;

    void active(int skillId);
    void deactive() override;

private:
    void bindAllEvents() override;
    void onClickBg();
    void delayCallback();
    void updateSkillInfo();
    void showNewSkillEffect();
    void onLanded(Ptr<zel::Widget> slot, int pos);
    /// Gives the player back, also when there is no slot to fly to.
    void endStep();

    int _skillId = 0;
    TimerId _pending = 0;
    /// The landing's light over the slot; it goes with the window when the window closes before the light ends.
    Weak<zel::Widget> _landing;
};
