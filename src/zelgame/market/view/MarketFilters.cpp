/*
 * Runs the colour and level selectors and the one drop-down panel they share. A click on a
 * selector goes through onSelectorClicked to fillDropDown, which builds the option rows; a click
 * on a row goes through onOptionChosen, which relabels the selector and hands the value to the
 * model. The marked category is not stored but asked for through _markedCategory, so the owner
 * must have marked the new category before it calls switchOn.
 */
#include "zelgame/market/view/MarketFilters.h"

#include "core/utils/Lang.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/market.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"

namespace {

using namespace MarketDefine;

constexpr int OPEN = 0;
constexpr int CLOSED = 1;
constexpr float OPEN_ARROW = 180;
constexpr float CLOSED_ARROW = 0;

MarketModel& filterModel() {
    return MarketController::getModel();
}

}  // namespace

MarketFilters::MarketFilters(const layout::Market& ui, std::function<int()> markedCategory)
    : _ui(ui), _markedCategory(std::move(markedCategory)) {}

void MarketFilters::build() {
    _ui.wtOtherOptions.wtColor->subscribeEvent(zel::Clicked, {this, [this] { onSelectorClicked(ColorType); }});
    _ui.wtOtherOptions.wtLevel->subscribeEvent(zel::Clicked, {this, [this] { onSelectorClicked(LevelType); }});
    hideDropDown();
    switchOff();
}

// Gathers the parts of one selector so the other methods need no branch per kind. A kind other
// than ColorType is taken as the level. Both state pages carry a label of their own, and setLabel
// writes the two so the text stays the same when the selector opens or closes.
MarketFilters::Selector MarketFilters::selectorOf(int kind) const {
    if (kind == ColorType) {
        const auto& color = _ui.wtOtherOptions.wtColor;
        return {color, color.scState, color.btnExpand, {color.scState.wtOpen.rlName, color.scState.wtClosed.rlName}};
    }
    const auto& level = _ui.wtOtherOptions.wtLevel;
    return {level, level.scState, level.btnExpand, {level.scState.wtOpen.rlName, level.scState.wtClosed.rlName}};
}

void MarketFilters::setLabel(int kind, const std::string& text) {
    for (const auto& label : selectorOf(kind).labels) label->setText(text);
}

void MarketFilters::switchOff() {
    for (const int kind : {ColorType, LevelType}) {
        const Selector selector = selectorOf(kind);
        selector.widget->setGrayEnabled(true);
        selector.widget->setTouchEnabled(false);
    }
    setLabel(LevelType, lang(text::MarketLevelFilter));
    setLabel(ColorType, lang(text::MarketColorFilter));
    setOpen(ColorType, false);
    setOpen(LevelType, false);
    hideDropDown();
}

void MarketFilters::switchOn(int categoryId, int color, int level) {
    const Selector levelSelector = selectorOf(LevelType);
    levelSelector.widget->setGrayEnabled(false);
    levelSelector.widget->setTouchEnabled(true);
    // Reincarnation equipment is filtered by level alone, so its colour selector stays grey and
    // untouchable while the level selector works.
    const bool isReborn = categoryId == RebornEquip;
    const Selector colorSelector = selectorOf(ColorType);
    colorSelector.widget->setGrayEnabled(isReborn);
    colorSelector.widget->setTouchEnabled(!isReborn);
    refreshSelected(color, level);
}

void MarketFilters::hideDropDown() {
    _ui.wtDropDown->setVisible(false);
}

// The state container is the sole record of whether a selector is open, so setOpen must be the one
// way to change it, or the arrow would disagree.
bool MarketFilters::isOpen(int kind) const {
    return selectorOf(kind).state->getState() == OPEN;
}

void MarketFilters::setOpen(int kind, bool open) {
    const Selector selector = selectorOf(kind);
    selector.state->setState(open ? OPEN : CLOSED);
    selector.arrow->setRotation(open ? OPEN_ARROW : CLOSED_ARROW);
}

