/*
 * Connects the menu's buttons to the features' controllers, shows the buttons whose functions are
 * open, and leads the player to a newly opened one. The constructor binds and subscribes;
 * refresh() brings the buttons up to date at the panel's opening, and events keep them so. A new
 * function's icon may fly to its button first; with or without a flight the path ends in
 * onFuncOpenEnd, which starts, defers or settles the guide. This class does not switch the panel's
 * side itself but fires ChangeBottomRightState, which HudBottomRightView answers.
 */
#include "zelgame/hud/view/skills/FunctionMenu.h"

#include <algorithm>
#include <iterator>

#include "core/Audio.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "schema/function_open.h"
#include "texts/common.h"
#include "texts/hud.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/hud/HudButtonOrder.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/LoveEvents.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/rank/RankController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/trump/TrumpController.h"

namespace {

constexpr int IMPROVE_EFFECT = 70046;
// Compared with the viewName of a function's row: a button that belongs to another view is not
// this menu's to fly to or to guide to.
constexpr auto MENU_VIEW = "HudBottomRightView";
/// A function's `guide_id` of this length ends the running step instead of pointing at the button.
constexpr std::size_t STEP_ENDING_GUIDE = 3;
constexpr int REBORN_ARROW_SECONDS = 5;

// Makes a click handler that plays the sound, if there is one, and enters the feature. The
// controller is fetched at the click, not at the binding. Only the pointer to the sound's name is
// kept, so it has to be a literal or live as long as the handler.
template <class FeatureController>
auto opener(const char* sound = nullptr) {
    return [sound] {
        if (sound) Audio::get().playEffect(sound);
        // Through the base class the name is looked up in BaseController, so an openEnter with
        // other parameters in the controller itself cannot hide the one without arguments.
        static_cast<BaseController&>(FeatureController::get()).openEnter();
    };
}

// A request rather than a switch: the panel ignores the side it already shows, and refuses the
// skills while a guide points into the menu.
void turnTo(HudDefine::BottomRightState side) {
    fireGlobalEvent(Event::ChangeBottomRightState{side});
}

}  // namespace

FunctionMenu::FunctionMenu(const layout::Hudbottomright& ui)
    : HudPart(ui.btns), _ui(ui), _slots(ui.btns, HudDefine::BottomBtnsOrder), _dots(ui) {
    bindButtons();
    // A change in the open functions moves the buttons and can change what their dots should say,
    // so both are done together.
    const auto onButtonsChanged = [this] {
        refreshBtnsVisibleAndPos();
        _dots.refreshBtnsRed();
    };
    addGlobalEventHandler<Event::FuncOpenOpenedListInit>(onButtonsChanged);
    // Functions that are not listed for this corner leave its buttons and dots alone.
    addGlobalEventHandler<Event::NewFuncOpen>([onButtonsChanged](const Event::NewFuncOpen& event) {
        if (std::ranges::count(HudDefine::BottomRightFuncIds, event.funcId) > 0) onButtonsChanged();
    });
    addGlobalEventHandler(&FunctionMenu::onFuncOpenFlyIcon);
    // Both events carry the function and its button, so the guide begins the same way whether an
    // icon flew or not.
    addGlobalEventHandler<Event::FuncOpenFlyIconEnd, Event::FuncOpenWithOutFlyIcon>(
        [this](const auto& event) { onFuncOpenEnd(event.funcId, event.btnId); });
    addGlobalEventHandler<Event::UpdateBottomRightViewFuncBtnsVisible>(
        [this](const auto& event) { showAccessButtons(event.show); });
    addGlobalEventHandler<Event::MODULE_NOTIFI_SHOW_STATE_CHANGE>(&FunctionMenu::refreshImproveBtn);
    // btnGirlHonor lies outside ui.btns and is not laid out by the slots, so the list's arrival
    // needs this second handler for it.
    addGlobalEventHandler<Event::LoveEnterIconRed, Event::FuncOpenOpenedListInit>(&FunctionMenu::refreshLoveBtn);
    addGlobalEventHandler<Event::BagAdd, Event::BagDel, Event::BAG_INIT>(&FunctionMenu::refreshBagFull);
    addGlobalEventHandler<Event::EquipRefresh>(&FunctionMenu::startForgeGuideOnceWorn);
    addGlobalEventHandler<Event::GuildWareHouseCapacityChange>(&FunctionMenu::refreshGuildFull);
    // A guide that waited its turn finds the skills shown as often as the menu.
    addGlobalEventHandler<Event::GuideBringIntoView>([this](const auto& event) {
        if (event.target->isDescendantOf(*_ui.btns)) turnToMenu();
    });
}

