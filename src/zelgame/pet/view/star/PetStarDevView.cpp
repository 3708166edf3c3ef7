/*
 * Shows one star at a time, with its level, attributes, cost and slot bonuses, and sends the
 * request to raise it. `_starId` selects what is drawn; levels and limits are read from the pet
 * model on each use rather than kept. A full refresh first settles the material item, from which
 * the cost step works out whether enough is held, and a tap on the level-up button relies on that
 * result. Events redraw smaller parts, and closing goes back to the star page unless the player is
 * leaving the game.
 */
#include "zelgame/pet/view/star/PetStarDevView.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "texts/pet_star.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/loading/PreLoadUtil.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/topics/StarPulseRules.h"
#include "zelgame/pet/model/vo/PetStarVo.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/pet/view/star/PetStarView.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/utils/ResUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace action = engine::action;
using Tab = layout::ForceOfStarsSubpage::Bg::Tab;

// Slot n's bonus belongs to level n times this, so slot 3 needs level 30. The level marks and the
// next-bonus line count in the same steps.
constexpr int STAR_STEP_LEVELS = 10;
constexpr int COMBINATION_STEPS = 6;
constexpr int NORMAL_FACE = 0;
constexpr int LIMIT_FACE = 1;
// updatePetComb puts these states on a slot's picture and onClickPet reads them back to decide
// what a tap does.
constexpr int SLOT_LOCKED = 0;
constexpr int SLOT_OPEN = 1;
constexpr int SLOT_FITTED = 2;
constexpr int TAB_CHOSEN = 0;
constexpr int TAB_OTHER = 1;
constexpr int GLOW = 70028;
constexpr std::array LEVEL_UP_EFFECTS{70196, 70197, 70198, 70199, 70200};
constexpr int LAST_SLOT = 6;
// Stands for the opening level of a slot that has no such parameter.
constexpr int NEVER = 999;
constexpr float SPRING = 20;
constexpr const char* TAB_NAME_COLOUR = "#a8a8bc";
constexpr const char* LOCKED_TAB_COLOUR = "#6b6868";
constexpr const char* EMPTY_SLOT_COLOUR = "#6b6767";
constexpr double FULL = 100;

/// Where each slot starts its spring back from.
constexpr std::array<engine::Vec2, 6> SPRING_FROM{
    {{SPRING, 0}, {SPRING, 0}, {0, SPRING}, {-SPRING, 0}, {-SPRING, 0}, {0, -SPRING}}};

int slotOpeningLevel(int slot) {
    return ConfigManager::getSystemParam<int>(PetConst::FitSlotLockKeyPre + slot).value_or(NEVER);
}

engine::Color hexColour(std::string_view hex) {
    // The first character, the "#", is dropped and the rest read as base 16, so "#a8a8bc" becomes
    // 0xa8a8bc. std::stoul throws on text that does not start as a number, so pass only
    // well-formed colours such as the constants above.
    return engine::Color::hex(static_cast<std::uint32_t>(std::stoul(std::string(hex.substr(1)), nullptr, 16)));
}

/// The bonus of step i: the last combination entry of the row at its level.
Ptr<const StarPulseFitAttr> stepBonus(const PetStarVo& data, int starId, int step) {
    // Step 3 looks up the row of level 30. A missing row or one without combination entries gives
    // null, which bonusText turns into an empty text.
    const auto row = data.getStarCfg(starId, step * STAR_STEP_LEVELS);
    return row && !row->combi_attr.empty() ? &row->combi_attr.back() : nullptr;
}

std::string bonusText(Ptr<const StarPulseFitAttr> bonus) {
    return bonus ? StarPulseRules::attrText(bonus->attr_type, bonus->attr_value) : std::string();
}

}  // namespace

PetStarDevView::PetStarDevView(const ViewContext& context)
    : View(context), _slots{_ui.bg.ring.slot1, _ui.bg.ring.slot2, _ui.bg.ring.slot3,
                            _ui.bg.ring.slot4, _ui.bg.ring.slot5, _ui.bg.ring.slot6} {}

PetStarVo& PetStarDevView::data() const {
    return PetController::getModel().getPetStarVo();
}

// A star without an entry counts as level 0, the same value that marks a locked star in the tabs.
int PetStarDevView::level() const {
    const auto entry = data().getStarInfoById(_starId);
    return entry ? entry->value : 0;
}

