/*
 * Shows one item in the detail panel of the bag. refreshItemDes stores the item and draws the
 * header, then fillPage chooses a page by item type, fills it and returns the state to switch to.
 * The filling methods read the stored _item, so they may run only after it is set and not null.
 * Time-limited items on the plain page also start a countdown that renews itself every second
 * until the item expires.
 */
#include "zelgame/bag/view/BagDetailPanel.h"

#include <fmt/core.h>

#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/equip_data.h"
#include "schema/fight_formula.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/view/BagDetailRows.h"
#include "zelgame/bag/view/BagPetCard.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/ItemSections.h"

std::string BagDetailPanel::describeInBag(const PropsVo& item) {
    if (item.getType() == BagDefine::ItemType::QingYuanBox) {
        const int draws = item.getTreasureBoxLotteryCnt();
        return (draws > 0 ? lang(text::BoxDrawsLeft, draws) : lang(text::BoxDrawsUsedUp)) + "<br/>" + item.getItemDes();
    }
    // The description of a medal has a placeholder that takes the number held in the bag.
    if (item.isMaterial(BagDefine::MateriaSubType::Medal))
        return strArgSub(item.getItemDes(), BagModel::get().getCntByItemTId(item.itemTid));
    return item.getItemDes();
}

void BagDetailPanel::refreshItemDes(const Item& item) {
    // Scrolls up only for a different item, so a refresh of the same one leaves the player's
    // reading position alone.
    if (!_item || !item || _item->itemId != item->itemId) _ui.scroll->jumpToTop();
    _item = item;
    // Ends the countdown of the item shown before. It has to come before the return for a null
    // item, because a pending refreshOutTime would dereference _item, and a second countdown would
    // otherwise run beside the first.
    pages().lvContent.outTime->stopAllActions();
    _ui->setVisible(static_cast<bool>(item));
    if (!item) return;
    ItemSections::showHeader(_ui.topView, *item);
    _ui.topView.Label_require->setTextColor(item->getIsCanUse() ? "text" : "bad");
    ItemSections::showGetWays(pages().getWays, *item, {this, &BagDetailPanel::onGetWayClick});
    pages()->setState(fillPage());
}

BagDetailPanel::Page BagDetailPanel::fillPage() {
    using namespace BagDefine::ItemType;
    switch (_item->getType()) {
        case PetEquip:
        case PlayerEquip:
        case Gem:
        case PetRebornEquip: showEquipInfo(); return EQUIPMENT_PAGE;
        case Awaken: showAwakenEquipView(); return EQUIPMENT_PAGE;
        case GirlCard: showGirlCard(pages().lvGrilCard, *_item); return CARD_PAGE;
        case Artifact:
            // showArtifactInfo fills its page only when it finds the medal; otherwise the plain
            // page has to be filled in its place.
            if (showArtifactInfo()) return ARTIFACT_PAGE;
            showPropInfo();
            return ITEM_PAGE;
        default: showPropInfo(); return ITEM_PAGE;
    }
}

void BagDetailPanel::showPropInfo() {
    pages().lvContent.rich_detail->setText(_describe(*_item));
    pages().lvContent.outTime->setVisible(_item->getIsLimitTime());
    // refreshOutTime is started only for limited items, since it would go on renewing itself for
    // an item that never expires.
    if (_item->getIsLimitTime()) refreshOutTime();
}

void BagDetailPanel::refreshOutTime() {
    const auto& line = pages().lvContent.outTime;
    // Returning here without a new delay is what ends the countdown.
    if (_item->getIsExpired()) return line->setText(lang(text::ItemExpired));
    line->setText(
        lang(text::TimeLeftPrefix) +
        Time::getRemainTime(static_cast<double>(_item->expTime), static_cast<double>(GameData::get().getServerTime())));
    performWithDelay(line, {this, &BagDetailPanel::refreshOutTime}, 1);
}

// The sign of the change is carried by the icon and the colour, and the number itself is shown
// without it: -250 reads 250 in the "bad" colour with icon state 0. A change of 0 hides both icon
// and number.
void BagDetailPanel::showPower(const std::string& power, std::int64_t change) {
    const auto& line = pages().wtPower;
    line.value->setText(power);
    line.imgChange->setVisible(change != 0);
    line.imgChange->setState(change > 0 ? 1 : 0);
    line.labChange->setVisible(change != 0);
    line.labChange->setText(change < 0 ? -change : change);
    line.labChange->setTextColor(change > 0 ? "good" : "bad");
}

