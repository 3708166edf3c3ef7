/*
 * Keeps a list of tabs in step with the god pet model and holds the development window as a child
 * beside it. The choice is kept twice, as template id and as index from 0, and both change
 * together. Opening the window or tapping another tab sets them and then fires GodPetSelect, while
 * a level change only redraws tabs. The model counts its god pets from 1, so lookups by tab add
 * one.
 */
#include "zelgame/godPet/view/GodPetMasterView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/godPet.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/GodPetEvents.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetDevView.h"
#include "zelgame/godPet/view/GodPetMasterTab.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr auto INDEX_PARAM = "tag";
/// From the fourth tab on, the chosen one is scrolled into view.
constexpr int FIRST_SCROLLED_TAB = 3;
constexpr double SCROLL_SECONDS = 0.02;

const GodPetModel& masterModel() {
    return GodPetController::getModel();
}

}  // namespace

GodPetMasterView::GodPetMasterView(const ViewContext& context)
    : View(context), _currency(_ui.currencyBar, CurrencyBoxes::Ways{}) {}

void GodPetMasterView::onCreate() {
    _ui.lvTabs->clearItems();
}

void GodPetMasterView::bindAllEvents() {
    bindEvent(_ui.btn_close, &GodPetMasterView::close);
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::GodPetHelp), _ui.btnHelp->getDerivedPosition()); });
}

void GodPetMasterView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&GodPetMasterView::onLvChange);
}

// The child is recognised by its name, so this string must change with the view's name, or the
// child goes to the base class's holder.
Ptr<zel::Widget> GodPetMasterView::getChildHolder(const BaseView& child) const {
    return child.getName() == "GodPetDevView" ? Ptr<zel::Widget>(_ui.wtChild) : BaseView::getChildHolder(child);
}

void GodPetMasterView::active(int godTid) {
    _chosenTid = godTid;
    const auto position = masterModel().getPetIndexByPid(godTid);
    // Position 3 in the model becomes tab 2; a template that the model does not know leaves -1,
    // and no tab is chosen.
    _chosenIndex = position ? *position - 1 : -1;
    _currency.refresh();
    game().ui().openChild<GodPetDevView>(this, _chosenIndex);
    buildTabs();
    // Fired last, when the choice is set, the child is open and the tabs are built, so a handler
    // finds them in agreement.
    fireGlobalEvent(Event::GodPetSelect{godTid});
}

void GodPetMasterView::buildTabs() {
    _ui.lvTabs->clearItems();
    _tabCount = countOf(masterModel().getPetInfoList());
    for (int index = 0; index < _tabCount; ++index) {
        const auto tab = _ui.lvTabs->addItem<GodPetMasterTab::Tab>();
        // selectTab() reads this number back to find which item to mark.
        tab->setIntParam(INDEX_PARAM, index);
        tab->subscribeEvent(zel::Clicked, {*this, [this, index](const zel::TouchEvent&) { selectTab(index); }});
        fillTab(index);
    }
}

void GodPetMasterView::fillTab(int index) {
    const auto god = masterModel().getPetInfoByIndex(index + 1);
    const auto item = _ui.lvTabs->getItem(index);
    if (!god || !item) return;
    const GodPetMasterTab::Tab tab{item};
    const bool isChosen = god->getPetTid() == _chosenTid;
    GodPetMasterTab::fill(tab, *god, isChosen);
    // buildTabs() comes here while later tabs are still to be added, so the scroll is put off
    // until its loop has ended. A level change of the chosen pet scrolls to its tab again.
    if (isChosen && index >= FIRST_SCROLLED_TAB) {
        game().timer().delayCallback(
            SCROLL_SECONDS, {whileOpen(), [this, index] { _ui.lvTabs->scrollToChildByIndex(index, SCROLL_SECONDS); }});
    }
}

void GodPetMasterView::selectTab(int index) {
    // A tap on the chosen tab fires no second GodPetSelect.
    if (index == _chosenIndex) return;
    const auto god = masterModel().getPetInfoByIndex(index + 1);
    if (!god) return;
    _chosenIndex = index;
    _chosenTid = god->getPetTid();
    // Only the selection marks move; heads, stars and red dots stay as they were drawn.
    for (const auto& item : _ui.lvTabs->getItems()) {
        GodPetMasterTab::Tab{item}.imgSelect->setVisible(item->getIntParam(INDEX_PARAM) == index);
    }
    fireGlobalEvent(Event::GodPetSelect{_chosenTid});
}

void GodPetMasterView::onLvChange(const Event::GodPetLvChange& change) {
    // The pet that changed has its tab redrawn in full, and the others only have their red dot
    // worked out again.
    for (int index = 0; index < _tabCount; ++index) {
        const auto god = masterModel().getPetInfoByIndex(index + 1);
        if (!god) continue;
        if (god->getPetTid() == change.record.god_tid) {
            fillTab(index);
            continue;
        }
        if (const auto item = _ui.lvTabs->getItem(index))
            UIUtil::setRedDocVisible(item, masterModel().checkUpgradeRedDoc(god->getPetTid()),
                                     GodPetMasterTab::RED_DOT_OFFSET_X);
    }
}
