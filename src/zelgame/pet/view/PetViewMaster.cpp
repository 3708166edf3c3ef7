/*
 * Runs a window that pairs a column of tab buttons and a list of pets with one page at a time for
 * the chosen tab. Clicks and openers come together in openTabViewByIndex, which moves the marks,
 * sets the background and opens the page with the chosen pet's index. Game events redraw the list,
 * the red dots and the edge pointers from the model. The choice is held as list positions plus a
 * pet id, so that it can be found again when the list changes order. Pet and tab indices in the
 * members count from 0, while the model and the tab positions count from 1.
 */
#include "zelgame/pet/view/PetViewMaster.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/common.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/PetGrowthEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/topics/PetTopicTools.h"

namespace {

namespace ViewTab = PetConst::ViewTab;
using PetConst::RightTabRow;
using Cell = layout::FullscreenmasterPet::PetListBg::Petboxbg;
using TabCell = layout::FullscreenmasterPet::TabColumn::Tab;

// Also played for a click on a pet cell.
constexpr const char* TAB_SOUND = "ui_yqdj";
constexpr std::string_view TITLE_PICTURE = "img_fullscreentxt02beauty.png";
/// As many tab buttons and pet cells as the window shows at once.
constexpr int VISIBLE_ENTRIES = 6;
constexpr double ALL_RED_DOTS_DELAY = 0.01;
constexpr double PET_LIST_DELAY = 0.5;
constexpr double TO_TOP_SECONDS = 0.1;
constexpr double TO_CELL_SECONDS = 0.2;
// The values are handed to the plate's setState, so their order must match the states of the
// picture.
enum TabPlate { UNCHOSEN, CHOSEN };

/// By tab value.
constexpr std::array<std::string_view, 9> BACKGROUNDS{
    "jpg/fullscreenPetBg.jpg", "jpg/fullscreenPetBg.jpg",      "jpg/fullscreenBg03.jpg",
    "jpg/fullscreenPetBg.jpg", "jpg/img_forceOfStarsBg02.jpg", "jpg/intimacyBg.jpg",
    "jpg/awakingbg.jpg",       "jpg/beautyRebornBg.jpg",       "jpg/guardGodnessBg.jpg"};

PetController& pets() {
    return PetController::get();
}

PetModel& model() {
    return PetController::getModel();
}

/// Empty for an index without a pet; counts from 0.
Pet petAt(int index) {
    return model().getPetInfoByIndex(index + 1);
}

// Takes a tab value, not a position in the column; the two differ as soon as a tab before it is
// left out.
const RightTabRow& rowOf(int tab) {
    return nth(PetConst::RightTab, tab);
}

bool isValidTab(int tab) {
    return tab >= ViewTab::Attr && tab <= ViewTab::PetTactical;
}

/// What the pet list's pointers look for.
bool hasPointedWork(const PetInfoVo& pet) {
    const PetController& control = pets();
    const std::string& id = pet.getId();
    return control.isBatterEquip(id) || control.isSkillCalLevelUpOnPet(id) || control.isCanBeCombine(id) ||
           control.isBatterSkill(id) || control.isCanReincarnation(id) || control.isCanAwakenOrWear(pet);
}

// Unlike the pointers' test, this one counts medals too, so a cell can have a dot without any
// pointer leading to it.
bool hasPetRedDot(const PetInfoVo& pet) {
    const PetController& control = pets();
    const std::string& id = pet.getId();
    return control.isBatterEquip(id) || control.isSkillCalLevelUpOnPet(id) || control.isCanBeCombine(id) ||
           control.isBatterSkill(id) || control.isCanReincarnation(id) || control.isCanPetAwakenOrWear(id) ||
           control.isCanOnePetMedalUpLvl(pet);
}

// The text depends on the chosen tab, so the cells must be redrawn whenever the tab changes.
std::string levelText(const PetInfoVo& pet, int chosenTab) {
    if (chosenTab == ViewTab::Reincarnation) return lang(text::ReincarnationN, pet.getReincarnationCount());
    if (chosenTab == ViewTab::Awaken) return pet.getAwakenLvStr();
    return fmt::format("{}级", pet.getLevel());
}

// An id without item data counts as no awakening item. Materials count only with the awakening
// subtype.
bool isAwakeningItem(int tid) {
    const auto item = ConfigManager::getItemData(tid);
    if (!item) return false;
    return item->type == BagDefine::ItemType::Awaken ||
           (item->type == BagDefine::ItemType::MATERIA && item->subtype == BagDefine::MateriaSubType::Awaken);
}

}  // namespace

