/*
 * Asks the features whether something waits for the player and puts red dots on the matching
 * buttons. The constructor ties events to the features they touch, and setDot draws each answer
 * and then works out the sum on btnSwitch again. The character and the pets have many checks,
 * which evaluate() spreads over frames, so their dots may follow the event a few frames later. Bag
 * updates are first sorted by item type, so that only the features concerned are asked.
 */
#include "zelgame/hud/view/skills/MenuRedDots.h"

#include <array>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UIUtil.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/FettersEvents.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/GodPetEvents.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/holyShield/HolyShieldEvents.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/hud/view/ButtonSlots.h"
#include "zelgame/market/MarketEvents.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/PetGrowthEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/trump/TrumpEvents.h"
#include "zelgame/trump/model/TrumpModel.h"

namespace {

using namespace MountDefine::MOUNT_TYPE;

constexpr engine::Vec2 MENU_DOT_OFFSET{-8, -8};

// Asked in this order until the first yes, so the later ones often go unasked. The lambdas capture
// nothing, which is what lets them be stored as plain function pointers.
constexpr std::array<MenuRedDots::Check, 9> CHARACTER_CHECKS{
    [] { return MountController::get().isMaterialEnough(TYPE_ZQ); },
    [] { return MountController::get().isMaterialEnough(TYPE_XY); },
    [] { return CharacterController::get().isBatterEquip(); },
    [] { return PetController::get().isAnyPetCanBeCombine(); },
    [] { return CharacterController::get().ifSkillCanLevelUp(); },
    [] { return CharacterController::get().isSoulCanLevelUp(); },
    [] { return CharacterController::get().isShowDressRed(); },
    [] { return CharacterController::get().isShowGemRed(); },
    [] { return CharacterController::get().isShowFlyupRed(); },
};

// isAnyPetCanBeCombine stands in both lists, so PetCombine has to start both evaluations.
constexpr std::array<MenuRedDots::Check, 12> PET_CHECKS{
    [] { return PetController::get().isCanPetAwakenOrWear(); },
    [] { return PetController::get().isAnyPetBetterEquip(); },
    [] { return PetController::get().isAnyPetHadBatterSkill(); },
    [] { return PetController::get().isAnyPetCanBeCombine(); },
    [] { return PetController::get().isPetExpPoolViewShowRed(); },
    [] { return PetController::get().isAnySkillCanLevelUp(); },
    [] { return PetController::get().isCanMerge(); },
    [] { return PetController::get().isCanReincarnation(); },
    [] { return PetController::get().checkPetStarRedDoc(); },
    [] { return PetController::get().isCanPetSavvyLvAndStep(); },
    [] { return PetController::get().isCanAllMedalUpLvl(); },
    [] { return PetController::get().isShowSpellRed(); },
};

bool isTrumpRed() {
    return ModelManager::getModel<TrumpModel>().isRedOnFunc();
}

bool isForgeRed() {
    return ForgingController::get().isRedOnForgeBtn();
}

bool isMallRed() {
    return ModelManager::getModel<ShopModel>().hasRedPt();
}

bool isMarketRed() {
    return ModelManager::getModel<MarketModel>().isHaveGoodOverdue();
}

bool isManualRed() {
    return PetConst::getMunualRedPot();
}

bool isFettersRed() {
    return FettersController::get().isShowFettersRed();
}

bool isGodPetRed() {
    return GodPetController::get().getGodPetRedDotState();
}

bool isAppearanceRed() {
    const auto& looks = ModelManager::getModel<ChangeAppearanceModel>();
    return looks.judgeRedPoint(TYPE_ZQ) || looks.judgeRedPoint(TYPE_XY) || looks.judgeRedPoint(TYPE_SB);
}

bool isHolyShieldRed() {
    auto& shields = ModelManager::getModel<HolyShieldModel>();
    return shields.isHaveShieldCanActive() || shields.isHaveShieldCanUpStar() || shields.isHaveShieldCanUpLevel();
}

// The pets' decompose hint counts for the bag too, which is why UpdateDecomposePetRed is among the
// bag's events.
bool isBagRed() {
    const BagModel& bag = BagModel::get();
    return bag.checkCanShowBagDecomposeRedDoc() || bag.checkQingyuanBoxReddot() || bag.checkHasChooseAward() ||
           PetController::getModel().isShowPetDecomposeRedDot();
}

bool isGuildWelfareRed() {
    return GuildDefine::guildInfoUIRedDot() || GuildDefine::guildMemberUIRedDot() ||
           GuildDefine::guildAreaWarWelfareRedDot();
}

/// The dots that depend on the items of a bag update.
struct TouchedDots {
    bool appearance = false;
    bool pets = false;
    bool manual = false;
    bool holyShield = false;

