/*
 * Fills one shared layout in three ways: for a title or pet card, for a pet the player owns, and
 * for a chip. Titles use the plain list page, while the pet cases call PetShowPage.begin and then
 * fill the companion page part by part, in the order the rows appear. Figures in the model area
 * are kept in handles by the view that made them, and deactive takes them down. TipEffectView also
 * remembers its item, to skip a refill with the same one.
 */
#include "zelgame/tip/view/pet/TipEffectViews.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/player_combi_data.h"
#include "schema/skill.h"
#include "schema/title.h"
#include "texts/itemtips.h"
#include "texts/pettips.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/scene/view/WindowModel.h"
#include "zelgame/tip/view/pet/PetShowPage.h"

namespace {

constexpr const char* ATTRIBUTE_GREEN = "#37ff9f";
/// Where an outfit stands, above the bottom of its area.
constexpr float OUTFIT_FEET = 90;

// Ways of "商城" read "通过商城获得", centred, with only the ways in green.
std::string getWayLine(const std::string& ways) {
    return fmt::format("<font align='center'>通过<font color = '{}'>{}</font>获得</font>", ATTRIBUTE_GREEN, ways);
}

/// The kind of pet that a card stands for.
Ptr<const PetCfgRow> petOfCard(const ItemDataRow& card) {
    // The first effect parameter of a card is the id of its pet. A card without parameters gives
    // null, and both callers dereference the result, so they need a card that names a known pet.
    return card.effect_param.empty() ? nullptr : ConfigManager::getPetCfg(card.effect_param.front());
}

}  // namespace

void TipEffectView::bindAllEvents() {
    bindEvent(_ui.wt1.btnClose, &TipEffectView::close);
}

void TipEffectView::active(int tid) {
    // Must be compared before resetData, which overwrites _tid.
    if (tid != _tid) _ui.wt1.petPage.nature->setVisible(false);
    resetData(tid);
}

void TipEffectView::deactive() {
    clearModelArea();
    // Without this, opening the same item again would return early in resetData and leave the
    // model area empty.
    _tid = 0;
}

void TipEffectView::resetData(int tid) {
    if (tid == _tid) return;
    _tid = tid;
    const ItemDataRow& item = *confById(table::item_data, tid);
    // An item of neither type is remembered in _tid but draws nothing.
    if (item.type == BagDefine::ItemType::Title) {
        showTitle(item);
    } else if (item.type == BagDefine::ItemType::GirlCard) {
        showPetCard(item);
    }
}

// A title puts the player's figure and a card puts a pet into the same area, so both are cleared
// whichever showed last.
void TipEffectView::clearModelArea() {
    _playerFigure.removeFigure();
    PetShowPage::clearFigure(_petFigure);
}

void TipEffectView::showTitle(const ItemDataRow& item) {
    const auto& ui = _ui.wt1;
    clearModelArea();
    ui.petPage.nature->setVisible(false);
    ui.normalPage.listNormal->clearItems();
    ui.labName->setText(item.name);
    ui.labName->setVisible(false);

    // The first effect parameter is the id of the title; at() throws when there is none, and the
    // title needs a row in its table.
    const TitleRow& title = *confById(table::title, item.effect_param.at(0));
    ui.labFight->setText(title.combat);
    ui.imgPicture->setPictureName("icons/title/" + title.res + ".png");
    ui.imgPicture->sizeToPicture();
    _playerFigure = UIUtil::createPlayerFigure(ui.modelArea);
    // The title is previewed beside the player's own figure in the current dress.
    _playerFigure.updateFigure(MainPlayData::get().dress);
    ui.labGetWay->setText("");
    ui.petPage->setVisible(false);
    ui.normalPage->setVisible(true);

    // All attributes go into one text row, a line for each: a value of 50 becomes the attribute's
    // name and a green +50, followed by a break.
    std::string attributes = "<font>";
    for (const auto& attr : title.attr) {
        attributes += fmt::format("{}  <font color = '{}'>+{}</font><br/>", AttributeConsts::getAttrDes(attr.type),
                                  ATTRIBUTE_GREEN, attr.val);
    }
    addHeading("基础属性");
    addText(attributes + "</font>");
    addHeading(lang(text::TitleDescriptionHeading));
    addText(item.itemdes);
}