void FunctionMenu::bindButtons() {
    const auto& menu = _ui.btns;
    bindEvent(menu.btnChar, opener<CharacterController>());
    // Not the plain opener: during the reincarnation guide this click leads to another tab and
    // ends the guide.
    bindEvent(menu.btnGirl, [] { openPets(); });
    bindEvent(menu.btnTrump, opener<TrumpController>());
    bindEvent(menu.btnForge, opener<ForgingController>("ui_dzdj"));
    bindEvent(menu.btnMall, opener<ShopController>("ui_dksd"));
    bindEvent(menu.btnGuild, opener<GuildController>());
    bindEvent(menu.btnRank, opener<RankController>());
    bindEvent(menu.btnManual, [] { PetController::get().openManualView(); });
    bindEvent(menu.btnMarket, opener<MarketController>());
    bindEvent(menu.btnSetting, opener<SettingController>());
    bindEvent(menu.btnTransform, opener<ChangeAppearanceController>());
    bindEvent(menu.btnFetters, [] { FettersController::get().openFettersView(); });
    bindEvent(menu.btnGodPet, opener<GodPetController>());
    bindEvent(menu.btnHolyShield, [] { HolyShieldController::get().openEnter(std::nullopt); });
    bindEvent(_ui.btnBag, opener<BagController>("ui_bbdj"));
    bindEvent(_ui.btnImprove, [] { ModuleNotificationController::get().openNotifiView(); });
    bindEvent(_ui.btnGirlHonor, opener<LoveController>());
}

void FunctionMenu::refresh() {
    // refreshBtnsRed leaves the guild out, so its dot is asked for here at the opening.
    _dots.refreshGuild();
    refreshImproveBtn();
    refreshLoveBtn();
    refreshGuildFull();
    refreshBtnsVisibleAndPos();
    refreshBagFull();
    // Has to come last: refreshImproveBtn may just have shown btnImprove, which
    // showAccessButtons(false) hides again together with the bag and the switch.
    if (MapTypeUtil::isInPeakCompetitionMultiCombat() || MapTypeUtil::isInPeakCompetitionSingleCombat())
        showAccessButtons(false);
}

// Keeps the fixed order and drops the functions that are not open: from A, B, C with B closed the
// slots get A, C.
void FunctionMenu::refreshBtnsVisibleAndPos() {
    std::vector<int> open;
    std::ranges::copy_if(_slots.getOrder(), std::back_inserter(open), FuncOpenDefine::isOpenNormalBtn);
    _slots.show(open);
    if (MainPlayData::get().sex != GameConsts::SEX_MAN) _ui.btns.btnChar->setPictureName("img_char00.png");
}

// One answer governs the button, its dot and its effect, so the three cannot contradict each
// other.
void FunctionMenu::refreshImproveBtn() {
    const bool visible = ModuleNotificationController::get().checkCanShowIcon();
    _ui.btnImprove->setVisible(visible);
    UIUtil::setRedDocVisible(_ui.btnImprove, visible);
    if (!visible) return UIUtil::removeEffect(_ui.btnImprove, IMPROVE_EFFECT);
    UIUtil::addEffect(_ui.btnImprove, IMPROVE_EFFECT);
}

void FunctionMenu::refreshLoveBtn() {
    _ui.btnGirlHonor->setVisible(LoveController::get().isOpen());
}

void FunctionMenu::refreshBagFull() {
    _ui.btnBag.imgFull->setVisible(BagModel::get().getBagIsFull());
}

// The value called capacity is used as the amount stored. Reaching the maximum already counts as
// full: with a maximum of 200, say, 200 shows the tag and 199 does not.
void FunctionMenu::refreshGuildFull() {
    const int stored = GuildController::getModel().getGuildWareHouseCapacity();
    _ui.btns.btnGuild.imgFullTag->setVisible(stored >= GuildDefine::GUILD_WAREHOUSE_MAXNUM());
}

// Hiding asks for the skills first, because without btnSwitch the player could not leave the menu
// by hand. btnGirlHonor is not touched here; its visibility follows refreshLoveBtn alone.
void FunctionMenu::showAccessButtons(bool visible) {
    if (!visible) turnTo(HudDefine::ShowSkillIcon);
    _ui.btnBag->setVisible(visible);
    _ui.btnSwitch->setVisible(visible);
    if (!visible) return _ui.btnImprove->setVisible(false);
    // Only while there is something to improve: shown with the others, it would lead to an empty list.
    refreshImproveBtn();
    // SkillControls gives out a war skill only in the peak competition, where refresh() takes the
    // access buttons away. Their return therefore clears one that was left standing.
    _ui.container_skills.btnWarSkill->setVisible(false);
}

void FunctionMenu::onFuncOpenFlyIcon(const Event::FuncOpenFlyIcon& event) {
    // The event may concern a button of another view, whose target is not to be found here.
    if (event.btnInfo->viewName != MENU_VIEW) return;
    // Turned before the flight, so that the icon lands on a button in view. Unlike turnToMenu this
    // asks for the menu at level 1 too.
    turnTo(HudDefine::ShowMenuIcon);
    const auto button = _ui.btns->getDirectChild(event.btnInfo->btnName);
    if (!button) return showMessage(lang(text::HudButtonMissing));
    CommonUI::flyFuncIconToHud(event.pos, button, event.cb, *event.btnInfo, event.funcId);
}

