/*
 * Holds the tables behind the companions' windows and the small rules that turn colours, subtypes
 * and levels into entries of them. Places in the tables count from 1, so the order of the rows
 * carries meaning and must change together with the constants that number them. The caps of xinfa
 * levels combine a system parameter with the reincarnation rows. The manual's tabs carry pointers
 * to their red dot checks, which ask the model, so one pass over the tabs answers for the whole
 * manual.
 */
#include "zelgame/pet/model/constData/PetConst.h"

#include <algorithm>

#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "params/pet_model.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/pet_model.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/PetModel.h"

namespace PetConst {
namespace {

constexpr int AWAKEN_STEPS_PER_STAR = 10;
/// By awakening star + 1.
constexpr std::array AWAKEN_PANEL_EFFECTS{70202, 70203, 70204, 70205, 70206};

// Numbered from 1 in the order of the rows of TAB_LIST; the red dot checks pass these numbers to
// the model.
enum ManualTab { MainLoop = 1, Challenge, Pay, PlayRoom, GoldPet };

}  // namespace

// Row n belongs to SkillColor n, from Green at 1 to Gold at 5. White is 0 and has no row, so
// ColorStr treats it apart.
const std::array<EquipmentColorRow, 5> EquipmentColor{{
    {1, text::SkillColorGreen},
    {2, text::SkillColorBlue},
    {3, text::SkillColorPurple},
    {4, text::SkillColorOrange},
    {5, text::SkillColorGold},
}};

const std::array<int, 6> EquipmentTypeName{text::PetSlotRing,  text::PetSlotNecklace, text::PetSlotClothes,
                                           text::PetSlotShoes, text::PetSlotHat,      text::PetSlotWeapon};
const std::array<int, 6> AttributeType{text::AttrAttack,  text::AttrAttack, text::AttrDefense,
                                       text::AttrDefense, text::AttrMaxHp,  text::AttrMaxHp};
const std::array<int, 5> PetAptitudeArrtLangID{text::SavvyIntimacyBonus, text::SavvySkillBonus, text::SavvyXinfaBonus,
                                               text::SavvyStarBonus, text::SavvySuitBonus};
const std::array<int, 6> PetAwakenPrefix{text::AwakenStage0, text::AwakenStage1, text::AwakenStage2,
                                         text::AwakenStage3, text::AwakenStage4, text::AwakenStage5};

// The row's place is the slot, which is not the subtype: Weapon is subtype 1 but stands in slot 6,
// and Ring is subtype 3 in slot 1. Moving a row changes what getPosBySubtype returns.
const std::array<EquipSlotRow, 6> PetEquipName{{
    {EquipmentType::Ring, text::PetSlotRing, text::PetRebornSlotRing, text::PetSlotRingHint, text::PetRebornSlotHint},
    {EquipmentType::Necklace, text::PetSlotNecklace, text::PetRebornSlotNecklace, text::PetSlotNecklaceHint,
     text::PetRebornSlotHint},
    {EquipmentType::Clothes, text::PetSlotClothes, text::PetRebornSlotClothes, text::PetSlotClothesHint,
     text::PetRebornSlotHint},
    {EquipmentType::Shoes, text::PetSlotShoes, text::PetRebornSlotShoes, text::PetSlotShoesHint,
     text::PetRebornSlotHint},
    {EquipmentType::Hat, text::PetSlotHat, text::PetRebornSlotHat, text::PetSlotHatHint, text::PetRebornSlotHint},
    {EquipmentType::Weapon, text::PetSlotWeapon, text::PetRebornSlotWeapon, text::PetSlotWeaponHint,
     text::PetRebornSlotHint},
}};

// The rows follow the numbers of ViewTab, so a tab that is added or moved has to change in both
// places.
const std::array<RightTabRow, 9> RightTab{{
    {"PetNatureView", FuncId::Pet_Grow, true, "img_pettexthighlight_attribute.png", "img_pettext_attribute.png"},
    {"PetMergeView", FuncId::Pet_Combine, false, "img_pettexthighlight_fuse.png", "img_pettext_fuse.png"},
    {"PetFitView", FuncId::Pet_Fushen, true, "img_pettexthighlight_combine.png", "img_pettext_combine.png"},
    {"PetSkillView", FuncId::Pet_Skill, true, "img_pettexthighlight_skill.png", "img_pettext_skill.png"},
    {"PetStarView", FuncId::PetStar, false, "img_pettexthighlight_stars.png", "img_pettext_stars.png"},
    {"PetAptitudeView", FuncId::PetAptitude, false, "img_pettexthighlight_intimacy.png", "img_pettext_intimacy.png"},
    {"PetAwakenView", FuncId::PetAwaken, true, "img_pettexthighlight_awaking.png", "img_pettext_awaking.png"},
    {"PetBreakView", FuncId::Pet_Reincarnation, true, "img_pettexthighlight_reborn.png", "img_pettext_reborn.png",
     true},
    {"PetTacticalUpLvlView", FuncId::PetSpell, true, "img_pettexthighlight_magic.png", "img_pettext_magic.png"},
}};

// Each row needs its red dot function, because getMunualRedPot calls the pointer without testing
// it.
const std::array<ManualTabRow, 5> TAB_LIST{{
    {"主线篇", "img_rostertextheightlight_story.png", "img_rostertext_story.png", ManualMainLoopRedDot},
    {"闯关篇", "img_rostertextheightlight_level.png", "img_rostertext_level.png", ManualChanllengeRedDot},
    {"成就篇", "img_rostertextheightlight_achievement.png", "img_rostertext_achievement.png", ManualPayRedDot},
    {"玩法篇", "img_rostertextheightlight_play.png", "img_rostertext_play.png", ManualPlayRoomRedDot},
    {"神级篇", "img_rostertextheightlight_Goddess.png", "img_rostertext_Goddess.png", ManualGoldPetRedDot,
     FuncId::GodPetInherit},
}};

// These picture sets take their size from GOD_QUALITY. A list that is too short still compiles and
// leaves empty names for the highest qualities.
const QualityPictures ColorBgImg{"img_pethead_green1.png",  "img_pethead_blue1.png", "img_pethead_purple1.png",
                                 "img_pethead_orange1.png", "img_pethead_red1.png",  "img_pethead_god1.png"};
const QualityPictures ColorBox{"img_pethead_green2.png",  "img_pethead_blue2.png", "img_pethead_purple2.png",
                               "img_pethead_orange2.png", "img_pethead_red2.png",  "img_pethead_god2.png"};
const QualityPictures StarImg{"img_bigstar_green.png",  "img_bigstar_blue.png", "img_bigstar_purple.png",
                              "img_bigstar_yellow.png", "img_bigstar_red.png",  "img_bigstar_white.png"};
const QualityPictures BigStarImg{"img_bigbigstar_green.png",  "img_bigbigstar_blue.png", "img_bigbigstar_purple.png",
                                 "img_bigbigstar_yellow.png", "img_bigbigstar_red.png",  "img_bigBigstar_white.png"};

const std::array<int, 15> pet_Reincarnation_att{
    AttributeConsts::UPDATE_ATTACK,   AttributeConsts::UPDATE_DEFENSE, AttributeConsts::UPDATE_MAX_HP,
    AttributeConsts::UPDATE_HIT,      AttributeConsts::UPDATE_EVADE,   AttributeConsts::UPDATE_CRITICAL,
    AttributeConsts::UPDATE_TENACITY, AttributeConsts::ICE_ACK,        AttributeConsts::ICE_DEF,
    AttributeConsts::FIRE_ACK,        AttributeConsts::FIRE_DEF,       AttributeConsts::POISON_ACK,
    AttributeConsts::POISON_DEF,      AttributeConsts::THUNDER_ACK,    AttributeConsts::THUNDER_DEF};

int Pet_MAX_LV() {
    return ConfigManager::getSystemParam(param::PetMaxLevel);
}

int BaseXFMaxLv() {
    return ConfigManager::getSystemParam(param::XinfaBaseMaxLevel);
}

// A count without a row adds nothing. With a base of 100, a row that adds 20 gives a cap of 120,
// and a missing row gives 100.
int getXFLevelCap(int reincarnationCount) {
    const auto row = ConfigManager::getReincarnationCfg(reincarnationCount);
    return BaseXFMaxLv() + (row ? row->add_xinfa_lv_limit : 0);
}

// Counts upward, so the first hit is the lowest. With a base of 100 and rows that add 0, 10 and 20
// for counts 0 to 2, level 115 gives 2. The result is empty if no cap reaches the level or
// `firstCount` is above MAX_REINCARNATION_NUM.
std::optional<int> findReincarnationForXFLevel(int level, int firstCount) {
    for (int count = std::max(firstCount, 0); count <= MAX_REINCARNATION_NUM; ++count) {
        // The row is tested first because getXFLevelCap answers with the bare base level for a
        // count that has none, which could pass as a match.
        if (ConfigManager::getReincarnationCfg(count) && getXFLevelCap(count) >= level) return count;
    }
    return std::nullopt;
}

std::string ColorStr(int color) {
    if (color == SkillColor::White) return lang(text::SkillColorWhite);
    const auto row = findNth(EquipmentColor, color);
    return row ? lang(row->des) : "";
}

// Subtype 4, Hat, gives slot 5. EquipmentType::All matches no row and so gives 0.
int getPosBySubtype(int subtype) {
    for (int slot = 1; slot <= countOf(PetEquipName); ++slot) {
        if (nth(PetEquipName, slot).equipType == subtype) return slot;
    }
    return 0;
}

std::string convertPetName(std::string_view name) {
    return Common::stringInsert(name, "\n");
}

// Ten steps make a star: level 37 has star 3, and level 40 starts star 4.
int getAwakenStar(int level) {
    return floorDiv(level, AWAKEN_STEPS_PER_STAR);
}

std::string getAwakenLvStr(int level) {
    // The clamp keeps the place within the six prefixes. Level 37 takes the fourth prefix and step
    // 7; level 65 would be place 7, so it keeps the sixth prefix, with step 5.
    const int prefix = nth(PetAwakenPrefix, std::clamp(getAwakenStar(level) + 1, 1, countOf(PetAwakenPrefix)));
    return lang(text::AwakenStagePrefix, lang(prefix)) + lang(text::StepN, floorMod(level, AWAKEN_STEPS_PER_STAR));
}

int getAwakenPanelEffect(int level) {
    // Level 37 has star 3 and takes the fourth effect, 70205. A star without an entry gets the
    // first effect.
    const auto effect = findNth(AWAKEN_PANEL_EFFECTS, getAwakenStar(level) + 1);
    return effect ? *effect : AWAKEN_PANEL_EFFECTS.front();
}

// The tabs have a function each because `hasRedDot` is a plain function pointer and cannot carry a
// tab number.
bool ManualMainLoopRedDot() {
    return PetModel::get().judgeHaveRedPotByTab(MainLoop);
}

bool ManualChanllengeRedDot() {
    return PetModel::get().judgeHaveRedPotByTab(Challenge);
}

bool ManualPayRedDot() {
    return PetModel::get().judgeHaveRedPotByTab(Pay);
}

bool ManualPlayRoomRedDot() {
    return PetModel::get().judgeHaveRedPotByTab(PlayRoom);
}

bool ManualGoldPetRedDot() {
    return FuncOpenController::get().isFuncOpen(FuncId::Guild) && PetModel::get().judgeHaveRedPotByTab(GoldPet);
}

bool getMunualRedPot() {
    return std::ranges::any_of(TAB_LIST, [](const ManualTabRow& tab) { return tab.hasRedDot(); });
}

}  // namespace PetConst
