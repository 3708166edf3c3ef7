/*
 * Shows the dresses in a list, draws the selected one with its attributes, cost, figure and fight
 * value, and sends the requests to activate, strengthen or wear it. refreshView reads the list
 * anew and settles the selection, then setSelectDress redraws the four parts of the page from
 * _selectDressID. Ownership and step are not kept here: the free helpers ask the character model
 * on each refresh. The request handlers leave the page as it is, and the redraw comes with the
 * global events for dresses and the bag. active has to run first, because it creates the figure
 * that each selection updates.
 */
#include "zelgame/character/view/DressView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/dress.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using CharacterDefine::DressAttribute;
using CharacterDefine::DressStep;

// The values are the state numbers passed to wearState, so their order is tied to the layout.
enum DressWearState { DressWorn, DressWearable, DressNotOwned };
/// The dresses that are not selected stand back a little.
constexpr float UNSELECTED_DRESS_SCALE = 0.8F;
// State numbers of the cost box, which holds one button for each action. Reordering them would
// bring up a different button for the same action.
enum DressAction { DressGoAndGet, DressStrengthen, DressActivate };

// Ownership is read from the limit time in the model: the result is only tested as a bool, and the
// time is not compared with the clock here.
bool ownsDress(int dressId) {
    return static_cast<bool>(CharacterController::getModel().getDressLimitTimeByTid(dressId));
}

// Looks up the row for the step the model holds now. The result can be null, so the callers test
// it before they read attributes or fight value.
Ptr<const DressStep> presentDressStep(int dressId) {
    return CharacterDefine::findDressStep(dressId, CharacterController::getModel().getDressStep(dressId));
}

/// Only an owned dress below the highest step shows what comes next.
Ptr<const DressStep> nextDressStep(int dressId) {
    const int step = CharacterController::getModel().getDressStep(dressId);
    // At DRESS_MAX_STEP there is no further row to ask for. The null result makes the gain texts
    // empty and the fight gain zero.
    if (!ownsDress(dressId) || step >= CharacterDefine::DRESS_MAX_STEP) return nullptr;
    return CharacterDefine::findDressStep(dressId, step + 1);
}

// Special attributes are held in hundredths of a percent: 1250 is divided to 12.5 before the
// percent sign is added. Other attributes are written as plain whole numbers.
std::string dressValueText(int attribute, std::int64_t value) {
    return AttributeConsts::isSpecialAttr(attribute) ? numberText(static_cast<double>(value) / 100) + "%"
                                                     : std::to_string(value);
}

// Finds the same attribute type in the next step and returns the difference, so 300 now and 420
// next give 120. The text is empty when there is no next step, when that step lacks the attribute,
// or when its value is not higher.
std::string dressGainText(const DressAttribute& attribute, Ptr<const DressStep> next) {
    if (!next) return {};
    const auto found = std::ranges::find(next->attList, attribute.attrType, &DressAttribute::attrType);
    if (found == next->attList.end() || found->value1 <= attribute.value1) return {};
    return dressValueText(attribute.attrType, found->value1 - attribute.value1);
}

}  // namespace

void DressView::bindAllEvents() {
    bindEvent(_ui.cost.state.btnStrength, &DressView::onBtnStrength);
    bindEvent(_ui.cost.state.btnActivation, &DressView::onBtnActivation);
    bindEvent(_ui.cost.state.btnGo, &DressView::showGetPathPanel);
    // A click bound here runs onWearClick alone. The event that moves the guide on comes from
    // guideWear, which calls the same handler first.
    bindEvent(_ui.wearState.guideWear, &DressView::onWearClick);
}

void DressView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDressView>(&DressView::refreshView);
    // Redraws the current selection without reading the list of shown dresses again, unlike
    // UpdateDressView, which rebuilds both.
    addGlobalEventHandler<Event::UpdateDress>([this] { setSelectDress(_selectDressID); });
    addGlobalEventHandler(&DressView::onBagRefresh);
}

void DressView::onBagRefresh(const Event::BagRefresh& event) {
    // Bag changes that do not touch dress material are dropped, which spares a full redraw.
    if (CharacterController::get().changesDressMaterial(event)) refreshView();
}

void DressView::active(std::optional<int> dressId) {
    CharacterController::get().setBgImg("jpg/fullscreenBg04.jpg");
    // The figure must exist before refreshView, since that ends in refreshPlayerModel, which
    // updates it.
    _figure = UIUtil::createPlayerFigure(_ui.player);
    _selectDressID = dressId.value_or(MainPlayData::get().dress);
    refreshView();
}

