/*
 * Runs the gem page around one chosen slot, _position, and one chosen hole, _hole, where 0 means
 * that no hole is chosen. Opening the page draws the slot cells, then choosePosition redraws the
 * centre, the holes and the badge, and chooseHole decides what the right panel shows. Clicks that
 * change gems only send requests through EquipGemController; the widgets are redrawn from
 * EquipGemModel when the hole and equipment events arrive. Slots, holes and table rows are
 * numbered from 1.
 */
#include "zelgame/equipGem/view/EquipGemView.h"

#include <fmt/format.h>

#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "schema/gemstone.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/common/WornSlotWidgets.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/equipGem/model/topics/GemTables.h"
#include "zelgame/equipGem/view/EquipGemAchieveTips.h"
#include "zelgame/equipGem/view/EquipGemAttrTotalTips.h"
#include "zelgame/equipGem/view/EquipGemLvlEffectTips.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/vo/ItemTemplate.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace EquipGemDefine;
constexpr int SLOTS = BagDefine::PlayerEquipMaxNum;
// Holes from this number up to MaxGemNumOneEquip are shown or hidden together by choosePosition.
constexpr int ELEMENT_HOLES_FROM = 8;
// States of scRightPanel. Each show method sets the state whose page it fills, so the numbers must
// keep matching the layout.
constexpr int NO_EQUIPMENT_PAGE = 0;
constexpr int ATTRIBUTE_PAGE = 1;
constexpr int GEMS_PAGE = 2;
constexpr int WAYS_PAGE = 3;
// Angles added to a ring's rest angle: the swing is where a turn starts and the settle is where it
// ends. With a rest angle of 0 the inner ring runs from 50 to -8 and the outer from -30 to 5.
constexpr float INNER_SWING = 50;
constexpr float OUTER_SWING = -30;
constexpr float INNER_SETTLE = -8;
constexpr float OUTER_SETTLE = 5;
constexpr double RING_SECONDS = 0.2;
// Counted in the units of getServerTime: after a click at 100, one at 101 is refused and one at
// 102 passes.
constexpr std::int64_t ONE_KEY_GAP = 2;
constexpr int HOLE_RISE_EFFECT = 70236;
constexpr int LEVEL_EFFECT_ROWS = 8;
// Badge rows past this one reuse the last picture, while the table is read up to
// LEVEL_EFFECT_ROWS.
constexpr int BADGE_PICTURES = 5;

EquipGemModel& gems() {
    return EquipGemController::getModel();
}

std::string typeName(int hole) {
    return lang(nth(GemType2Name, hole));
}

}  // namespace

// The rest angles are read once, before a turn changes them. turnRings works from these fixed
// values, so repeated turns do not drift.
void EquipGemView::onCreate() {
    _innerRest = _ui.center.inner->getRotation();
    _outerRest = _ui.center.outter->getRotation();
}

// The handlers copy their loop number but read _position when clicked, so they stay right as the
// chosen slot changes.
void EquipGemView::bindAllEvents() {
    for (int position = 1; position <= SLOTS; ++position) {
        bindEvent(cellOf(position), [this, position] { choosePosition(position); });
    }
    for (int hole = 1; hole <= MaxGemNumOneEquip; ++hole) {
        bindEvent(holeWidget(hole), [this, hole] { onHoleClicked(hole); });
    }
    bindEvent(_ui.center.wtLevelEnhance, [this] { game().ui().open<EquipGemLvlEffectTips>(_position); });
    bindEvent(_ui.center.btnAttributeTotal, [] { game().ui().open<EquipGemAttrTotalTips>(); });
    bindEvent(_ui.center.btnCollection, [] { game().ui().open<EquipGemAchieveTips>(); });
    const auto& panel = _ui.scRightPanel;
    bindEvent(panel.wtNoGem1.btn2, [] { CharacterController::get().openSubView(CharacterDefine::ViewIndex::Nature); });
    bindEvent(panel.attribute.btn_attribute, [this] {
        TipController::get().showHelp(lang(text::GemAttributesHelp),
                                      _ui.scRightPanel.attribute.btn_attribute->getDerivedPosition());
    });
    bindEvent(panel.attribute.btnUpGrade, &EquipGemView::onOneKey);
    // Hole 0 clears the choice, which returns the panel to the page for the whole slot.
    bindEvent(panel.equipDepost.btn_back, [this] { chooseHole(0); });
    bindEvent(panel.wtNoGem2.btn_back, [this] { chooseHole(0); });
}

