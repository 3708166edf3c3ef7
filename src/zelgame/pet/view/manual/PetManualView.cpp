/*
 * Runs the page that lists one chapter of companions as cards, and its part in the tutorial.
 * changeTab is the starting point: it takes the chapter's entries from the pet model, rebuilds the
 * paged list and sets the page, and the list's item event then has the cards filled. Gift, bag and
 * skill experience events refill cards in use, while a change of the collection data reloads the
 * chapter. Cards are tied to _entries by an index from 0, but positions for paging and the guide
 * count from 1.
 */
#include "zelgame/pet/view/manual/PetManualView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "schema/item_data.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/manual/ManualRules.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/task/TaskEvents.h"

namespace {

constexpr double PAGE_SCROLL_SECONDS = 0.1;
constexpr double GUIDE_CHECK_DELAY = 0.03;
constexpr int MAIN_STORY_TAB = 1;
constexpr int DOT_CURRENT = 0;
constexpr int DOT_OTHER = 1;
constexpr const char* GIFT_RAISED_SOUND = "xf_tfsj";
constexpr const char* GUIDE_BUTTON_COPY = "guideNode";
constexpr const char* GUIDE_ICON_COPY = "expGuide";
constexpr engine::Vec2 GUIDE_BUTTON_PLACE{752, 57};
constexpr float GUIDE_ICON_Y = 142;
/// The step of the skill experience guide that takes the gift, and the list of gains whose close ends it.
constexpr int GUIDE_STEP_TAKING_GIFT = 3;
constexpr const char* GAINS_VIEW = "GetItemView";

bool isTakingGuidedGift() {
    return GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PET_SKILL_EXP, GUIDE_STEP_TAKING_GIFT);
}

// Both conditions are tested when the delayed call runs, since the guide may have moved on in the
// meantime or the list of gains may have opened.
void goOnWithoutGains() {
    if (isTakingGuidedGift() && !game().ui().isOpened(GAINS_VIEW))
        GuideController::get().doGuide(nullptr, GuideDefine::GUIDE_ID::PET_SKILL_EXP, GUIDE_STEP_TAKING_GIFT + 1);
}

bool isManualMaterial(const ItemDataRow& item) {
    using namespace BagDefine;
    return item.type == ItemType::MATERIA &&
           (item.subtype == MateriaSubType::PetMaterial || item.subtype == MateriaSubType::ManuelUpgrade);
}

}  // namespace

void PetManualView::bindAllEvents() {
    bindEvent(_ui.btnLeft, [this] { turnPage(-1); });
    bindEvent(_ui.btnRight, [this] { turnPage(1); });
    bindEvent(_ui.pgvPetList, zel::ItemAdd, &PetManualView::onPetItemAdd);
    bindEvent(_ui.pgvPetList, zel::ContainerMoved, [this] { onPageMoved(); });
    bindEvent(_ui.pgvPetList, [this] { closeOpenDropDown(); });
}

void PetManualView::addAllGlobalEventHandler() {
    using namespace Event;
    // No kind is passed, so this reload also goes back to the first page and drops a pending
    // highlight.
    addGlobalEventHandler<PetPicDataUpdata>([this] { changeTab(_tab); });
    addGlobalEventHandler<TaskFinish, PlayerLevelChange>(&PetManualView::onTaskOrLevel);
    addGlobalEventHandler(&PetManualView::onGiftUpdate);
    addGlobalEventHandler(&PetManualView::onGiftLevelUp);
    addGlobalEventHandler(&PetManualView::onGiftAwarded);
    addGlobalEventHandler<EquipSkillExpUpdate>(&PetManualView::refreshShownCards);
    addGlobalEventHandler<BagRefresh>([this](const BagRefresh& change) { onBagRefresh(change); });
    addGlobalEventHandler<GuideNextStep>(
        [this] { game().timer().delayCallback(GUIDE_CHECK_DELAY, {whileOpen(), [this] { checkGuide(); }}); });
}

void PetManualView::active() {
    _chosenPet.reset();
    _ui.scPoint->setVisible(false);
    _ui.pgvPetList.get()->setVisible(true);
}

// Removes the figures from the cards in use; the next fill adds them again, since showFigure looks
// for the model first.
void PetManualView::deactive() {
    for (const auto& [index, item] : _ui.pgvPetList->getVisitItems()) Card{item}.wtCard.wtPetMod->destroyAllChildren();
    _openDropDown = nullptr;
}