PetViewMaster::PetViewMaster(const ViewContext& context) : FramedView(context, layout::FullscreenmasterPet::FILENAME) {
    // The window's title is a picture.
    _ui.dialogTitle->setVisible(false);
}

void PetViewMaster::onCreate() {
    FramedView::onCreate();
    using namespace GuideDefine::GUIDE_ID;
    // The pet tutorials that end in this window wait here for its close button.
    closeGuideWhenIdle(*this, getCloseButton(), {PET_LVUP_GUIDE, 6},
                       {{PET_LVUP_GUIDE, 4},
                        {PET_SKILL, 3},
                        {PET_EQUIT_GUIDE, 3},
                        {PET_COMB_GUIDE, 2},
                        {PET_MERGRE, 3},
                        {PET_SKILL_BOX, 6}});
}

void PetViewMaster::bindAllEvents() {
    bindEvent(_ui.tabColumn.lvTabs, zel::ItemAdd, &PetViewMaster::onTabAdd);
    bindEvent(_ui.tabColumn.lvTabs, zel::ContainerMoved, [this] { refreshTabPointers(); });
    bindEvent(_ui.petListBg.pgvPetList, zel::ItemAdd, &PetViewMaster::onPetAdd);
    bindEvent(_ui.petListBg.pgvPetList, zel::ContainerMoved, [this] { refreshPetPointers(); });
    bindEvent(_ui.tabColumn.imgTabUp, [this] { onTabPointer(true); });
    bindEvent(_ui.tabColumn.imgTabDown, [this] { onTabPointer(false); });
    bindEvent(_ui.petListBg.imgPetUp, [this] { onPetPointer(true); });
    bindEvent(_ui.petListBg.imgPetDown, [this] { onPetPointer(false); });
}

void PetViewMaster::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler(&PetViewMaster::onPetStateChange);
    addGlobalEventHandler<PetGiveUp>(&PetViewMaster::onPetGiveUp);
    addGlobalEventHandler<PetLevelChange>([this](const PetLevelChange& event) { onPetLevelChange(event.petId); });
    // The pet must be found again before the rebuild: onPetAdd stores the id of whichever pet sits
    // at _chosenIndex, so rebuilding first could replace the id that followChosenPet searches for.
    addGlobalEventHandler<PetCombine>([this] {
        followChosenPet();
        rebuildPetList();
        refreshAllRedDots();
    });
    addGlobalEventHandler<PetChangeName, PetAwakenLv>(&PetViewMaster::rebuildPetList);
    // Only the reincarnation tab shows the count in the cells, so on other tabs the labels need no
    // redraw.
    addGlobalEventHandler<UpdateReincarnationSuccess>([this] {
        if (getChosenTab() == ViewTab::Reincarnation) rebuildPetList();
    });
    addGlobalEventHandler(&PetViewMaster::onBagRefresh);
    addGlobalEventHandler<PetInit>([this] {
        game().timer().delayCallback(PET_LIST_DELAY, {whileOpen(), [this] {
                                                          rebuildPetList();
                                                          refreshAllRedDots();
                                                      }});
    });
    addGlobalEventHandler<IsFirstGoToWearShop, EquipSkillExpUpdate, PetSkillChange, AddPetEquip, EquipTearDown,
                          PetEquipOperate, PetSkillDepotUpdate, PlayerLevelUp, PetMergedReturn, PET_CAN_MERGE_CHANGE,
                          UpdateReincarnationDoc, PetStarUnLock, PetStarLvUp, UpdatePetAptitudeDoc,
                          PetArtifactUpdateRed, PetSpellUpdateRed>(&PetViewMaster::refreshAllRedDots);
}

// Opens no page; that is left to openTabViewByIndex. The choice is reset before the lists are
// built because their cells read it as they are drawn.
void PetViewMaster::active() {
    _tabPointers.restart();
    _petPointers.restart();
    _chosenIndex = 0;
    _chosenPosition = 0;
    _shownPosition = 1;
    // Filled again by onPetAdd when the cell at _chosenIndex is drawn.
    _chosenPetId.clear();
    _ui.imgTitle->setPictureName(std::string(TITLE_PICTURE));
    _currencies.refresh();
    // Comes before the pet list, whose level labels ask getChosenTab, and that looks in _column.
    buildTabColumn();
    rebuildPetList();
}

