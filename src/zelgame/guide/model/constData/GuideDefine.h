// The constants of the tutorial: the guide ids, the arrow's sides and measures, and what the gain guides present.
#pragma once

namespace GuideDefine {

/// One id a guide. None is 0, which stands for no guide. The tables `function_open` and `guide` carry the same numbers,
/// and the task feature tests four of them against the function ids that they equal.
namespace GUIDE_ID {

constexpr int MOUNT_GAIN_GUIDE = 1;
/// Equals the function `Role_Mount`.
constexpr int MOUNT_GUIDE1 = 2;
/// Equals the function `Role_Wing`.
constexpr int WING_ADVANCE_GUIDE = 3;
constexpr int ARM_GET_GUIDE = 4;
constexpr int PET_GAIN_GUIDE = 5;
constexpr int GUILD_OPEN_GUIDE = 6;
/// Equals the function `Pet_Grow`.
constexpr int PET_LVUP_GUIDE = 7;
constexpr int DRESS_OPEN_GUIDE = 8;
/// Equals the function `Pet_Fushen`.
constexpr int PET_COMB_GUIDE = 9;
constexpr int WING_GAIN = 10;
constexpr int PET_LOVE_GUIDIE = 11;
constexpr int EQUIP_STRENGTH_GUIDE = 12;
constexpr int EXP_DUP_OPEN_GUIDE = 13;
constexpr int PET_PVP_GUIDE = 14;
constexpr int PET_FIGHT = 15;
constexpr int PET_EQUIT_GUIDE = 16;
constexpr int PRIVATE_BOSS_GUIDE = 17;
constexpr int TRUMP_SPACE_GUIDE = 18;
constexpr int PUSH_DUP = 19;
constexpr int PET_SKILL = 20;
constexpr int PET_MERGRE = 21;
constexpr int PET_SKILL_BOX = 22;
constexpr int PET_TALENT = 23;
constexpr int PET_EXPLORE = 24;
constexpr int GET_FIRST_PET = 25;
constexpr int PET_SKILL_EXP = 26;
constexpr int DUP_PRESSURE = 27;
constexpr int BOSS_FAMILY = 28;
/// The HUD's reincarnation hint, recorded as its step 1 while its arrow is up; never started.
constexpr int PET_REBORN = 110;
/// Recorded as guide and as step by the last step of a guide, so that no window sees a step of its own; never started.
constexpr int OVER_GUIDE = 999;

}  // namespace GUIDE_ID

/// The side of its target at which the bubble stands; with TOP and BOTTOM, LEFT or RIGHT names the bubble's end that
/// carries the arrow.
namespace GUIDE_ARROW_DIR {
enum : int { LEFT = 1, RIGHT, TOP, BOTTOM };
}

// The arrow's measures.
constexpr float GUIDE_ARROWS_LABEL_FONT_SIZE = 22;
/// Added to the text's width to give the bubble's length.
constexpr float GUIDE_ARROWS_BG_LENGTH = 70;
/// The bubble's distances from its target at the two ends of its bobbing.
constexpr float GUIDE_ARROWS_LENGTH1 = 0;
constexpr float GUIDE_ARROWS_LENGTH2 = 16;
constexpr double GUIDE_ARROWS_TIME1 = 0.5;
constexpr double GUIDE_ARROWS_TIME2 = 0.5;
/// The bubble of the team dungeon's trace panel.
constexpr float MinGuideWidth = 220;

// What the gain guides present.
constexpr int NewMountID = 10001;
constexpr int NewWingID = 10001;
/// The starter dresses, which the dress function's opening gives beside the default dress that a new character wears.
/// For these two the dress window flies the dress to the HUD; for any other it opens the dress tab.
constexpr int NewDressIdMan = 11002;
constexpr int NewDressIDWoman = 12002;
/// The first companion.
constexpr int NewPetId = 101;
/// The companion whose gift the manual's guide raises: the first one, which every player holds by then.
constexpr int GuidePetLatenId = 101;
constexpr int BossFamilyDupId = 3001;
/// The special skill, whose arrival stops the player and after its flight points at its button.
constexpr int XPSKillID = 50;
/// The effects that the skill window plays on the slot, by the player's sex.
constexpr int MaleSkillID = 70126;
constexpr int FamaleSkillID = 70127;
/// The story after which, in its dungeon, the HUD points at the special skill.
constexpr int XPDramaIndex = 6;

namespace GuideStoryType {
/// The first element of a `guide` row's `teach` that enters the story dungeon named by the second.
constexpr int dupStoryType = 1;
}  // namespace GuideStoryType

}  // namespace GuideDefine