// Without a lock row the limit is 0. Any level then counts as being at the limit, and
// updateLvProgress has to avoid dividing by it.
int PetStarDevView::limit() const {
    const auto row = data().getStarLockCfg(_starId);
    return row ? row->star_limit : 0;
}

void PetStarDevView::onCreate() {
    _ui.bg.right.cost.autoBuy->setVisible(false);
    buildTabs();
    syncLoadLvupEffects();
}

void PetStarDevView::syncLoadLvupEffects() {
    // The level-up effect's animations load in the background, so that the first level-up does not wait for them.
    // The controller owns the task, which goes on when this view closes first.
    const std::vector<int> effects(LEVEL_UP_EFFECTS.begin(), LEVEL_UP_EFFECTS.end());
    // The paths are worked out before the task starts and stored in the lambda, which captures
    // nothing of the view and so can run on after it closes.
    game().async().run({&PetController::get(), [paths = ResUtil::getEffectResPathList(effects)] {
                            return PreLoadUtil::loadCSpritesOneAFrame(paths);
                        }});
}

void PetStarDevView::bindAllEvents() {
    const auto& right = _ui.bg.right;
    bindEvent(_ui.bg.btnBack, &PetStarDevView::onClickBack);
    bindEvent(right.cost.btnLvUp, &PetStarDevView::onClickLvUp);
    // The disabled button is bound too, so that a tap on it still reaches onClickLvUp and can
    // explain the shortage.
    bindEvent(right.cost.btnLvUp, zel::DisabledClicked, [this] { onClickLvUp(); });
    bindEvent(right.btnMore, &PetStarDevView::onMore);
    bindEvent(right.labMore, &PetStarDevView::onMore);
    bindEvent(right.cost.autoBuy.checkAuto, &PetStarDevView::onAutoBuy);
    for (int slot = 1; slot <= LAST_SLOT; ++slot) {
        nth(_slots, slot)->setParam("key", std::to_string(slot));
        bindEvent(nth(_slots, slot), [this, slot] { onClickPet(slot); });
    }
}

void PetStarDevView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetStarUnLock, Event::PetStarLvUp>(&PetStarDevView::onPetStarLvUp);
    addGlobalEventHandler<Event::PetStarConnectRefresh>(&PetStarDevView::onReconnectRefresh);
    addGlobalEventHandler<Event::PetStarPreviewRefresh>(&PetStarDevView::updateFightInfo);
    addGlobalEventHandler<Event::BagRefresh>([this](const Event::BagRefresh& change) { onBagRefresh(change); });
    // The flag must be set before the view closes on the way to the login, because deactive would
    // otherwise open a pet page again.
    addGlobalEventHandler<Event::BackLogin>([this] { _isLeavingGame = true; });
}

// Tabs follow the order of the star map. updateOnceTime walks the same map to match them, while
// updateLv and updateLabSelect take star n to be tab n - 1, so star ids have to run from 1 without
// gaps. Clearing first lets the list be built again.
void PetStarDevView::buildTabs() {
    _ui.bg.tabs->clearItems();
    for (const auto& [starId, entry] : data().getStarInfo()) {
        const auto tab = _ui.bg.tabs->addItem<Tab>();
        tab->setParam("starId", std::to_string(starId));
        bindEvent(tab, [this, id = starId] { onClickStarLab(id); });
    }
}

void PetStarDevView::active(int starId) {
    _starId = starId;
    _isAutoBuy = false;
    _isLeavingGame = false;
    // The tabs from onCreate are kept unless the number of stars has changed since.
    if (_ui.bg.tabs->getItemCount() != countOf(data().getStarInfo())) buildTabs();
    refreshView();
    // The animations come after the drawing. doFadeIn stops what the node was running, so the 0.2
    // second galaxy fade here replaces the 0.3 second one that refreshView has just begun.
    doAction();
}

void PetStarDevView::deactive() {
    if (_isLeavingGame) return;
    // A star page that still exists is re-entered; only when none is found is the tab opened
    // afresh.
    if (const auto page = game().ui().findView<PetStarView>()) return page->reEnter();
    PetController::get().openSubView(PetConst::ViewTab::PetStar);
}

void PetStarDevView::refreshView() {
    // This step goes first: it sets `_itemTid`, which updateCostInfo needs, and turns off the mark
    // dots that updateLv then lights again.
    updateOnceTime();
    updateAttrView();
    updateFightInfo();
    updateCostInfo();
    updateLv();
    updatePetComb();
    updateLabSelect();
    showStarEffect();
    updateLvProgress();
}