void BagDetailPanel::showEquipInfo() {
    const PropsVo& piece = *_item;
    const bool isCompared = piece.getType() == BagDefine::ItemType::PlayerEquip;
    const Item worn = isCompared ? BagModel::get().getPlayerEquipOnBodyByPos(piece.getSubtype()) : nullptr;
    // Only player equipment is compared with what is worn, and an empty slot counts as 0. A piece
    // of 1200 against a worn 1500 gives -300; with nothing worn it gives 1200. Other kinds pass 0,
    // which hides the change.
    showPower(std::to_string(piece.getFight()), isCompared ? piece.getFight() - (worn ? worn->getFight() : 0) : 0);

    const BagDetailRows rows(pages().rows);
    if (piece.getType() == BagDefine::ItemType::Gem) rows.addText(piece.getItemDes());
    rows.addTitle(lang(text::BaseAttributesTitle));
    rows.addAttribute({BagDetailRows::plainText(piece.getBaseAttr(), piece.getBaseAttrValue())},
                      isCompared ? piece.getBaseAttrValue() - (worn ? worn->getBaseAttrValue() : 0) : 0);
    const auto refined = piece.getRefineAttr();
    // Both tests are needed: the refine attribute may be absent, and a value of 0 would give a
    // title over a line that says nothing.
    if (piece.getType() == BagDefine::ItemType::PetEquip && refined && piece.getRefineAttrValue() > 0) {
        rows.addTitle(lang(text::RefineAttributesTitle));
        rows.addAttribute({BagDetailRows::plainText(*refined, piece.getRefineAttrValue())});
    }
    addRandomAttributes(rows);
    if (piece.getType() == BagDefine::ItemType::PetRebornEquip) {
        rows.addTitle("打造者");
        rows.addAttribute({piece.getPetEquipMaker()});
    }
}

void BagDetailPanel::addRandomAttributes(const BagDetailRows& rows) const {
    // Every kind except PlayerEquip looks its attributes up in the pet table.
    const auto& names = _item->getType() == BagDefine::ItemType::PlayerEquip
                            ? ConfigManager::getPlayerEquipLuckyAttrData()
                            : ConfigManager::getPetEquipLuckyAttrData();
    const engine::Color color = UIUtil::getNameColorByStep(_item->getDefaultcolor());
    std::vector<std::string> special;
    std::vector<BagDetailRows::Attribute> ordinary;
    for (const RandomAttr& attribute : _item->getRandomAttrList()) {
        if (AttributeConsts::isSpecialAttr(attribute.type)) {
            // Special values are stored in hundredths of a percent, so 1500 is shown as 15%. They
            // need no table row, while an ordinary attribute whose index the table lacks is left
            // out.
            special.push_back(fmt::format("{}：+{}%", AttributeConsts::getAttrDes(attribute.type),
                                          numberText(static_cast<double>(attribute.value) / 100)));
        } else if (const auto row = names.find(attribute.index)) {
            ordinary.push_back({row->describe1 + std::to_string(attribute.value), color});
        }
    }
    if (!ordinary.empty()) rows.addTitle("极品属性");
    // Special lines go above the ordinary ones, whatever their order in the item's list.
    for (const std::string& line : special) rows.addAttribute({line});
    rows.addAttributes(ordinary);
}

void BagDetailPanel::showAwakenEquipView() {
    const BagDetailRows rows(pages().rows);
    rows.addTitle(lang(text::BaseAttributesTitle));
    double power = 0;
    if (const auto row = conf(table::pet_awaken_compose_cfg).find(_item->itemTid)) {
        for (const AttrEntry& attribute : row->attr_list) {
            rows.addAttribute({BagDetailRows::plainText(attribute.type, attribute.value),
                               UIUtil::getNameColorByStep(_item->getDefaultcolor())});
            // Power is the sum of value times weight: a value of 150 with a coefficient of 2 adds
            // 300. An attribute without a weight is still listed but adds nothing, and an item
            // without a table row shows a power of 0.
            if (const auto weight = conf(table::fight_formula).find(attribute.type))
                power += weight->coef * static_cast<double>(attribute.value);
        }
    }
    showPower(numberText(power));
}

bool BagDetailPanel::showArtifactInfo() {
    // An artifact whose medal the table lacks is shown as a plain item.
    const auto found = conf(table::pet_medal_cfg).find(_item->getEffectParam(1).value_or(0));
    // This check comes before any row is added, so the caller can fall back to the plain page with
    // nothing drawn. A missing effect parameter is looked up as 0.
    if (!found) {
        log_warn("artifact {} names no medal of pet_medal_cfg", _item->itemTid);
        return false;
    }
    const BagDetailRows rows(pages().rows);
    const auto& medal = *found;
    const int fittedPets = PetController::getModel().getPetCombineNum();
    // The three figures are the medal's own power, its power times the number of pets from
    // getPetCombineNum, and the sum of both. A power of 100 with 3 pets gives +100, +300 and +400.
    pages().power.blFight->setText(fmt::format("+{}", medal.combatnum));
    pages().power.blabCombinePower->setText(fmt::format("+{}", medal.combatnum * fittedPets));
    pages().power.blabfightPowerUp->setText(fmt::format("+{}", medal.combatnum * (fittedPets + 1)));

    const auto addSection = [&rows](const std::string& title, const std::vector<AttrEntry>& attributes) {
        std::vector<BagDetailRows::Attribute> lines;
        for (const AttrEntry& attribute : attributes) {
            lines.push_back({AttributeConsts::getAttrDes(attribute.type) + "+" +
                             AttributeConsts::getAttrValueText(attribute.type, attribute.value)});
        }
        rows.addTitle(title);
        rows.addAttributes(lines);
    };
    addSection(lang(text::BaseAttributesTitle), medal.base_attr);
    addSection("二阶激活", medal.client_attr);
    rows.addTitle("三阶激活");
    rows.addText(medal.language);
    return true;
}

// Reads _item at the time of the click, so the way belongs to the item now shown; the ways are
// drawn only when there is one.
void BagDetailPanel::onGetWayClick(const GetWay& way) {
    PropsController::get().onGetWayClick(
        {.id = way.link, .itemTid = _item->itemTid, .argument = way.argument, .frontView = "BagView"});
}
