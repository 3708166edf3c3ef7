// The three skill buttons and the pets' call: their icons, locks and cooldowns.
#pragma once

#include <array>
#include <string>

#include "layout/Hudbottomright.h"
#include "zelgame/hud/view/HudPart.h"

class SkillVo;

class SkillSlots : public HudPart {
public:
    using Side = layout::Hudbottomright::ContainerSkills;
    static constexpr int FIRST_POS = 2;

    explicit SkillSlots(const Side& ui);

    static std::string iconOf(int skillId);
    /// Empty for a position without a slot.
    Ptr<const layout::HudSkillSlot> find(int pos) const;
    void refreshSkillIcons();
    /// Nothing happens while the position's skill is not learned.
    void updateSkillByPos(int pos);
    void clearAllSkillCd();

private:
    void bindGauge(int pos);
    void showLocked(int pos);
    void setSkillCDForItem(int pos, double percent, double seconds);
    void setXpCD(double seconds);
    void showSecondsLeft(int pos);
    void onGaugeFinished(int pos);
    void addReadyGlow();
    void refreshJumpPips();

    const Side& _ui;
    const std::array<layout::HudSkillSlot, 4> _skillItems;
};
