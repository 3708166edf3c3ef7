/*
 * Fills the head, the rows and the decompose line of an equipment tip from an item and its
 * prepared content. Rows too wide for the list are remembered, and each scrolls once to its end
 * and back when it comes into view. Derived tips call fill first and then adjust the fight, marks
 * and buttons, since fill resets them.
 */
#include "zelgame/tip/view/detail/EquipTipPanel.h"

#include <fmt/format.h>

#include "core/Timer.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/view/detail/QualityBand.h"

namespace {

constexpr float DESIGN_MIDDLE_X = 640;
constexpr float EQUIP_ROW_WIDTH = 310;
constexpr engine::Color GREYED_ROW = engine::Color::rgb(0x91, 0x86, 0x90);
constexpr double WIDE_ROW_OUT_SECONDS = 0.5;
constexpr double WIDE_ROW_BACK_SECONDS = 0.3;

// A gem shows its use condition, a reborn piece its rebirth level and the rest their minimum
// level: 3 gives "3转" for a reborn piece and "3级" for an ordinary one.
std::string equipLevelText(const PropsVo& item) {
    if (item.getType() == BagDefine::ItemType::Gem) return item.getUsecon();
    if (item.getType() == BagDefine::ItemType::PetRebornEquip) return fmt::format("{}转", item.getMinRebornLv());
    return fmt::format("{}级", item.getMinlv());
}

std::string equipKindText(const PropsVo& item) {
    if (item.getType() == BagDefine::ItemType::PetEquip) return lang(text::PetEquipmentName);
    return item.getType() == BagDefine::ItemType::PlayerEquip ? lang(text::PlayerEquipmentName) : item.getItemkind();
}

}  // namespace

void EquipTipPanel::bindAllEvents() {
    bindEvent(_ui.panel.listRows, zel::ContainerMoved, [this] { scrollWideRowsInView(); });
}

void EquipTipPanel::placeAt(float x) {
    // The offset counts from the middle of the design screen: x = 640 gives 0 and x = 400 gives
    // -240.
    _ui.panel->setOffset({x - DESIGN_MIDDLE_X, 0});
}

void EquipTipPanel::fill(const Item& item, const EquipTipContent& content) {
    showHead(item);
    _ui.panel.head.labFight->setText(content.fight);
    clearRows();
    for (const EquipTipRow& row : content.rows) addRow(row, item->getDefaultcolor());
    _ui.panel.listRows->jumpToTop();
    _ui.panel.buttons->setVisible(false);
    _ui.panel.labDecompose->setVisible(content.essence.has_value());
    // The text is built even without an essence value; the 0 it then contains stays unseen because
    // the label is hidden.
    _ui.panel.labDecompose->setText(
        fmt::format("分解可获得{}{}</font>装备精华", PropsDefine::RichFontColor(1), content.essence.value_or(0)));
    // Serves the rows that are in view on opening; those further down get their turn through
    // ContainerMoved. whileOpen ties the call to this view being open.
    game().timer().delayCallback(0.01, {whileOpen(), [this] { scrollWideRowsInView(); }});
}

void EquipTipPanel::showHead(const Item& item) {
    const auto& head = _ui.panel.head;
    showQualityBand(head, item->getDefaultcolor());
    head.labName->setText(item->getName());
    QualityLooks::setNameColorByStep(head.labName, item->getDefaultcolor());
    head.labLevel->setText(equipLevelText(*item));
    head.labKind->setText(equipKindText(*item));
    head.imgWare->setVisible(false);
    head.labChange->setVisible(false);
    PropItem::createItem(head.itemBox, item, {.notTips = true});
}

// Descriptions and headings return early, so just the strips are coloured and measured. Labels of
// 200 and 120 make 320, more than 310, and the strip is remembered as wide; a sum of exactly 310
// still counts as fitting.
void EquipTipPanel::addRow(const EquipTipRow& row, int quality) {
    using Layout = layout::PetEquipmentTips;
    const auto list = _ui.panel.listRows;
    if (row.kind == EquipTipRow::Description)
        return list->addItem<Layout::Panel::Description>().labText->setText(row.left);
    if (row.kind == EquipTipRow::Heading) {
        const auto heading = list->addItem<Layout::Panel::Heading>();
        heading.labLeft->setText(row.left);
        return heading.labRight->setText(row.right);
    }
    const auto strip = list->addItem<Layout::Panel::LvItem>();
    strip.labLeft->setText(row.left);
    strip.labRight->setText(row.right);
    strip.labRight->setVisible(!row.right.empty());
    const engine::Color color =
        row.kind == EquipTipRow::Greyed ? GREYED_ROW : QualityLooks::getNameColorByStep(quality);
    strip.labLeft->setTextColor(color);
    strip.labRight->setTextColor(color);
    if (strip.labLeft->measure().width + strip.labRight->measure().width > EQUIP_ROW_WIDTH)
        _wideRows.emplace_back(Ptr<zel::Widget>(strip).as<zel::ScrollView>());
}

// Both go together: scrollWideRowsInView dereferences the remembered strips unchecked, so none may
// outlast its row in the list.
void EquipTipPanel::clearRows() {
    _wideRows.clear();
    _ui.panel.listRows->clearItems();
}

void EquipTipPanel::scrollWideRowsInView() {
    // Returning true drops the strip from the list, which is why it scrolls once per fill however
    // often the list moves. A strip counts as in view when its derived position, a single point,
    // lies in the list's area.
    std::erase_if(_wideRows, [this](const Weak<zel::ScrollView>& strip) {
        if (!_ui.panel.listRows->getDerivedRect().contains(strip->getDerivedPosition())) return false;
        strip->scrollToBottom(WIDE_ROW_OUT_SECONDS);
        // The delay runs from the start of the outward scroll: 0.5 seconds out, about 0.5 at rest,
        // then 0.3 back. The strip is checked again because the rows may have been cleared
        // meanwhile.
        game().timer().delayCallback(2 * WIDE_ROW_OUT_SECONDS, {whileOpen(), [strip] {
                                                                    if (strip)
                                                                        strip->scrollToTop(WIDE_ROW_BACK_SECONDS);
                                                                }});
        return true;
    });
}
