/*
 * Runs the compose page: a list of classes and their recipes, and a panel for the chosen recipe
 * with its materials, fee and count. buildList fills the rows, and filling the selected row calls
 * refreshMiddle, which reloads the panel and resets the count. Steps, the maximum button and the
 * make-up tick change _count or _most and then refresh the dependent texts and the button. A click
 * on compose passes through compose and ask before the request goes to ForgingController. Bag
 * changes and finished compositions refresh the panel and the list again.
 */
#include "zelgame/forging/view/ComposeView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "texts/common.h"
#include "texts/forging.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

namespace {

using namespace ForgingConst;
constexpr double COMPOSE_REBUILD_DELAY = 0.01;
constexpr int COMPOSED_EFFECT = 70007;
constexpr engine::Vec2 COMPOSE_COPPER_TIP_AT{100, 20};
constexpr int APPEARANCE_ITEM_TYPE = 30;
// Read with a currency that counts from 1, so the order of the entries matters.
constexpr auto CURRENCY_ICONS = std::array{"img_money01.png", "img_money.png", "img_money02.png", "img_money.png"};

ForgingModel& composeModel() {
    return ForgingController::getModel();
}

Item composeItem(int tid) {
    return PropsController::createPropsVo({.itemTid = tid});
}

/// The name in its quality's colour, as a font element.
std::string colouredName(int tid) {
    const Item item = composeItem(tid);
    // The name is escaped before it is wrapped, so that characters in it are not read as markup.
    return QualityLooks::inNameColor(zel::escapeMarkup(item->getName()), item->getDefaultcolor());
}

// 0 for a recipe outside these groups; ask then leaves the word out of its question.
int kindWordOf(int recipe) {
    using namespace ComposeMaterial;
    switch (recipe) {
        case MountMiddleMaterial:
        case MountTopMaterial: return text::ComposeAskMount;
        case WingMiddleMatrial:
        case WingTopMaterial: return text::ComposeAskWing;
        case EquipPrimaryMaterial:
        case EquipMiddleMaterial:
        case EquipTopMaterial:
        case EquipSpecialMaterial: return text::ComposeAskEquip;
        default: return 0;
    }
}

/// 0.2 s between steps, 0.1 s after a second's hold and 0.05 s after two.
double composeRhythm(double secondsHeld) {
    return secondsHeld > 2 ? 0.05 : secondsHeld > 1 ? 0.1 : 0.2;
}

}  // namespace

void ComposeView::onCreate() {
    _ui.wtRecipe.imgSuccess->setVisible(false);
    _ui.wtRecipe.imgRedDot->setVisible(false);
}

void ComposeView::bindAllEvents() {
    bindEvent(_ui.wtRecipe.wtNotenough.wtCheck, &ComposeView::onMakeUpClicked);
    bindEvent(_ui.filter, &ComposeView::onFilterClicked);
    bindEvent(_ui.wtRecipe.btnMax, &ComposeView::onMaxClicked);
    bindEvent(_ui.wtRecipe.btnCompose, &ComposeView::onCompose);
    // Both buttons share step, whose result says whether the count changed.
    _hold.bind(_ui.wtRecipe.btnAdd1, [this](double) { return step(true); }, {.rhythm = composeRhythm});
    _hold.bind(_ui.wtRecipe.btnReduce1, [this](double) { return step(false); }, {.rhythm = composeRhythm});
}

void ComposeView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ComposeView::onBag);
    addGlobalEventHandler(&ComposeView::onComposed);
}