// Closes the other selector first because both share one panel. A second click on the open
// selector closes it and hides the panel.
void MarketFilters::onSelectorClicked(int kind) {
    const int other = kind == ColorType ? LevelType : ColorType;
    setOpen(other, false);
    if (isOpen(kind)) {
        setOpen(kind, false);
        return hideDropDown();
    }
    setOpen(kind, true);
    fillDropDown(kind);
}

void MarketFilters::fillDropDown(int kind) {
    const int category = _markedCategory();
    const auto values = kind == ColorType ? filterModel().getColorOptions() : filterModel().getLevelOptions(category);
    const auto& list = _ui.wtDropDown.lvOptions;
    // Handlers from the last opening go first; a row the list keeps would otherwise also answer
    // with its old kind and value.
    for (Connection& click : _optionClicks) click.disconnect();
    _optionClicks.clear();
    list->setItemCount(static_cast<int>(values.size()));
    for (int at = 0; at < static_cast<int>(values.size()); ++at) {
        const int value = values[static_cast<std::size_t>(at)];
        const layout::Market::WtDropDown::WtOptionItem row{list->getItem(at)};
        row.rlName->setText(kind == ColorType ? MarketModel::getColorName(value)
                                              : MarketModel::getLevelName(value, category));
        _optionClicks.push_back(
            row->subscribeEvent(zel::Clicked, {this, [this, kind, value] { onOptionChosen(kind, value); }}));
    }
    // Must come before the placing below, which uses the panel's new height.
    fitDropDown(static_cast<int>(values.size()));
    const Ptr<zel::Widget> selector = selectorOf(kind).widget;
    const engine::Vec2 at = selector->getDerivedPosition();
    const auto parent = _ui.wtDropDown->getParentWidget();
    const engine::Vec2 corner = parent->getDerivedPosition();
    // Turns the selector's centre into the parent's own coordinates, counted from its corner. With
    // the parent 600 wide and centred at 500, a selector at 400 lands at 400 - 500 + 300 = 200.
    const engine::Vec2 local{at.x - corner.x + parent->getWidth() / 2, at.y - corner.y + parent->getHeight() / 2};
    const float below = selector->getHeight() / 2 + _ui.wtDropDown->getHeight() / 2;
    _ui.wtDropDown->setPosition({local.x + OptionsPanelOffsetX, local.y - below});
    _ui.wtDropDown->setVisible(true);
}

// A short list of options leaves no empty panel below it; a long one scrolls.
void MarketFilters::fitDropDown(int options) {
    // Five options need 5 * 40 + 4 * 2 = 208, so the list is 220 high and the panel 256. Seven
    // need 292 + 12 = 304, which is cut to 300, and the panel is 336.
    constexpr float ROW = 40, GAP = 2, LIST_PADDING = 6, PANEL_PADDING = 18, MOST = 300;
    const float rows = static_cast<float>(options) * ROW + static_cast<float>(std::max(options - 1, 0)) * GAP;
    const float list = std::min(MOST, rows + 2 * LIST_PADDING);
    _ui.wtDropDown.lvOptions->setHeight(list);
    _ui.wtDropDown->setHeight(list + 2 * PANEL_PADDING);
}

void MarketFilters::onOptionChosen(int kind, int value) {
    hideDropDown();
    if (kind == ColorType)
        refreshSelected(value, std::nullopt);
    else
        refreshSelected(std::nullopt, value);
    filterModel().switchOption(kind, value);
}

// A kind passed as nullopt keeps its label and state. In the reincarnation category the colour
// shows its caption instead of a value.
void MarketFilters::refreshSelected(std::optional<int> color, std::optional<int> level) {
    const int category = _markedCategory();
    if (color) {
        const bool isReborn = category == RebornEquip;
        if (isReborn) selectorOf(ColorType).widget->setGrayEnabled(true);
        setLabel(ColorType, isReborn ? lang(text::MarketColorFilter) : MarketModel::getColorName(*color));
        setOpen(ColorType, false);
    }
    if (level) {
        setLabel(LevelType, MarketModel::getLevelName(*level, category));
        setOpen(LevelType, false);
    }
    hideDropDown();
}
