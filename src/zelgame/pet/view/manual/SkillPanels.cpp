/*
 * Fills a skill's detail pane and runs the panel that tells where a companion can be got.
 * showSkill branches on the skill's type and either sets a text or clones hidden template widgets
 * into a list, one row per attribute. SkillGetWay::show shapes its panel by the number of ways: a
 * lone button for none or one, a list of cloned buttons for more. A click on a way goes through
 * follow, which hides the panel before it opens the target. The widgets are reused from call to
 * call, so both parts undo what the last call left before they fill in anything new.
 */
#include "zelgame/pet/view/manual/SkillPanels.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "schema/pet_cfg.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/pet/model/manual/ManualRules.h"
#include "zelgame/pet/model/manual/SkillGridRules.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/props/PropsController.h"

namespace {

constexpr float SINGLE_WAY_WIDTH = 256;
constexpr float SINGLE_WAY_HEIGHT = 68;
constexpr float SINGLE_WAY_Y = 154;
constexpr float SIMULATOR_SINGLE_WAY_Y = 563;
constexpr float WAY_LIST_WIDTH = 240;
constexpr float WAY_BACKGROUND_WIDTH = 256;

// Moves a widget vertically and keeps its x, taken from the layout box if that holds a position
// and else from where the widget stands. The new place goes both into the box, marked as floating,
// and onto the widget, so that the two agree.
void placeY(zel::Widget& widget, float y) {
    const float x = widget.getBox().position.value_or(widget.getPosition()).x;
    widget.editBox().floats = true;
    widget.editBox().position = engine::Vec2{x, y};
    widget.setPosition(x, y);
}

/// The fight value at the level, and what the next level adds while there is one.
void showFight(Ptr<zel::Widget> panel, const PetSkillVo& skill) {
    panel->getChild<zel::Label>("blabFightPower")->setText(std::to_string(skill.getFight()));
    const auto next = panel->getChild<zel::Label>("labFightPowerNext");
    // At the top level the label is hidden, though its text is still set. With a fight of 500 now
    // and 620 at the next level it reads "+120".
    next->setVisible(!skill.isMaxLevel());
    next->setText(fmt::format("+{}", skill.getNextFight() - skill.getFight()));
}

std::string gainText(int type, std::int64_t gain) {
    return "+" + AttributeLines::valueText(type, gain);
}

// Pairs the lists of this level and the next by index, not by type, so entry i of both must be the
// same attribute for the gain to mean anything.
void addAttributeRows(const layout::SkillDetail& ui, const PetSkillVo& skill) {
    using namespace AttributeConsts;
    const auto& now = skill.getAddAttrList();
    const auto& next = skill.getNextAttrList();
    for (std::size_t i = 0; i < now.size(); ++i) {
        const AttrEntry& attr = now[i];
        // A skipped entry still uses up its index, so row names can have gaps: with the second of
        // three entries skipped, the rows are cell1 and cell3.
        if (attr.type == CTRL_DAMAGE_DEEPEN || attr.type == CTRL_DAMAGE_REDUCE) continue;
        const auto row = (isSpecialAttr(attr.type) ? ui.wtSpecialAttri.get() : ui.wtAttributeItem.get())->clone();
        row->setName(fmt::format("cell{}", i + 1));
        // The template was hidden by showSkill, so its clone has to be shown explicitly.
        row->setVisible(true);
        row->getChild<zel::Label>("attr")->setText(getAttrDes(attr.type));
        row->getChild<zel::Label>("value")->setText(AttributeLines::valueText(attr.type, attr.value));
        const auto gain = row->getChild<zel::Label>("next");
        // The next level's list may be shorter than this one. The index is checked before each
        // use, and a row without a counterpart shows no gain.
        gain->setVisible(!skill.isMaxLevel() && i < next.size());
        if (i < next.size()) gain->setText(gainText(attr.type, next[i].value - attr.value));
        ui.lv1->addItem(row);
    }
}

}  // namespace

namespace SkillPanels {

void showSkill(const layout::SkillDetail& ui, const PetSkillVo& skill) {
    // The pane still holds the previous skill. Hiding the templates and clearing text and rows
    // before the type is looked at means that the early returns below leave nothing of it behind.
    ui.wtAttributeItem->setVisible(false);
    ui.wtSpecialAttri->setVisible(false);
    ui.wtDes->setVisible(false);
    ui.wtDes.label->setText("");
    ui.lv1->clearItems();
    const std::string des4 = SkillGridRules::insertDes4(skill.getDes4(), skill.getDes4Value());
    if (skill.getType() == DESCRIBED) {
        ui.wtFightPower->setVisible(true);
        showFight(ui.wtFightPower, skill);
        ui.wtFightPowerPlayer->setVisible(false);
        ui.wtDes->setVisible(true);
        // The raw description decides whether there is a text to show; what is shown is the
        // version with its value inserted.
        if (!skill.getDes4().empty()) ui.wtDes.label->setText(des4);
        return;
    }
    if (skill.getType() != ADDS_ATTRIBUTES) {
        ui.wtFightPower->setVisible(false);
        ui.wtFightPowerPlayer->setVisible(false);
        return;
    }
    // Which fight figures show depends on whom the skill strengthens: one needs a filled list of
    // attributes for pets, the other a filled list of the skill's own added attributes. Both are
    // filled with the same numbers, whether visible or not.
    ui.wtFightPower->setVisible(!skill.getAddAttrToPetList().empty());
    ui.wtFightPowerPlayer->setVisible(!skill.getAddAttrList().empty());
    showFight(ui.wtFightPower, skill);
    showFight(ui.wtFightPowerPlayer, skill);
    addAttributeRows(ui, skill);
    if (skill.getDes4().empty()) return;
    // Here the description is a list row like the attributes and comes last, so it scrolls with
    // them. The template itself stays hidden.
    const auto row = ui.wtDes->clone();
    row->setName("des");
    row->setVisible(true);
    row->getChild<zel::RichLabel>("label")->setText(des4);
    ui.lv1->addItem(row);
}

}  // namespace SkillPanels

