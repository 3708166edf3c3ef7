/*
 * Shows one class of pets as a list of cards, each with its figure, its talent and either the cost
 * of the next level or the ways to get the pet. showClass() empties the page and builds it again
 * through addItem(), which records each card in _items and lets drawTalent() fill in what can
 * change. Pressing raise only sends a request; the page changes when the pet events arrive,
 * PetGiftUpdata redrawing the cards and PetGiftLvup playing the success effect. Cards are held
 * weakly, so drawTalent() and onGiftRaised() check that a card still exists.
 */
#include "zelgame/petTalentLoft/view/PetTalentLoftView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/petTalentLoft.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/PetWays.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/petTalentLoft/PetTalentLoftController.h"
#include "zelgame/petTalentLoft/model/PetTalentLoftModel.h"
#include "zelgame/petTalentLoft/model/constData/PetTalentLoftConst.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/links/GetWayLink.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

using namespace PetTalentLoftConst;
using Ordinary = layout::BeautyTalentView::Item;
using High = layout::BeautyTalentView::HighItem;

namespace {

constexpr int HIGH_QUALITY = 5;
constexpr int RAISE_EFFECT = 33008;
constexpr engine::Vec2 RAISE_EFFECT_OFFSET{5, 5};
constexpr const char* RAISE_SOUND = "ui_jnsj";
constexpr engine::Vec2 FIGURE_OFFSET{0, -105};
/// The figures stand taller than the slot above the talent; at this size a winged one keeps inside its card.
constexpr float FIGURE_SCALE = 0.8F;
/// Under the four beauties' mark in the card's corner, which the layout lays over it, and over a red card's background.
constexpr int FIGURE_ORDER = 0;
// The values are page numbers handed to setState(): the cost of the next level, the highest level
// reached, or a pet not collected yet.
enum InfoPage { CostPage = 0, TopPage = 1, WaysPage = 2 };
enum WaysPage { DropDown = 0, SingleWay = 1 };

/// The pet's page of its red background on each class.
int highBackgroundOf(int class_) {
    if (class_ == AngelLove) return 2;
    if (class_ == Dancer) return 1;
    return 0;
}

// A row of the loft names an item card, not a pet; the card's first effect parameter is the pet's
// id. Without a card or parameters the result is empty, and addItem() leaves the row out.
Ptr<const PetCfgRow> petOfCard(int cardTid) {
    const auto card = ConfigManager::getItemData(cardTid);
    if (!card || card->effect_param.empty()) return nullptr;
    return ConfigManager::getPetCfg(card->effect_param.front());
}

// Empty for a pet not yet collected, which is how the rest of this code tells the two cases apart.
Pet collectedEntry(int petTid) {
    return PetController::getModel().getPetPicByTid(petTid);
}

}  // namespace

void PetTalentLoftView::bindAllEvents() {
    bindEvent(_ui.lvItems, &PetTalentLoftView::hideOpenWays);
}

void PetTalentLoftView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetGiftUpdata>([this] {
        for (Shown& shown : _items) drawTalent(shown);
    });
    addGlobalEventHandler(&PetTalentLoftView::onGiftRaised);
}

void PetTalentLoftView::active(int tab) {
    showClass(tab);
}

void PetTalentLoftView::deactive() {
    clearItems();
}

std::vector<int> PetTalentLoftView::shownPets() const {
    std::vector<int> pets;
    for (const Shown& shown : _items) pets.push_back(shown.petTid);
    return pets;
}

void PetTalentLoftView::clearItems() {
    for (const auto& figure : _figures) {
        if (const auto alive = figure.get()) alive->removeSelf();
    }
    _figures.clear();
    _items.clear();
    // Both point into cards that are about to go, so no list counts as open on the new page.
    _openWays = {};
    _openArrow = {};
    _ui.lvItems->clearItems();
}

void PetTalentLoftView::showClass(int class_) {
    clearItems();
    _class = class_;
    // The number grows even when addItem() leaves a row out, so it follows the table: if the
    // second of three rows has no pet, the items are named index1 and index3.
    int index = 1;
    for (const BeautyBoxExchangeCfgRow* row : PetTalentLoftController::getModel().getPetList(class_))
        addItem(*row, index++, class_);
}