void TipEffectView::addHeading(const std::string& text) {
    _ui.wt1.normalPage.listNormal->addItem<layout::ShowTips::Wt1::NormalPage::Heading>().labHeading->setText(text);
}

void TipEffectView::addText(const std::string& markup) {
    _ui.wt1.normalPage.listNormal->addItem<layout::ShowTips::Wt1::NormalPage::Text>().labText->setText(markup);
}

void TipEffectView::showPetCard(const ItemDataRow& item) {
    const auto& ui = _ui.wt1;
    clearModelArea();
    PetShowPage::begin(_ui);
    PetShowPage::showName(_ui, item.name, item.defaultcolor);
    const PetCfgRow& pet = *petOfCard(item);
    // A kind without models leaves the area empty, as clearModelArea has already run.
    if (!pet.model.empty()) PetShowPage::showFigure(_ui, _petFigure, pet.model.front());
    // A card without ways would read "通过获得".
    ui.labGetWay->setText(item.getdes.empty() ? "" : getWayLine(item.getdes));
    PetShowPage::showKindNature(_ui, pet, item.defaultcolor);
    PetShowPage::addKindGift(_ui, pet, item.defaultcolor, true);
    const std::int64_t skillFight = PetShowPage::addKindSkill(_ui, pet, item.defaultcolor);
    // The pet's first combat value plus the fight of the skill just added: 1200 and 300 show 1500.
    // A kind without combat values counts as 0.
    ui.labFight->setText((pet.combat.empty() ? 0 : pet.combat.front()) + skillFight);
}

void TipPetView::bindAllEvents() {
    bindEvent(_ui.wt1.btnClose, &TipPetView::close);
}

void TipPetView::active(const Shared<PetInfoVo>& pet) {
    const auto& ui = _ui.wt1;
    PetShowPage::begin(_ui);
    const int quality = pet->getQuality();
    showOutfit(*pet);
    PetShowPage::showName(_ui, pet->getName(), quality);
    // The way to get an owned pet is read from the item row with the pet's own tid. No row or no
    // text blanks the label, which may still hold an earlier line.
    const auto card = ConfigManager::getItemData(pet->getTid());
    ui.labGetWay->setText(card && !card->getdes.empty() ? getWayLine(card->getdes) : "");

    const auto& nature = ui.petPage.nature;
    nature->setVisible(true);
    // The star image counts from 0 and quality from 1, so quality 3 passes 2.
    UIUtil::setStarImgByStep(nature.barQuality, quality - 1);
    nature.labAptitude->setText(pet->getAptitude());
    UIUtil::setNameColorByStep(nature.labAptitude, pet->getAptitudeLevel());
    nature.labIntimacy->setText(pet->getIntimacy());
    UIUtil::setNameColorByStep(nature.labIntimacy, pet->getIntimacyLevel());

    // Gift and skills append to the same list, so this order puts the gift on top.
    addGift(*pet);
    addSkills(*pet);
    ui.labFight->setText(pet->getFight());
}

void TipPetView::addGift(const PetInfoVo& pet) {
    const auto giftId = pet.getGiftSkillId();
    // The gift is read at level 1. A pet without a gift skill, or a gift without a row, adds
    // nothing to the list.
    const auto gift = giftId ? ConfigManager::getPetGiftCfg(*giftId, 1) : nullptr;
    if (!gift) return;
    const auto row = _ui.wt1.petPage.listPet->addItem<layout::ShowTips::Wt1::PetPage::Gift>();
    row.icon.imgIcon->setVisible(true);
    row.icon.imgIcon->setPictureName("icons/skills/" + gift->icon + ".png");
    PetShowPage::showFrame(row.imgFrame, pet.getQuality());
    row.labName->setText(gift->name);
    UIUtil::setNameColorByStep(row.labName, std::clamp(pet.getQuality(), 0, Quality::MaxTypeNumber));
    row.labText->setText(PetShowPage::firstDes(*giftId));
}