void PetViewMaster::deactive() {
    markTab(_chosenPosition + 1, false);
    _tabView = nullptr;
    fireGlobalEvent(Event::RefreshPetRedDoc{});
}

Ptr<zel::Widget> PetViewMaster::getChildHolder(const BaseView& /*child*/) const {
    return _ui.wtPage;
}

// Gives 0 when the column has no entry at the chosen position, as when no function is open.
int PetViewMaster::getChosenTab() const {
    const auto tab = findNth(_column, _chosenPosition + 1);
    return tab ? *tab : 0;
}

void PetViewMaster::setTitleVisible(bool shown) {
    _ui.imgTitle->setVisible(shown);
}

// ---- The tab column.

void PetViewMaster::buildTabColumn() {
    // Holds only the tabs whose function is open, in tab order, so positions have no gaps. With
    // the second tab closed, position 2 stands for the third tab. It has to be filled before the
    // list is reset, since onTabAdd reads it.
    _column.clear();
    for (int tab = ViewTab::Attr; tab <= ViewTab::PetTactical; ++tab) {
        if (FuncOpenController::get().isFuncOpen(rowOf(tab).isOpen)) _column.push_back(tab);
    }
    const auto list = _ui.tabColumn.lvTabs;
    list->reset(countOf(_column));
    list->jumpToTop();
}

// The position counts from 1; the result is null for one outside the column.
const RightTabRow* PetViewMaster::rowAt(int position) const {
    const auto tab = findNth(_column, position);
    return tab ? &rowOf(*tab) : nullptr;
}

void PetViewMaster::onTabAdd(const zel::ItemEvent& event) {
    const TabCell cell{event.item};
    const int position = event.index + 1;
    if (const auto row = rowAt(position)) {
        const bool isChosen = event.index == _chosenPosition;
        cell.caption->setPictureName(std::string(isChosen ? row->choose : row->unChoose));
        cell.plate->setState(isChosen ? CHOSEN : UNCHOSEN);
        cell.img_point->setVisible(false);
        cell.redPot->setVisible(hasTabRedDot(row->isOpen, false));
    }
    // The click keeps the position, not the tab, so the tab is looked up in _column at the time of
    // the click.
    bindEvent(event.item, [this, position] { onTabClicked(position); });
    refreshTabPointers();
}

// Does nothing for a button the list does not hold at the moment; onTabAdd gives that one its look
// from _chosenPosition when it is added.
void PetViewMaster::markTab(int position, bool chosen) {
    const auto row = rowAt(position);
    const auto item = _ui.tabColumn.lvTabs->getVisitItem(position - 1);
    if (!row || !item) return;
    const TabCell cell{item};
    cell.caption->setPictureName(std::string(chosen ? row->choose : row->unChoose));
    cell.plate->setState(chosen ? CHOSEN : UNCHOSEN);
}

void PetViewMaster::onTabClicked(int position) {
    game().audio().playEffect(TAB_SOUND);
    if (position == _chosenPosition + 1) return;
    const auto listed = findNth(_column, position);
    const int tab = listed ? *listed : ViewTab::Attr;
    // Runs before the page is opened so that the page starts with a free pet. The controller
    // counts from 1 and uses 0 for none: an answer of 3 selects cell 2.
    if (rowOf(tab).view == "PetFitView" && pets().isAnyPetCanBeCombine()) {
        if (const int free = pets().getFirstFreePetIndex(); free != 0) selectLeftTab(free - 1);
    }
    openTabViewByIndex(tab);
    // Comes after the tab has changed, since the level labels are worded for the chosen tab.
    rebuildPetList();
}