void PetTalentLoftView::addItem(const BeautyBoxExchangeCfgRow& row, int index, int class_) {
    const auto pet = petOfCard(row.pet_item_tid);
    if (!pet) {
        log_warn("the loft's card {} names no pet", row.pet_item_tid);
        return;
    }
    Ptr<zel::Widget> item;
    // Each template has its own mark to set here; both have the children talent and wtFigure, so
    // the code below works on the plain widget.
    if (pet->color >= HIGH_QUALITY) {
        const auto high = _ui.lvItems->addItem<High>();
        high.wtFigure.imgPetBg->setState(highBackgroundOf(class_));
        item = high;
    } else {
        const auto ordinary = _ui.lvItems->addItem<Ordinary>();
        ordinary.wtFigure.imgFourBeauty->setVisible(class_ == FourBeauty);
        item = ordinary;
    }
    item->setName(fmt::format("index{}", index));
    const layout::LoftTalent talent{item->getChild("talent")};
    talent.wtName.imgName->setPictureName(row.name_img);
    talent.wtName.imgName->setScale(static_cast<float>(row.zoom));
    talent.wtName.imgName->setOffset({static_cast<float>(row.offsetx), static_cast<float>(row.offsety)});
    QualityLooks::setStarImgByStep(talent.stars, pet->color);
    talent.imgDesc->setPictureName(row.desc_img);
    const auto figureSlot = item->getChild("wtFigure");
    if (!pet->model.empty())
        _figures.emplace_back(UIUtil::addEffectRo(
            figureSlot, pet->model.front(), {.offset = FIGURE_OFFSET, .scale = FIGURE_SCALE, .order = FIGURE_ORDER}));
    bindEvent(figureSlot, [card = pet->item_id] { TipController::get().showTipsWithEffectByItemid(card); });
    const int petTid = pet->id;
    bindEvent(talent.scInfo.btnRaise, [this, petTid] { raise(petTid); });
    // Stored before it is drawn, because drawTalent() writes the talent's id and level into the
    // stored entry, where the icon's handler finds them.
    _items.push_back({.petTid = petTid, .item = item});
    drawTalent(_items.back());
    // The handler keeps a position, not a reference, because later push_back calls may move the
    // entries. Positions stay right until clearItems(), which empties the list too. They can
    // differ from the item's number: after one skipped row, index3 is at position 1.
    const std::size_t position = _items.size() - 1;
    bindEvent(talent.btnTalent, [this, position] {
        const Shown& shown = _items.at(position);
        if (shown.giftId == 0) return;
        TipController::get().showPetTalent(std::make_shared<PetSkillVo>(shown.giftId, shown.giftLevel));
    });
}

void PetTalentLoftView::drawTalent(Shown& shown) {
    const auto item = shown.item.get();
    if (!item) return;
    const layout::LoftTalent talent{item->getChild("talent")};
    const Pet collected = collectedEntry(shown.petTid);
    // An uncollected pet falls back to getPetData(), and its talent is shown at level 1.
    const Pet entry = collected ? collected : PetController::getModel().getPetData(shown.petTid);
    if (!entry) return;
    shown.giftId = entry->getGiftSkillId().value_or(0);
    shown.giftLevel = collected ? entry->getGiftLevel() : 1;
    const auto row = ConfigManager::getPetGiftCfg(shown.giftId, shown.giftLevel);
    talent.btnTalent.imgTalent->setPictureName(row ? "icons/skills/" + row->icon + ".png" : std::string{});
    talent.labLevel->setText(std::to_string(shown.giftLevel) + lang(text::WordLevel));
    if (!collected) {
        talent.scInfo->setState(WaysPage);
        return drawWays(talent, shown.petTid);
    }
    // A cost type of 0 marks the highest level: nothing is left to pay, so the bag is not asked.
    if (row && row->cost_type == 0) return talent.scInfo->setState(TopPage);
    talent.scInfo->setState(CostPage);
    talent.scInfo.wtCost->setVisible(static_cast<bool>(row));
    talent.scInfo.labCost->setVisible(static_cast<bool>(row));
    if (!row) return talent.scInfo.btnRaise->setGrayEnabled(true);
    const std::int64_t held = BagController::getModel().getCntByItemTId(row->cost_type);
    PropItem::createItem(talent.scInfo.wtCost, PropsController::createPropsVo({.itemTid = row->cost_type}));
    QualityLooks::setPropNumberColor(talent.scInfo.labCost, held, row->cost_num);
    // Holding exactly the price is enough: with a price of 5, holding 4 greys the button and
    // holding 5 does not.
    talent.scInfo.btnRaise->setGrayEnabled(held < row->cost_num);
}

