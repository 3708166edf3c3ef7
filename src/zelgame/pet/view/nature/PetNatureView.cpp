/*
 * Runs the attribute tab by handing each job to one of five parts and keeping the state they
 * share: the pet, the page shown, the chosen slot and skill, and the skill grid's page. active()
 * resets that state and then draws everything through refreshData, which a choice of another pet
 * calls as well. Parts switch pages through showPage, and refreshPage passes the drawing to the
 * part that owns the current page. checkGuide puts the tutorial's arrow on the widget that the
 * current step needs. deactive() drops the pet, which callbacks still pending take as the sign to
 * do nothing.
 */
#include "zelgame/pet/view/nature/PetNatureView.h"

#include "core/Timer.h"
#include "platform/base/Numbers.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/nature/NatureBooks.h"
#include "zelgame/pet/view/nature/NatureEquipment.h"
#include "zelgame/pet/view/nature/NatureHeader.h"
#include "zelgame/pet/view/nature/NatureMedals.h"
#include "zelgame/pet/view/nature/NatureTalents.h"
#include "zelgame/task/TaskController.h"

namespace {

constexpr double RECONNECT_REFRESH_DELAY = 1;
/// A pet entry is about this much as tall as wide.
constexpr float ENTRY_HEIGHT_SHARE = 0.45F;

}  // namespace

// Each part takes references to this tab and its widgets, which the base class has ready by now.
// The parts are built in the order of their declaration, so a part's constructor must not reach
// for one that comes later.
PetNatureView::PetNatureView(const ViewContext& context)
    : View(context),
      _header(std::make_unique<NatureHeader>(*this)),
      _books(std::make_unique<NatureBooks>(*this)),
      _equipment(std::make_unique<NatureEquipment>(*this)),
      _talents(std::make_unique<NatureTalents>(*this)),
      _medals(std::make_unique<NatureMedals>(*this)) {}

// Defined here because the header only declares the parts, and their unique_ptrs need the complete
// types to delete them.
PetNatureView::~PetNatureView() = default;

void PetNatureView::bindAllEvents() {
    bindEvent(_ui.convention.petpic, &PetNatureView::onPetClick);
    bindEvent(_ui.page.equipment.btn_close, &PetNatureView::onPetClick);
    bindEvent(_ui.page.wtSkillUpGrade.btn_close, &PetNatureView::onPetClick);
}

void PetNatureView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetSelect>([this](const Event::PetSelect& event) {
        refreshData(event.index);
        // The equipment and skill pages stay open and are redrawn for the new pet, but the medal
        // page is left.
        if (_pageState == MEDAL_PAGE) _medals->onArtifactBtnBack();
    });
    // PetInit brings new pet objects, so the one held has to be fetched again.
    addGlobalEventHandler<Event::PetInit>(&PetNatureView::onReconnect);
    addGlobalEventHandler<Event::GuideNextStep, Event::GuideDisconnect>(&PetNatureView::checkGuide);
    _header->listen(*this);
    _books->listen(*this);
    _equipment->listen(*this);
    _talents->listen(*this);
    _medals->listen(*this);
}

void PetNatureView::active(int petIndex, const ViewArg& /*extra*/) {
    // The tab counts pets from 0 and the model from 1. An index without a pet returns before
    // anything is reset, leaving the tab as it was.
    if (!PetController::getModel().getPetInfoByIndex(petIndex + 1)) return;
    _medals->start();
    // All of this comes before refreshData, which draws from it. refreshData itself resets only
    // the skill and the grid's page, so a choice of pet keeps the page, the slot and auto-buy.
    _pageState = ATTRIBUTE_PAGE;
    _equipSlotIndex = 0;
    _skillIndex = 1;
    _dotIndex = 0;
    _autoBuy = false;
    _header->reset();
    _books->reset();
    _equipment->reset();
    _talents->reset();
    refreshData(petIndex);
    _talents->refreshSkillExp();
    checkGuide();
}

void PetNatureView::deactive() {
    // Fired while the pet is still set, so that handlers can read it.
    fireGlobalEvent(Event::PetNatureViewClose{});
    _header->stop();
    _books->stop();
    _medals->stop();
    _pet = nullptr;
}

void PetNatureView::onShow() {
    BaseView::onShow();
    _talents->onShown();
}