void PetStarDevView::updateOnceTime() {
    // The row of the current level holds the price of the next one. With no row the id is 0, which
    // the cost, tap and bag handlers treat as no material.
    const auto row = data().getStarCfg(_starId, level());
    _itemTid = row ? row->up_material_tid : 0;
    if (_itemTid != 0)
        PropItem::createItem(_ui.bg.right.cost.item, PropsController::createPropsVo({.itemTid = _itemTid, .cnt = 1}));
    int index = 0;
    for (const auto& [starId, entry] : data().getStarInfo()) {
        const Tab tab{_ui.bg.tabs->getItem(index++)};
        const auto lock = data().getStarLockCfg(starId);
        // Level 0 means locked: the tab shows the lock, a grey icon and the bare name. From level
        // 1 it shows the star and adds the level to the name.
        const bool unlocked = entry.value > 0;
        tab.imgLock->setVisible(!unlocked);
        tab.imgStar->setVisible(unlocked);
        if (!lock) continue;
        const auto icon = fmt::format("img_forceOfStarsStar{:03}.png", lock->icon);
        tab.imgIcon->setPictureName(icon);
        tab.imgIcon->setGrayEnabled(!unlocked);
        tab.labName->setText(unlocked ? fmt::format("{} {}", lock->star_pulse_name, lang(text::LevelN, entry.value))
                                      : lock->star_pulse_name);
        tab.labName->setTextColor(hexColour(unlocked ? TAB_NAME_COLOUR : LOCKED_TAB_COLOUR));
    }
    const auto& marks = _ui.bg.right.levelBar.mark;
    // The first mark stands for level 1 and the rest for 10, 20 and so on, hence the extra one: a
    // limit of 60 shows seven marks, the seventh reading level 60.
    const int shownMarks = limit() / STAR_STEP_LEVELS + 1;
    for (int i = 1; i <= countOf(marks); ++i) {
        nth(marks, i)->setVisible(i <= shownMarks);
        nth(marks, i).labMark->setText(lang(text::LevelN, i == 1 ? 1 : (i - 1) * STAR_STEP_LEVELS));
        nth(marks, i).imgDot->setVisible(false);
    }
    if (const auto lock = data().getStarLockCfg(_starId))
        _ui.bg.title.imgIcon->setPictureName(fmt::format("img_forceOfStarsStar{:03}.png", lock->icon));
    for (int step = 1; step <= COMBINATION_STEPS; ++step) {
        // The lit and unlit labels get the same text; updateLv chooses which of the two is
        // visible.
        const auto text = bonusText(stepBonus(data(), _starId, step));
        nth(_slots, step).labBonusOn->setText(text);
        nth(_slots, step).labBonusOff->setText(text);
    }
}

void PetStarDevView::updateAttrView() {
    const auto& attrs = _ui.bg.right.attrs;
    // At the limit there is no next level to compare, so both the attributes and the cost switch
    // face and only the `top` lines are filled.
    const bool atLimit = level() >= limit();
    attrs->setState(atLimit ? LIMIT_FACE : NORMAL_FACE);
    _ui.bg.right.cost->setState(atLimit ? LIMIT_FACE : NORMAL_FACE);
    const auto now = data().getStarCfg(_starId, level());
    if (atLimit) {
        for (std::size_t j = 0; j < attrs.top.line.size(); ++j) {
            const bool shown = now && j < now->common_attr.size();
            attrs.top.line.at(j)->setVisible(shown);
            if (shown)
                attrs.top.line.at(j)->setText(fmt::format(
                    "{} +{}", AttributeConsts::getAttrDes(now->common_attr.at(j).type), now->common_attr.at(j).value));
        }
        return updateNextAddAttr();
    }
    const auto next = data().getStarCfg(_starId, level() + 1);
    if (now && next) {
        for (std::size_t j = 0; j < attrs.cur.line.size(); ++j) {
            // Rows are compared by position, so both levels must list the same attributes in the
            // same order. A line is shown only where both have an entry.
            const bool shown = j < now->common_attr.size() && j < next->common_attr.size();
            attrs.cur.line.at(j)->setVisible(shown);
            attrs.next.line.at(j)->setVisible(shown);
            if (!shown) continue;
            const auto& was = now->common_attr.at(j);
            const auto& will = next->common_attr.at(j);
            attrs.cur.line.at(j)->setText(fmt::format("{} +{}", AttributeConsts::getAttrDes(was.type), was.value));
            // An attribute moving from 120 to 130 gets the rise text and the arrow; one that stays
            // at 120 gets the plain text and no arrow.
            const bool rises = will.value > was.value;
            const auto text = fmt::format("{} +{}", AttributeConsts::getAttrDes(will.type), will.value);
            attrs.next.line.at(j).labText->setText(lang(rises ? text::StarNextRise : text::StarNextSame, text));
            attrs.next.line.at(j).imgUp->setVisible(rises);
        }
    }
    updateNextAddAttr();
}