    // Flags are only raised and never lowered, so calling this once for each item, in any order,
    // gives the union over the whole update.
    void add(int tid) {
        const auto row = conf(table::item_data).find(tid);
        // An item without a row in the table touches no dot.
        if (!row) return;
        using namespace BagDefine;
        // A subtype counts only together with the type MATERIA; the same number under another type
        // is no match.
        const auto isMaterial = [row](int kind) { return row->type == ItemType::MATERIA && row->subtype == kind; };
        appearance |= row->type == ItemType::ChangeAppearance || isMaterial(MateriaSubType::ChangeAppearance);
        // Both ways lead here: an item whose type is Awaken, and a material whose subtype is.
        pets |= row->type == ItemType::Awaken || isMaterial(MateriaSubType::Awaken);
        manual |= isMaterial(MateriaSubType::ManuelUpgrade) || isMaterial(MateriaSubType::PetMaterial);
        holyShield |= isMaterial(MateriaSubType::HolyShieldActive) || isMaterial(MateriaSubType::HolyShieldUpgrade);
    }
};

}  // namespace

// The evaluations hold spans over the two arrays above, which have static storage and so outlast
// this object. No dot is computed here; the first answers come with the events.
MenuRedDots::MenuRedDots(const layout::Hudbottomright& ui)
    : HudPart(ui.btns), _ui(ui), _character{ui.btns.btnChar, CHARACTER_CHECKS}, _pets{ui.btns.btnGirl, PET_CHECKS} {
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&MenuRedDots::refreshBtnsRed);
    addGlobalEventHandler(&MenuRedDots::onBagRefresh);
    // The dot on btnSwitch also depends on whether the quick-use card is open, and that changes
    // with windows, not with a feature's event.
    addGlobalEventHandler<Event::UIOpen, Event::UIClose>(&MenuRedDots::refreshBtnSwitchRed);
    watchCharacter();
    watchPets();
    watchOthers();
}

void MenuRedDots::watchCharacter() {
    using namespace Event;
    addGlobalEventHandler<RefreshMountRedDoc, RoleEquipRedDoc, PlayerLevelChange, SkillLevelUp, RefreshSoulRedDoc,
                          PetCombine, UpdateDressRed, GemRedPtChange, RefreshFlyupRedDoc, UpdateCopper, NewFuncOpen>(
        [this] { evaluate(_character); });
    // Experience bears on the fly-up alone, whose no must not put out the dot of another check.
    addGlobalEventHandler<PlayerFlyupLevelChange, MainPlayerExpChange>([this] {
        // One yes is enough to light the dot at once. A no leaves the other eight checks open, so
        // a lit dot gets the full round: with the gems still red it stays on. An unlit dot needs
        // no round, because the fly-up was the only check in question.
        if (CharacterController::get().isShowFlyupRed()) return setDot(_character.button, true);
        if (UIUtil::isRedDocVisible(_character.button)) evaluate(_character);
    });
}

void MenuRedDots::watchPets() {
    using namespace Event;
    const auto& menu = _ui.btns;
    addGlobalEventHandler<RefreshPetRedDoc, PetInit, PetSkillChange, EquipSkillExpUpdate, PetNewGet, PetGiveUp,
                          PetStateChange, PetCombine, PetSkillExpPoolRefresh, EquipTearDown, PetEquipSell,
                          PlayerLevelChange, UpdateReincarnationDoc, UpdatePetAptitudeDoc, PetAwakenLv,
                          IsFirstGoToWearShop, PetArtifactUpdateRed, PetSpellUpdateRed>([this] { evaluate(_pets); });
    // These events bring their own answer, so the twelve checks are not run for them.
    addGlobalEventHandler<PetStarUnlockRedDoc, PetStarUpgradeRedDoc>(
        [this](const auto& event) { setDot(_pets.button, event.show); });

    watch<PetManualFlagValueChange>(menu.btnManual, isManualRed);
    // Getting an award is reason enough; nothing further is asked.
    watch<PetGiftAwardGet>(menu.btnManual, [] { return true; });
    addGlobalEventHandler<TaskFinish, PlayerLevelChange>([this] {
        // This check only lights the dot. A no leaves it as it is, and isManualRed decides when it
        // goes out.
        if (PetConst::ManualMainLoopRedDot()) setDot(_ui.btns.btnManual, true);
    });
    watch<PetPicDataUpdata, UpdateFetterData, UpdateFetterTrainPanelData>(menu.btnFetters, isFettersRed);
    watch<RefreshGodPetRedDoc>(menu.btnGodPet, isGodPetRed);
}

void MenuRedDots::watchOthers() {
    using namespace Event;
    const auto& menu = _ui.btns;
    watch<TrumpEnterIconRed>(menu.btnTrump, isTrumpRed);
    watch<EquipStrengRes, EquipOperateRet, UpdateComposeRed, BlessFull, UpdateCopper>(menu.btnForge, isForgeRed);
    watch<ShopTabRedChange>(menu.btnMall, isMallRed);
    watch<MarketEnterIconRed>(menu.btnMarket, isMarketRed);
    watch<UpdataShieldInfo>(menu.btnHolyShield, isHolyShieldRed);
    watch<UpdateAreaWarWelfareRedDot>(menu.btnGuild, isGuildWelfareRed);
    // btnBag lies outside ui.btns, so its dot does not count towards the sum on btnSwitch.
    watch<BagBtnRedDoc, BagItemExp, UpdateDecomposePetRed>(_ui.btnBag, isBagRed);
    addGlobalEventHandler<GuildFlagValueChange>(&MenuRedDots::refreshGuild);
}

