/*
 * Opens, closes and queries the pet windows on behalf of the rest of the game. The tabs of the
 * main pet window go through openSubView, which refuses when the player has no pet or the tab is
 * closed, makes sure the window exists and then switches the tab. Openers that go on to use the
 * tab's view do so only after that call has succeeded. The manual and the separate panels are
 * opened by window name and skip those checks. The queries look for an open view and answer empty
 * or false when there is none.
 */
#include "zelgame/pet/topics/PetOpeners.h"

#include "core/Timer.h"
#include "platform/base/Numbers.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/pet/view/PetSkillView.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/pet/view/manual/PetManualMasterView.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"

namespace {

constexpr double SKILL_SLOT_DELAY = 0.05;
constexpr int AWAKEN_TO_WEAR = 1;
constexpr int EQUIPMENT_PAGE = 1;

/// Without such a pet, the window keeps the one that it shows.
void openAwakeningAt(const std::function<bool(const PetInfoVo&)>& passes) {
    // Free pets are passed over even if they meet the test, so the index found belongs to a pet
    // with a place.
    const auto index = PetTools::findPetIndex([&](const PetInfoVo& pet) { return !pet.isFree() && passes(pet); });
    PetTools::controller().openSubView(PetConst::ViewTab::Awaken, index);
}

void showManualTab(int tab, std::optional<int> petTid) {
    // Does nothing unless the manual is already open, so callers open the window first.
    if (const auto manual = game().ui().findView<PetManualMasterView>()) manual->openTabViewByIndex(tab, petTid);
}

}  // namespace

Ptr<BaseView> PetOpeners::openSubView(std::optional<int> tab, Index petIndex, const ViewArg& argument) {
    // Checked before anything opens, so a player without pets sees only the tip and no empty
    // window.
    if (PetTools::model().getPetCount() == 0) {
        PetTools::showTip("当前无美人");
        return nullptr;
    }
    // The function is checked only for a tab that was asked for. A call without one skips this and
    // lands on the attribute tab below.
    if (tab && !PetTools::isOpen(nth(PetConst::RightTab, *tab).isOpen, true)) return nullptr;
    // A window that is already open is kept and only changes its tab; the lookup has to follow,
    // since the window may have just been created.
    openPetWindowUnlessOpen("PetViewMaster");
    const auto master = game().ui().findView<PetViewMaster>();
    return master ? master->openTabViewByIndex(tab.value_or(PetConst::ViewTab::Attr), petIndex, argument) : nullptr;
}

Ptr<BaseView> PetOpeners::openPetGrowUpView(Index petIndex, Index expBookIndex, Index equipSlot, Index skillSlot) {
    if (!openSubView(PetConst::ViewTab::Attr, petIndex)) return nullptr;
    // Used without a null check: this relies on the attribute tab, just opened with success, being
    // a PetNatureView.
    const auto tab = game().ui().findView<PetNatureView>();
    if (expBookIndex) tab->notifiUseExpBook(*expBookIndex);
    if (equipSlot) tab->selectEquipSlot(*equipSlot, false);
    // The skill slot is picked a little later than the other choices, not in the same call. The
    // slot is captured by value because the parameter is gone by the time the callback runs.
    if (skillSlot)
        game().timer().delayCallback(SKILL_SLOT_DELAY,
                                     {tab.get(), [tab, slot = *skillSlot] { tab->selectSkillSlot(slot); }});
    return tab;
}

Ptr<BaseView> PetOpeners::openPetMergeView(const Shared<PetInfoVo>& chosen) {
    // Without a chosen pet the tab gets an empty argument, not an argument that holds a null pet.
    return openSubView(PetConst::ViewTab::Merge, {}, chosen ? ViewArg(chosen) : ViewArg());
}

Ptr<BaseView> PetOpeners::openPetCombineView(Index petIndex) {
    return openSubView(PetConst::ViewTab::Combine, petIndex);
}

Ptr<BaseView> PetOpeners::openPetSkillView() {
    return openSubView(PetConst::ViewTab::Skill);
}

Ptr<BaseView> PetOpeners::openPetAptitudeView(Index petIndex) {
    return openSubView(PetConst::ViewTab::PetAptitude, petIndex);
}

Ptr<BaseView> PetOpeners::openPetReincarnationView() {
    return openSubView(PetConst::ViewTab::Reincarnation);
}

void PetOpeners::openPetEquipView() {
    // When the tab is refused there is no view to show the list in, so the lookup depends on the
    // result.
    if (openSubView(PetConst::ViewTab::Attr)) game().ui().findView<PetNatureView>()->showEquipList();
}

void PetOpeners::openPetGuideView() {
    openSubView();
}

