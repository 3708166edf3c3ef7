/*
 * Everything in the window follows from one chosen bond: choosing a tab stores the bond's id, then
 * the pets, counts and page are drawn from the model, whose upgrade state picks the page. A click
 * on upgrade or break that can be paid for sends a request and changes no widget itself; the
 * redraw comes with the training event. The refresh methods read the id without checking it, so
 * the click and event handlers return early while it is empty, as it is before the first choice
 * and after closing.
 */
#include "zelgame/fetters/view/FettersUpgradeView.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/fetters.h"
#include "texts/fetters.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/common/ItemCost.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/FettersEvents.h"
#include "zelgame/fetters/model/FettersDefine.h"
#include "zelgame/fetters/model/FettersModel.h"
#include "zelgame/fetters/view/FetterPetPanel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double FIRST_CHOICE_DELAY = 0.2;
constexpr std::string_view INDEX_PARAM = "tabIndex";
// The numbers go straight to the tab's setState, so they matter and not just the names.
enum TabState { AtRest = 0, Chosen = 1 };

FettersModel& model() {
    return FettersController::getModel();
}

void showShieldLine(const layout::AttrLine& line, std::string value) {
    line.caption->setText(AttributeConsts::getAttrDes(AttributeConsts::PLAYER_SHIELD));
    line.value->setText(value);
    line.gain->setVisible(false);
}

/// The lines of a level's attributes, the shield in its own line with the shield percentage, uncut.
std::vector<AttributeLine> levelLines(const std::vector<AttrEntry>& attrs, const layout::AttrLine& shield,
                                      bool valuesAsZero) {
    using namespace AttributeConsts;
    std::vector<AttributeLine> lines;
    // Written before the loop so that a level without a shield entry shows 0 and not what the line
    // held before.
    showShieldLine(shield, "0");
    for (const AttrEntry& attr : attrs) {
        // With valuesAsZero the captions still come from the row but its numbers do not: an
        // attribute of 50 is listed with 0.
        const std::int64_t value = valuesAsZero ? 0 : attr.value;
        if (attr.type == PLAYER_SHIELD) {
            showShieldLine(shield, numberText(FetterAttrs::scaledShield(value)));
            continue;
        }
        lines.push_back(
            {.caption = FetterAttrs::nameOf(attr.type), .value = AttributeLines::valueText(attr.type, value)});
    }
    return lines;
}

// Gives 0 both when there is no row and when the row has fewer attributes than the position asks
// for, so the caller can subtract without checking.
std::int64_t valueAt(Ptr<const PetFetterBreakRow> row, std::size_t position) {
    return row && position < row->attrs.size() ? row->attrs.at(position).value : 0;
}

// The gain is hidden at zero or below; its text is written all the same, which does no harm while
// it is invisible.
void showFight(Ptr<zel::Label> fight, Ptr<zel::Label> gain, const FetterFight& value) {
    fight->setText(value.current);
    gain->setVisible(value.gain > 0);
    gain->setText(value.gain);
}

}  // namespace

// The popup is declared before the pet panel in the class, so it is destroyed after the panel,
// which is given a reference to it.
FettersUpgradeView::FettersUpgradeView(const ViewContext& context) : View(context), _ways(*this, _ui.wtWays) {}

// Defined here because the header only declares FetterPetPanel, and the unique_ptr needs the
// complete type to delete it.
FettersUpgradeView::~FettersUpgradeView() = default;

void FettersUpgradeView::onCreate() {
    _ui.scPage.wtTop.wtSpare->setVisible(false);
    _pets = std::make_unique<FetterPetPanel>(_ui.wtPets, _ways);
    buildTabs();
}

void FettersUpgradeView::bindAllEvents() {
    bindEvent(_ui.btn_close, &FettersUpgradeView::close);
    bindEvent(_ui.scPage.wtUpgrade.btnUpgrade, &FettersUpgradeView::onUpgradeClicked);
    bindEvent(_ui.scPage.wtBreak.btnBreak, &FettersUpgradeView::onBreakClicked);
    const auto help = [](const zel::TouchEvent& touch) {
        TipController::get().showHelp(lang(text::BondTrainingHelp), touch.location);
    };
    const auto view = [] { FettersController::get().openFettersTotalSpcView(); };
    bindEvent(_ui.scPage.wtUpgrade.btnHelp, zel::Clicked, help);
    bindEvent(_ui.scPage.wtBreak.btnHelp, zel::Clicked, help);
    bindEvent(_ui.scPage.wtTop.btnHelp, zel::Clicked, help);
    bindEvent(_ui.scPage.wtUpgrade.btnView, view);
    bindEvent(_ui.scPage.wtBreak.btnView, view);
    bindEvent(_ui.scPage.wtTop.btnView, view);
}

void FettersUpgradeView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateFetterTrainPanelData>(&FettersUpgradeView::onTrainingChanged);
}

