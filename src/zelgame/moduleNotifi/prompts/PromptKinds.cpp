/*
 * Maps an item to the one prompt kind whose rule applies to it. The item's type decides first,
 * materials are split further by subtype, and the types left over are tested as level-up items and
 * then by template. Whatever matches nothing is Other.
 */
#include "zelgame/moduleNotifi/prompts/PromptKinds.h"

#include "core/utils/Common.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/tip/model/ItemTipTexts.h"

PromptKind promptKindOf(const PropsVo& item) {
    constexpr std::array FIREWORKS_TIDS{32320001, 32320002};
    using namespace BagDefine;
    switch (item.getType()) {
        case ItemType::PlayerEquip: return PromptKind::PlayerEquip;
        case ItemType::PetEquip: return PromptKind::PetEquip;
        case ItemType::GirlCard: return PromptKind::Card;
        case ItemType::Artifact: return PromptKind::Artifact;
        case ItemType::DRESS: return PromptKind::Dress;
        case ItemType::ChangeAppearance: return PromptKind::Appearance;
        case ItemType::Gem: return PromptKind::Gem;
        // Each path here returns, so a material never reaches the level-up and fireworks tests
        // below.
        case ItemType::MATERIA:
            if (item.getSubtype() == SUBTYPE_HORSE_STEP_MATERIA) return PromptKind::MountMaterial;
            if (item.getSubtype() == SUBTYPE_WING_STEP_MATERIA) return PromptKind::WingMaterial;
            return Common::IsInList(PET_EXP_BOOK_SUBTYPE_LIST, item.getSubtype()) ? PromptKind::ExpBook
                                                                                  : PromptKind::Other;
        default: break;
    }
    // Tested before the templates, so a player level item is LevelUp even if its template were
    // listed.
    if (ItemTipTexts::levelItemKind(item) == ItemTipTexts::LevelItemKind::PlayerLevel) return PromptKind::LevelUp;
    return Common::IsInList(FIREWORKS_TIDS, item.getTid()) ? PromptKind::Fireworks : PromptKind::Other;
}