void EquipGemView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&EquipGemView::onHoleChange);
    addGlobalEventHandler(&EquipGemView::onEquipChange);
    addGlobalEventHandler(&EquipGemView::onHoleLevelUp);
}

Ptr<zel::Widget> EquipGemView::cellOf(int position) const {
    return wornSlotWidget(_ui.equipment, position);
}

// The array order is the hole number: hole 1 gives wt1 and hole 15 gives wt15. The array itself is
// local, but the reference returned is to a member of _ui and outlives the call.
const layout::GemHole& EquipGemView::holeWidget(int hole) const {
    const auto& c = _ui.center;
    const std::array<const layout::GemHole*, MaxGemNumOneEquip> holes{&c.wt1,  &c.wt2,  &c.wt3,  &c.wt4,  &c.wt5,
                                                                      &c.wt6,  &c.wt7,  &c.wt8,  &c.wt9,  &c.wt10,
                                                                      &c.wt11, &c.wt12, &c.wt13, &c.wt14, &c.wt15};
    return *nth(holes, hole);
}

// The slot is chosen before the hole, because choosePosition clears the hole and the model's
// suggestion for the hole depends on _position. Both choices are forced, since a reopened page may
// land on the same numbers with changed data behind them.
void EquipGemView::active(int /*tab*/) {
    CharacterController::get().setBgImg("jpg/fullscreenBg02.jpg");
    // Has to be set before choosePosition, whose call to turnRings then places the rings without a
    // swing.
    _isFirstRun = true;
    for (int position = 1; position <= SLOTS; ++position) refreshCell(position);
    choosePosition(gems().getChooseEquipPosWhenOpenView(), true);
    chooseHole(gems().getChooseHolePosWhenOpenView(_position), true);
}

// An empty slot loses its icon and frame but still gets its level and red dot, as those come from
// the gem model and not from the worn piece.
void EquipGemView::refreshCell(int position) {
    const layout::GemEquipCell cell{cellOf(position)};
    cell.selectFrame->setVisible(position == _position);
    cell.simgIconBg->setVisible(false);
    const auto worn = BagModel::get().getPlayerEquipOnBodyByPos(position);
    if (worn) {
        PropItem::createItem(cell.icon, PropsController::createPropsVo({.itemTid = worn->itemTid}),
                             {.notTips = true, .notShowCnt = true});
    } else {
        PropItem::clear(cell.icon);
    }
    cell.icon->setVisible(worn != nullptr);
    cell.simgFrame->setVisible(worn != nullptr);
    cell.blabLevel->setText(std::to_string(gems().getOneEquipTotalLev(position)));
    UIUtil::setRedDocVisible(cell, gems().getOneEquipHasRedPt(position));
}

void EquipGemView::choosePosition(int position, bool isForced) {
    if (position == _position && !isForced) return;
    // Runs while _position still names the old slot, the only record of which frame is lit.
    layout::GemEquipCell{cellOf(_position)}.selectFrame->setVisible(false);
    _position = position;
    refreshRightPanel();
    refreshCentre();
    refreshBadge();
    for (int hole = 1; hole <= MaxGemNumOneEquip; ++hole) refreshHole(hole);
    refreshOneKeyDot();
    // One hole decides for the group: holes 8 to 15 appear when the Tenaci hole is open and are
    // hidden otherwise, whatever their own state.
    const bool showsElements = gems().getHoleVo(position, GemType::Tenaci)->isOpen();
    for (int hole = ELEMENT_HOLES_FROM; hole <= MaxGemNumOneEquip; ++hole) holeWidget(hole)->setVisible(showsElements);
    layout::GemEquipCell{cellOf(position)}.selectFrame->setVisible(true);
    // Forced because the hole may already be 0. It also takes the choice mark off the old hole and
    // redraws the right panel, which was drawn above with the old hole number.
    chooseHole(0, true);
    turnRings();
}