// Removes the figure that active made, and closes the panel of ways to get the dress if it is
// still open.
void DressView::deactive() {
    _figure.removeFigure();
    if (_ui.getPath->isVisible()) hidePropPanel(_ui.getPath);
}

void DressView::refreshView() {
    _dressList = CharacterController::getModel().getShownDresses();
    // A selected id without a config row gives way to the first dress of the list, which must then
    // hold at least one. The test is on the config and not on the list, so a valid dress that is
    // not listed stays selected, with no item marked.
    setSelectDress(ConfigManager::getDress(_selectDressID) ? _selectDressID : _dressList.at(0));
}

// Single point through which the selection changes. The id needs a row in the dress table, because
// the name picture is read from that row.
void DressView::setSelectDress(int dressId) {
    _selectDressID = dressId;
    refreshDressItem();
    refreshDressAttList();
    refreshNeedItem();
    refreshPlayerModel();
}

void DressView::refreshDressItem() {
    // The count is set first, so that getItem finds an item for each dress.
    _ui.lvDress->setItemCount(countOf(_dressList));
    for (int index = 0; const int dressId : _dressList) {
        const layout::Dress::DressItem item{_ui.lvDress->getItem(index++)};
        const auto row = confById(table::dress, dressId);
        item.dressName->setText(row->name);
        item.icon->setPictureName(fmt::format("icons/cloth/{}.png", row->icon));
        item.icon->setGrayEnabled(!ownsDress(dressId));
        item.lock->setVisible(!ownsDress(dressId));
        item.worn->setVisible(dressId == MainPlayData::get().dress);
        item.choose->setVisible(dressId == _selectDressID);
        item->setScale(dressId == _selectDressID ? 1 : UNSELECTED_DRESS_SCALE);
        UIUtil::setRedDocVisible(item, CharacterController::getModel().canImproveDress(dressId), -6, -6);
        // The id is captured by value, as the loop variable is gone when the click comes. Clicking
        // the dress that is already selected does nothing.
        bindEvent(item, [this, dressId] {
            if (dressId != _selectDressID) setSelectDress(dressId);
        });
    }
}

void DressView::refreshDressAttList() {
    std::vector<AttributeLine> lines;
    if (const auto step = presentDressStep(_selectDressID)) {
        for (const DressAttribute& attribute : step->attList) {
            const auto display = AttributeConsts::Attr(attribute.attrType);
            if (!display) log_warn("the dress {} has the unknown attribute {}", _selectDressID, attribute.attrType);
            // An unknown attribute has no name to show and is skipped after the warning. Values of
            // zero or less are left out silently.
            if (!display || attribute.value1 <= 0) continue;
            lines.push_back({display->name(), dressValueText(attribute.attrType, attribute.value1),
                             dressGainText(attribute, nextDressStep(_selectDressID))});
        }
    }
    AttributeLines::show(_ui.attributes, lines);
}

void DressView::refreshNeedItem() {
    const CharacterModel& model = CharacterController::getModel();
    const DressCost cost = model.getDressNeedItemNum(_selectDressID);
    const bool canImprove = model.canImproveDress(_selectDressID);
    // An owned dress offers strengthening even when material is short, and onBtnStrength deals
    // with the shortage. A dress not owned can be activated if the model allows it; otherwise the
    // button leads to the ways to get it.
    const DressAction action = ownsDress(_selectDressID) ? DressStrengthen : canImprove ? DressActivate : DressGoAndGet;
    _ui.labCostTitle->setText(lang(action == DressGoAndGet ? text::GetWaysTitle : text::DressCostTitle));
    _ui.cost->setVisible(cost.itemTid.has_value());
    _ui.highest->setVisible(!cost.itemTid);
    // Without a cost item the label for the highest step has taken the place of the cost box.
    // Everything below reads the item id and must not run without it.
    if (!cost.itemTid) return;

    const Item material = PropsController::createPropsVo({.itemTid = *cost.itemTid});
    const std::int64_t held = BagModel::get().getCntByItemTId(*cost.itemTid);
    PropItem::createItem(_ui.cost.item, material);
    _ui.cost.itemName->setText(material->getName());
    _ui.cost.count->setText(fmt::format("{} / {}", held, cost.count));
    // Holding exactly the needed count is enough: 5 of 5 is good, 4 of 5 is bad.
    _ui.cost.count->setTextColor(held < cost.count ? "bad" : "good");
    _ui.cost.state->setState(action);
    // Both buttons get the red dot whichever state is showing, so neither keeps a mark from the
    // dress selected before.
    UIUtil::setRedDocVisible(_ui.cost.state.btnStrength, canImprove);
    UIUtil::setRedDocVisible(_ui.cost.state.btnActivation, canImprove);
}