// Notes the background's y before show can move it, because the Fixed placement starts from that
// value each time a list is shown. A box without a position counts as 0.
SkillGetWay::SkillGetWay(const layout::SkillGetWay& ui, Placement placement)
    : _ui(ui), _placement(placement), _backgroundY(ui.imgWtgBg->getBox().position.value_or(engine::Vec2{}).y) {
    _ui->subscribeEvent(zel::Clicked, {this, [this] { hide(); }});
    // The list is placed by its bottom edge, so that it fills the background's middle.
    _ui.pgvWayToGetList->setAnchorPoint(0.5F, 0);
}

void SkillGetWay::show(int petTid) {
    const auto owner = ConfigManager::getPetCfg(petTid);
    // An unknown companion leaves the panel as it was, whether hidden or still showing an earlier
    // one.
    if (!owner) return;
    const auto ways = ManualRules::waysToGet(owner->map_description, owner->connect);
    _ui.pgvWayToGetList->clearItems();
    _ui->setVisible(true);
    // No way at all also uses the single button: it then shows the plain map description, carries
    // link id 0 and gets no click handler.
    const bool isSingle = ways.size() <= 1;
    _ui.btnWayToGet->setVisible(isSingle);
    _ui.pgvWayToGetList->setVisible(!isSingle);
    if (isSingle) {
        _ui.imgWtgBg->setSize({SINGLE_WAY_WIDTH, SINGLE_WAY_HEIGHT});
        if (_placement == Placement::ByWays) placeY(*_ui.imgWtgBg, SINGLE_WAY_Y);
        placeY(*_ui.btnWayToGet, _placement == Placement::ByWays ? SINGLE_WAY_Y : SIMULATOR_SINGLE_WAY_Y);
        _ui.btnWayToGet->setText(ways.empty() ? owner->map_description : ways.front().name);
        _ui.btnWayToGet->setIntParam("ItemlinkId", ways.empty() ? 0 : ways.front().linkId);
        _ui.btnWayToGet->setIntParam("ItemId", petTid);
        // The same button serves each call. Without this, a companion with no way to follow would
        // keep the link of the one shown before it.
        _ui.btnWayToGet->clearEvent(zel::Clicked);
        if (!ways.empty())
            _ui.btnWayToGet->subscribeEvent(
                zel::Clicked, {this, [this, link = ways.front().linkId, petTid] { follow(link, petTid); }});
        return;
    }
    // With ByWays the background's y is worked out from the number of ways; with Fixed it is the
    // one noted in the constructor. wayPanel then derives the list's height and place from it.
    const float backgroundY =
        _placement == Placement::ByWays ? SkillGridRules::manualWayBackgroundY(countOf(ways)) : _backgroundY;
    const auto panel = SkillGridRules::wayPanel(countOf(ways), backgroundY);
    _ui.pgvWayToGetList->setSize({WAY_LIST_WIDTH, panel.listHeight});
    _ui.imgWtgBg->setSize({WAY_BACKGROUND_WIDTH, panel.backgroundHeight});
    placeY(*_ui.imgWtgBg, panel.backgroundY);
    placeY(*_ui.pgvWayToGetList, panel.listY);
    for (int position = 1; const ManualRules::WayToGet& way : ways) {
        const auto entry = _ui.btnWayToGet->clone();
        entry->setName(fmt::format("item{}", position++));
        entry->setVisible(true);
        // The source button may carry a fixed place from an earlier call with a single way.
        // Floating and position are undone so that the list can arrange the clones itself.
        entry->editBox().floats = false;
        entry->editBox().position.reset();
        // The ways fill the list's breadth, beside its scroll bar when there are more than it shows.
        entry->editBox().width.reset();
        entry->editBox().fill = zel::FillMode::Width;
        entry.as<zel::Button>()->setText(way.name);
        entry->setIntParam("ItemlinkId", way.linkId);
        entry->setIntParam("ItemId", petTid);
        // The link is copied into the closure, since the vector of ways is gone by the time of the
        // click.
        entry->subscribeEvent(zel::Clicked, {this, [this, link = way.linkId, petTid] { follow(link, petTid); }});
        _ui.pgvWayToGetList->addItem(entry);
    }
}

// Hides the panel first, then sends one special source to the lottery box and any other link to
// the props controller, with the companion as the item wanted.
void SkillGetWay::follow(int linkId, int petTid) {
    hide();
    if (linkId == BagDefine::Source::QINGYUAN_BOX) return LotteryBoxController::get().openEnterByMaterial();
    PropsController::get().openGetWayLink({.id = linkId, .itemTid = petTid});
}
