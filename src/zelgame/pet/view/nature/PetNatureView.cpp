#include "zelgame/pet/view/nature/PetNatureView.h"

#include "core/Timer.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/nature/NatureBooks.h"
#include "zelgame/pet/view/nature/NatureEquipment.h"
#include "zelgame/pet/view/nature/NatureHeader.h"
#include "zelgame/pet/view/nature/NatureMedals.h"
#include "zelgame/pet/view/nature/NatureTalents.h"

namespace {

constexpr double RECONNECT_REFRESH_DELAY = 1;

}  // namespace

PetNatureView::PetNatureView(const ViewContext& context)
    : View(context),
      _header(std::make_unique<NatureHeader>(*this)),
      _books(std::make_unique<NatureBooks>(*this)),
      _equipment(std::make_unique<NatureEquipment>(*this)),
      _talents(std::make_unique<NatureTalents>(*this)),
      _medals(std::make_unique<NatureMedals>(*this)) {}

PetNatureView::~PetNatureView() = default;

void PetNatureView::bindAllEvents() {
    bindEvent(_ui.convention.petpic, &PetNatureView::onPetClick);
    bindEvent(_ui.page.equipment.btn_close, &PetNatureView::onPetClick);
    bindEvent(_ui.page.wtSkillUpGrade.btn_close, &PetNatureView::onPetClick);
}

void PetNatureView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetSelect>([this](const Event::PetSelect& event) {
        refreshData(event.index);
        if (_pageState == MEDAL_PAGE) _medals->onArtifactBtnBack();
    });
    addGlobalEventHandler<Event::PetInit>(&PetNatureView::onReconnect);
    addGlobalEventHandler<Event::GuideNextStep>(&PetNatureView::checkGuide);
    _header->listen(*this);
    _books->listen(*this);
    _equipment->listen(*this);
    _talents->listen(*this);
    _medals->listen(*this);
}

void PetNatureView::active(int petIndex, const ViewArg& /*extra*/) {
    if (!PetController::getModel().getPetInfoByIndex(petIndex + 1)) return;
    _medals->start();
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
    if (!pet) return;
    _pet = pet;
    _petId = pet->getId();
    _skillIndex = 1;
    _dotIndex = 0;
    _header->showPet();
    _equipment->refreshEquipSlot();
    _talents->refreshSkillList();
    refreshPage(true);
    _books->refreshExpBar();
    _talents->setSkillListIndex();
    _talents->showSkillAreaRemind();
    _equipment->refreshEquipRedDoc();
    _medals->refreshAtrifact();
}

void PetNatureView::showPage(int page) {
    _pageState = page;
    _ui.page->setState(page);
    if (page != ATTRIBUTE_PAGE) _books->hideExpView();
}

void PetNatureView::refreshPage(bool isPetChoice) {
    if (!_pet) return;
    showPage(_pageState);
    switch (_pageState) {
        case EQUIPMENT_PAGE: return _equipment->refreshEquipList();
        case SKILL_PAGE: return _talents->refreshSkillPage();
        case MEDAL_PAGE: return _medals->refreshArtifactUpView();
        default: return _header->refreshAttributePage(isPetChoice);
    }
}

void PetNatureView::onPetClick() {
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
    const auto again = pets.getPetInfo(_petId);
    if (!again) return;
    _pet = again;
    game().timer().delayCallback(RECONNECT_REFRESH_DELAY, {whileOpen(), [this] {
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

void PetNatureView::checkGuide() {
    // The tutorial's steps on this tab come with the guide's own hooks.
}