void DressView::refreshPlayerModel() {
    _figure.updateFigure(_selectDressID);
    const bool isWorn = _selectDressID == MainPlayData::get().dress;
    _ui.wearState->setState(isWorn ? DressWorn : ownsDress(_selectDressID) ? DressWearable : DressNotOwned);
    // The number is padded to two digits, so a name_res of 7 gives clothName_07.png.
    _ui.imgName->setPictureName(
        fmt::format("icons/cloth/clothName_{:02}.png", confById(table::dress, _selectDressID)->name_res));
    const auto numeral = Common::getChineseNum(CharacterController::getModel().getDressStep(_selectDressID));
    _ui.labStep->setText(Common::stringInsert(lang(text::StepN, numeral.value()), "\n"));

    const auto step = presentDressStep(_selectDressID);
    const auto next = nextDressStep(_selectDressID);
    const std::int64_t fight = step ? step->fight : 0;
    // With 1500 now and 1800 at the next step the gain is 300. Without a next step it is 0, and
    // the label is hidden below.
    const std::int64_t gain = next ? next->fight - fight : 0;
    _ui.labFight->setText(AttributeLines::fightText(fight));
    _ui.labFightGain->setText(gain);
    _ui.labFightGain->setVisible(gain > 0);
}

void DressView::onBtnStrength() {
    // The model is asked again at the click. If the dress cannot be improved, no request is sent;
    // the ways to get material open and a message explains why.
    if (CharacterController::getModel().canImproveDress(_selectDressID))
        return BagController::get().reqDressStren(_selectDressID);
    showGetPathPanel();
    TipController::get().showMsgOnNode(lang(text::NotEnoughMaterial));
}

void DressView::onBtnActivation() {
    // Activation means using one piece of the first item in the dress row, so that row has to name
    // at least one.
    BagController::get().reqBagUseByTid(confById(table::dress, _selectDressID)->item_id.at(0), 1);
}

void DressView::onWearClick() {
    game().audio().playEffect("ui_szcd");
    BagController::get().requestWearDress(_selectDressID);
}

void DressView::showGetPathPanel() {
    const auto row = confById(table::dress, _selectDressID);
    const auto ways = _ui.getPath.ways;
    ways->setItemCount(countOf(row->link));
    for (int index = 0; const int link : row->link) {
        // The lists link and language run in parallel. The index is read before it is raised, so
        // the first button takes text 0 and is named btnWayToGet1.
        const auto button = ways->getItem(index).as<zel::Button>();
        button->setText(lang(row->language.at(index)));
        button->setName(fmt::format("btnWayToGet{}", ++index));
        bindEvent(button, [link] { PropsController::get().openGetWayLink({.id = link}); });
    }
    showPropPanel(_ui.getPath);
}

void DressView::onCreate() {
    constexpr int GUIDE = GuideDefine::GUIDE_ID::DRESS_OPEN_GUIDE;
    // Selected follows as 3. These numbers are the guide's own steps, so inserting a value before
    // one of them would bind it to another step.
    enum Step { PageOpened = 2, Selected };
    followGuide(*this, {}, {GUIDE, PageOpened});
    followGuide(*this, _ui.wearState.guideWear, {GUIDE, Selected}, {.hole = _ui.wearState.guideWear});
}

// The owned dresses lead the list: a new character's is the default dress he wears, then the starter dress.
void DressView::guideSelectDress() {
    // Positions count from 1, so this is the second dress. With a shorter list the selection stays
    // as it was.
    if (const auto second = findNth(_dressList, 2)) setSelectDress(*second);
    // Has to come after setSelectDress, which sets this state from the model and would overwrite
    // it. It brings up the wearable state that the guide goes on with, whatever the model says.
    _ui.wearState->setState(DressWearable);
    fireGlobalEvent(Event::GuideNextStep{});
}

// Does what a click on the wear button does, then moves the guide on.
void DressView::guideWear() {
    onWearClick();
    // The character window waits for the player before it closes the guide.
    fireGlobalEvent(Event::GuideNextStep{});
}
