// The constants of the player's companions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "zelgame/funcOpen/model/constData/FuncIds.h"

/// The arrays are read with `nth`, by quality, slot, subtype or tab, unless their comment says otherwise.
namespace PetConst {

/// The base of critical damage, in percent.
constexpr int CRIT_RATIO = 125;
constexpr int PetFullNumber = 12;
int Pet_MAX_LV();

constexpr int FitSlotNum = 6;
/// A fit slot opens at the level in the system parameter of this id plus the slot.
constexpr int FitSlotLockKeyPre = 200;
/// The system parameter with the number of talents that also opens the last fit slot.
constexpr int SixSlotOpenSkillNumKey = 226;
/// What a fit slot shows: its number is the slot's picture state.
namespace FitPosState {
constexpr int Open = 0;
constexpr int Lock = 1;
constexpr int Fitted = 2;
}  // namespace FitPosState
constexpr int FORMATION_NUM_MAX = 5;

// The popup for a new companion.
constexpr int PetObtainedModelOffsetY = -25;
constexpr int PetObtainedSkillOffsetX = 6;
constexpr int PetObtainedSkillOffsetY = 2;
constexpr int MaxStarNum = 5;

constexpr int MAX_REINCARNATION_NUM = 8;
constexpr int MaxReincarnationCount = MAX_REINCARNATION_NUM;
constexpr int PET_ALL_ATT_PERCENT = 2;
constexpr int PET_DAN_NEED_ITEM_ID = 2250002;
constexpr int PET_DAN_NEED_ITEM_NUM = 1;
constexpr int PET_DAN_EFFECT_ID = 70178;

constexpr int SKILL_MAX_STAR = 5;
constexpr int CollectAllPetSkillNum = 7;

// The two sets of xinfa.
constexpr int NormalXF = 1;
constexpr int RebirthXF = 2;
constexpr int XFSlotNum = 9;
/// What the wire adds to a slot of the rebirth set.
constexpr int RebirthXFLimitIndex = 100;
constexpr int GodXFId = 5131;
constexpr int GodXFType = 14;
constexpr int GodXFPos = 10;
int BaseXFMaxLv();
/// The highest level of xinfa after so many reincarnations.
int getXFLevelCap(int reincarnationCount);
/// The fewest reincarnations, from `firstCount` on, that allow a xinfa of that level.
std::optional<int> findReincarnationForXFLevel(int level, int firstCount);

constexpr int MEDAL_UPGRADE_MAX_LVL = 30;
constexpr int MEDAL_STAR_MAN_LVL = 3;
constexpr int GOD_QUALITY = 6;

/// The key of the improvement notice for a star upgrade.
constexpr int PetStarUpgradeId = FuncId::PetStar + 1000;

/// Combine is fitted; Holdon is the fighting companion while it is withdrawn for a time.
namespace PetState {
constexpr int Free = 1;
constexpr int Fight = 2;
constexpr int Combine = 3;
constexpr int Holdon = 4;
}  // namespace PetState

namespace FormationType {
constexpr int Dungeon = 1;
constexpr int PVP = 2;
constexpr int GuildWar = 3;
constexpr int PetBoss = 4;
constexpr int Awaken = 5;
}  // namespace FormationType

namespace FormationMemberType {
constexpr int Formation = 1;
constexpr int Substitute = 2;
}  // namespace FormationMemberType

namespace SubstitutePosState {
constexpr int Lock = 1;
constexpr int Empty = 2;
constexpr int Pet = 3;
}  // namespace SubstitutePosState

/// The `weapon_type` of a pet's row.
namespace WeaponType {
constexpr int Knife = 1;
constexpr int Staff = 2;
constexpr int Gun = 3;
constexpr int Bow = 4;
constexpr int GodPetKnife = 5;
}  // namespace WeaponType

namespace SkillSlotState {
constexpr int Lock = 1;
constexpr int Free = 2;
constexpr int Loaded = 3;
}  // namespace SkillSlotState

namespace SkillColor {
constexpr int White = 0;
constexpr int Green = 1;
constexpr int Blue = 2;
constexpr int Purple = 3;
constexpr int Orange = 4;
constexpr int Gold = 5;
}  // namespace SkillColor

/// The `type` of a PetSkillEntry.
namespace PetSkillType {
constexpr int TalentSkill = 1;
constexpr int LearnSkill = 2;
constexpr int NormalSkill = 3;
constexpr int RebirthLearnSkill = 4;
}  // namespace PetSkillType

/// The genres of the talents that add attributes.
namespace SkillGenre {
constexpr int BattlePetBuff = 51;
constexpr int Buff = 53;
}  // namespace SkillGenre

namespace ViewTab {
constexpr int Attr = 1;
constexpr int Merge = 2;
constexpr int Combine = 3;
constexpr int Skill = 4;
constexpr int PetStar = 5;
constexpr int PetAptitude = 6;
constexpr int Awaken = 7;
constexpr int Reincarnation = 8;
constexpr int PetTactical = 9;
}  // namespace ViewTab

namespace GiftEffectType {
constexpr int Combination = 1;
constexpr int PetDungeon = 7;
constexpr int DailyAward = 10;
constexpr int OnceAward = 11;
constexpr int FlyShoes = 23;
constexpr int Alive = 25;
constexpr int DailyGoldExchange = 27;
}  // namespace GiftEffectType

namespace PetManualTaskType {
constexpr int Task = 1;
constexpr int Level = 2;
constexpr int Challenge = 3;
}  // namespace PetManualTaskType

/// The kinds of medal.
namespace ArtifactType {
constexpr int Sports = 1;
constexpr int Boss = 2;
}  // namespace ArtifactType

namespace PetEquipOperationType {
constexpr int PutOn = 1;
constexpr int PutOff = 2;
constexpr int WearAwakenEquip = 3;
}  // namespace PetEquipOperationType

namespace GOD_PET_STEP_TYPE {
constexpr int con_reborn_lv = 1;
constexpr int con_skill_lv = 2;
}  // namespace GOD_PET_STEP_TYPE

namespace GOD_PET_STATE {
constexpr int NorPet = 0;
constexpr int DemiGOdPet = 1;
constexpr int GodVPet = 2;
constexpr int GodPet = 3;
}  // namespace GOD_PET_STATE

namespace PetListSelectType {
constexpr int PetMerge = 1;
constexpr int GodPet = 2;
}  // namespace PetListSelectType

/// The subtypes of companions' equipment.
namespace EquipmentType {
constexpr int Weapon = 1;
constexpr int Necklace = 2;
constexpr int Ring = 3;
constexpr int Hat = 4;
constexpr int Clothes = 5;
constexpr int Shoes = 6;
constexpr int All = 7;
}  // namespace EquipmentType

namespace PetEquipSlot {
constexpr int equip1 = 1;
constexpr int equip2 = 2;
constexpr int equip3 = 3;
constexpr int equip4 = 4;
constexpr int equip5 = 5;
constexpr int equip6 = 6;
}  // namespace PetEquipSlot

namespace PetTearDownMaterial {
constexpr int PrePetExp = 2050001;
constexpr int MidPetExp = 2060001;
constexpr int TopPetExp = 2070001;
constexpr int PetSkillExp = 1140001;
constexpr int PetMaterial = 2250001;
constexpr int PetHeart = 2250002;
}  // namespace PetTearDownMaterial

inline constexpr std::array ExpBook{PetTearDownMaterial::PrePetExp, PetTearDownMaterial::MidPetExp,
                                    PetTearDownMaterial::TopPetExp};

/// An experience book's place among the books, by its template.
constexpr std::optional<int> ExpBookIndex(int tid) {
    int place = 1;
    for (const int book : ExpBook) {
        if (book == tid) return place;
        ++place;
    }
    return std::nullopt;
}

/// By band of intimacy.
inline constexpr std::array<std::string_view, 6> CloseLevel{"普通", "良好", "优秀", "卓越", "完美", "超凡"};
/// The name of a SkillColor; empty for another number.
std::string ColorStr(int color);

struct EquipmentColorRow {
    int state = 0;
    /// A text id.
    int des = 0;
};
extern const std::array<EquipmentColorRow, 5> EquipmentColor;

// Text ids.
extern const std::array<int, 6> EquipmentTypeName;
extern const std::array<int, 6> AttributeType;
extern const std::array<int, 5> PetAptitudeArrtLangID;
/// By awakening star + 1.
extern const std::array<int, 6> PetAwakenPrefix;

/// A slot for equipment: the subtype that fits, and text ids.
struct EquipSlotRow {
    int equipType = 0;
    int name = 0;
    int rebornName = 0;
    int des = 0;
    int rebornDes = 0;
};
extern const std::array<EquipSlotRow, 6> PetEquipName;

/// A tab of the companions' window.
struct RightTabRow {
    std::string_view view;
    /// The function that lists it.
    int isOpen = 0;
    /// Whether the list of companions stands beside it.
    bool showlist = false;
    std::string_view choose;
    std::string_view unChoose;
    bool noShowCurrency = false;
};
extern const std::array<RightTabRow, 9> RightTab;

/// A tab of the manual.
struct ManualTabRow {
    std::string_view name;
    std::string_view choose;
    std::string_view unChoose;
    bool (*hasRedDot)() = nullptr;
    std::optional<int> isOpen{};
    std::string_view view = "PetManualView";
};
extern const std::array<ManualTabRow, 5> TAB_LIST;

using QualityPictures = std::array<std::string_view, GOD_QUALITY>;
extern const QualityPictures ColorBgImg;
extern const QualityPictures ColorBox;
extern const QualityPictures StarImg;
extern const QualityPictures BigStarImg;

/// The attributes that the reincarnation page lists.
extern const std::array<int, 15> pet_Reincarnation_att;
/// By the add type of a draw + 1.
inline constexpr std::array<std::string_view, 4> PetExpPoolAudio{"xiulian", "xiulian3", "xiulian4", "xiulian10"};

/// The slot of a subtype of equipment; 0 for none.
int getPosBySubtype(int subtype);
/// One character a line.
std::string convertPetName(std::string_view name);
int getAwakenStar(int level);
std::string getAwakenLvStr(int level);
int getAwakenPanelEffect(int level);

bool ManualMainLoopRedDot();
bool ManualChanllengeRedDot();
bool ManualPayRedDot();
bool ManualPlayRoomRedDot();
bool ManualGoldPetRedDot();
bool getMunualRedPot();

}  // namespace PetConst
