/*
 * Shows the god templates as cards, two to a page, and lets the player choose a pet for one or
 * open its development. Pages are built on demand: active resets the page view, onPageAdd creates
 * the cards of an added page, and fillCard draws them from the model. _cards is keyed by a
 * template's position counted from 1, while pages and list indices count from 0. Changes reach the
 * cards through GodPetLvChange, which onPicked fires itself after updating the model.
 */
#include "zelgame/godPet/view/GodPetMainView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/godPet.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/GodPetEvents.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetCard.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/tip/TipController.h"

namespace {

// onPageAdd fills exactly two named card widgets, so this number cannot change without the page
// layout and that method.
constexpr int CARDS_A_PAGE = 2;
constexpr double FIRST_JUMP_DELAY = 0.02;
constexpr double CARD_SCROLL_SECONDS = 0.1;

GodPetModel& mainModel() {
    return GodPetController::getModel();
}

}  // namespace

GodPetMainView::GodPetMainView(const ViewContext& context) : View(context) {}

GodPetMainView::~GodPetMainView() = default;

void GodPetMainView::onCreate() {
    _ui.wtTitle.imgTitle->setPictureName("img_godPetBigTitle.png");
    _ui.wtTitle.imgTitle->sizeToPicture();
    _ui.wtPetNode->setVisible(false);
    if (!Sdk::get().isIphoneX()) return;
    const auto screen = zel::WidgetManager::get().getScreenSize();
    const auto design = zel::WidgetManager::DESIGN_SIZE;
    // How much wider the screen's shape is than the design's. With a design of 1000 by 500 and a
    // screen of 2400 by 1000 it is 2.4 * 0.5 = 1.2, so a title 1200 wide becomes 1000, less the
    // two safe margins.
    const float ratio = (screen.width / screen.height) * design.height / design.width;
    _ui.wtTitle->setSize({_ui.wtTitle->getWidth() / ratio - Sdk::iphoneXSafeRegionLeft - Sdk::iphoneXSafeRegionRight,
                          _ui.wtTitle->getHeight()});
}

void GodPetMainView::bindAllEvents() {
    bindEvent(_ui.btn_close, &GodPetMainView::close);
    bindEvent(_ui.wtTitle.btnHelp, [this] {
        TipController::get().showHelp(lang(text::GodPetHelp), _ui.wtTitle.btnHelp->getDerivedPosition());
    });
    bindEvent(_ui.btnLeft, [this] { turnPage(-1); });
    bindEvent(_ui.btnRight, [this] { turnPage(1); });
    bindEvent(_ui.pgvCards, zel::ItemAdd, &GodPetMainView::onPageAdd);
    bindEvent(_ui.pgvCards, zel::ContainerMoved, [this] {
        // The container also reports movement within a page, so the arrows are updated just when
        // the page number differs.
        if (const int page = _ui.pgvCards->getCurrentPage(); page != _page) {
            _page = page;
            updateArrows();
        }
    });
}

void GodPetMainView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&GodPetMainView::onLvChange);
}

void GodPetMainView::active(std::optional<int> godTid) {
    // Rounded up, so that an odd last template gets its page: five templates give (5 + 1) / 2 = 3
    // pages.
    _pageCount = (mainModel().getPetCount() + CARDS_A_PAGE - 1) / CARDS_A_PAGE;
    // Cleared before the reset, since the pages that the reset brings fill the map again through
    // onPageAdd.
    _cards.clear();
    _ui.pgvCards->reset(_pageCount);
    _ui.btnLeft->setVisible(false);
    const int page = godTid ? pageOfTemplate(*godTid) : initIndex();
    // The page is chosen now but jumped to a moment later, after the reset. The call is bound to
    // whileOpen(), so closing in between cancels it.
    game().timer().delayCallback(FIRST_JUMP_DELAY, {whileOpen(), [this, page] { jumpTo(page); }});
}

void GodPetMainView::deactive() {
    _cards.clear();
    _ui.pgvCards->reset(0);
    _page = 0;
}

// An upgrade that can be made now comes first, then, if a new god pet can be started, the first
// template without a record, and otherwise the first page.
int GodPetMainView::initIndex() const {
    const auto& templates = mainModel().getPetIdList();
    const auto affordable =
        std::ranges::find_if(templates, [](int tid) { return mainModel().checkUpgradeRedDoc(tid); });
    if (affordable != templates.end()) return pageOfTemplate(*affordable);
    if (GodPetController::get().checkInitGodPet()) {
        const auto unstarted = std::ranges::find_if(templates, [](int tid) { return !mainModel().getPetInfo(tid); });
        if (unstarted != templates.end()) return pageOfTemplate(*unstarted);
    }
    return 0;
}

int GodPetMainView::pageOfTemplate(int godTid) const {
    const auto& templates = mainModel().getPetIdList();
    const auto found = std::ranges::find(templates, godTid);
    if (found == templates.end()) return 0;
    // Index 3, the fourth template, gives 3 / 2 = page 1. An unknown template gives page 0.
    return static_cast<int>(found - templates.begin()) / CARDS_A_PAGE;
}