void PetNatureView::refreshData(int petIndex) {
    const auto pet = PetController::getModel().getPetInfoByIndex(petIndex + 1);
    // An unknown index keeps the former pet on show.
    if (!pet) return;
    _pet = pet;
    _petId = pet->getId();
    // Set before any drawing, because the grid's cells and dots read both.
    _skillIndex = 1;
    _dotIndex = 0;
    _header->showPet();
    _equipment->refreshEquipSlot();
    _talents->refreshSkillList();
    refreshPage(true);
    _books->refreshExpBar();
    // Comes after refreshSkillList, since it jumps within the pages which that call has just set
    // up.
    _talents->setSkillListIndex();
    _talents->showSkillAreaRemind();
    _equipment->refreshEquipRedDoc();
    _medals->refreshAtrifact();
}

void PetNatureView::showPage(int page) {
    _pageState = page;
    // The page numbers double as the states of the page widget, so the constants have to follow
    // the layout's order.
    _ui.page->setState(page);
    if (page != ATTRIBUTE_PAGE) _books->hideExpView();
}

void PetNatureView::refreshPage(bool isPetChoice) {
    if (!_pet) return;
    // Looks redundant but is needed: onPetClick and active() write _pageState directly, and only
    // this call makes the widget follow.
    showPage(_pageState);
    switch (_pageState) {
        case EQUIPMENT_PAGE: return _equipment->refreshEquipList();
        case SKILL_PAGE: return _talents->refreshSkillPage();
        case MEDAL_PAGE: return _medals->refreshArtifactUpView();
        default: return _header->refreshAttributePage(isPetChoice);
    }
}

void PetNatureView::onPetClick() {
    // Both markers are cleared before the indices, because markChosen finds its cell through
    // _skillIndex and does nothing once that is 0.
    _equipment->markSlot(false);
    _talents->markChosen(false);
    _skillIndex = 0;
    _equipSlotIndex = 0;
    _pageState = ATTRIBUTE_PAGE;
    refreshPage();
    _books->refreshExpBar();
}

void PetNatureView::onReconnect() {
    // The display order was emptied and is back: the same pet may stand elsewhere, or be gone.
    const PetModel& pets = PetController::getModel();
    // Looked up by id, which holds even when the pet's place in the order has changed.
    const auto again = pets.getPetInfo(_petId);
    if (!again) return;
    _pet = again;
    // The new object is taken over at once and the drawing follows a second later. It keeps the
    // page, the slot and the skill the player had chosen.
    game().timer().delayCallback(RECONNECT_REFRESH_DELAY, {whileOpen(), [this] {
                                                               // The tab may have been deactivated during that
                                                               // second, which clears the pet.
                                                               if (!_pet) return;
                                                               _equipment->refreshEquipSlot();
                                                               _talents->refreshSkillList();
                                                               refreshPage();
                                                               _header->showState();
                                                               _books->refreshExpBar();
                                                               _books->refreshExpBookView();
                                                           }});
}

void PetNatureView::notifiUseExpBook(int bookIndex) {
    _books->notifiUseExpBook(bookIndex);
}

void PetNatureView::selectEquipSlot(int slot, bool showsTip) {
    _equipment->selectEquipSlot(slot, showsTip);
}

void PetNatureView::selectSkillSlot(int position) {
    _talents->selectSkillSlot(position);
}

void PetNatureView::showEquipList() {
    _equipment->showEquipList();
}

void PetNatureView::showArtifactUpLvlView(const ArtifactPanelRequest& request) {
    _medals->showArtifactUpLvlView(request);
}

void PetNatureView::onAddExp() {
    _books->onAddExp();
}

void PetNatureView::useExpBook(const std::string& petId, int tid, std::int64_t count) {
    _books->useExpBook(petId, tid, count);
}

void PetNatureView::guideSelectSKill() {
    _talents->guideSelectSKill();
}

void PetNatureView::guideSkillLvUp() {
    _talents->onSkillUpClick();
}

Ptr<zel::Widget> PetNatureView::guideWidgetOver(Ptr<zel::Widget> parent, const std::string& name, engine::Vec2 centre,
                                                zel::Size size) {
    // Repeated checks reuse the child of this name, and only its size and place are set anew.
    auto widget = parent->getChild(name);
    if (!widget) widget = parent->createChild<zel::Widget>(name);
    widget->setSize(size);
    // The centre comes as a derived position, not in the parent's own coordinates.
    widget->setPosition(parent->convertToNodeSpace(centre));
    return widget;
}