void EquipGemView::turnRings() {
    const auto inner = _ui.center.inner;
    const auto outer = _ui.center.outter;
    // A quick change of slot can come while the last turn is running; without the stop, two
    // actions would set the same angle.
    inner->stopAllActions();
    outer->stopAllActions();
    if (_isFirstRun) {
        inner->setRotation(0);
        outer->setRotation(0);
        _isFirstRun = false;
        return;
    }
    // Jumps to the start angle first, so that each turn covers the same arc wherever the previous
    // one was stopped.
    inner->setRotation(_innerRest + INNER_SWING);
    outer->setRotation(_outerRest + OUTER_SWING);
    inner->runAction(engine::action::rotateTo(RING_SECONDS, _innerRest + INNER_SETTLE));
    outer->runAction(engine::action::rotateTo(RING_SECONDS, _outerRest + OUTER_SETTLE));
}

// A locked hole shows the level it opens at, returns false and leaves the earlier choice standing.
// The hole already chosen still returns true, so a second click on it opens the gem's tip through
// onHoleClicked.
bool EquipGemView::chooseHole(int hole, bool isForced) {
    const auto vo = gems().getHoleVo(_position, hole);
    if (vo && vo->getHoleState() == GemHoleState::Locked) {
        TipController::get().showMsgOnNode(lang(text::GemHoleOpensAt, GemHoles::getHoleMinOpenLv(hole)));
        return false;
    }
    if (hole != _hole || isForced) {
        // Hole 0 has no widget, so both changes of the choice mark skip it.
        if (_hole != 0) holeWidget(_hole).choice->setVisible(false);
        // Assigned before the panel is refreshed, because refreshRightPanel reads _hole.
        _hole = hole;
        refreshRightPanel();
        if (hole != 0) holeWidget(hole).choice->setVisible(true);
    }
    return true;
}

void EquipGemView::onHoleClicked(int hole) {
    if (!chooseHole(hole)) return;
    if (const auto vo = gems().getHoleVo(_position, hole); vo && vo->getGemTid() != 0)
        TipController::get().showPlayerGemLevupTips(vo);
}

// Expects a hole number from 1 to MaxGemNumOneEquip and draws it for the slot in _position. The
// lock, the plus and the gem icon depend on different states, so at most one of the three is
// visible.
void EquipGemView::refreshHole(int hole) {
    const layout::GemHole& widget = holeWidget(hole);
    const auto vo = gems().getHoleVo(_position, hole);
    const int level = vo->getCurGemLv();
    widget.wtLevel.level->setText(std::to_string(level));
    widget.wtLevel->setVisible(level > 0);
    widget.info->setText(typeName(hole));
    const int state = vo->getHoleState();
    // CanReplace and CanLevUp also mean that a gem sits in the hole, so its icon stays visible in
    // all three states.
    const bool hasGem =
        state == GemHoleState::HasInlay || state == GemHoleState::CanReplace || state == GemHoleState::CanLevUp;
    widget.imgArrowOrRedDot->setVisible(vo->getHasRedPt());
    widget.imgPlus->setVisible(state == GemHoleState::NoGem || state == GemHoleState::CanInlay);
    widget.lock->setVisible(state == GemHoleState::Locked);
    widget.Icon->setVisible(hasGem);
    if (hasGem) widget.Icon->setPictureName(vo->getCurGemIconUrl());
}

// Unlike the small cells, this icon is created without notTips.
void EquipGemView::refreshCentre() {
    const auto& centre = _ui.center.imgItem;
    centre.simgIconBg->setVisible(false);
    const auto worn = BagModel::get().getPlayerEquipOnBodyByPos(_position);
    if (worn) {
        PropItem::createItem(centre.icon, PropsController::createPropsVo({.itemTid = worn->itemTid}),
                             {.notShowCnt = true});
    } else {
        PropItem::clear(centre.icon);
    }
    centre.icon->setVisible(worn != nullptr);
    centre.simgFrame->setVisible(worn != nullptr);
}

// The next row to reach; with all met, the last.
void EquipGemView::refreshBadge() {
    // With 0 rows met this is row 1, and with 8 met it stays at 8 instead of 9. The picture stops
    // earlier: row 7 still uses img_gemtext05.png.
    const int row = std::min(gems().getOneEquipGemAchieve(_position) + 1, LEVEL_EFFECT_ROWS);
    const auto data = findNth(conf(table::gem_single_lev).rows(), row);
    const auto& badge = _ui.center.wtLevelEnhance;
    badge.addTypeImg->setPictureName(fmt::format("img_gemtext{:02}.png", std::min(row, BADGE_PICTURES)));
    if (!data || data->attrs.empty()) return;
    badge.blabLevel->setText(std::to_string(data->para));
    const AttrEntry& attr = data->attrs.front();
    // The table holds hundredths of a percent, so 250 is shown as 2.5 with the percent sign.
    badge.blabAttribute->setText(
        fmt::format("{}+{}%", AttributeConsts::getAttrDes(attr.type), numberText(attr.value / 100.0)));
}

