/*
 * Turns a notification request into a finished list line: wording, rank, tap action and voice key.
 * A constexpr table holds the rows, and makeNoticeLine copies the first matching one over an entry
 * already filled with fallback values. The actions are plain function pointers that capture
 * nothing, so whatever a tap needs, such as a pet's index or a slot, travels in the line's
 * ModuleNotifiParams and is read only when the action runs. Templates bake a tab, page or
 * controller in at compile time, so that rows can share one body.
 */
#include "zelgame/moduleNotifi/model/NoticeKinds.h"

#include <variant>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/moduleNotifi.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/trump/TrumpController.h"

namespace {

using Params = const ModuleNotifiParams&;

// All members are literal types, which lets the whole table be constexpr. The voice stands last so
// that a silent row can simply leave it off.
struct NoticeKind {
    int funId;
    /// Without one, the row serves every type.
    std::optional<int> type;
    /// A text's id, or the text.
    std::variant<int, const char*> label;
    // Ranks may repeat, as both Forge_Strength rows do with 40, so the rank alone does not fix an
    // order between such lines.
    int priority;
    void (*action)(Params);
    const char* voice = "";
};

// An empty type switches off the type comparison in makeNoticeLine.
constexpr std::nullopt_t ANY_TYPE = std::nullopt;

template <class Feature>
void openFeature(Params) {
    Feature::get().openEnter();
}

template <int TAB>
void openCharacterTab(Params) {
    CharacterController::get().openSubView(TAB);
}

// Not a row of openCharacterTab, because it makes two calls: the mount feature's entry first, then
// the character's Wing view.
void openWingTab(Params) {
    MountController::get().openEnter();
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Wing);
}

void openEquipSlot(Params params) {
    CharacterController::get().openNatureView(params.subType);
}

void openMedalCompose(Params params) {
    ForgingController::get().openComposeView(ForgingConst::ComposeTabView::Medal, params.index);
}

void openLevelUpItem(Params params) {
    TipController::get().showUseLvUpPropDialog(params.item);
}

template <int TAB>
void openPetTab(Params params) {
    PetController::get().openSubView(TAB, params.petIndex);
}

void openPetGrowth(Params params) {
    PetController::get().openPetGrowUpView(params.petIndex);
}

// The pet is chosen when the line is tapped, not when the notice was raised; only the book's tid
// comes from the params.
void openPetExpBook(Params params) {
    PetController& pets = PetController::get();
    pets.openPetGrowUpView(pets.getMinLevelPetIndex(), PetConst::ExpBookIndex(params.tid));
}

// Opens no view itself: whoever listens to the event receives the index and the position.
void openPetEquipSlot(Params params) {
    fireGlobalEvent(Event::FAST_USE_PET_EQUIP{.index = params.index, .pos = params.pos});
}

void openPetSkills(Params params) {
    PetController::get().openSubView(PetConst::ViewTab::Skill, params.petIndex, params.tabIndex);
}

void openRebornEquipSlot(Params params) {
    PetController::get().openSubView(PetConst::ViewTab::Reincarnation, params.petIndex, params.pos);
}

// These params carry the pet's id instead of its index, so the index is looked up at the tap.
void openPetSpell(Params params) {
    PetController::get().openSubView(PetConst::ViewTab::PetTactical,
                                     PetController::getModel().getIndexByPetId(params.petID));
}

void openPetManual(Params params) {
    PetController::get().openManualView(params.petTid);
}

void openPetAptitude(Params params) {
    PetController::get().openPetAptitudeView(params.petIndex);
}

// ONLY_TAB is set by the third Pet_Medal row alone, which otherwise opens the same panel as the
// first.
template <int PANEL, bool ONLY_TAB = false>
void openPetArtifact(Params params) {
    PetController::get().openArtifactUpLvlView({.type = PANEL, .id = params.medalID}, params.petIndex, ONLY_TAB);
}

