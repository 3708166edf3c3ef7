// The controller of the main player's skills and their cooldowns.
#pragma once

#include "core/mvc/BaseController.h"

class SkillModel;

class SkillController : public Controller<SkillController, SkillModel> {
public:
    void backLogin() override;

    void requestSkillUp(int skillId);
    void requestSkillUpAll();

    /// A skill that was learned while a new pet was being shown; 0 for none.
    int getNewSkillId() const;
    int getNewSkillPos() const;
    void initNewSkillInfo();

private:
    void addAllGlobalEventHandler() override;
};