// A position past the end of the list shows no recipe.
void ComposeView::active(int /*subIndex*/, std::optional<int> composeClass, std::optional<int> position) {
    _materials = ComposeRules::initComposeMaterialTid();
    _selectedClass = composeClass ? *composeClass : composeModel().getTabNum();
    _selectedPosition = position ? *position : composeModel().getTabBoxNum();
    _recipes = ComposeRules::getTabBoxDatas(_selectedClass);
    // 0 stands for no recipe shown; onBag and onComposed then leave the panel alone.
    _shownRecipe = 0;
    _count = 1;
    _isMakeUp = false;
    _isOnlyComposable = false;
    // Opened on a position past the end of its class, the page shows no recipe until one is chosen.
    _ui.wtRecipe->setVisible(false);
    _ui.labPickRecipe->setVisible(true);
    // Has to come last: it reads the selection and recipes set above, and filling the selected row
    // shows the panel that was just hidden.
    buildList();
}

// Ends a running hold, so that it does not go on stepping the count of a closed page.
void ComposeView::deactive() {
    _hold.stop();
    UIUtil::removeEffect(_ui.wtRecipe.equipTotal, COMPOSED_EFFECT);
}

// Puts off work that a click on a list row asks for. buildList refills the very list that holds
// the clicked row, so it runs after the click handler has returned.
void ComposeView::later(std::function<void()> action) {
    game().timer().delayCallback(COMPOSE_REBUILD_DELAY, {whileOpen(), [action = std::move(action)] { action(); }});
}

// Also refreshes the panel when the selected recipe is among the entries, which sets the count
// back.
void ComposeView::buildList() {
    std::vector<int> classes;
    for (const auto& [composeClass, name] : ComposeRules::getTabListDatas()) classes.push_back(composeClass);
    std::vector<std::pair<int, int>> entries;
    for (int position = 1; const int recipe : _recipes) {
        if (!_isOnlyComposable || ComposeRules::isCanCompose(recipe)) entries.emplace_back(recipe, position);
        // Counts filtered recipes too, so a position means the same with the filter on or off. If
        // only the third recipe can be composed, it is listed alone but keeps position 3.
        ++position;
    }
    _list.build(
        classes, _selectedClass, entries,
        [this](Ptr<zel::Widget> row, int composeClass, bool isOpen) { fillClassRow(row, composeClass, isOpen); },
        [this](Ptr<zel::Widget> row, int recipe, int position) { fillRecipeRow(row, recipe, position); });
    _ui.filter.tick->setVisible(_isOnlyComposable);
}

void ComposeView::fillClassRow(Ptr<zel::Widget> row, int composeClass, bool isOpen) {
    const layout::EquipmentCompose::WtType cell{row};
    const std::string name = ComposeRules::getTabListDatas().at(composeClass);
    cell.labNormal->setText(name);
    cell.labSelected->setText(name);
    cell->setState(isOpen ? 1 : 0);
    cell.redDot->setVisible(ComposeRules::getIsTabListShowRed(composeClass).first);
    // Each state has its own page, so both need the handler for the row to react when open and
    // when closed.
    bindEvent(row.as<zel::StateContainer>()->getPage(0), [this, composeClass] { onClassClicked(composeClass); });
    bindEvent(row.as<zel::StateContainer>()->getPage(1), [this, composeClass] { onClassClicked(composeClass); });
}

void ComposeView::fillRecipeRow(Ptr<zel::Widget> row, int recipe, int position) {
    const layout::EquipmentCompose::Tabbox cell{row};
    const Item item = composeItem(recipe);
    cell.labTabName->setText(item->getName());
    PropItem::createItem(cell.cell, item, {.notTips = true, .notShowCnt = true});
    const bool canCompose = ComposeRules::isCanCompose(recipe);
    cell.imgCanCompose->setVisible(canCompose);
    cell.labCount->setText(canCompose ? fmt::format("({}个)", ComposeRules::getMaxNumber(recipe)) : "");
    cell.redDot->setVisible(canCompose && ComposeRules::isSatisfyShowRedDot(recipe));
    const bool isSelected = position == _selectedPosition;
    cell.selected->setVisible(isSelected);
    // The panel follows the list: this is how a recipe chosen by active gets shown.
    if (isSelected) refreshMiddle(recipe);
    bindEvent(row, [this, recipe, position] { onRecipeClicked(recipe, position); });
}

