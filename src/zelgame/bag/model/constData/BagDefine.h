// The constants of the bag and of items.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/common/frames/TabListEntry.h"

/// One held item's id; 0 for a record that is only shown.
using ItemId = std::int64_t;

namespace BagDefine {

constexpr int MIN_BAG_LINE = 5;
constexpr int PER_NUM = 5;
/// Seconds between two tidy requests.
constexpr int TIDY_CD = 5;

namespace BagType {
enum : int { BAG = 1, WAREHOUSE, EQUIP };
}

namespace BagTab {
enum : int { ALL, EQUIP, MATERIAL, PET, OTHER, PETEQUIP, AWAKEN, Gem, Jewel = Gem };
}

/// The `type` of an item's template.
namespace ItemType {
constexpr int Virtual = 0;
constexpr int NumberChange = 1;
constexpr int MATERIA = 2;
constexpr int BUFF_USE = 5;
constexpr int PetEquip = 10;
constexpr int GirlCard = 11;
constexpr int Awaken = 12;
constexpr int Award = 19;
constexpr int DRESS = 21;
constexpr int EQUIP_EXP_BOOK = 22;
constexpr int Title = 25;
constexpr int PlayerEquip = 26;
constexpr int FakeProp = 27;
constexpr int PetSkill = 28;
constexpr int QingYuanBox = 29;
constexpr int ChangeAppearance = 30;
constexpr int Artifact = 31;
constexpr int NewYearActivity = 33;
constexpr int Gem = 35;
constexpr int PetRebornEquip = 36;
}  // namespace ItemType

namespace MateriaSubType {
constexpr int PetMaterial = 18;
constexpr int ManuelUpgrade = 19;
constexpr int ChangeAppearance = 26;
constexpr int Medal = 30;
constexpr int Awaken = 37;
constexpr int HolyShieldActive = 52;
constexpr int HolyShieldUpgrade = 53;
}  // namespace MateriaSubType

constexpr int SUBTYPE_HORSE_STEP_MATERIA = 1;
constexpr int SUBTYPE_WING_STEP_MATERIA = 2;
inline constexpr std::array PET_EXP_BOOK_SUBTYPE_LIST{5, 6, 7};
/// The subtypes of the materials whose use leads the player to the feature that consumes them.
inline constexpr std::array USE_GUIDE_PROP_LIST{1, 2, 3, 5, 6, 7, 8, 9, 15};

enum : int { QUALITY_WHITE, QUALITY_GREEN, QUALITY_BLUE, QUALITY_PUPLE, QUALITY_ORANGE, QUALITY_RED };

// For the colours 1 to 5.
inline constexpr std::array<std::string_view, 5> TalentItemColorToStr{"普通", "中级", "高级", "传奇", "史诗"};
inline constexpr std::array<std::string_view, 5> TalentItemColorValue{"#00de2b", "#37c4ff", "#d36aff", "#ff7e00",
                                                                      "#fc1b1b"};
// The best first.
inline constexpr std::array PetTalentItemQuality{5, 4, 3, 2, 1};
inline constexpr std::array PetSkillItemQuality{3, 2, 1};

/// The templates of the currencies that the player's record holds.
namespace VirtualItem {
constexpr int Gold = 10001;
constexpr int BindGold = 10002;
constexpr int Fame = 10003;
constexpr int Honor = 10004;
constexpr int GuildDonate = 10007;
constexpr int Copper = 10012;
constexpr int Essence = 10032;
}  // namespace VirtualItem

constexpr int BAG_PETSKILLCHIP_ITEM_ID = 2230001;

constexpr int PlayerEquipMaxNum = 8;
/// The worn slots, which are also the subtypes of player equipment.
namespace PlayerEquipType {
enum : int { Weapon = 1, Necklace, Ring, Shirt, Helmet, Leggings, Boots, Cuff };
}

/// Empty for a number that is no slot.
std::string PlayerEquipType2Name(int slot);
/// The name of a quality from 1 to 5; empty for another.
std::string ItemColorToStr(int quality);
/// The glow of an item's cell; 0 for none.
int getQualityEffectIdByColor(int quality);

TabList getTabList();
bool checkAllTabRed();
bool checkOtherTabRed();
bool judgePetEquipCanDecompose();
bool judgePlayerEquipCanDecompose();

}  // namespace BagDefine