// Decides whether the guide of a newly opened function starts now, waits or is settled. The order
// matters: the two companion cases are dealt with before the button is looked up, so they hold
// even when the button is not in this menu, while the smithy's case needs the button to remember.
void FunctionMenu::onFuncOpenEnd(int funcId, int btnId) {
    const auto row = FuncOpenDefine::FuncBtnInfo(btnId);
    if (!row) return;
    // With one companion there is nothing to fit yet: the fitting guide that the unlock announced ends, unless the
    // player follows another guide meanwhile.
    if (funcId == FuncId::Pet_Fushen && PetController::getModel().getPetCount() <= 1) {
        // GuideOneStepEnd is fired without naming a guide, so while another one is followed it
        // would end a step of that one.
        if (!GuideController::get().isHeldBack(GuideDefine::GUIDE_ID::PET_COMB_GUIDE))
            fireGlobalEvent(Event::GuideOneStepEnd{});
        return;
    }
    // With no companion at rest to merge into the one that fights, the merging guide would end on a grey button: it
    // does not start, as after a task's hand-in.
    if (funcId == FuncId::Pet_Combine && !PetController::getModel().checkHasCanMergePet())
        return GuideController::get().settleAnnouncedGuide(GuideDefine::GUIDE_ID::PET_MERGRE);
    const auto button = _ui.btns->getDirectChild(row->btnName);
    // A name alone is not enough, since a child here could share it with a button of another view:
    // the row must name this view and the child must exist.
    if (row->viewName != MENU_VIEW || !button) return;
    // Strengthening raises a piece that is worn. A player who has left the quick-use card of his first piece standing
    // meets the smithy's guide once he puts one on, and the guides of the functions that opened after it go on
    // meanwhile.
    if (funcId == FuncId::Forge_Strength && BagModel::get().getPlayerEquipOnBody().empty()) {
        // Kept for startForgeGuideOnceWorn, which picks the guide up at a later EquipRefresh.
        _forgeGuideWaitsAt = button;
        return GuideController::get().settleAnnouncedGuide(GuideDefine::GUIDE_ID::EQUIP_STRENGTH_GUIDE);
    }
    turnToMenu();
    guideTo(button, funcId);
}

// Does nothing unless a guide waits, its button still exists and something is worn by now, so it
// can run at each EquipRefresh.
void FunctionMenu::startForgeGuideOnceWorn() {
    const auto button = _forgeGuideWaitsAt.get();
    if (!button || BagModel::get().getPlayerEquipOnBody().empty()) return;
    // Cleared before the guide starts, so that a further EquipRefresh does not start it a second
    // time.
    _forgeGuideWaitsAt = nullptr;
    turnToMenu();
    guideTo(button, FuncId::Forge_Strength);
}

// At level 1 only the turn is left out; the callers still start their guide.
void FunctionMenu::turnToMenu() {
    // A newcomer's first opening leaves the skills in view.
    if (MainPlayData::get().level > 1) turnTo(HudDefine::ShowMenuIcon);
}

// Takes one of three ways: it ends the running step, starts the function's own guide, or sets up
// the reincarnation guide by hand. A function with no guide that is not Pet_Reincarnation passes
// without effect.
void FunctionMenu::guideTo(Ptr<zel::Widget> button, int funcId) {
    GuideController& guide = GuideController::get();
    if (const int guideId = ButtonSlots::guideOf(funcId); guideId != 0) {
        // A guide that waits for another's end leaves that one's arrow be.
        if (_lastGuideBtn && !guide.isHeldBack(guideId, button)) guide.removeGuideArrowOf(_lastGuideBtn);
        // Remembered even when the new guide is held back, so that the next call knows which
        // button's arrow to remove.
        _lastGuideBtn = button;
        // The length decides, not the content: with a size of 2 the guide starts at the button,
        // with 3 or more the running step ends instead.
        if (ConfigManager::getFunctionOpenCfg(funcId)->guide_id.size() >= STEP_ENDING_GUIDE)
            return fireGlobalEvent(Event::GuideOneStepEnd{});
        guide.startGuide(button, guideId);
    } else if (funcId == FuncId::Pet_Reincarnation) {
        // Step 1 of PET_REBORN is the mark that openPets and SkillControls::onGuideAutoDo look
        // for; either of them closes the guide by setting OVER_GUIDE and turning the guide state
        // off.
        guide.setCurGuideStep(GuideDefine::GUIDE_ID::PET_REBORN, 1);
        guide.setGuideState(true);
        guide.createGuideArrowByAuto(button, lang(text::GuideOpenReincarnation), GuideDefine::GUIDE_ARROW_DIR::LEFT,
                                     true, REBORN_ARROW_SECONDS, true, false);
    }
}

// While step 1 of PET_REBORN is current, the click opens the reincarnation tab directly and closes
// the guide; otherwise it enters the pets as usual.
void FunctionMenu::openPets() {
    GuideController& guide = GuideController::get();
    if (!guide.checkGuideById(GuideDefine::GUIDE_ID::PET_REBORN, 1)) return PetController::get().openEnter();
    PetController::get().openSubView(PetConst::ViewTab::Reincarnation);
    guide.setCurGuideStep(GuideDefine::GUIDE_ID::OVER_GUIDE, 0);
    guide.setGuideState(false);
}
