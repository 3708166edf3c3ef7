// Constants of the goddess defence.
#pragma once

#include <array>

namespace DefendGoddessDefine {

namespace StateType {
constexpr int NotFight = 0;
constexpr int Fighting = 1;
constexpr int ActivityEnd = 2;
}  // namespace StateType

/// The skill of each of the three skill slots: the strike, the invincibility field and the level-up.
constexpr std::array<int, 3> SKillId{101, 102, 103};

/// The goddess's monster template.
constexpr int GoddessItemId = 400001;

namespace NoticeType {
constexpr int fight = 1;
constexpr int bomb = 2;
}  // namespace NoticeType

/// The skill table taken when the named one lacks a skill.
constexpr auto FallbackSkillTable = "new_goddess_skill_config";

}  // namespace DefendGoddessDefine