void PetOpeners::openPetAwaken(int mode) {
    openAwakeningAt([mode](const PetInfoVo& pet) {
        return mode == AWAKEN_TO_WEAR ? PetModel::judgePetCanWearAwakenEquipByPet(pet)
                                      : PetModel::judgePetCanAwaken(pet);
    });
}

// Without an item id no pet passes, so the awakening tab opens with no pet index, just as when no
// pet can wear the item.
void PetOpeners::openPetAwakenByTid(std::optional<int> itemTid) {
    openAwakeningAt([itemTid](const PetInfoVo& pet) {
        return itemTid && PetTools::model().judgePetCanWearAwakenEquipByPetAndTid(pet, *itemTid);
    });
}

Ptr<BaseView> PetOpeners::openManualView(std::optional<int> petTid) {
    const auto manual = openPetWindow("PetManualMasterView");
    // The window is opened either way. Without an id, or with one that the model does not know,
    // `entry` is null and the manual stays on the tab it opened with.
    if (const Pet entry = petTid ? PetTools::model().getPetData(*petTid) : Pet())
        showManualTab(entry->getManualTabType(), petTid);
    return manual;
}

bool PetOpeners::hasManualView() {
    return game().ui().hasView("PetManualMasterView");
}

Ptr<BaseView> PetOpeners::openManualViewByTabId(int tab) {
    const auto manual = openPetWindow("PetManualMasterView");
    showManualTab(tab, {});
    return manual;
}

void PetOpeners::openPetSkillManualView(const ViewArg& argument) {
    // The player must have the function open, and a manual that is already showing is left as it
    // is, so `argument` matters only when the window is newly opened.
    if (PetTools::isOpen(FuncId::PetSkillManualView, true)) openPetWindowUnlessOpen("PetSkillManualView", {argument});
}

void PetOpeners::openPetSkillManualSimulatorView() {
    openPetWindowUnlessOpen("PetSkillManualSimulatorView");
}

void PetOpeners::openPetListView(const std::string& mainId, const std::string& subId, bool isPickingMain,
                                 PetPicked onPicked, int kind) {
    // The callback is moved into the window's arguments, so `onPicked` must not be used after this
    // line.
    openPetWindow("PetListView", {mainId, subId, isPickingMain, std::move(onPicked), kind});
}

void PetOpeners::showPetFitMovie(const std::string& petId, const Event::PetCombine& message) {
    openPetWindow("PetFitMovieView", {petId, message});
}

void PetOpeners::openFormationView(int formationType) {
    openPetWindow("PetFormationView", {formationType});
}

void PetOpeners::openFormationAttrRateView(int formationType) {
    openPetWindow("PetFormationAttrRateView", {formationType});
}

void PetOpeners::openSkillFightView(int formationType, const ViewArg& extra) {
    openPetWindow("PetSkillFightView", {formationType, extra});
}

void PetOpeners::openPetTearDown() {
    openPetWindow("PetTearDownView");
}

void PetOpeners::openPetXFDecomposeView() {
    openPetWindow("PetXFDecomposeView");
}

void PetOpeners::openPetBreakTipsView(int kind, const ViewArg& pet) {
    openPetWindow("PetBreakTipsView", {kind, pet});
}

void PetOpeners::openPetAptitudeUpStepView(int pos) {
    openPetWindow("PetAptitudeUpStepView", {pos});
}

void PetOpeners::openPetAptitudeUpStepSuccessView(int pos) {
    openPetWindow("PetAptitudeUpStepSuccessView", {pos});
}

void PetOpeners::openPetAptitudeStepPreView(int pos) {
    openPetWindow("PetAptitudeStepPreView", {pos});
}

void PetOpeners::closePetView() {
    closePetWindow("PetViewMaster");
}

void PetOpeners::closePetObtaine() {
    closePetWindow("PetObtainedSmallView");
}

void PetOpeners::closePetMenualView() {
    closePetWindow("PetManualMasterView");
}

Shared<PetInfoVo> PetOpeners::getCurChoosedPetData() const {
    const auto tab = game().ui().findView<PetNatureView>();
    // Null while the attribute tab is not open, so callers must check the result.
    return tab ? tab->getPetVo() : Pet();
}

bool PetOpeners::isShowEquipList() const {
    const auto tab = game().ui().findView<PetNatureView>();
    // True only while the attribute tab is open on page 1; on another page, or with the tab
    // closed, it is false.
    return tab && tab->getPageIndex() == EQUIPMENT_PAGE;
}

bool PetOpeners::isShowSkillView() const {
    return static_cast<bool>(game().ui().findView<PetSkillView>());
}

bool PetOpeners::isShowRebornEquipList() const {
    const auto tab = game().ui().findView<PetBreakView>();
    return tab && tab->isShowRebornEquipList();
}