void TipPetView::addSkills(const PetInfoVo& pet) {
    for (const auto& skill : pet.getSkillList()) {
        const auto row = _ui.wt1.petPage.listPet->addItem<layout::ShowTips::Wt1::PetPage::Skill>();
        // The row and its description are named after the skill id: skill 12 gives "skill12" and
        // "effect12". This keeps the names apart as long as the ids differ.
        row->setName("skill" + std::to_string(skill->getId()));
        PetController::showPetSkillInNode(row.icon, skill->getId(), skill->getLevel(), true);
        PetShowPage::showFrame(row.imgFrame, skill->getColor());
        row.labName->setText(skill->getName());
        UIUtil::setNameColorByStep(row.labName, std::clamp(skill->getColor(), 0, Quality::MaxTypeNumber));
        PetShowPage::addDescription(_ui, *row, skill->getDes(), "effect" + std::to_string(skill->getId()));
    }
}

// Shows either the outfit or the plain figure of the kind, so at most one of the two handles is
// set afterwards. Both are cleared first because the previous pet may have used the other one.
void TipPetView::showOutfit(const PetInfoVo& pet) {
    PetShowPage::clearFigure(_figure);
    UIModels::removeModelInUI(_outfit);
    _outfit = {};
    // An outfit counts only when the dress id is positive and the config knows its weapon type;
    // otherwise the pet falls back to its first model.
    if (pet.getDress() > 0 && ConfigManager::getPetDressTransferWeaponType(pet.getDress())) {
        const auto area = _ui.wt1.modelArea;
        // Centred across the area: a width of 400 puts the outfit at 200, with its feet
        // OUTFIT_FEET above the bottom.
        _outfit = UIModels::addModelInWidget(area, pet.getDress(), {area->getWidth() / 2, OUTFIT_FEET},
                                             UIModels::WINDOW_FIGURE_SCALE);
    } else if (!pet.getModelIds().empty()) {
        // A record without an outfit wears its kind's.
        PetShowPage::showFigure(_ui, _figure, pet.getModelIds().front());
    }
}

void TipPetView::deactive() {
    PetShowPage::clearFigure(_figure);
    UIModels::removeModelInUI(_outfit);
    _outfit = {};
}

void TipPetChipView::bindAllEvents() {
    bindEvent(_ui.wt1.btnClose, &TipPetChipView::close);
}

void TipPetChipView::active(int chipTid) {
    const auto& ui = _ui.wt1;
    const ItemDataRow& chip = *confById(table::item_data, chipTid);
    // Two steps lead to the pet: the chip's first effect parameter names the card, and the card's
    // first names the pet. Each needs its row. The quality shown throughout is the card's, not the
    // chip's.
    const ItemDataRow& card = *confById(table::item_data, chip.effect_param.at(0));
    const PetCfgRow& pet = *petOfCard(card);
    const int quality = card.defaultcolor;
    PetShowPage::begin(_ui);
    if (!pet.model.empty()) PetShowPage::showFigure(_ui, _figure, pet.model.front());
    PetShowPage::showName(_ui, pet.name, quality);

    // The recipe is found by the card, since that is what the chips become. Its first material
    // gives the number needed; without a recipe or materials the text says 0.
    const auto recipe = conf(table::player_combi_data).find(card.id);
    const std::int64_t needed = recipe && !recipe->materials.empty() ? recipe->materials.front().num : 0;
    ui.labGetWay->setText(
        lang(text::ComposedFrom, needed, PropsDefine::RichFontColor(quality) + chip.name + "</font>"));

    PetShowPage::showKindNature(_ui, pet, quality);
    PetShowPage::addKindGift(_ui, pet, quality, false);
    // Adds the skill to the page as well as returning its fight, so it has to run once per fill.
    const std::int64_t skillFight = PetShowPage::addKindSkill(_ui, pet, quality);
    ui.labFight->setText((pet.combat.empty() ? 0 : pet.combat.front()) + skillFight);
}

void TipPetChipView::deactive() {
    PetShowPage::clearFigure(_figure);
}