void PetStarDevView::updateNextAddAttr() {
    // The lower bound of 1 keeps the step valid when the limit is below ten or missing.
    const int last = std::max(limit() / STAR_STEP_LEVELS, 1);
    // Gives the step after the one reached, held to the last: levels 0 to 9 give step 1, level 10
    // gives 2, and level 60 with a limit of 60 would give 7 but stays at 6.
    const int step = std::min((level() + STAR_STEP_LEVELS) / STAR_STEP_LEVELS, last);
    const auto bonus = stepBonus(data(), _starId, step);
    _ui.bg.right.labNextBonus->setText(bonus ? fmt::format("{} {} {}", lang(text::LevelN, step * STAR_STEP_LEVELS),
                                                           StarPulseRules::slotName(bonus->combi_pos), bonusText(bonus))
                                             : std::string());
}

void PetStarDevView::updateFightInfo() {
    const auto fight = data().getStarFight(_starId);
    // Until figures for this star are held, the labels keep their text;
    // Event::PetStarPreviewRefresh runs this again.
    if (!fight) return;
    const auto& attrs = _ui.bg.right.attrs;
    attrs.cur.labFight->setText(fight->curFight);
    attrs.next.labFight->setText(fight->nextFight);
    attrs.top.labFight->setText(fight->curFight);
}

void PetStarDevView::updateCostInfo() {
    const auto row = data().getStarCfg(_starId, level());
    const std::int64_t held = _itemTid == 0 ? 0 : BagModel::get().getCntByItemTId(_itemTid);
    const std::int64_t needed = row ? row->up_material_num : 0;
    const auto& cost = _ui.bg.right.cost;
    // The row is required as well as the count: without one the need is 0, which any holding would
    // meet. onClickLvUp uses this flag, so it must be renewed whenever the bag or the level
    // changes.
    _moneyEnough = row && held >= needed;
    cost.labCost->setText(lang(_moneyEnough ? text::StarCostEnough : text::StarCostShort, held, needed));
    UIUtil::setRedDocVisible(cost.btnLvUp, _moneyEnough);
    if (_moneyEnough) {
        UIUtil::addEffectRo(cost.btnLvUp, GLOW);
    } else {
        UIUtil::removeEffect(cost.btnLvUp, GLOW);
    }
}

void PetStarDevView::updateLv() {
    const auto lock = data().getStarLockCfg(_starId);
    const std::string name = lock ? lock->star_pulse_name : std::string();
    _ui.bg.title.labName->setText(name);
    _ui.bg.title.labLevel->setText(lang(text::LevelN, level()));
    const auto title = lang(text::StarLevelTitle, name, level());
    _ui.bg.right.attrs.cur.labTitle->setText(title);
    _ui.bg.right.attrs.next.labTitle->setText(lang(text::StarLevelTitle, name, level() + 1));
    _ui.bg.right.attrs.top.labTitle->setText(title);
    // A level-up does not run updateOnceTime, so the tab's name is rewritten here. The range check
    // keeps a star without a tab from asking for an item outside the list.
    if (_starId >= 1 && _starId <= _ui.bg.tabs->getItemCount())
        Tab{_ui.bg.tabs->getItem(_starId - 1)}.labName->setText(
            fmt::format("{} {}", name, lang(text::LevelN, level())));
    // The price depends on the level, so the cost is renewed along with it.
    updateCostInfo();
    // Whole steps only: level 37 gives 3, so the first three slots are reached.
    const int reached = level() / STAR_STEP_LEVELS;
    const auto& marks = _ui.bg.right.levelBar.mark;
    const auto fitted = PetController::getModel().getPetCombineList();
    for (int slot = 1; slot <= LAST_SLOT; ++slot) {
        const auto& cell = nth(_slots, slot);
        // A bonus counts as active when the level is reached and the slot is in the combine list;
        // either one alone leaves the unlit text.
        const bool active = slot <= reached && fitted.contains(slot);
        // The dot is one mark further on because the first mark is level 1: slot 3 lights mark 4,
        // which reads level 30. It depends on the level alone, not on a fitted pet.
        if (slot <= reached && slot + 1 <= countOf(marks)) nth(marks, slot + 1).imgDot->setVisible(true);
        cell.imgHighlight->setVisible(active);
        cell.labBonusOn->setVisible(active);
        cell.labBonusOff->setVisible(!active);
    }
}