// No way hides the whole block, a single way becomes one button, and two or more become a
// drop-down list copied from the pattern widget.
void PetTalentLoftView::drawWays(const layout::LoftTalent& talent, int petTid) {
    const std::vector<PetWay> found = PetWays::of(petTid);
    const std::size_t count = found.size();
    const auto& ways = talent.scInfo.scWays;
    ways->setVisible(count > 0);
    if (count == 0) return;
    if (count == 1) {
        ways->setState(SingleWay);
        ways.btnWay->setText(found.front().name);
        bindEvent(ways.btnWay, [link = found.front().linkId] { PropsController::get().openGetWayLink({.id = link}); });
        return;
    }
    ways->setState(DropDown);
    const auto list = ways.lvWays;
    const auto pattern = ways.lvWays.way;
    // Runs over a copy of the child list, because removeSelf() changes the original. The pattern
    // stays, since the new entries are cloned from it; the removed ones are left from an earlier
    // drawing.
    for (const auto& old : std::vector(list->getWidgets())) {
        if (old != Ptr<zel::Widget>(pattern)) old->removeSelf();
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Shared<zel::Widget> copy = pattern->clone();
        list->addChild(copy);
        copy->setName(fmt::format("index{}", i + 1));
        copy->setVisible(true);
        Ptr<zel::Widget>(copy.get()).as<zel::Button>()->setText(found[i].name);
        bindEvent(copy.get(), [link = found[i].linkId] { PropsController::get().openGetWayLink({.id = link}); });
    }
    list->setVisible(false);
    ways.btnDrop.imgArrow->setFlippedY(false);
    bindEvent(ways.btnDrop, [this, list = Ptr<zel::Widget>(list), arrow = Ptr<zel::Widget>(ways.btnDrop.imgArrow)] {
        toggleWays(list, arrow);
    });
}

void PetTalentLoftView::toggleWays(Ptr<zel::Widget> list, Ptr<zel::Widget> arrow) {
    // A second press on the same arrow closes its list; a press on another closes the open one
    // first, so at most one is open.
    if (_openWays.get() == list.get()) return hideOpenWays();
    hideOpenWays();
    list->setVisible(true);
    arrow->setFlippedY(true);
    _openWays = list;
    _openArrow = arrow;
}

void PetTalentLoftView::hideOpenWays() {
    if (const auto list = _openWays.get()) list->setVisible(false);
    if (const auto arrow = _openArrow.get()) arrow->setFlippedY(false);
    _openWays = {};
    _openArrow = {};
}

// Looks up price and stock again at the press, since either may have changed after the card was
// drawn. A missing talent row gives the same message as too few items. Nothing is changed here
// beyond sending the request.
void PetTalentLoftView::raise(int petTid) {
    const Pet collected = collectedEntry(petTid);
    if (!collected) return;
    const int giftId = collected->getGiftSkillId().value_or(0);
    const auto row = ConfigManager::getPetGiftCfg(giftId, collected->getGiftLevel());
    if (!row || BagController::getModel().getCntByItemTId(row->cost_type) < row->cost_num)
        return TipController::get().showMsgOnNode(lang(text::LoftRaiseShort));
    PetController::get().reqPicGiftLvup(petTid, giftId);
}

// Does nothing for a pet that has no entry in _items, such as one of another class. The level
// shown is read from the collected pet, not from the event, so the model must hold the new level
// before the event is fired.
void PetTalentLoftView::onGiftRaised(const Event::PetGiftLvup& raised) {
    const auto shown = std::ranges::find(_items, raised.tid, &Shown::petTid);
    if (shown == _items.end()) return;
    const auto item = shown->item.get();
    const Pet collected = collectedEntry(raised.tid);
    if (!item || !collected) return;
    const layout::LoftTalent talent{item->getChild("talent")};
    WidgetEffects::addEffect(talent.btnTalent.imgTalent, RAISE_EFFECT,
                             {.offset = RAISE_EFFECT_OFFSET, .once = true, .remove = true});
    const int level = collected->getGiftLevel();
    const auto row = ConfigManager::getPetGiftCfg(collected->getGiftSkillId().value_or(0), level);
    // Clamped because it is used as an index: a colour of -1 would count as 0.
    const int quality = std::clamp(collected->getConfigData()->color, 0, Quality::MaxTypeNumber);
    const std::string name = fmt::format("<font color = {}>{}</font>", Quality::PropNameColor.at(std::size_t(quality)),
                                         row ? row->name : "");
    TipController::get().showMsgOnNode(lang(text::TalentRaised, name, level));
    game().audio().playEffect(RAISE_SOUND);
}