// A click on the open class closes it by selecting class 0. Position 0 matches no row, since
// positions start at 1, so the panel keeps the recipe it showed before.
void ComposeView::onClassClicked(int composeClass) {
    _selectedClass = composeClass == _selectedClass ? 0 : composeClass;
    _recipes = ComposeRules::getTabBoxDatas(_selectedClass);
    _selectedPosition = 0;
    later([this] { buildList(); });
}

void ComposeView::onRecipeClicked(int recipe, int position) {
    // A second click on the selected recipe must not reset the count that the player has set.
    if (position == _selectedPosition) return;
    for (const auto& row : _list.entryRows()) {
        // Moves the marker on the existing rows, so choosing a recipe needs no rebuild of the
        // list.
        layout::EquipmentCompose::Tabbox{row}.selected->setVisible(row->getIntParam("tag") == recipe);
    }
    _selectedPosition = position;
    _isMakeUp = false;
    later([this, recipe] { refreshMiddle(recipe); });
}

// The order matters. The prices and refreshFee come before the material cells, because each cell
// rewrites the make-up text from _gold, _bindGold and _count. The button comes last, as it depends
// on _isPurseEnough.
void ComposeView::refreshMiddle(int recipe) {
    _shownRecipe = recipe;
    _ui.wtRecipe->setVisible(true);
    _ui.labPickRecipe->setVisible(false);
    _gold = ComposeRules::getComposeGold(recipe);
    _bindGold = ComposeRules::getComposeBindGold(recipe);
    const Item item = composeItem(recipe);
    _ui.wtRecipe.labName->setText(item->getName());
    UIUtil::setNameColorByStep(_ui.wtRecipe.labName, item->getDefaultcolor());
    PropItem::createItem(_ui.wtRecipe.equipTotal, item, {.notShowCnt = true});
    const auto materials = ComposeRules::getMaterials(recipe);
    refreshFee();
    _ui.wtRecipe.pgvProps->clearItems();
    for (const RewardRecord& material : materials) {
        // The panel shows at most five materials.
        if (_ui.wtRecipe.pgvProps->getItemCount() >= 5) break;
        fillMaterialCell(_ui.wtRecipe.pgvProps->addItem<layout::EquipmentCompose::WtRecipe::PropCell>(), material);
    }
    _ui.wtRecipe.wtNotenough.wtCheck.tick->setVisible(_isMakeUp);
    // Making up is offered when the recipe has a make-up price and the materials do not allow even
    // one composition.
    _ui.wtRecipe.wtNotenough->setVisible((_gold != 0 || _bindGold != 0) && _most < 1);
    refreshButton();
}

void ComposeView::refreshFee() {
    const int currency = ComposeRules::getComposeCurrency(_shownRecipe);
    _ui.wtRecipe.wtMoney.icon->setPictureName(currency >= 1 && currency <= 4 ? nth(CURRENCY_ICONS, currency) : "");
    _fee = ComposeRules::getNeedMoneyNum(_shownRecipe);
    _most = ComposeRules::getMaxNumber(_shownRecipe);
    // Starts at the most that can be composed: 7 when 7 are possible, but 1 when none is, so that
    // the fee of one is still shown.
    _count = std::max<std::int64_t>(_most, 1);
    refreshCount();
}

// Must follow each change of _count and precede refreshButton, which reads the _isPurseEnough set
// here.
void ComposeView::refreshCount() {
    _ui.wtRecipe.ebNum->setText(std::to_string(_count));
    _isPurseEnough = totalFee() <= ComposeRules::getPlayerMoneyTypeNum(_shownRecipe);
    _ui.wtRecipe.wtMoney.lab5->setText(std::to_string(totalFee()));
    _ui.wtRecipe.wtMoney.lab5->setTextColor(_isPurseEnough ? Color::WHITE : Color::RED);
}

