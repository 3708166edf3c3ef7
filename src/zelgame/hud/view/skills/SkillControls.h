// What a tap or a long press on the skill side does, the battlefield's skill, and the guide to the pets' call.
#pragma once

#include <string>

#include "core/Timer.h"
#include "layout/Hudbottomright.h"
#include "zelgame/hud/view/HudPart.h"

class SkillControls : public HudPart {
public:
    using Side = layout::Hudbottomright::ContainerSkills;

    explicit SkillControls(const Side& ui);
    ~SkillControls() override;

private:
    struct Tip {
        std::string title;
        std::string text;
    };

    /// A long press shows the tip, and the click that ends it does nothing.
    void bindSkill(Ptr<zel::Widget> button, Callback<> use, Callback<Tip()> tip);
    static Tip characterSkillTip(int index);
    static void attack();
    static void skillClick(int pos);
    void callPets();

    void flyWarSkill(int skillId);
    void showWarSkill(int skillId);
    int warSkillId() const;

    void addUseSpSKillGuide();
    void onGuideAutoDo();

    const Side& _ui;
    TimerId _tipTimer = 0;
    bool _ignoresNextClick = false;
    bool _showsXpGuide = false;
    bool _hasXpArrow = false;
    Weak<zel::Widget> _warSkillIcon;
};