// The pet index counts from 1 here, unlike selectLeftTab; without one the choice stays. The result
// is null when the tab's function is closed, and the whole window is then closed too.
Ptr<BaseView> PetViewMaster::openTabViewByIndex(int tab, std::optional<int> petIndex, const ViewArg& extra) {
    if (!isValidTab(tab)) {
        log_warn("The pet window has no tab {}", tab);
        tab = ViewTab::Attr;
    }
    // Tested before any mark or index moves, so a refused tab leaves the choice as it was.
    if (!FuncOpenController::get().isFuncOpen(rowOf(tab).isOpen, true)) {
        close();
        return nullptr;
    }
    // A tab missing from the column gives its size plus 1: with 5 buttons the search ends at 5 and
    // the position becomes 6, which the next test catches.
    int position = 1 + static_cast<int>(std::ranges::find(_column, tab) - _column.begin());
    if (position > countOf(_column)) {
        // Its function opened after the column was built.
        position = 1;
        tab = _column.empty() ? tab : _column.front();
    }
    const RightTabRow& row = rowOf(tab);

    if (petIndex) {
        // The old cell is unmarked while _chosenIndex still points to it; afterwards it could no
        // longer be found. The tab marks below follow the same order.
        markPet(_chosenIndex, false);
        _chosenIndex = *petIndex - 1;
        const auto pet = petAt(_chosenIndex);
        _chosenPetId = pet ? pet->getId() : "";
        markPet(_chosenIndex, true);
        // Pet 7 has index 6 and is the first one beyond the six cells shown from the top.
        if (_chosenIndex >= VISIBLE_ENTRIES) _ui.petListBg.pgvPetList->jumpToBottom();
    }
    markTab(_chosenPosition + 1, false);
    _chosenPosition = position - 1;
    markTab(position, true);
    // The list's level labels read by tab: awaken levels on the awakening tab, counts on the reincarnation tab.
    _ui.petListBg.pgvPetList->updateVisitItems();

    // The page measures its place as it opens, so the list takes its room (or gives it up) first.
    _ui.petListBg->setVisible(row.showlist);
    // A page of that name already open inside this window is kept, so extra reaches only a page
    // that is opened here. One open elsewhere does not count.
    const auto open = game().ui().findView(row.view);
    if (open && open->isWithin(*this)) {
        _tabView = open;
    } else {
        // The former page is closed by name before the next one opens, which keeps a single page
        // in the holder.
        if (const auto shown = _tabView.get()) game().ui().close(shown->getName());
        _tabView = openRowView(row, extra);
    }

    // Set only after the page has been opened. isPetListShown reads this position rather than
    // _chosenPosition, so the pointers are refreshed once more below.
    _shownPosition = position;
    getFrameWidget("img_bg").as<zel::Picturebox>()->setPictureName(std::string(nth(BACKGROUNDS, tab)));
    refreshPetPointers();
    return _tabView.get();
}

Ptr<BaseView> PetViewMaster::openRowView(const RightTabRow& row, const ViewArg& extra) {
    // The page receives the pet index counted from 0, followed by whatever the opener added.
    return game().ui().open(row.view, this, {_chosenIndex, extra});
}

// ---- The pet list.

bool PetViewMaster::isPetListShown() const {
    const auto row = rowAt(_shownPosition);
    return row && row->showlist;
}

// Also throws the scroll position away. Where only the dots have changed, refreshPetRedDots leaves
// the list in place.
void PetViewMaster::rebuildPetList() {
    const auto list = _ui.petListBg.pgvPetList;
    list->jumpToTop();
    list->reset(model().getPetCount());
}

void PetViewMaster::onPetAdd(const zel::ItemEvent& event) {
    const Cell cell{event.item};
    const int index = event.index;
    // Bound even for a cell without a pet; selectLeftTab copes with such an index.
    bindEvent(event.item, [this, index] { onPetClicked(index); });
    const auto pet = petAt(index);
    for (const Ptr<zel::Widget> part : {Ptr<zel::Widget>(cell.headBox), Ptr<zel::Widget>(cell.labName),
                                        Ptr<zel::Widget>(cell.labLevel), Ptr<zel::Widget>(cell.state)})
        part->setVisible(static_cast<bool>(pet));
    cell.chooseBox->setVisible(pet && index == _chosenIndex);
    UIUtil::setRedDocVisible(event.item, pet && hasPetRedDot(*pet));
    if (pet) {
        // Keeps the id in step with the index. After a rebuild this makes the pet now at
        // _chosenIndex the chosen one, so code that wants to keep the same pet must correct the
        // index first.
        if (index == _chosenIndex) _chosenPetId = pet->getId();
        cell.labLevel->setText(levelText(*pet, getChosenTab()));
        cell.state->setState(pet->getState());
        PetLooks::showQualityLook(*pet, {.name = cell.labName, .head = cell.headBox});
    }
    refreshPetPointers();
}