void FettersUpgradeView::active(std::optional<int> fettersIndex) {
    // Callers count from 1 and tabs from 0, so 3 becomes tab 2. Without an argument the stored
    // index stays, which is 0 after a close.
    if (fettersIndex) _defineIndex = *fettersIndex - 1;
    using namespace engine::action;
    // The first choice comes after a delay. On a new opening the bond id is still empty until
    // then, so upgrade and break clicks do nothing.
    getRootWidget()->runAction(sequence({delay(FIRST_CHOICE_DELAY), call({whileOpen(), [this] {
                                                                              chooseTab(_defineIndex);
                                                                              refreshTabs();
                                                                          }})}));
}

void FettersUpgradeView::deactive() {
    _ways.hide();
    // Clearing the id makes a training event that arrives after closing return before it draws
    // anything. The selected tab index needs no reset, as the next activation overwrites it.
    _curFettersID.reset();
    _defineIndex = 0;
}

void FettersUpgradeView::buildTabs() {
    _ui.lvTabs->clearItems();
    const int count = countOf(model().getFettersCfgList());
    for (int index = 0; index < count; ++index) {
        const auto tab = _ui.lvTabs->addItem<layout::PetRelationshipUpgrade::Tab>();
        // The tab carries its own index, which refreshTabs reads back to find the bond it stands
        // for.
        tab->setIntParam(INDEX_PARAM, index);
        tab->subscribeEvent(zel::Clicked, {*this, [this, index](const zel::TouchEvent&) {
                                               // A click on the tab already chosen is ignored, so
                                               // the page is not drawn again.
                                               if (index != _selectIndex) chooseTab(index);
                                           }});
    }
}

void FettersUpgradeView::refreshTabs() {
    const auto& bonds = model().getFettersCfgList();
    for (const auto& item : _ui.lvTabs->getItems()) {
        const layout::PetRelationshipUpgrade::Tab tab{item};
        const int index = static_cast<int>(item->getIntParam(INDEX_PARAM));
        // The tabs were counted once, at creation, while the list is read anew here; a tab past
        // its end keeps its look instead of reading out of range.
        if (index >= countOf(bonds)) continue;
        const int id = bonds.at(static_cast<std::size_t>(index))->id;
        const FettersDefine::TabImages images = FettersDefine::TAB_IMG(id);
        tab.scTab.imgChosen->setPictureName(std::string(images.img_beChoose));
        tab.scTab.imgUnChosen->setPictureName(std::string(images.img_unBeChoose));
        tab.scTab->setState(index == _selectIndex ? Chosen : AtRest);
        UIUtil::setRedDocVisible(item, model().isShowFettersUpgradeAndBreakRed(id));
    }
}

// The order matters: the index is set before refreshTabs, which compares each tab with it, and the
// id before the two later refreshes, which dereference it.
void FettersUpgradeView::chooseTab(int index) {
    _selectIndex = index;
    refreshTabs();
    // The model's lookup counts from 1, so tab 0 asks for bond 1. If none is found, the tab is
    // already highlighted but the id and the page stay as they were.
    const auto bond = model().getFettersCfgByIndex(index + 1);
    if (!bond) return;
    _curFettersID = bond->id;
    _pets->show(*bond);
    refreshExplanation();
    refreshPage();
}

void FettersUpgradeView::refreshExplanation() {
    const int id = *_curFettersID;
    _ui.labColor->setText(FettersDefine::FETTER_COLOR(model().getFetterColorType(id)));
    _ui.labBreaks->setText(lang(text::BondBreaksOf, model().getFetterBreakLvl(id), model().getFetterTotalBreakLvl(id)));
    _ui.labLevels->setText(
        lang(text::BondLevelsOf, model().getFetterUpgradeLel(id), model().getFetterTotalUpgradeLvl(id)));
    _ui.labNote->setVisible(!model().isComplete(id));
    // The break count itself is the state number: after 2 breaks the picture is in state 2.
    _ui.spBreakStage->setState(model().getFetterBreakLvl(id));
}

void FettersUpgradeView::refreshPage() {
    using namespace FettersDefine;
    const int id = *_curFettersID;
    const int state = model().getFettersUpgradeState(id);
    // The model's state is also the container's page number. A state that matches none of the
    // three below still switches the page, with nothing to fill in.
    _ui.scPage->setState(state);
    if (state == Upgrade) showUpgradePage(id);
    if (state == Break) showBreakPage(id);
    if (state == TopLevel) showTopPage(id);
}