// FIND_SHIELD is a member function of the model. It is called at the tap, so the shield opened is
// the one the model names then, even if the notice is older.
template <auto FIND_SHIELD, int PAGE>
void openShield(Params) {
    HolyShieldController::get().openEnter((HolyShieldController::getModel().*FIND_SHIELD)(), PAGE);
}

// Serves as a page for the shields and as a panel type for the pet artifacts, so changing it moves
// both.
constexpr int LEVEL_PAGE = 1;
constexpr int STAR_PAGE = 2;

// The order matters among rows of one function: the first match wins, so an ANY_TYPE row placed
// above typed rows would hide them. A label is either a text id, resolved when the line is made,
// or a literal that is shown as it stands. Lambdas used as actions must stay without captures to
// convert to the function pointer.
constexpr NoticeKind NOTICE_KINDS[] = {
    {FuncId::Pet_Chuangong, ANY_TYPE, text::NoticePetGrowth, 5, openPetGrowth},
    {FuncId::Pet_Fushen, ANY_TYPE, text::NoticePetFit, 10, openPetTab<PetConst::ViewTab::Combine>, "tx_tsyd"},
    {FuncId::Pet_Skill, 1, text::NoticeXinfaLearn, 15, openPetSkills},
    {FuncId::Pet_Skill, 2, text::NoticeXinfaReplace, 20, openPetSkills},
    {FuncId::Pet_Skill, 3, text::NoticeXinfaLevel, 25, openPetSkills},
    {FuncId::GiftLvUp, ANY_TYPE, text::NoticeGiftLevel, 26, openPetManual},
    {FuncId::GiftAwardGet, ANY_TYPE, text::NoticeGiftAward, 27, openPetManual},
    {FuncId::Role_Skill, ANY_TYPE, text::NoticeSkillLevel, 30, openCharacterTab<CharacterDefine::ViewIndex::Skill>},
    {FuncId::Trump, ANY_TYPE, text::NoticeTrump, 35, openFeature<TrumpController>},
    {FuncId::Forge_Strength, 1, text::NoticeStrengthen, 40, openFeature<ForgingController>, "tx_qhs"},
    {FuncId::Forge_Strength, 2, "神器合成", 40, openMedalCompose, "tx_qhs"},
    {FuncId::Role_Mount, ANY_TYPE, text::NoticeMountStep, 45, openCharacterTab<CharacterDefine::ViewIndex::Mount>,
     "tx_zqjj"},
    {FuncId::Role_Wing, ANY_TYPE, text::NoticeWingStep, 50, openWingTab, "tx_xyjj"},
    {FuncId::SoulRefine, ANY_TYPE, text::NoticeSoulRefine, 60,
     openCharacterTab<CharacterDefine::ViewIndex::SoulRefine>},
    {FuncId::Role_Attr, ANY_TYPE, text::NoticeBetterEquip, 70, openEquipSlot},
    {FuncId::Pet_Exp_Book_Promt, ANY_TYPE, text::NoticePetLevel, 71, openPetExpBook},
    {FuncId::Pet_Equip_Promt, ANY_TYPE, text::NoticePetEquip, 72, openPetEquipSlot},
    {FuncId::PLayerLvUpProp, ANY_TYPE, text::NoticeLevelUpItem, 73, openLevelUpItem},
    {FuncId::PetSkillBox, ANY_TYPE, text::PetSkillBoxName, 74, openFeature<PetSkillBoxController>},
    {FuncId::Pet_Reincarnation, 1, text::NoticeRebirthPill, 74, openPetTab<PetConst::ViewTab::Reincarnation>},
    {FuncId::Pet_Reincarnation, 2, text::NoticeRebirth, 74, openPetTab<PetConst::ViewTab::Reincarnation>},
    {FuncId::PetDispose, ANY_TYPE, text::NoticePetDecompose, 75,
     [](Params) { PetController::get().openPetTearDown(); }},
    {FuncId::PetAptitude, 1, text::SavvyCanRise, 76, openPetAptitude},
    {FuncId::PetAptitude, 2, text::SavvyCanAdvance, 76, openPetAptitude},
    {FuncId::PetStar, ANY_TYPE, text::NoticeStarUnlock, 120, openPetTab<PetConst::ViewTab::PetStar>},
    {PetConst::PetStarUpgradeId, ANY_TYPE, text::NoticeStarUpgrade, 121,
     [](Params) { PetController::get().openPetStarDev(); }},
    {FuncId::Pet_Awaken_CanWear, ANY_TYPE, text::AwakenEquipmentWearable, 123,
     [](Params) { PetController::get().openPetAwaken(1); }},
    {FuncId::Pet_Awaken_CanAwaken, ANY_TYPE, text::PetCanAwaken, 123,
     [](Params) { PetController::get().openPetAwaken(2); }},
    {FuncId::HolyShieldActive, ANY_TYPE, "神盾激活", 123,
     openShield<&HolyShieldModel::isHaveShieldCanActive, LEVEL_PAGE>},
    {FuncId::HolyShieldUpStar, ANY_TYPE, "神盾升星", 123,
     openShield<&HolyShieldModel::isHaveShieldCanUpStar, STAR_PAGE>},
    {FuncId::HolyShieldUpLevel, ANY_TYPE, "神盾升级", 123,
     openShield<&HolyShieldModel::isHaveShieldCanUpLevel, LEVEL_PAGE>},
    {FuncId::Pet_Medal, 1, "神器精炼", 124, openPetArtifact<LEVEL_PAGE>},
    {FuncId::Pet_Medal, 2, "神器进阶", 124, openPetArtifact<STAR_PAGE>},
    {FuncId::Pet_Medal, 3, "神器穿戴", 124, openPetArtifact<LEVEL_PAGE, true>},
    {FuncId::PetRebornEquipCanWare, ANY_TYPE, "转生装备穿戴", 125, openRebornEquipSlot},
    {FuncId::Flyup, ANY_TYPE, text::NoticeFlyup, 125, openCharacterTab<CharacterDefine::ViewIndex::Flyup>},
    {FuncId::PetSpell, 1, "法阵升级", 125, openPetSpell},
    {FuncId::PetSpell, 2, "法阵突破", 125, openPetSpell},
};

}  // namespace