void PetStarDevView::updatePetComb() {
    const auto fitted = PetController::getModel().getPetCombineList();
    for (int slot = 1; slot <= LAST_SLOT; ++slot) {
        const auto& cell = nth(_slots, slot);
        cell.labSlot->setText(slot);
        // A slot that is listed but whose pet cannot be found is treated as empty, so the checks
        // below decide its look.
        const auto pet = fitted.contains(slot) ? PetController::getModel().getPetInfo(fitted.at(slot)) : Pet();
        if (pet) {
            cell.imgState->setState(SLOT_FITTED);
            PetLooks::showQualityLook(*pet, {.name = cell.labName, .head = cell.head});
            continue;
        }
        PetLooks::hidePetHead(cell.head);
        cell.labName->setTextColor(hexColour(EMPTY_SLOT_COLOUR));
        // The last slot opens by the controller's own rule; the others compare the player's level
        // with their parameter.
        const bool open = slot == LAST_SLOT ? PetController::get().isFitPosOpen(LAST_SLOT)
                                            : MainPlayData::get().level >= slotOpeningLevel(slot);
        cell.imgState->setState(open ? SLOT_OPEN : SLOT_LOCKED);
        cell.labName->setText(open ? lang(text::StarSlotEmpty) : lang(text::NotOpened));
    }
}

void PetStarDevView::updateLabSelect() {
    for (int i = 0; i < _ui.bg.tabs->getItemCount(); ++i)
        Tab{_ui.bg.tabs->getItem(i)}.imgFace->setState(i + 1 == _starId ? TAB_CHOSEN : TAB_OTHER);
}

void PetStarDevView::showStarEffect() {
    const auto galaxy = _ui.bg.galaxy;
    // The previous star's effect is removed first, or effects would pile up with each change of
    // star.
    galaxy->removeAllChildren();
    if (const auto lock = data().getStarLockCfg(_starId)) {
        UIUtil::addEffectRo(
            galaxy, lock->effectid,
            {.offset = engine::Vec2(static_cast<float>(lock->offsetx), static_cast<float>(lock->offsety))});
    }
    doFadeIn(galaxy, 0.3);
}

void PetStarDevView::updateLvProgress() {
    // FULL is a double, so the division keeps its fraction: level 45 of 60 gives 75. A limit of 0
    // shows an empty bar.
    _ui.bg.ring.progress->setValue(limit() > 0 ? FULL * level() / limit() : 0, FULL);
}

void PetStarDevView::doAction() {
    doFadeIn(_ui.bg.galaxy, 0.2);
    doFadeIn(_ui.bg.right.levelBar, 0.2);
    // The delays stagger the opening: galaxy and level bar at once, the right side after 0.2
    // seconds and the tabs after 0.3.
    doFadeIn(_ui.bg.right, 0.3, 0.2);
    doFadeIn(_ui.bg.tabs, 0.5, 0.3);
    for (int slot = 1; slot <= LAST_SLOT; ++slot) {
        const engine::Vec2 from = nth(SPRING_FROM, slot);
        doSpringback(nth(_slots, slot), from.x, from.y);
    }
    updateLvProgress();
}

void PetStarDevView::doFadeIn(Ptr<zel::Widget> node, double time, double delay) {
    // Earlier actions are stopped first so that two fades do not work on the same alpha when the
    // player changes stars quickly.
    node->stopAllActions();
    node->setVisible(true);
    node->setAlpha(0);
    std::vector<engine::Action> steps;
    // The delay is added only when there is one, so an undelayed fade starts with its first step.
    if (delay > 0) steps.push_back(action::delay(delay));
    steps.push_back(action::fadeIn(time));
    // Each finished fade sets the progress bar once more from the current level.
    steps.push_back(action::call({*node, [this] { updateLvProgress(); }}));
    node->runAction(action::sequence(std::move(steps)));
}