// Records the need and the holding that missingUnits reckons with, so the make-up text is
// rewritten after them.
void ComposeView::fillMaterialCell(const layout::EquipmentCompose::WtRecipe::PropCell& cell,
                                   const RewardRecord& material) {
    PropItem::createItem(cell.cell, composeItem(material.tid), {.notShowCnt = true});
    _needed = material.num;
    _held = BagModel::get().getCntByItemTId(material.tid);
    cell.labNum->setText(lang(_held >= _needed ? text::HeldEnough : text::HeldShort, _held, _needed));
    refreshMakeUpText();
}

// The bound price goes first: gold counts as the price only when no bound price is set.
bool ComposeView::pricedInGold() const {
    return _bindGold == 0 && _gold != 0;
}

// With a count of 3, a need of 5 and 7 held, 8 units are missing. A surplus gives 0, not a
// negative cost.
std::int64_t ComposeView::missingUnits() const {
    return std::max<std::int64_t>(0, _count * _needed - _held);
}

void ComposeView::refreshMakeUpText() {
    if (!_isMakeUp) {
        _ui.wtRecipe.wtNotenough.rlab1->setText(
            lang(pricedInGold() ? text::OfferMakeUpGold : text::OfferMakeUpBindGold));
        return;
    }
    // 8 missing units at a price of 2 come to 16.
    const std::int64_t cost = missingUnits() * (pricedInGold() ? _gold : _bindGold);
    _ui.wtRecipe.wtNotenough.rlab1->setText(lang(pricedInGold() ? text::MakeUpGold : text::MakeUpBindGold, cost));
}

// With make-up ticked the button is not greyed; a shortage is then told by compose when the button
// is clicked.
void ComposeView::refreshButton() {
    const bool isGrey = !_isMakeUp && (!ComposeRules::isCanCompose(_shownRecipe) || !_isPurseEnough);
    _ui.wtRecipe.btnCompose->setGrayEnabled(isGrey);
}

// A count of 0 sets no limit on the made-up compositions.
void ComposeView::onMakeUpClicked() {
    _isMakeUp = !_isMakeUp;
    _ui.wtRecipe.wtNotenough.wtCheck.tick->setVisible(_isMakeUp);
    if (_isMakeUp) {
        const MainPlayData& player = MainPlayData::get();
        const std::int64_t unit = _needed * (pricedInGold() ? _gold : _bindGold);
        // Bound prices can be paid from both purses, gold prices from gold alone.
        const std::int64_t money = pricedInGold() ? player.getGold() : player.getGold() + player.getBindGold();
        // A need of 5 at a price of 2 makes a unit of 10, so 100 gold allow 10 compositions. A
        // unit of 0 is kept out of the division and leaves _most as it was.
        _most = unit > 0 ? money / unit : _most;
    } else {
        // Without make-up the materials set the limit again, and the count goes back to 1 because
        // it may lie above that limit.
        _most = ComposeRules::getMaxNumber(_shownRecipe);
        _count = 1;
        refreshCount();
    }
    refreshMakeUpText();
    refreshButton();
}

void ComposeView::onFilterClicked() {
    _isOnlyComposable = !_isOnlyComposable;
    buildList();
}

void ComposeView::tellAtMost() const {
    const bool isAppearanceItem = composeItem(_shownRecipe)->getType() == APPEARANCE_ITEM_TYPE;
    TipController::get().showMsgOnNode(lang(isAppearanceItem ? text::ComposeAppearanceOnce : text::ComposeAtMost));
}

void ComposeView::onMaxClicked() {
    // _most can be 0, but the count never drops below 1 here.
    _count = std::max<std::int64_t>(_most, 1);
    refreshCount();
    refreshMakeUpText();
    refreshButton();
    tellAtMost();
}

// Keeps the count between 1 and _most. The upper end tells the player why nothing happens, the
// lower end is silent.
bool ComposeView::step(bool isUp) {
    if (isUp && _count >= _most) {
        tellAtMost();
        return false;
    }
    if (!isUp && _count <= 1) return false;
    _count += isUp ? 1 : -1;
    refreshCount();
    refreshMakeUpText();
    refreshButton();
    return true;
}