void PetViewMaster::markPet(int index, bool chosen) {
    const auto item = _ui.petListBg.pgvPetList->getVisitItem(index);
    if (item) Cell{item}.chooseBox->setVisible(chosen && petAt(index));
}

void PetViewMaster::onPetClicked(int index) {
    game().audio().playEffect(TAB_SOUND);
    selectLeftTab(index);
}

// A repeated click sends no event. A cell without a pet can still be chosen: the id becomes empty
// and PetSelect is sent, but the tab dots stay as they were.
void PetViewMaster::selectLeftTab(int index) {
    if (index == _chosenIndex) return;
    markPet(_chosenIndex, false);
    _chosenIndex = index;
    const auto pet = petAt(index);
    _chosenPetId = pet ? pet->getId() : "";
    markPet(index, true);
    fireGlobalEvent(Event::PetSelect{index});
    if (pet) refreshTabRedDots();
}

void PetViewMaster::followChosenPet() {
    // The model answers from 1, hence the step down. If the pet is gone, the old index stays.
    if (const auto index = model().getIndexByPetId(_chosenPetId)) _chosenIndex = *index - 1;
}

void PetViewMaster::onPetStateChange(const Event::PetStateChange& event) {
    if (event.value == PetConst::PetState::Combine) return;
    // Without the chosen pet in the model the list is not rebuilt, but the dots are still
    // refreshed.
    if (model().getIndexByPetId(_chosenPetId)) {
        const bool toFight = event.value == PetConst::PetState::Fight;
        if (toFight) {
            // A change to the fighting state moves the choice to the first cell, whichever pet was
            // chosen before.
            _chosenIndex = 0;
        } else if (_chosenPosition != 0) {
            followChosenPet();
        }
        rebuildPetList();
    }
    refreshAllRedDotsSoon();
}

void PetViewMaster::onPetGiveUp() {
    // Only a choice past the new end moves. With four pets and index 3 chosen, three remain, 3 >=
    // 3 holds and the index becomes 2. Otherwise the index stays and may now mean another pet,
    // which is why PetSelect is sent in any case.
    if (_chosenIndex >= model().getPetCount() && _chosenIndex > 0) --_chosenIndex;
    rebuildPetList();
    fireGlobalEvent(Event::PetSelect{_chosenIndex});
    refreshAllRedDots();
}

void PetViewMaster::onPetLevelChange(const std::string& petId) {
    // Looked up before the rebuild, for the same reason as after a combine.
    if (petId == _chosenPetId) followChosenPet();
    rebuildPetList();
    refreshAllRedDots();
}

void PetViewMaster::onBagRefresh(const Event::BagRefresh& change) {
    // Changes without a packet or without an awakening item end here, which spares the tests
    // behind every dot.
    if (!change.packet ||
        PetTools::countChanged(change, [](const ItemDataRow& item) { return isAwakeningItem(item.id); }) == 0)
        return;
    refreshPetRedDots();
    refreshTabRedDots();
}

// ---- Red dots and their pointers.

void PetViewMaster::refreshAllRedDotsSoon() {
    game().timer().delayCallback(ALL_RED_DOTS_DELAY, {whileOpen(), [this] { refreshAllRedDots(); }});
}

void PetViewMaster::refreshAllRedDots() {
    refreshPetRedDots();
    refreshTabRedDots();
    refreshTabPointers();
    refreshPetPointers();
}

void PetViewMaster::refreshPetRedDots() {
    // Covers only the cells the list holds now; the others get their dot in onPetAdd. The index
    // counts from 0.
    for (const auto& [index, item] : _ui.petListBg.pgvPetList->getVisitItems()) {
        const auto pet = petAt(index);
        UIUtil::setRedDocVisible(item, pet && hasPetRedDot(*pet));
    }
}