void GodPetMainView::jumpTo(int page) {
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp requires that
    // it is not below the lower one.
    _page = std::clamp(page, 0, std::max(_pageCount - 1, 0));
    _ui.pgvCards->jumpToPage(_page);
    updateArrows();
}

void GodPetMainView::onPageAdd(const zel::ItemEvent& event) {
    const layout::GodPetMainView::CardPage page{event.item};
    // Page index 2 holds positions 5 and 6. A page added again replaces its former cards under the
    // same keys.
    const int first = event.index * CARDS_A_PAGE + 1;
    _cards[first] = std::make_unique<GodPetCard>(page.wtGodPetCard1);
    _cards[first + 1] = std::make_unique<GodPetCard>(page.wtGodPetCard2);
    fillCard(first);
    fillCard(first + 1);
}

void GodPetMainView::fillCard(int position) {
    const auto card = _cards.find(position);
    // The page of this position may not have been built yet; nothing is lost, as onPageAdd fills
    // the card when it is.
    if (card == _cards.end()) return;
    const int godTid = mainModel().getPetIdByIndex(position);
    // With five templates the third page still has a card for position 6, for which the model
    // gives 0, and that card is hidden.
    if (godTid == 0) return card->second->hide();
    card->second->fill(godTid, {.choose = {whileOpen(), [this](int tid) { choosePet(tid); }},
                                .develop = {whileOpen(), [this](int tid) {
                                                GodPetController::get().openGodPetDevByPetIndex(tid);
                                                close();
                                            }}});
}

void GodPetMainView::refreshAllAddDots() {
    // The answer is the same for all cards, so it is asked once for the whole loop.
    const bool canStart = GodPetController::get().checkInitGodPet();
    for (const auto& [position, card] : _cards) card->refreshAddDot(canStart);
}

void GodPetMainView::updateArrows() {
    const int last = _pageCount - 1;
    // Tested before the last page, so that a single page, where last is 0 too, hides both arrows.
    if (_page == 0) {
        _ui.btnRight->setVisible(last > 0);
        _ui.btnLeft->setVisible(false);
    } else if (_page == last) {
        _ui.btnLeft->setVisible(true);
        _ui.btnRight->setVisible(false);
    }
}

void GodPetMainView::turnPage(int by) {
    const int target = _page + by;
    if (target < 0 || target >= _pageCount) {
        (by < 0 ? _ui.btnLeft : _ui.btnRight)->setVisible(false);
        return;
    }
    _ui.pgvCards->scrollToPage(target, CARD_SCROLL_SECONDS);
    // Set at once, without waiting for the scroll, so that updateArrows works with the target
    // page.
    _page = target;
    updateArrows();
}

// The picker's callback belongs to whileOpen(), so a pet picked after this window has closed is
// not recorded.
void GodPetMainView::choosePet(int godTid) {
    PetController::get().openPetListView(
        std::to_string(godTid), {}, true,
        {whileOpen(), [this, godTid](Shared<PetInfoVo> pet) { onPicked(godTid, pet->getId()); }},
        PetConst::PetListSelectType::GodPet);
}

// Keeps the rule that a pet stands for one template at most: its record under another template is
// deleted before the new one is written. Picking the same pet again for the same template skips
// that part.
void GodPetMainView::onPicked(int godTid, const std::string& petId) {
    GodPetModel& gods = mainModel();
    if (const auto other = gods.getGodPetInfoById(petId); other && other->getPetTid() != godTid) {
        // Copied before deleteData, because the number is still needed to find and redraw the card
        // that has lost its pet.
        const int otherTid = other->getPetTid();
        gods.deleteData(otherTid);
        if (const auto position = std::ranges::find(gods.getPetIdList(), otherTid);
            position != gods.getPetIdList().end())
            fillCard(static_cast<int>(position - gods.getPetIdList().begin()) + 1);
        refreshAllAddDots();
    }
    const GodPetRecord record{.pet_id = petId, .god_tid = godTid};
    // The model is updated before the events go out, since their handlers, onLvChange among them,
    // read it again. The selection request itself is sent later, when GodPetDevView has the first
    // level confirmed.
    gods.updateGodPet(record, false);
    fireGlobalEvent(Event::GodPetLvChange{record});
    fireGlobalEvent(Event::RefreshGodPetRedDoc{});
    gods.saveLocalInfo(godTid, petId);
}

void GodPetMainView::onLvChange(const Event::GodPetLvChange& change) {
    const auto& templates = mainModel().getPetIdList();
    const auto found = std::ranges::find(templates, change.record.god_tid);
    // The + 1 turns the list index into a card position. One card is redrawn, but the add dots are
    // refreshed on all cards, since a change to one god pet can alter whether another may be
    // started.
    if (found != templates.end()) fillCard(static_cast<int>(found - templates.begin()) + 1);
    refreshAllAddDots();
}