// With Forge_Strength and type 2 the second Forge_Strength row gives rank 40 and voice "tx_qhs".
// With type 3, or with no type, neither row matches and the fallback comes back with an empty
// voice.
NoticeLine makeNoticeLine(const Event::MODULE_OPRATE_NOTIFICATION& notice) {
    // Above the table's highest rank, 125, so lines that match no row sort behind those that do.
    constexpr int LAST_PRIORITY = 9999;
    // Filled before the search, so callBack can be called even when no row matches.
    ModuleNotifiEntry entry{.funId = notice.funId,
                            .type = notice.type,
                            .label = "功能" + std::to_string(notice.funId),
                            .priority = LAST_PRIORITY,
                            .callBack = [](Params) { TipController::get().showMsgOnNode("未知操作"); },
                            .params = notice.params};
    for (const NoticeKind& kind : NOTICE_KINDS) {
        // An empty notice type differs from any set row type, so a notice without a type can only
        // match ANY_TYPE rows.
        if (kind.funId != notice.funId || (kind.type && kind.type != notice.type)) continue;
        // Null when the label holds a literal. The variant has just two alternatives, so the
        // std::get on the next line cannot throw then.
        const int* const textId = std::get_if<int>(&kind.label);
        entry.label = textId ? lang(*textId) : std::get<const char*>(kind.label);
        entry.priority = kind.priority;
        entry.callBack = kind.action;
        return {entry, kind.voice};
    }
    return {entry, ""};
}