void PetViewMaster::refreshTabRedDots() {
    const auto list = _ui.tabColumn.lvTabs;
    for (int tab = ViewTab::Attr; tab <= ViewTab::PetTactical; ++tab) {
        const int funcId = rowOf(tab).isOpen;
        // Evaluated before the search in the column, so it also runs for tabs without a button.
        // Moving it below the skip would silence the star test's notifications when that tab is
        // not listed.
        const bool show = hasTabRedDot(funcId, false);
        const auto position = std::ranges::find(_column, tab) - _column.begin();
        if (position == countOf(_column)) continue;
        if (const auto item = list->getVisitItem(static_cast<int>(position))) TabCell{item}.redPot->setVisible(show);
    }
}

bool PetViewMaster::hasTabRedDot(int funcId, bool forPointer) const {
    const PetController& control = pets();
    // The star pulse's test also reports its notifications, so it runs whoever is chosen.
    if (funcId == FuncId::PetStar) return control.checkPetStarRedDoc();
    const auto pet = petAt(_chosenIndex);
    // Applies to the tests without a pet id as well: with no pet at the chosen index, every tab
    // except the star one goes without a dot.
    if (!pet) return false;
    const std::string& chosen = pet->getId();
    switch (funcId) {
        case FuncId::Pet_Grow:
            // Medals give this tab a dot but do not raise a pointer to it.
            return control.isBatterEquip(chosen) || control.isSkillCalLevelUpOnPet(chosen) ||
                   (!forPointer && control.isCanAllMedalUpLvl());
        case FuncId::Pet_Combine: return control.isCanMerge();
        case FuncId::Pet_Fushen: return control.isAnyPetCanBeCombine();
        case FuncId::Pet_Skill: return control.isBatterSkill(chosen);
        case FuncId::Pet_Reincarnation: return control.isCanReincarnation(chosen);
        case FuncId::PetAptitude: return control.isCanPetSavvyLvAndStep();
        case FuncId::PetAwaken: return control.isCanPetAwakenOrWear(chosen);
        case FuncId::PetSpell: return PetController::get().isShowSpellRed();
        default: return false;
    }
}

void PetViewMaster::refreshTabPointers() {
    const auto list = _ui.tabColumn.lvTabs;
    const int first = list->getBeginIndex();
    const int last = list->getEndIndex();
    // A negative index means there is no visible range to compare with, so the pointers keep their
    // state.
    if (first < 0 || last < 0) return;
    if (countOf(_column) <= VISIBLE_ENTRIES) return _tabPointers.show(false, false);
    // Positions count from 1 up to the column's size, the range in which rowAt finds a row.
    const EdgeHits hits = ListEdgePointers::findHits(
        countOf(_column), first, last, [this](int position) { return hasTabRedDot(rowAt(position)->isOpen, true); });
    _tabPointers.show(hits.above.has_value(), hits.below.has_value());
}

void PetViewMaster::refreshPetPointers() {
    const int count = model().getPetCount();
    // With six pets or fewer nothing lies beyond the edge, and a hidden list must not leave its
    // pointers behind.
    if (count <= VISIBLE_ENTRIES || !isPetListShown()) return _petPointers.show(false, false);
    const auto list = _ui.petListBg.pgvPetList;
    const EdgeHits hits = ListEdgePointers::findHits(count, list->getBeginIndex(), list->getEndIndex(), [](int index) {
        // The index already counts from 1 here, so it goes to the model directly and not through
        // petAt.
        const auto pet = model().getPetInfoByIndex(index);
        return pet && hasPointedWork(*pet);
    });
    // _pointedPet holds a single target, so a hit above wins and the lower pointer shows only when
    // there is none above. Hits at pets 2 and 11 give target 2 and the upper pointer alone.
    if (hits.above) {
        _pointedPet = *hits.above;
    } else if (hits.below) {
        _pointedPet = *hits.below;
    }
    _petPointers.show(hits.above.has_value(), !hits.above && hits.below);
}

void PetViewMaster::onTabPointer(bool top) {
    const auto list = _ui.tabColumn.lvTabs;
    if (top) {
        list->scrollToTop(TO_TOP_SECONDS);
    } else {
        list->jumpToBottom();
    }
}

void PetViewMaster::onPetPointer(bool top) {
    const auto list = _ui.petListBg.pgvPetList;
    // The first pet is reached by scrolling to the very top. Other targets are turned into a child
    // index from 0: pet 9 becomes child 8.
    if (top && _pointedPet == 1) return list->scrollToTop(TO_TOP_SECONDS);
    list->scrollToChildByIndex(_pointedPet - 1, TO_CELL_SECONDS);
}
