/*
 * Lays the bonds out as a row of cards and opens one by widening it and hanging a clone of a
 * hidden details template on it. Positions count from 1 and are stored on the cards as a
 * parameter; 0 means that none is open. A data event rebuilds the whole row, which loses the open
 * details, so refresh then selects the remembered position again. There is one pet panel at most,
 * and it serves the open card.
 */
#include "zelgame/fetters/view/FettersView.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIEffect.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/fetters.h"
#include "texts/fetters.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/FettersEvents.h"
#include "zelgame/fetters/model/FettersDefine.h"
#include "zelgame/fetters/model/FettersModel.h"
#include "zelgame/fetters/view/FetterPetPanel.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr float CLOSED_WIDTH = 290;
constexpr float OPEN_WIDTH = 700;
constexpr float OPEN_GOD_WIDTH = 750;
constexpr double SCROLL_DELAY = 0.01;
constexpr double SCROLL_SECONDS = 0.2;
constexpr int ACTIVE_EFFECT = 70031;
// The same colour is kept twice, as text for the rich label's markup and as a value for the plain
// label; both must change together.
struct EffectLook {
    std::string_view markup;
    engine::Color label;
};
constexpr EffectLook ACTIVE_LOOK{"#00de2b", engine::Color::hex(0x00de2b)};
constexpr EffectLook WAITING_LOOK{"#a9a9bc", engine::Color::hex(0xa9a9bc)};
constexpr std::string_view POSITION_PARAM = "position";
enum LowerPage { ActivationFace = 0, TrainingFace = 1 };

std::string detailsName(int position) {
    return fmt::format("detailsItem{}", position);
}

/// The parts of both details templates that code fills.
struct DetailParts {
    layout::FetterPets pets;
    Ptr<zel::StateContainer> lower;
    Ptr<zel::Label> next;
    Ptr<zel::Button> active;
    Ptr<zel::Button> train;
};

// The two details layouts are different types with equally named parts. Reducing either to one
// struct lets fillDetails treat them alike.
template <class Details>
DetailParts partsOf(const Details& details) {
    return {details.wtPets, details.scLower, details.scLower.labNext, details.scLower.btnActive,
            details.scLower.btnTrain};
}

}  // namespace

FettersView::FettersView(const ViewContext& context) : View(context), _ways(*this, _ui.wtWays) {}

FettersView::~FettersView() = default;

void FettersView::onCreate() {
    // Both templates stay hidden for good; openCard shows clones of them.
    _ui.details->setVisible(false);
    _ui.godDetails->setVisible(false);
    NotchFit::narrowWidth(*_ui.lvCards);
}

void FettersView::bindAllEvents() {
    bindEvent(_ui.btn_close, &FettersView::close);
}

void FettersView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetPicDataUpdata, Event::UpdateFetterData>(&FettersView::refresh);
}

void FettersView::active(std::optional<int> index) {
    // The position is just stored here, and refresh opens the card once the row has been built.
    if (index) _selectIndex = *index;
    refresh();
}

void FettersView::deactive() {
    _selectIndex = 0;
    _ways.hide();
}

void FettersView::refresh() {
    buildCards();
    if (_selectIndex == 0) return;
    // The index is cleared before select, which takes the open position as a wish to close it.
    // With card 3 open, the rebuilt row has all cards closed, the index drops to 0 and select(3)
    // opens the card again.
    const int position = std::exchange(_selectIndex, 0);
    select(position);
}

void FettersView::buildCards() {
    _ui.lvCards->clearItems();
    // The panel was made for widgets inside the cards just cleared, so it goes with them.
    _pets.reset();
    const auto& bonds = FettersController::getModel().getFettersCfgList();
    for (int position = 1; position <= countOf(bonds); ++position) {
        const FettersCfgRow& bond = *nth(bonds, position);
        const Ptr<zel::Widget> card = bond.is_god == 1
                                          ? Ptr<zel::Widget>{_ui.lvCards->addItem<layout::PetRelationship::GodCard>()}
                                          : Ptr<zel::Widget>{_ui.lvCards->addItem<layout::PetRelationship::Card>()};
        card->setName(fmt::format("card{}", position));
        // Must be set before fillCard, which reads the position back for its click handler.
        card->setIntParam(POSITION_PARAM, position);
        fillCard(card, bond);
    }
    _ui.lvCards->adjustLayout();
}

void FettersView::fillCard(Ptr<zel::Widget> card, const FettersCfgRow& bond) {
    // God cards are wrapped in this type too, so they must have every part that is read through it
    // here.
    const layout::PetRelationship::Card ui{card};
    const FettersModel& model = FettersController::getModel();
    ui.face.imgCard->setPictureName(bond.pic + ".png");
    ui.face.imgTitle->setPictureName(bond.name_pic + ".png");
    ui.face.labCollected->setText(lang(text::BondCollected, model.getPetActiveNum(bond.id), countOf(bond.pets)));
    ui.face.lvEffects->clearItems();
    const int activated = model.getActiveNum(bond.id);
    for (int number = 1; number <= countOf(bond.effects); ++number) {
        const FetterEffect& effect = nth(bond.effects, number);
        // Effects count as activated from the front: with 2 activated out of 4, numbers 1 and 2
        // get the active look and 3 and 4 the waiting one.
        const EffectLook& look = number <= activated ? ACTIVE_LOOK : WAITING_LOOK;
        const auto row = ui.face.lvEffects->addItem<layout::PetRelationship::Card::Face::Effect>();
        row.labCond->setText(fmt::format("({})", effect.effect_cond));
        row.labCond->setTextColor(look.label);
        row.rtDes->setText(fmt::format("<text align='left' color = {}>{}</text>", look.markup, effect.des));
    }
    ui.face.lvEffects->adjustLayout();
    const bool isRed = model.getFettersActiveState(bond.id) == FettersDefine::CanActive ||
                       model.isShowFettersUpgradeAndBreakRed(bond.id);
    UIUtil::setRedDocVisible(ui.face, isRed);
    const int position = static_cast<int>(card->getIntParam(POSITION_PARAM));
    ui.face->subscribeEvent(zel::Clicked, {*this, [this, position](const zel::TouchEvent&) { select(position); }});
}