// The chosen kind and _entries are set before the list is reset, because filling a card reads
// both. The open drop-down is forgotten, as its card gets new content. Without a kind the list
// starts at page 0.
void PetManualView::changeTab(int tabIndex, std::optional<int> petTid) {
    _chosenPet = petTid;
    _tab = tabIndex;
    auto [entries, collected] = PetController::getModel().getDataByTab(tabIndex);
    _entries = std::move(entries);
    _collectedCount = collected;
    _cardCount = ManualRules::cardCount(countOf(_entries));
    _openDropDown = nullptr;
    _ui.pgvPetList->reset(_cardCount);
    _page = petTid ? ManualRules::pageOfPosition(positionOf(*petTid)) : 0;
    _ui.pgvPetList->jumpToPage(_page);
    showPage(_page);
    _ui.labTotalNum->setText(fmt::format("{}/{}", _collectedCount, countOf(_entries)));
    _ui.pgvPoint->setItemCount(ManualRules::pageCount(_cardCount));
    refreshPageDots();
}

void PetManualView::turnPage(int by) {
    // std::clamp needs a high bound not below the low one, so with no pages the -1 is raised to 0.
    // With 3 pages, a step right from page 2 gives 3 and is cut back to 2.
    const int page = std::clamp(_page + by, 0, std::max(ManualRules::pageCount(_cardCount) - 1, 0));
    _ui.pgvPetList->scrollToPage(page, PAGE_SCROLL_SECONDS);
    showPage(page);
}

void PetManualView::onPageMoved() {
    if (const int page = _ui.pgvPetList->getCurrentPage(); page != _page) showPage(page);
}

// Records the page and updates arrows and dots. It does not move the list, so callers scroll or
// jump themselves.
void PetManualView::showPage(int page) {
    _page = page;
    setWidgetEnabled(_ui.btnLeft, ManualRules::canPageLeft(page));
    setWidgetEnabled(_ui.btnRight, ManualRules::canPageRight(page, _cardCount));
    refreshPageDots();
}

void PetManualView::refreshPageDots() {
    for (int index = 0; const auto& dot : _ui.pgvPoint->getItems()) {
        dot.as<zel::StatePicture>()->setState(index++ == _page ? DOT_CURRENT : DOT_OTHER);
    }
}

// Touches the cards in use; the others read current values when the list adds them.
void PetManualView::refreshShownCards() {
    for (const auto& [index, item] : _ui.pgvPetList->getVisitItems()) fillCard(Card{item}, index);
}

// Turns an index from 0 into the count from 1 that findNth takes, and gives null for an index
// without an entry.
Ptr<const PetInfoVo> PetManualView::entryAt(int index) const {
    const auto entry = findNth(_entries, index + 1);
    return entry ? entry->get() : nullptr;
}

// Gives 1 for the first entry, so callers that need a list index subtract 1. The result is empty
// when the kind is not in this chapter.
std::optional<int> PetManualView::positionOf(int tid) const {
    const auto found = std::ranges::find_if(_entries, [tid](const Pet& entry) { return entry->getType() == tid; });
    if (found == _entries.end()) return std::nullopt;
    return static_cast<int>(found - _entries.begin()) + 1;
}

// Puts the model's collected record in place of the listed one, so that a card filled later is
// right too, and refills the card if it is in use. The sound plays even when the kind is not in
// this chapter.
void PetManualView::onGiftUpdate(const Event::PetGiftUpdata& gift) {
    if (const auto collected = PetController::getModel().getPetPicByTid(gift.tid)) {
        for (int index = 0; index < countOf(_entries); ++index) {
            if (_entries[index]->getType() != gift.tid) continue;
            _entries[index] = collected;
            if (const auto item = _ui.pgvPetList->getVisitItem(index)) fillCard(Card{item}, index);
        }
    }
    game().audio().playEffect(GIFT_RAISED_SOUND);
}

void PetManualView::onGiftLevelUp(const Event::PetGiftLvup& gift) {
    for (const auto& [index, item] : _ui.pgvPetList->getVisitItems()) {
        const auto entry = entryAt(index);
        if (entry && entry->getType() == gift.tid) playLevelUpFeedback(Card{item}, *entry);
    }
}

void PetManualView::onBagRefresh(const BagRefreshInfo& change) {
    // Prices and red dots depend on the manual's materials, so a bag change that touches none of
    // them causes no refill.
    if (!change.packet || PetTools::countChanged(change, isManualMaterial) == 0) return;
    refreshShownCards();
}

void PetManualView::onTaskOrLevel() {
    if (_tab == MAIN_STORY_TAB) changeTab(MAIN_STORY_TAB);
}

// ---- The tutorial.

