// The constants of the character window, and what is derived from its tables.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

struct TabListEntry;

namespace CharacterDefine {

/// The critical damage, in percent, of a player without the attribute.
constexpr int CRIT_RATIO = 125;
/// Seconds between two level-up clicks.
constexpr double SKILL_UP_DELAY = 0.3;
constexpr int DRESS_MAX_STEP = 7;
constexpr int EQUIP_SLOTS = 8;
constexpr int SKILL_SLOTS = 6;
/// The window's background, which a page that has its own puts back.
constexpr auto USUAL_BACKGROUND = "jpg/fullscreenBg.jpg";

namespace ViewIndex {
constexpr int Nature = 1;
constexpr int Mount = 2;
constexpr int Wing = 3;
constexpr int Gem = 4;
constexpr int Skill = 5;
constexpr int SoulRefine = 6;
constexpr int Flyup = 7;
constexpr int Dress = 8;
constexpr int Title = 9;
constexpr int Talent = 10;
}  // namespace ViewIndex

namespace EquipmentSlot {
enum : int { weapon = 1, necklace, ring, shirt, helmet, leggings, boots, cuff };
}

struct SlotSkills {
    int male;
    int female;
};
/// By skill slot.
inline constexpr std::array<SlotSkills, SKILL_SLOTS> SkillIndex{
    {{1, 8}, {5, 12}, {6, 13}, {18, 18}, {15, 15}, {17, 17}}};

namespace SoulRefineType {
enum : int { QingLong = 1, BaiHu, ZhuQue, XuanWu, QiLin };
}
constexpr int SoulMaterialTid = 2200001;
constexpr int SoulMinStepIndex = 1000;
constexpr int SoulMaxStarNum = 10;

struct DressAttribute {
    int attrType = 0;
    std::int64_t value1 = 0;
    std::int64_t value2 = 0;
};

struct DressStep {
    std::int64_t fight = 0;
    std::vector<DressAttribute> attList;
};

/// By dress, then by step.
const std::map<int, std::map<int, DressStep>>& getDressAttrListCfg();
Ptr<const DressStep> findDressStep(int dressId, int step);

/// The tabs, in the order of ViewIndex.
std::vector<TabListEntry> TabView();
/// The heading of the mount or the wing page.
std::string advanceType(int subIndex);
/// The name of an equipment slot.
std::string EquipmentType(int slot);
/// The name of an attribute that titles carry; empty for another.
std::string Attr(int attribute);
bool isPetTalentMunualRedPot();

}  // namespace CharacterDefine
