/*
 * Lists one class's offers as cards and keeps their material and skill counts current. showClass
 * rebuilds the list and records each entry with its widget in _items; the event handlers later go
 * through those records and refill only the part that changed. An exchange goes out through the
 * controller, and its success is seen in the bag update, not in the request's answer.
 */
#include "zelgame/petExchange/view/PetExchangeView.h"

#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/PropsProtocol.h"
#include "texts/common.h"
#include "texts/petExchange.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/model/PetExchangeModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

using Orange = layout::BeautyExchangeView::OrangeItem;
using Red = layout::BeautyExchangeView::RedItem;

namespace {

constexpr int FOUR_BEAUTIES = 1;
/// The red card's pet background: its state is this less the class.
constexpr int RED_BACKGROUND_BASE = 4;
constexpr engine::Vec2 FIGURE_OFFSET{0, -115};
/// Under the four beauties' mark in the card's corner, which the layout lays over it, and over a red card's background.
constexpr int FIGURE_ORDER = 0;

}  // namespace

// Each handler's parameter type names the event it is registered for.
void PetExchangeView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetExchangeView::onBagRefresh);
    addGlobalEventHandler(&PetExchangeView::onPetObtained);
}

void PetExchangeView::active(int tab) {
    showClass(tab);
}

void PetExchangeView::deactive() {
    clearItems();
}

// Figures are removed before the cards that carry them, and each is checked first, as it may
// already be gone. _items is emptied with the list, so no handler refills a card that was dropped.
void PetExchangeView::clearItems() {
    for (const auto& figure : _figures) {
        if (const auto alive = figure.get()) alive->removeSelf();
    }
    _figures.clear();
    _items.clear();
    _ui.lvItems->clearItems();
}

// Both active and the master view call this when a tab opens; clearing first makes the second call
// a rebuild, not a doubling of the list.
void PetExchangeView::showClass(int class_, std::optional<int> /*cardItemTid*/) {
    clearItems();
    for (const auto& entry : PetExchangeController::getModel().getExchangeList(class_)) {
        // Red pets get their own card layout. fillItem finds the parts of either by name, so names
        // shared by the two must stay the same.
        const Ptr<zel::Widget> item = entry->isRedPet() ? Ptr<zel::Widget>(_ui.lvItems->addItem<Red>())
                                                        : Ptr<zel::Widget>(_ui.lvItems->addItem<Orange>());
        const Shown shown{entry, item};
        _items.push_back(shown);
        fillItem(shown, class_);
    }
}

void PetExchangeView::fillItem(const Shown& shown, int class_) {
    const PetExchangeVo& entry = *shown.entry;
    const auto item = shown.item.get();
    const auto figureSlot = item->getChild("wtFigure");
    QualityLooks::setStarImgByStep(item->getChild<zel::StarBar>("stars"), entry.getQuality());
    const auto name = item->getChild<zel::Picturebox>("wtName/imgName");
    name->setPictureName(entry.nameImg);
    name->setScale(static_cast<float>(entry.nameScale));
    name->setOffset({static_cast<float>(entry.offsetx), static_cast<float>(entry.offsety)});
    // The mark and the red background don't have to be in the layout, so each is set only where it
    // is found.
    if (const auto mark = item->getChildByPath("wtFigure/imgFourBeauty")) mark->setVisible(class_ == FOUR_BEAUTIES);
    if (const auto background = item->getChild<zel::StatePicture>("wtFigure/imgPetBg"))
        background->setState(RED_BACKGROUND_BASE - class_);
    // An offer without a pet model has no figure, and its slot gets no tip either.
    if (entry.getPetModelResId() != 0) {
        _figures.emplace_back(UIUtil::addEffectRo(figureSlot, entry.getPetModelResId(),
                                                  {.offset = FIGURE_OFFSET, .order = FIGURE_ORDER}));
        bindEvent(figureSlot, [card = entry.petCardItemTid] { TipController::get().showTipsWithEffectByItemid(card); });
    }
    // The lambda holds its own share of the entry, so the entry outlives a rebuild of the list.
    bindEvent(item->getChild("btnExchange"), [this, vo = shown.entry] { exchange(*vo); });
    fillMaterial(shown);
    fillCollected(shown);
}

void PetExchangeView::fillMaterial(const Shown& shown) {
    const PetExchangeVo& entry = *shown.entry;
    const auto item = shown.item.get();
    if (!item) return;
    PropItem::createItem(item->getChild("wtMaterial"),
                         PropsController::createPropsVo({.itemTid = entry.needItemTid, .cnt = 0, .isBind = 0}));
    QualityLooks::setPropNumberColor(item->getChild<zel::Label>("labMaterial"), entry.getHasMaterialNum(),
                                     entry.needItemNum);
    // Gray is only a look here: exchange checks again on a press and explains the shortage.
    item->getChild("btnExchange")->setGrayEnabled(!entry.isCanExchange());
}

void PetExchangeView::fillCollected(const Shown& shown) {
    if (const auto item = shown.item.get()) {
        item->getChild<zel::Label>("labCollected")
            ->setText(lang(text::ExchangeSkillCollected, shown.entry->getTalenSkillNum(),
                           shown.entry->getTalenSkillMaxNum()));
    }
}

void PetExchangeView::exchange(const PetExchangeVo& entry) {
    if (!entry.isCanExchange()) return TipController::get().showMsgOnNode(lang(text::ExchangeMaterialShort));
    // A press while an earlier exchange awaits its answer is dropped by the controller.
    PetExchangeController::get().reqExchange(entry);
}

void PetExchangeView::onBagRefresh(const Event::BagRefresh& change) {
    if (!change.packet) return;
    for (const ItemRecord& unit : change.packet->updates) {
        // Only units that came from an exchange count; other bag changes leave the cards as they
        // are.
        if (unit.source != BagDefine::SourceType::PetExchange) continue;
        TipController::get().showMsgOnNode(lang(text::ExchangeSucceeded));
        // All cards are refilled, since several may need the material just spent.
        for (const Shown& shown : _items) fillMaterial(shown);
    }
}

// Runs when the window for a newly gained pet closes. Only the first card with that pet is
// updated, and a pet not on this page changes nothing.
void PetExchangeView::onPetObtained(const Event::CloseGetPetView& obtained) {
    for (const Shown& shown : _items) {
        if (shown.entry->getPetTid() != obtained.tid) continue;
        fillCollected(shown);
        return;
    }
}