void PetManualView::checkGuide() {
    using namespace GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    // Copies from an earlier step are found by name and removed first, so repeated calls do not
    // pile them up.
    if (const auto copy = getRootWidget()->getChild(GUIDE_BUTTON_COPY)) copy->removeFromParent();
    if (const auto copy = _ui.pgvPetList->getChild(GUIDE_ICON_COPY)) copy->removeFromParent();
    const auto pattern = Card{_ui.pgvPetList->getItemTemplate()}.wtCard;
    // Both steps act on a listed entry, the gift's rise or its award: they wait until the page has its entries.
    const bool actsOnAnEntry = guide.checkGuideById(PET_TALENT, 1) || guide.checkGuideById(PET_SKILL_EXP, 2);
    if (actsOnAnEntry && _entries.empty()) {
        // Looks again every 0.03 seconds until changeTab has brought entries or the page closes.
        game().timer().delayCallback(GUIDE_CHECK_DELAY, {whileOpen(), [this] { checkGuide(); }});
        return;
    }
    if (guide.checkGuideById(PET_TALENT, 1)) {
        const auto copy = pattern.scState.wtUpgradeBtnWithItem->clone();
        copy->setName(GUIDE_BUTTON_COPY);
        getRootWidget()->addChild(copy);
        placeOverGuidedLevelUp(copy);
        copy->setVisible(true);
        // The guide gets the copy and not a card's own button, so a refill or reuse of the card
        // does not take its target away.
        guide.doGuide(copy, PET_TALENT, 2, false, {}, this);
    } else if (guide.checkGuideById(PET_SKILL_EXP, 2)) {
        const auto copy = pattern.wtTalent.wtGiftBox.wtGift->clone();
        copy->setName(GUIDE_ICON_COPY);
        _ui.pgvPetList->addChild(copy);
        placeOverCollectedGift(copy);
        copy->setVisible(true);
        guide.doGuide(copy, PET_SKILL_EXP, 3, false, {}, this);
    }
}

void PetManualView::placeOverGuidedLevelUp(Ptr<zel::Widget> copy) const {
    using ManualRules::CardPanel;
    // Over the level-up button that the guided kind's card shows, so that the guide raises no second button beside
    // it; at the page's place for it while that card or its button is not shown.
    copy->setPosition(GUIDE_BUTTON_PLACE);
    const auto position = positionOf(GuideDefine::GuidePetLatenId);
    const auto card = position ? _ui.pgvPetList->getVisitItem(*position - 1) : nullptr;
    if (!card) return;
    const auto& panel = Card{card}.wtCard.scState;
    const auto shown = static_cast<CardPanel>(panel->getState());
    if (shown != CardPanel::PaidInSkillExp && shown != CardPanel::PaidInItems) return;
    const auto button = shown == CardPanel::PaidInItems ? panel.wtUpgradeBtnWithItem->getDerivedRect()
                                                        : panel.wtUpgradeBtn->getDerivedRect();
    // With the anchor in the middle, the copy's centre lands on the button's centre. The fallback
    // place above keeps the anchor that came with the template.
    copy->setAnchorPoint(0.5F, 0.5F);
    copy->setDerivedPosition(button.center());
}

void PetManualView::placeOverCollectedGift(Ptr<zel::Widget> copy) const {
    const auto tid = PetController::getModel().getNowCollectingPetTid();
    const auto position = tid ? positionOf(*tid) : std::nullopt;
    // Over the entry's own gift, with its picture, where its card shows; else at the gift's height in its column.
    if (const auto card = position ? _ui.pgvPetList->getVisitItem(*position - 1) : nullptr) {
        const auto gift = Card{card}.wtCard.wtTalent.wtGiftBox.wtGift;
        copy.as<zel::Picturebox>()->setPictureName(gift->getPictureName());
        copy->setAnchorPoint(0.5F, 0.5F);
        copy->setDerivedPosition(gift->getDerivedRect().center());
        return;
    }
    const float cardWidth = _ui.pgvPetList->getItemSize().width;
    // The position may be empty here, when no kind is being collected or it is in another chapter;
    // guideIconX takes that case too.
    copy->setPosition(static_cast<float>(ManualRules::guideIconX(position, cardWidth)), GUIDE_ICON_Y);
}

void PetManualView::onGiftAwarded(const Event::PetGiftAwardGet& award) {
    // The guide goes on as the list of gains closes; a gift that pays money brings no such list, and the page takes
    // the guide on itself. The gains come before the reply, so that a list would be open by the next frame.
    if (award.tid != 0 && isTakingGuidedGift())
        game().timerManager().delayToNextFrame({whileOpen(), [] { goOnWithoutGains(); }});
}

// Asks for the rise of the guided kind if its card is in use at the moment; otherwise nothing is
// sent.
void PetManualView::guideGiftUp() {
    for (const auto& [index, item] : _ui.pgvPetList->getVisitItems()) {
        const auto entry = entryAt(index);
        if (!entry || entry->getType() != GuideDefine::GuidePetLatenId) continue;
        if (const auto gift = entry->getGiftSkillId()) PetController::get().reqPicGiftLvup(entry->getType(), *gift);
        return;
    }
}

// Takes the same path as a player's click, so onPetGiftClick chooses between award, tip and talent
// book. Nothing happens while the kind has no card in use.
void PetManualView::guideGetPetSkillExp() {
    const auto tid = PetController::getModel().getNowCollectingPetTid();
    const auto position = tid ? positionOf(*tid) : std::nullopt;
    if (position && _ui.pgvPetList->getVisitItem(*position - 1)) onPetGiftClick(*position - 1);
}