// Uses the same test as onOneKey, so the dot is lit when a click would have something to raise.
void EquipGemView::refreshOneKeyDot() {
    UIUtil::setRedDocVisible(_ui.scRightPanel.attribute.btnUpGrade, gems().getOneEquipCanOneKeyLevup(_position));
}

// Picks one of the four pages, and the order of the tests matters. A worn piece without holes wins
// over all else, then a chosen hole, then an empty slot. Call it after _position, _hole or the
// model's gems change.
void EquipGemView::refreshRightPanel() {
    const auto& panel = _ui.scRightPanel;
    panel.wtNoGem2.btn_back->setVisible(true);
    const auto worn = BagModel::get().getPlayerEquipOnBodyByPos(_position);
    const std::string slotName = BagDefine::PlayerEquipType2Name(_position);
    if (worn && !GemHoles::getOneEquipHasHole(worn.get())) {
        panel->setState(NO_EQUIPMENT_PAGE);
        panel.wtNoGem1.labNoequip->setText(lang(text::GemNoHoles));
        panel.wtNoGem1.labEquipment->setText(slotName);
        return;
    }
    // Comes before the test for an empty slot, so a chosen hole shows its gems or the ways to get
    // one even when nothing is worn.
    if (const auto hole = gems().getHoleVo(_position, _hole)) {
        if (hole->checkHasGemInlay()) return showGems(*hole);
        return showWaysToGet(hole->getLev1GemTid(), typeName(_hole) + "宝石", true);
    }
    if (!worn) {
        panel->setState(NO_EQUIPMENT_PAGE);
        panel.wtNoGem1.labNoequip->setText(lang(text::GemNothingWorn));
        panel.wtNoGem1.labEquipment->setText(slotName);
        return;
    }
    // With no hole chosen, a slot with neither gems nor a red dot would have an empty attribute
    // page. It shows how to get the first attack gem instead, without a back button, as there is
    // no hole to go back from.
    if (gems().getOneEquipHasRedPt(_position) || gems().getEquipGemNum(_position) > 0) return showAttributes();
    showWaysToGet(gems().getHoleVo(_position, GemType::Attack)->getLev1GemTid(), "", false);
}

void EquipGemView::showAttributes() {
    const auto& page = _ui.scRightPanel.attribute;
    _ui.scRightPanel->setState(ATTRIBUTE_PAGE);
    page.labEquipment->setText(BagDefine::PlayerEquipType2Name(_position));
    // The rows and the fight number come from one result, so they describe the same set of gems.
    const auto sums = gems().getEquipGemAttrList(_position);
    page.attrList->clearItems();
    for (const auto& [type, value] : sums.attributes) {
        const auto row = page.attrList->addItem<layout::GemMain::ScRightPanel::Attribute::AttrRow>();
        row.attName->setText(AttributeConsts::getAttrDes(type));
        row.attValue->setText(std::to_string(value));
    }
    page.fight->setText(std::to_string(sums.fight));
}