void FettersUpgradeView::showUpgradePage(int fetterId) {
    const auto& page = _ui.scPage.wtUpgrade;
    const int level = model().getFetterUpgradeLel(fetterId);
    const auto next = model().getFettersUpgradeLvCfgVo(fetterId, level + 1);
    // Without a row for the next level there is nothing to compare or pay for, so the page's
    // contents are left untouched.
    if (!next) return;
    page.labLevel->setText(level);
    page.labTip->setText(lang(text::BondUpgradeTip));
    showFight(page.labFight, page.labFightGain, model().getFetterUpgradeFight(fetterId));
    const auto current = model().getFettersUpgradeLvCfgVo(fetterId, level);
    // When the present level has no row, the next level's attributes stand in with their values at
    // zero, so both columns name the same attributes. If the next level gives 50, the left column
    // reads 0 and the right 50.
    AttributeLines::show(page.lvCurrent,
                         levelLines(current ? current->attrs : next->attrs, page.wtShieldCur, !current));
    AttributeLines::show(page.lvNext, levelLines(next->attrs, page.wtShieldNext, false));
    ItemCost{.tid = next->item_id, .count = next->num}.show(page.wtCost, TRAINING_COUNT_COLORS);
    UIUtil::setRedDocVisible(page.btnUpgrade, model().isShowFettersUpgradeRed(fetterId));
}

void FettersUpgradeView::showBreakPage(int fetterId) {
    const auto& page = _ui.scPage.wtBreak;
    const int made = model().getFetterBreakLvl(fetterId);
    page.labLevel->setText(made);
    page.labTip->setText(lang(text::BondBreakTip));
    showFight(page.labFight, page.labFightGain, model().getFetterBreakFight(fetterId));
    const auto next = model().getFettersBreakCfgVo(fetterId, made + 1);
    // The level, tip and fight value above are already up to date by now; just the cost, attribute
    // lines and red dot depend on a next break.
    if (!next) return;
    ItemCost{.tid = next->item_id, .count = next->num}.show(page.wtCost, TRAINING_COUNT_COLORS);
    const auto current = model().getFettersBreakCfgVo(fetterId, made);
    // The layout has a fixed set of lines. Those beyond the next break's attributes are hidden,
    // and attributes beyond the lines are not shown.
    for (std::size_t position = 0; position < page.wtAttr.size(); ++position) {
        const auto& line = page.wtAttr.at(position);
        line->setVisible(position < next->attrs.size());
        if (position >= next->attrs.size()) continue;
        const int type = next->attrs.at(position).type;
        // The two rows are paired by position and the type is read from the next one, so both must
        // list their attributes in the same order. From 100 to 150 the line shows 100 with a gain
        // of 50; with no current row it shows 0 with a gain of 150.
        const std::int64_t value = valueAt(current, position);
        const std::int64_t gain = next->attrs.at(position).value - value;
        line.caption->setText(FetterAttrs::nameOf(type));
        line.value->setText(AttributeLines::valueText(type, value));
        line.gain->setVisible(gain > 0);
        line.gain->setText(AttributeLines::valueText(type, gain));
    }
    UIUtil::setRedDocVisible(page.btnBreak, model().isShowFettersBreakRed(fetterId));
}

void FettersUpgradeView::showTopPage(int fetterId) {
    using namespace AttributeConsts;
    const auto& page = _ui.scPage.wtTop;
    page.labLevel->setText(model().getFetterUpgradeLel(fetterId));
    page.labFight->setText(model().getFetterUpgradeFight(fetterId).current);
    std::vector<AttributeLine> lines;
    showShieldLine(page.wtShield, "0");
    // This list joins what upgrades and breaks give, so the top page needs no separate break
    // section and no gains.
    for (const AttrEntry& attr : model().getFetterUpgradeAndBreakAttr(fetterId)) {
        if (attr.type == PLAYER_SHIELD) {
            showShieldLine(page.wtShield, numberText(static_cast<double>(attr.value)));
            continue;
        }
        lines.push_back(
            {.caption = FetterAttrs::nameOf(attr.type), .value = AttributeLines::valueText(attr.type, attr.value)});
    }
    AttributeLines::show(page.lvAttrs, lines);
}

void FettersUpgradeView::onUpgradeClicked() {
    if (!_curFettersID) return;
    const FetterCost cost = model().getFettersUpgradeNeedItem(*_curFettersID);
    // No item id means there is no cost to meet, and then no request is sent either.
    if (!cost.itemTid) return;
    if (!cost.isHeld) {
        TipController::get().showMsgOnNode(lang(text::BondUpgradeMaterialShort));
        // When the material is short, the player gets a message and the tip of the item, and the
        // request is not sent.
        return ItemCost{.tid = *cost.itemTid}.showTip();
    }
    FettersController::get().reqFetterTrainUpgrade(*_curFettersID);
}

void FettersUpgradeView::onBreakClicked() {
    if (!_curFettersID) return;
    // Follows the same steps as the upgrade click, with the break's own cost, message and request.
    const FetterCost cost = model().getFettersBreakNeedItem(*_curFettersID);
    if (!cost.itemTid) return;
    if (!cost.isHeld) {
        TipController::get().showMsgOnNode(lang(text::BondBreakMaterialShort));
        return ItemCost{.tid = *cost.itemTid}.showTip();
    }
    FettersController::get().reqFetterTrainBreak(*_curFettersID);
}

void FettersUpgradeView::onTrainingChanged() {
    if (!_curFettersID) return;
    // Redraws without going through chooseTab, so the chosen tab stays and the pet panel is not
    // rebuilt.
    refreshTabs();
    refreshExplanation();
    refreshPage();
}