Ptr<zel::Widget> FettersView::cardAt(int position) const {
    for (const auto& card : _ui.lvCards->getItems()) {
        if (card->getIntParam(POSITION_PARAM) == position) return card;
    }
    return nullptr;
}

void FettersView::select(int position) {
    if (position == 0 || !cardAt(position)) return;
    // Selecting the open card again closes it, so a click works as a toggle.
    if (position == _selectIndex) return closeCard(position);
    // The old card must close first, because closeCard sets the index to 0 and drops the pet
    // panel; done after openCard, it would discard the new card's panel.
    if (_selectIndex != 0) closeCard(_selectIndex);
    openCard(position);
    _selectIndex = position;
}

void FettersView::openCard(int position) {
    // The bond and the card are used without a check; select has made sure that the card exists.
    const auto bond = FettersController::getModel().getFettersCfgByIndex(position);
    const auto card = cardAt(position);
    const bool isGod = bond->is_god == 1;
    const Shared<zel::Widget> details =
        (isGod ? Ptr<zel::Widget>{_ui.godDetails} : Ptr<zel::Widget>{_ui.details})->clone();
    // The name is how closeCard finds this clone again among the card's children.
    details->setName(detailsName(position));
    details->setVisible(true);
    details->setTouchEnabled(true);
    card->addChild(details);
    card->setSize({isGod ? OPEN_GOD_WIDTH : OPEN_WIDTH, card->getHeight()});
    _ui.lvCards->adjustLayout();
    fillDetails(details, *bond, position);
    scrollTo(position);
}

void FettersView::closeCard(int position) {
    const auto card = cardAt(position);
    if (!card) return;
    if (const auto details = card->getChild(detailsName(position))) details->destroy();
    card->setSize({CLOSED_WIDTH, card->getHeight()});
    _ui.lvCards->adjustLayout();
    _selectIndex = 0;
    _pets.reset();
    scrollTo(position);
}

void FettersView::scrollTo(int position) {
    using namespace engine::action;
    // Counts each card before this one at the closed width, since no other card is open: position
    // 4 scrolls to 3 * 290 = 870.
    const float offset = static_cast<float>(position - 1) * CLOSED_WIDTH;
    // Replacing an open card asks for two scrolls, one from closing and one from opening. Stopping
    // the waiting one leaves just the last.
    _ui.lvCards->stopAllActions();
    _ui.lvCards->runAction(sequence(
        {delay(SCROLL_DELAY), call({*this, [this, offset] { _ui.lvCards->scrollToOffset(offset, SCROLL_SECONDS); }})}));
}

void FettersView::fillDetails(Ptr<zel::Widget> details, const FettersCfgRow& bond, int position) {
    using namespace FettersDefine;
    const DetailParts parts = bond.is_god == 1 ? partsOf(layout::PetRelationship::GodDetails{details})
                                               : partsOf(layout::PetRelationship::Details{details});
    _pets = std::make_unique<FetterPetPanel>(parts.pets, _ways);
    _pets->show(bond);

    const FettersModel& model = FettersController::getModel();
    const int state = model.getFettersActiveState(bond.id);
    // A complete bond has no further effect to activate, so it gets the training button and the
    // activation part below is skipped.
    if (state == Complete) {
        parts.lower->setState(TrainingFace);
        UIUtil::setRedDocVisible(parts.train, model.isShowFettersUpgradeAndBreakRed(bond.id));
        bindEvent(parts.train, [position] { FettersController::get().openFettersUpgrade(position); });
        return;
    }
    parts.lower->setState(ActivationFace);
    // With 1 of 3 effects active the next is 2; with all 3 active it stays at 3 instead of running
    // past the end. A bond without effects gives 0, and the label is left alone.
    const int next = std::min(model.getActiveNum(bond.id) + 1, countOf(bond.effects));
    if (next >= 1) parts.next->setText(lang(text::BondNextEffect, nth(bond.effects, next).effect_cond, next));
    const bool canActivate = state == CanActive;
    // The button is greyed but still gets its click handler, which then tells the player why
    // nothing can be activated.
    parts.active->setGrayEnabled(!canActivate);
    UIUtil::setRedDocVisible(parts.active, canActivate);
    if (canActivate)
        UIUtil::addEffect(parts.active, ACTIVE_EFFECT);
    else
        UIUtil::removeEffect(parts.active, ACTIVE_EFFECT);
    // canActivate is captured as it was when the details were drawn; a data event rebuilds them
    // and binds a new handler.
    bindEvent(parts.active, [this, id = bond.id, canActivate] {
        if (canActivate) return FettersController::get().reqFetterActive(id);
        TipController::get().showMsgOnNode(lang(text::BondNotEnoughPets));
        if (_pets) _pets->shakeMissing();
    });
}
