// The attribute tab's page of one talent skill: its name, picture and text, its level area (the cost of the next
// level, the top reached, or the rebirth that raises the cap) and what it adds to the pet and to the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "layout/PetAttribute.h"
#include "zelgame/pet/model/constData/PetConst.h"

class PetInfoVo;
class PetSkillVo;

class TalentSkillPage {
public:
    using Panel = layout::PetAttribute::Page::WtSkillUpGrade;
    /// A skill of the pet alone, with a text of what it does; one of attributes for the player or the pet.
    static constexpr int DESCRIBED_GENRE = PetConst::SkillGenre::BattlePetBuff;
    static constexpr int ATTRIBUTE_GENRE = PetConst::SkillGenre::Buff;

    explicit TalentSkillPage(const Panel& panel) : _panel(panel) {}

    /// The player's skill experience, which every talent's level-up spends.
    static std::int64_t experience();
    static bool canRaise(const PetSkillVo& skill, const PetInfoVo& pet);

    /// The pet's skill, or the ways to one where it has none.
    void show(const PetInfoVo& pet, const PetSkillVo* skill, bool autoBuy);
    /// The experience held, and the cost in the colour of whether it is enough.
    void showExperience(const PetSkillVo& skill, std::int64_t experience);
    /// Where the cap is raised by a rebirth: the rebirth and the cap it gives.
    const std::string& getRebirthText() const { return _rebirthText; }

private:
    void showLevelArea(const PetInfoVo& pet, const PetSkillVo& skill, bool autoBuy);
    void refreshSkillDes(const PetSkillVo& skill, bool atCap);
    void rehreshSkillByAttr(const PetSkillVo& skill, bool atCap);
    void addAttrRow(int type, std::int64_t value, std::optional<std::int64_t> gain);
    static std::string effectLine(const PetSkillVo& skill, bool atCap);

    const Panel& _panel;
    std::string _rebirthText;
};
