/*
 * Regroups the dress attribute table into steps by dress and level, describes the tabs of the
 * character window, and picks the texts for slots, attributes and page headings. The dress lookup
 * is held by a `PerRun` object and handed out by reference, so callers share it and must not
 * expect a copy. A tab entry carries its red dot as a function, which asks the controllers for
 * their state when it is called, not when the list is built. The tab names, however, are resolved
 * while the list is built.
 */
#include "zelgame/character/model/constData/CharacterDefine.h"

#include "core/base/PerRun.h"
#include "core/utils/Lang.h"
#include "schema/dress.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/common/frames/TabListEntry.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/pet/PetController.h"

namespace CharacterDefine {
namespace {

struct DressSteps : PerRun<DressSteps> {
    DressSteps() {
        for (const DressAttrRow& row : conf(table::dress_attr)) {
            // Indexing creates the dress and the step on first sight, so the rows may come in any
            // order. A pair of dress and level should occur once: a second row would replace the
            // fight value but append its attributes to those already there.
            DressStep& step = byDress[row.dress_id][row.stren_lv];
            step.fight = row.combatnum;
            for (const DressAttr& attr : row.attr) step.attList.push_back({attr.type, attr.value1, attr.value2});
        }
    }

    std::map<int, std::map<int, DressStep>> byDress;
};

// `function` is the id of a game function and is stored as it is; nothing is checked here. Without
// a `redDot` the entry holds an empty function, as the title tab does, so test it before a call.
TabListEntry characterTab(int id, std::string page, std::string name, int function, std::function<bool()> redDot = {}) {
    return {.id = id,
            .pageName = std::move(page),
            .tabName = std::move(name),
            .showRedDot = std::move(redDot),
            .isOpen = function};
}

TabListEntry advanceTab(int id, int nameText, int function, int mountType) {
    // The mount and the wing tab open the same page, and only `subIndex` tells it which of the two
    // to show. The dot's lambda captures the type by value because it outlives this call.
    TabListEntry tab = characterTab(id, "MountContent", lang(nameText), function,
                                    [mountType] { return MountController::get().isMaterialEnough(mountType); });
    tab.subIndex = mountType;
    return tab;
}

}  // namespace

const std::map<int, std::map<int, DressStep>>& getDressAttrListCfg() {
    return DressSteps::get().byDress;
}

Ptr<const DressStep> findDressStep(int dressId, int step) {
    const auto steps = findIn(getDressAttrListCfg(), dressId);
    // Null covers both an unknown dress and an unknown step, so a caller may ask for the step
    // below the first one without a check of its own.
    return steps ? findIn(*steps, step) : nullptr;
}

std::vector<TabListEntry> TabView() {
    using namespace ViewIndex;
    using Tests = CharacterController;
    return {
        characterTab(Nature, "NatureView", lang(text::WordAttributes), FuncId::Role_Attr,
                     [] { return Tests::get().isBatterEquip() || PetController::get().isAnyPetCanBeCombine(); }),
        advanceTab(Mount, text::MountTabName, FuncId::Role_Mount, MountDefine::MOUNT_TYPE::TYPE_ZQ),
        advanceTab(Wing, text::WingTabName, FuncId::Role_Wing, MountDefine::MOUNT_TYPE::TYPE_XY),
        characterTab(Gem, "EquipGemView", "宝石", FuncId::Gem, [] { return Tests::get().isShowGemRed(); }),
        characterTab(Skill, "SkillView", lang(text::SkillTabName), FuncId::Role_Skill,
                     [] { return Tests::get().ifSkillCanLevelUp(); }),
        characterTab(SoulRefine, "SoulRefineView", lang(text::SoulRefineName), FuncId::SoulRefine,
                     [] { return Tests::get().isSoulCanLevelUp(); }),
        characterTab(Flyup, "FlyupView", "飞升", FuncId::Flyup, [] { return Tests::get().isShowFlyupRed(); }),
        characterTab(Dress, "DressView", lang(text::DressTabName), FuncId::Role_Dress,
                     [] { return Tests::get().isShowDressRed(); }),
        characterTab(Title, "TitleView", lang(text::TitleTabName), FuncId::Role_Title),
        characterTab(Talent, "PetTalentView", "天赋", FuncId::TalentBook, isPetTalentMunualRedPot),
    };
}

std::string advanceType(int subIndex) {
    // Any type other than TYPE_ZQ gets the wing heading.
    return lang(subIndex == MountDefine::MOUNT_TYPE::TYPE_ZQ ? text::MountAdvanceTitle : text::WingAdvanceTitle);
}

std::string EquipmentType(int slot) {
    // The slot names must be consecutive texts in the order of the slots: weapon is 1, so slot 1
    // gives SlotWeapon itself and slot 3, the ring, gives SlotWeapon + 2. The slot's range is not
    // checked.
    return lang(text::SlotWeapon + slot - EquipmentSlot::weapon);
}

std::string Attr(int attribute) {
    using namespace AttributeConsts;
    switch (attribute) {
        case UPDATE_HP: return lang(text::AttrHp);
        case UPDATE_ATTACK: return lang(text::AttrAttack);
        case UPDATE_DEFENSE: return lang(text::AttrDefense);
        case UPDATE_HIT: return lang(text::AttrHit);
        case UPDATE_EVADE: return lang(text::AttrEvade);
        case UPDATE_MAX_HP: return lang(text::AttrMaxHp);
        case UPDATE_CRITICAL: return lang(text::AttrCritical);
        case UPDATE_TENACITY: return lang(text::TitleAttrTenacity);
        default: return {};
    }
}

bool isPetTalentMunualRedPot() {
    return PetController::get().isPetTalentRed();
}

}  // namespace CharacterDefine