void PetStarDevView::doSpringback(Ptr<zel::Widget> node, float dx, float dy) {
    node->resetAlignment();
    // The resting place is read after the alignment is reset and before the node is moved; read
    // later, it would take in the offset, and the slot would come to rest in the wrong place.
    const engine::Vec2 home = node->getPosition();
    const engine::Vec2 off{dx, dy};
    node->stopAllActions();
    node->setPosition(home + off);
    node->setAlpha(0);
    // The node begins at home + off, crosses to home - off in 0.2 seconds and settles at home in
    // 0.1. For slot 1 that is 20 to one side, 20 to the other, then back. The fade runs beside
    // both moves and lasts their combined 0.3 seconds.
    node->runAction(action::spawn(
        {action::sequence({action::moveTo(0.2, home - off), action::moveTo(0.1, home)}), action::fadeIn(0.3)}));
}

// Redraws what follows from the level without replaying the star effect. The fight figures are not
// touched here; they have an event of their own.
void PetStarDevView::onPetStarLvUp() {
    updateAttrView();
    updateLv();
    updateLvProgress();
}

// The star data is read from the pet model each time, so the object that a reconnection made is the one drawn.
void PetStarDevView::onReconnectRefresh() {
    onPetStarLvUp();
}

void PetStarDevView::onClickBack() {
    close();
}

void PetStarDevView::onMore() {
    openPetWindow("PetStarAttrAddView", {_starId});
}

void PetStarDevView::onAutoBuy() {
    _isAutoBuy = !_isAutoBuy;
}

void PetStarDevView::onClickLvUp() {
    // Relies on the flag from the last updateCostInfo. The level is not changed here: the view
    // redraws when the unlock or level-up event comes.
    if (_moneyEnough) return PetController::get().requsetUpStarPulseLv(_starId, _isAutoBuy);
    // In a shortage the item's tips open only if a material is known, while the message appears
    // either way.
    if (_itemTid != 0)
        TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = _itemTid, .cnt = 0}));
    TipController::get().showMsgOnNode(lang(text::ItemShortage));
}

// A locked star gives a message and leaves the current one in place. Changing stars also drops the
// auto-buy choice, so it does not carry over to another star's material.
void PetStarDevView::onClickStarLab(int starId) {
    if (starId == _starId) return;
    const auto entry = data().getStarInfoById(starId);
    if (!entry || entry->value == 0) return TipController::get().showMsgOnNode(lang(text::StarTabLocked));
    _starId = starId;
    _isAutoBuy = false;
    refreshView();
}

void PetStarDevView::onClickPet(int slot) {
    // The tap goes by the state last drawn by updatePetComb, so it answers what the player sees.
    const auto state = nth(_slots, slot).imgState->getState();
    const auto lock = data().getStarLockCfg(_starId);
    auto& tips = TipController::get();
    if (state == SLOT_OPEN) {
        tips.showConfirm(lang(text::PromptTitle), lang(text::StarSlotFitAsk),
                         {whileOpen(), [this] {
                              // The view closes before the Combine tab opens, because deactive
                              // itself brings back the star page.
                              close();
                              PetController::get().openSubView(PetConst::ViewTab::Combine);
                          }});
        return;
    }
    if (state == SLOT_FITTED) {
        // Slot 3 tells its bonus from level 30 on; below that the message names the star and the
        // level still awaited.
        if (level() >= slot * STAR_STEP_LEVELS)
            return tips.showMsgOnNode(lang(text::StarSlotBonus, slot, bonusText(stepBonus(data(), _starId, slot))));
        return tips.showMsgOnNode(
            lang(text::StarSlotWaits, lock ? lock->star_pulse_name : "", slot * STAR_STEP_LEVELS));
    }
    // From here the slot was drawn as locked. The condition is tested again, so a slot that has
    // opened since then gives no out-of-date message.
    if (slot < LAST_SLOT && MainPlayData::get().level < slotOpeningLevel(slot))
        return tips.showMsgOnNode(lang(text::UnlockedAtLevel, slotOpeningLevel(slot)));
    if (slot == LAST_SLOT && !PetController::get().isFitPosOpen(LAST_SLOT))
        tips.showMsgOnNode(lang(text::StarSlotSixLocked, slotOpeningLevel(LAST_SLOT)));
}

void PetStarDevView::onBagRefresh(const BagRefreshInfo& change) {
    // Without a packet or a known material nothing shown here can have changed.
    if (!change.packet || _itemTid == 0) return;
    const auto isMaterial = [this](const auto& entry) { return entry.tid == _itemTid; };
    // Deletions count as well as updates, so using up the last of the material also renews the
    // cost and the button's glow.
    if (std::ranges::any_of(change.packet->updates, isMaterial) ||
        std::ranges::any_of(change.packet->deletions, isMaterial))
        updateCostInfo();
}