// The first row's inlay button is red when its gem would raise the hole's fight.
void EquipGemView::showGems(GemHoleVo& hole) {
    const auto& page = _ui.scRightPanel.equipDepost;
    _ui.scRightPanel->setState(GEMS_PAGE);
    page.labEquipment->setText(typeName(_hole) + "宝石");
    page.pgv1->clearItems();
    bool isFirst = true;
    for (const Item& gem : hole.getHoleGemListInBag()) {
        const auto row = page.pgv1->addItem<layout::GemMain::ScRightPanel::EquipDepost::GemRow>();
        row.level->setText(fmt::format("{}级", GemTables::gemLevel(gem->itemTid)));
        UIUtil::setNameColorByStep(row.level, gem->getDefaultcolor(), NameColors::ExceptBag);
        row.amount->setText(fmt::format("{}个", gem->cnt));
        // Compares the bag's gem with what the hole gives now. A gem of 100 against a hole of 120
        // gives -20, shown as 20 beside the down arrow; a gain of 0 hides both.
        const std::int64_t gain = GemFights::getOneGemFight(gem->itemTid) - hole.getFight();
        row.point->setVisible(gain != 0);
        row.fight->setVisible(gain != 0);
        row.point->setPictureName(gain > 0 ? "img_up.png" : "img_down.png");
        row.fight->setText(std::to_string(gain > 0 ? gain : -gain));
        UIUtil::setNameColorByStep(row.fight, gain > 0 ? 1 : 5, NameColors::ExceptBag);
        PropItem::createItem(row.icon, gem);
        row.imgSelect->setVisible(false);
        UIUtil::setRedDocVisible(row.ware, isFirst && hole.isOpen() && gain > 0);
        isFirst = false;
        // The item id is copied because the loop's variables are gone by the time of the click.
        // The hole is not captured: inlay reads _hole then.
        bindEvent(row.ware, [this, tid = gem->itemTid] { inlay(tid); });
    }
}

void EquipGemView::showWaysToGet(int gemTid, const std::string& title, bool withBack) {
    const auto& page = _ui.scRightPanel.wtNoGem2;
    _ui.scRightPanel->setState(WAYS_PAGE);
    page.labEquipment->setText(title);
    page.labContent->setText(lang(text::GemWaysToGet));
    page.btn_back->setVisible(withBack);
    page.pgvWaytoGet->clearItems();
    // An id without item data leaves the list empty under its title; the check comes before an
    // ItemTemplate is built from the id.
    if (!ConfigManager::getItemData(gemTid)) return;
    for (const GetWay& way : ItemTemplate(gemTid).getGetWays()) {
        const auto row = page.pgvWaytoGet->addItem<layout::GemMain::ScRightPanel::WtNoGem2::WayRow>();
        row.labelName->setText(way.caption);
        bindEvent(row,
                  [link = way.link, gemTid] { PropsController::get().onGetWayClick({.id = link, .itemTid = gemTid}); });
    }
}

// The time is stored before the check for something to raise, so a click that finds nothing also
// starts the gap. A click refused as too quick does not extend it.
void EquipGemView::onOneKey() {
    const std::int64_t now = GameData::get().getServerTime();
    if (now - _lastOneKey < ONE_KEY_GAP) return TipController::get().showMsgOnNode(lang(text::GemTooQuick));
    _lastOneKey = now;
    if (!gems().getOneEquipCanOneKeyLevup(_position))
        return TipController::get().showMsgOnNode(lang(text::GemNothingToRaise));
    EquipGemController::get().reqGemStoneLvUp(_position, 0);
}

// Checks the hole again at the time of the click. The request carries the slot and the gem but no
// hole number.
void EquipGemView::inlay(int gemTid) {
    const auto hole = gems().getHoleVo(_position, _hole);
    if (!hole) return;
    if (hole->getHoleState() == GemHoleState::Locked)
        return TipController::get().showMsgOnNode(lang(text::GemHoleOpensAt, GemHoles::getHoleMinOpenLv(_hole)));
    if (hole->getGemTid() == gemTid) return TipController::get().showMsgOnNode(lang(text::GemSocketed));
    EquipGemController::get().reqGemStonePutOn(_position, gemTid);
}

// Both calls read the model again for the chosen slot, and the panel is rebuilt because its list
// and gains depend on what the hole holds.
void EquipGemView::onHoleChange(const Event::GemHoleChange& event) {
    refreshHole(event.gemPos);
    refreshRightPanel();
}

// The centre, badge and one-key dot exist once, for the chosen slot, so other slots only get their
// cell redrawn.
void EquipGemView::onEquipChange(const Event::GemEquipChange& event) {
    if (event.equipPos == _position) {
        refreshCentre();
        refreshBadge();
        refreshOneKeyDot();
    }
    refreshCell(event.equipPos);
}

void EquipGemView::onHoleLevelUp(const Event::GemHoleLevUp& event) {
    // The hole widgets are shared by all slots, so a rise in another slot would play its effect on
    // the wrong gem.
    if (event.equipPos != _position) return;
    UIUtil::addEffectRo(holeWidget(event.gemPos), HOLE_RISE_EFFECT, {.once = true, .remove = true});
}
