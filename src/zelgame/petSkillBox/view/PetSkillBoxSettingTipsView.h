// The colours that a super open turns into xinfa experience.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetSkillBoxSettingTips.h"

class PetSkillBoxSettingTipsView : public View<layout::PetSkillBoxSettingTips> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
};