void ComposeView::onCompose() {
    // The composition itself runs from the callback handed to the lock.
    SettingController::get().operationLockView(SettingDefine::ComposeProp, [this] { compose(); });
}

// Checks again what the grey button shows. Without make-up, the materials are tested before the
// fee; with it, the fee comes first and then whether the missing units can be paid. Only one
// obstacle is told at a time.
void ComposeView::compose() {
    const auto feeShort = [] {
        TipController::get().showHowToBeRich(TipDefine::GoldType::FullSilver,
                                             TopCurrencyConst::GetWay(TipDefine::GoldType::FullSilver),
                                             COMPOSE_COPPER_TIP_AT);
        TipController::get().showMsgOnNode(lang(text::ComposeFeeShort));
    };
    if (!_isMakeUp) {
        if (!ComposeRules::isCanCompose(_shownRecipe))
            return TipController::get().showMsgOnNode(lang(text::ComposeMaterialShort));
        if (!_isPurseEnough) return feeShort();
        return ask(0);
    }
    if (!_isPurseEnough) return feeShort();
    if (ComposeRules::isMakeUpPaid(_shownRecipe, _count, missingUnits())) return ask(1);
    TipController::get().showMsgOnNode(lang(pricedInGold() ? text::MakeUpGoldShort : text::MakeUpBindGoldShort));
}

void ComposeView::ask(int gold) {
    const int recipe = _shownRecipe;
    // Takes count and recipe by value, so the request matches the question even if the panel
    // changes while the dialog is open.
    const auto send = [count = static_cast<int>(_count), recipe, gold] {
        ForgingController::get().csRequestComposeMaterial(count, recipe, gold == 1);
    };
    // An appearance item worth its red dot is neither held nor its look owned; otherwise it is refused.
    if (ComposeRules::isSatisfyShowRedDot(recipe)) return send();
    if (ComposeRules::isHuanHuaMaterial(recipe)) return TipController::get().showMsgOnNode(lang(text::AppearanceOwned));
    if (!_asksBeforeCompose) return send();
    const int kindWord = kindWordOf(recipe);
    TipController::get().showConfirmWithNomoreHintInGame(
        lang(text::ComposeAsk, colouredName(recipe), kindWord == 0 ? "" : lang(kindWord)), {whileOpen(), send}, {},
        {whileOpen(), [this](bool isTicked) { _asksBeforeCompose = !isTicked; }},
        {.checkBoxText = lang(text::DoNotAskAgain)});
}

void ComposeView::onComposed(const Event::ComposeProps& made) {
    TipController::get().showMsgOnNode(lang(text::ComposeSucceeded, colouredName(made.tid), made.num));
    UIUtil::addEffectRo(_ui.wtRecipe.equipTotal, COMPOSED_EFFECT);
    game().audio().playEffect("ui_dzhc");
    // Needed besides buildList: the shown recipe may have no row there, when the filter hides it
    // or its class is closed.
    if (_shownRecipe != 0) refreshMiddle(_shownRecipe);
    buildList();
}

// Ignores changes that touch no compose material, since a refresh would reset the count that the
// player has set.
void ComposeView::onBag(const Event::BagRefresh& change) {
    bool touches =
        std::ranges::any_of(change.delList, [this](const auto& item) { return _materials.contains(item->itemTid); });
    for (const auto& ids : {change.addIdList, change.refreshIdList}) {
        for (const std::int64_t id : ids) {
            const auto item = BagModel::get().getItemById(id);
            // Removed items arrive as items, added and changed ones as ids to look up; an id that
            // the bag does not find is passed over.
            touches = touches || (item && _materials.contains(item->itemTid));
        }
    }
    if (!touches) return;
    if (_shownRecipe != 0) refreshMiddle(_shownRecipe);
    buildList();
}
