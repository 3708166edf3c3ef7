// The tip of a pet's talent or skill.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetSkillTips.h"

class PetSkillVo;

class TipSkillView : public View<layout::PetSkillTips> {
public:
    using View::View;

    void active(const Shared<PetSkillVo>& skill);
    /// Whatever closes it, the container's touch outside or the window of its own: the merge window hears it.
    void deactive() override;
    void refreshPetTalent(const PetSkillVo& skill);

private:
    void addAllGlobalEventHandler() override;
    void showKind(const PetSkillVo& skill);
    void checkGuide();
    void onGuideNextStep();

    bool _hasGuideArrow = false;
};