void PetNatureView::checkGuide() {
    using namespace GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    // The former arrow goes first, whatever step is found below, so a branch that returns early
    // leaves none behind. The target is held weakly because its widget may be gone by now.
    if (const auto last = _guideArrow.get()) guide.removeGuideArrowOf(last);
    _guideArrow = nullptr;
    const auto& nature = _ui.page.message.nature;
    const auto run = [&](Ptr<zel::Widget> target, int guideId, int step, bool isAnimated, Ptr<zel::Widget> back = {}) {
        _guideArrow = guide.doGuide(target, guideId, step, isAnimated, back, this).get();
    };
    // The number checked is the step already done, and the one passed to run is the step to show.
    // The first match wins.
    if (guide.checkGuideById(PET_LVUP_GUIDE, 1)) {
        const int step = TaskController::checkGuideStep();
        if (step == 1) {
            PetController::get().guideChoosePet(0);
            // Its book would bring the companion no level (at its master's level, or none in the bag): the guide has
            // no rise to point at, and lets the player go in the window it opened.
            if (!_books->guideBookRaises()) return guide.onGuideOneStepEnd();
            return run(nature.addexp, PET_LVUP_GUIDE, 2, false);
        }
        const auto master = game().ui().findView<PetViewMaster>();
        if (!master) return;
        // Over the pet entry that the tutorial's task names, counted from the list's top.
        const auto list = master->getPetList();
        const zel::Size entry{list->getWidth(), list->getWidth() * ENTRY_HEIGHT_SHARE};
        const engine::Vec2 top = list->getDerivedPosition();
        // The derived position is the list's centre and y grows upwards. For a list 200 wide and
        // 600 high around y = 300, an entry is 90 high, and step 2 gives 300 + 300 - 90 * 1.5 =
        // 465, the middle of the second entry.
        const engine::Vec2 centre{top.x,
                                  top.y + list->getHeight() / 2 - entry.height * (static_cast<float>(step) - 0.5F)};
        const auto over = guideWidgetOver(master->getRootWidget(), "secondGuide", centre, entry);
        return run(over, PET_LVUP_GUIDE, 5, false, over);
    }
    if (guide.checkGuideById(PET_LVUP_GUIDE, 2)) {
        // The tutorial leads to its book only where the bag holds one and it brings the companion a level, the rise
        // its next step shows; without the book, or for a companion at its top level or its master's, or one that
        // the book leaves short, it ends here.
        if (!_books->guideBookRaises()) return guide.onGuideOneStepEnd();
        return run(nth(_ui.levelupneed.book, 2), PET_LVUP_GUIDE, 3, true);
    }
    if (guide.checkGuideById(PET_LVUP_GUIDE, 3)) {
        // The book list is closed before the arrow moves on to the attributes.
        _books->hideExpView();
        const auto base = _ui.page.message.lv2->getChild("baseAttribute");
        if (!base) return;
        const auto over = guideWidgetOver(getRootWidget(), "guideLvup3", base->getDerivedPosition(), base->getSize());
        return run(over, PET_LVUP_GUIDE, 4, true, over);
    }
    // The two ways join here: the first entry runs through steps 1, 2, 3, 4 and another entry
    // through 1, 5, 2, 3, 4.
    if (guide.checkGuideById(PET_LVUP_GUIDE, 5)) return run(nature.addexp, PET_LVUP_GUIDE, 2, false);
    if (guide.checkGuideById(PET_SKILL, 1)) {
        // A plain widget over the list, which stays in view through the hole with its cells: the step's copy of the
        // list itself would show none of them.
        const auto skills = _ui.skillPanel.skillGuide;
        const auto over =
            guideWidgetOver(getRootWidget(), "guideSkills", skills->getDerivedPosition(), skills->getSize());
        return run(over, PET_SKILL, 2, false, skills);
    }
    if (guide.checkGuideById(PET_SKILL, 2))
        return run(_ui.page.wtSkillUpGrade.skillState.has.levelArea.btnUp, PET_SKILL, 3, false);
}