void MenuRedDots::refreshBtnsRed() {
    const auto& menu = _ui.btns;
    setDot(menu.btnTrump, isTrumpRed());
    // Runs over the coming frames, so this dot follows after the others, which are set at once.
    evaluate(_character);
    setDot(_ui.btnBag, isBagRed());
    setDot(menu.btnForge, isForgeRed());
    setDot(menu.btnManual, isManualRed());
    setDot(menu.btnTransform, isAppearanceRed());
    setDot(menu.btnMarket, isMarketRed());
    setDot(menu.btnMall, isMallRed());
    setDot(menu.btnGodPet, isGodPetRed());
    setDot(menu.btnHolyShield, isHolyShieldRed());
    setDot(menu.btnFetters, isFettersRed());
}

// Sends for the box list at each call, then sets the dot at once from the two checks without
// waiting for an outcome.
void MenuRedDots::refreshGuild() {
    GuildController::get().sendBoxList();
    setDot(_ui.btns.btnGuild, GuildDefine::guildJoinViewRedDot() || GuildDefine::guildMemberUIRedDot());
}

// Gathers from all items first and asks afterwards, so each feature is asked at most once: thirty
// awaken items in one update start a single round for the pets.
void MenuRedDots::onBagRefresh(const Event::BagRefresh& event) {
    TouchedDots touched;
    for (const auto& record : event.packet->updates) touched.add(record.tid);
    // Removed items count as well, since losing a material can put a dot out.
    for (const auto& item : event.delList) touched.add(item->itemTid);
    if (touched.appearance) setDot(_ui.btns.btnTransform, isAppearanceRed());
    if (touched.pets) evaluate(_pets);
    if (touched.manual) setDot(_ui.btns.btnManual, isManualRed());
    if (touched.holyShield) setDot(_ui.btns.btnHolyShield, isHolyShieldRed());
}

// Asks one check per frame until the first yes or the end of the list, then sets the dot once. Of
// nine checks with the third saying yes, the dot lights at the third call and six go unasked; if
// all say no, it goes out at the ninth. A new call during a round starts over, so the result rests
// on checks made after the latest event. The argument is captured by reference and must outlive
// the job; _character and _pets are members.
void MenuRedDots::evaluate(Evaluation& evaluation) {
    const auto askNext = [this, &evaluation] {
        // The job ends by its count also when a check throws.
        const std::size_t index = evaluation.next++;
        // The bound covers an empty list and a throw in the last check. If the ninth of nine
        // throws, next is already 9, so the following call finds index 9 out of range, takes it
        // for a no and ends the job.
        const bool isRed = index < evaluation.checks.size() && evaluation.checks[index]();
        // Up to here nothing is drawn: the old dot stays until the round has its answer, so it
        // does not flicker.
        if (!isRed && evaluation.next < evaluation.checks.size()) return;
        game().timerManager().removeEachFrame(evaluation.job);
        setDot(evaluation.button, isRed);
    };
    // Also reached when no round is under way, with job still 0 or naming a finished one. Without
    // the removal a second job would advance the same counter and skip checks.
    game().timerManager().removeEachFrame(evaluation.job);
    evaluation.next = 0;
    evaluation.job = game().timerManager().addEachFrame({*this, askNext});
}

// Each dot can change the sum on btnSwitch, so it is worked out again here and no caller has to
// think of it.
void MenuRedDots::setDot(Ptr<zel::Widget> button, bool visible) {
    UIUtil::setRedDocVisible(button, visible, MENU_DOT_OFFSET.x, MENU_DOT_OFFSET.y);
    refreshBtnSwitchRed();
}

// The menu's dots stay as they are; only the meaning of the one on btnSwitch changes.
void MenuRedDots::setMenuShown(bool isShown) {
    _isMenuShown = isShown;
    refreshBtnSwitchRed();
}

// The dot has two meanings that exclude each other, divided by _isMenuShown. With the forge red
// and the menu folded, btnSwitch is red; once the menu is out the forge shows its own dot, and
// btnSwitch stays red only for a waiting card.
void MenuRedDots::refreshBtnSwitchRed() {
    // Out, the menu takes the place of the quick-use card, which waits aside: the switch that folds the menu tells of
    // it.
    const bool isCardAside = _isMenuShown && game().ui().isOpened<PropUse>();
    const bool isMenuRed = !_isMenuShown && ButtonSlots::hasRedDot(_ui.btns);
    UIUtil::setRedDocVisible(_ui.btnSwitch, isCardAside || isMenuRed, MENU_DOT_OFFSET.x, MENU_DOT_OFFSET.y);
}
