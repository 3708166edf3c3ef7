/*
 * Draws the chosen pet's spell array and plays the animations of a raise. Choosing a pet or
 * reloading the records goes through a full redraw, which picks the turning ring or the completed
 * layout. A raise only sends a request; the page changes when the success event arrives, and by
 * then the pet's record must already hold the new state. A level redraws just the parts it
 * touches, while a break runs a chain of timed actions that ends in a redraw or in the completed
 * layout.
 */
#include "zelgame/petTactical/view/PetTacticalUpLvlView.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/spell_array.h"
#include "texts/common.h"
#include "texts/petTactical.h"
#include "zelgame/common/ItemCost.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/petTactical/PetTacticalEvents.h"
#include "zelgame/petTactical/model/PetTacticalDefine.h"
#include "zelgame/petTactical/model/PetTacticalModel.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace PetTacticalDefine;
using Page = layout::PetMagicCultivate;

constexpr int NEXT_LEVEL_EFFECT = 70147;
constexpr engine::Vec2 MARKER_OFFSET{12, 10};
constexpr int LEVEL_CELEBRATION = 70249;
constexpr int STEP_CELEBRATION = 70250;
constexpr int LIGHT_EFFECT = 70015;
constexpr engine::Vec2 LIGHT_EFFECT_OFFSET{-15, -10};
constexpr int SHRINK_EFFECT = 70052;
constexpr engine::Vec2 SHRINK_EFFECT_OFFSET{-5, 5};
constexpr int BURST_EFFECT = 33008;
constexpr int LANDING_EFFECT = 70050;
constexpr engine::Vec2 LANDING_EFFECT_OFFSET{90, 0};
constexpr float RED_DOT_OFFSET = 10;
constexpr double MOVE_SECONDS = 0.3;
constexpr double TURN_SECONDS = 0.2;
constexpr float TURN_DEGREES = -120;
constexpr float SHRUNK = 0.2F;
/// A spell skill's plate grows from this to its full size as the skill lands in the completed layout.
constexpr float COMPLETE_SCALE = 0.4F;
constexpr double PAUSE_SECONDS = 0.5;
enum LightState { Unlit = 0, Lit = 1 };

PetTacticalModel& model() {
    return PetTacticalController::getModel();
}

/// The spell skill that stands in a slot of the ring, so that the one being raised stands in the first.
int spellInSlot(int spellId, int slot) {
    // With four spells and spell 3 being raised, slots 1 to 4 hold spells 3, 4, 1 and 2.
    // Subtracting 2 makes up for both the id and the slot counting from 1.
    return (spellId + slot - 2) % SPELL_SKILL_NUM + 1;
}

// Any type other than the player's shield gets the second picture, so callers test with isShield
// first.
std::string_view shieldPicture(int type) {
    return type == AttributeConsts::PLAYER_SHIELD ? "img_shieldtext002.png" : "img_shieldtext004.png";
}

bool isShield(int type) {
    return type == AttributeConsts::PLAYER_SHIELD || type == AttributeConsts::SHIELD_RECOVERY_REDUCE_RATE;
}

/// One line an attribute of the row, with what the next raise adds to it.
template <class AttrLine, class ShieldLine>
void fillAttrs(Ptr<zel::ListView> list, const SpellArrayCfgRow& row) {
    list->clearItems();
    const auto next = model().getNextRow(row);
    for (const AttrEntry& attr : row.attr) {
        // Rows hold full values, not increments, so the gain is a difference: 100 now and 120 in
        // the next row shows 100 with a gain of 20. A gain of zero or less is hidden.
        const std::int64_t gain = PetTacticalModel::getSpellarrayCfgVoAttr(next, attr.type) - attr.value;
        const auto showValues = [&](const auto& line) {
            line.value->setText(AttributeConsts::getAttrValueText(attr.type, attr.value));
            line.gain->setVisible(gain > 0);
            line.gain->setText(AttributeConsts::getAttrValueText(attr.type, gain));
        };
        if (isShield(attr.type)) {
            const auto line = list->template addItem<ShieldLine>();
            line.pic->setPictureName(std::string(shieldPicture(attr.type)));
            showValues(line);
            continue;
        }
        const auto line = list->template addItem<AttrLine>();
        const std::string name = AttributeConsts::getAttrDes(attr.type);
        // An attribute without a description shows its type number, so the line is never left
        // without a caption.
        line.caption->setText(name.empty() ? std::to_string(attr.type) : name);
        showValues(line);
    }
}

}  // namespace

// Keeps the ring's resting places as laid out, before any animation or the completed layout moves
// the spell widgets. drawRing puts the spells back on these places.
void PetTacticalUpLvlView::onCreate() {
    for (int i = 0; i < SPELL_SKILL_NUM; ++i)
        _slots.at(static_cast<std::size_t>(i)) = _ui.left.ring.spell.at(static_cast<std::size_t>(i))->getPosition();
}

void PetTacticalUpLvlView::bindAllEvents() {
    // Both buttons share one handler, because the pet's present row alone decides whether the
    // raise is a level or a break. drawRight shows at most one of them.
    bindEvent(_ui.right.btnRaise, &PetTacticalUpLvlView::onRaise);
    bindEvent(_ui.right.btnBreak, &PetTacticalUpLvlView::onRaise);
    bindEvent(_ui.right.btnHelp, zel::Clicked, [](const zel::TouchEvent& touch) {
        TipController::get().showHelp(lang(text::SpellArrayHelp), touch.location);
    });
    bindEvent(_ui.right.btnPower, [this] {
        if (_pet) PetTacticalController::get().openPetTacticalUpLvlEffectView(_pet->getId());
    });
    for (int spellId = 1; spellId <= SPELL_SKILL_NUM; ++spellId) {
        // The spell id is captured by value because the handler outlives the loop, while the pet
        // is read at the click, so the handlers stay right when another pet is chosen.
        bindEvent(spellWidget(spellId), [this, spellId] {
            if (_pet) PetTacticalController::get().openPetTacticalTipsView({spellId, _pet->getId()});
        });
    }
}

void PetTacticalUpLvlView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetSelect>([this](const Event::PetSelect& event) { showPetAt(event.index); });
    addGlobalEventHandler<Event::PetInfoInit>([this] {
        // The pet is fetched again by its id so that the page does not go on showing an old
        // record. If it is no longer found, redraw hides the page.
        if (_pet) _pet = PetController::getModel().getPetInfo(_pet->getId());
        redraw();
    });
    addGlobalEventHandler<Event::SpellLevelSuccess>(&PetTacticalUpLvlView::onLevelSuccess);
    addGlobalEventHandler<Event::SpellStepSuccess>(&PetTacticalUpLvlView::onStepSuccess);
}

void PetTacticalUpLvlView::active(int petIndex, const ViewArg&) {
    showPetAt(petIndex);
}

// Stopping the middle's actions also drops the callbacks that would carry a break's animation on
// to its next stage. Moves of the spells are stopped by drawSpell at the next redraw.
void PetTacticalUpLvlView::deactive() {
    _ui.left.ring.middle->stopAllActions();
    _ui.left.ring.imgMiddleBg->stopAllActions();
}

void PetTacticalUpLvlView::showPetAt(int petIndex) {
    // The page's index counts from 0 and the model's from 1.
    _pet = PetController::getModel().getPetInfoByIndex(petIndex + 1);
    redraw();
}

// Spell ids run from 1 to SPELL_SKILL_NUM; `at` throws for anything else.
Page::Left::Ring::Spell PetTacticalUpLvlView::spellWidget(int spellId) const {
    return _ui.left.ring.spell.at(static_cast<std::size_t>(spellId - 1));
}

void PetTacticalUpLvlView::redraw() {
    _ui->setVisible(static_cast<bool>(_pet));
    if (!_pet) return;
    // The state is checked before anything is drawn from it, since the id, step and level become
    // picture states and positions in the ring. A bad state hides the whole page instead of
    // drawing part of it.
    if (!PetTacticalModel::isValidState(_pet->getSpellID(), _pet->getSpellStep(), _pet->getSpellLevel())) {
        log_error_once("pet {} has the spell array state {}/{}/{}, which is out of bounds", _pet->getId(),
                       _pet->getSpellID(), _pet->getSpellStep(), _pet->getSpellLevel());
        _ui->setVisible(false);
        return;
    }
    if (PetTacticalModel::getSpellMaxLevel(*_pet))
        drawCompleteRing();
    else
        drawRing();
    drawTotal();
    drawRight();
}

void PetTacticalUpLvlView::drawRing() {
    const auto& ring = _ui.left.ring;
    // Puts back the scale, opacity and rotation that a break's animation changes, so a ring drawn
    // after one that was cut short does not stay shrunk, faded or turned.
    ring.middle->setScale(1);
    ring.middle->setOpacity(255);
    ring.imgMiddleBg->setRotation(0);
    ring.imgMiddleBg->setScale(1);
    ring.imgMiddleBg->setState(_pet->getSpellID() - 1);
    for (const auto& part : {Ptr<zel::Widget>{ring.imgMiddleBg}, Ptr<zel::Widget>{ring.middle},
                             Ptr<zel::Widget>{_ui.left.labTitle}, Ptr<zel::Widget>{_ui.left.labName}})
        part->setVisible(true);
    for (int slot = 1; slot <= SPELL_SKILL_NUM; ++slot) {
        const int spellId = spellInSlot(_pet->getSpellID(), slot);
        drawSpell(spellId, _slots.at(static_cast<std::size_t>(slot - 1)), false);
    }
    // The row at step 1, level 0 serves only for the spell's name; the step in the text comes from
    // the pet.
    const auto raised = model().getSpellArrayCfgVo(_pet->getSpellID(), 1, 0);
    _ui.left.labName->setText(raised ? raised->name + lang(text::StepN, _pet->getSpellStep()) : "");
    drawLights();
    moveMarker();
    _ui.left.labTitle->setText(PetTacticalModel::spellNameText(model().getPetRow(*_pet)));
}

void PetTacticalUpLvlView::drawCompleteRing() {
    const auto& ring = _ui.left.ring;
    // A completed array has no spell left to raise, so the lights and their labels go. The spells
    // stand at fixed places by id instead of in slots that depend on the current spell.
    for (const auto& part : {Ptr<zel::Widget>{ring.imgMiddleBg}, Ptr<zel::Widget>{ring.middle},
                             Ptr<zel::Widget>{_ui.left.labTitle}, Ptr<zel::Widget>{_ui.left.labName}})
        part->setVisible(false);
    for (int spellId = 1; spellId <= SPELL_SKILL_NUM; ++spellId)
        drawSpell(spellId, SPELL_SKILL_MAX_POS.at(static_cast<std::size_t>(spellId - 1)), true);
}

void PetTacticalUpLvlView::drawSpell(int spellId, engine::Vec2 place, bool complete) {
    const auto spell = spellWidget(spellId);
    // Running actions must end first, or a move still under way would carry the widget off the
    // place set below. The plate has its own scaling action and is stopped separately.
    spell->stopAllActions();
    spell.bg->stopAllActions();
    spell.bg->setScale(1);
    spell->setPosition(place);
    const auto first = model().getSpellArrayCfgVo(spellId, 1, 0);
    spell.name->setText(first ? first->name : "");
    spell.colorRing->setState(_pet->getSpellStep() - 1);
    spell.icon->setState(spellId - 1);
    spell.bg->setVisible(complete);
    spell.bg->setState(spellId - 1);
    const int state = PetTacticalModel::getSpellState(spellId, *_pet);
    // In the completed layout the spells are in colour and without a lock whatever their state
    // says.
    const bool inColour = complete || state != NotActive;
    spell.colorRing->setGrayEnabled(!inColour);
    spell.icon->setGrayEnabled(!inColour);
    spell.lock->setVisible(!inColour);
}

void PetTacticalUpLvlView::drawLights() {
    const int level = _pet->getSpellLevel();
    // At level 3 the first three lights are lit and the rest are grey; at level 0 none is lit.
    for (int light = 1; light <= SPELL_SKILL_LEVEL; ++light) {
        const auto& widget = _ui.left.ring.middle.light.at(static_cast<std::size_t>(light - 1));
        widget->setState(light <= level ? Lit : Unlit);
        widget->setGrayEnabled(light > level);
    }
}

void PetTacticalUpLvlView::moveMarker() {
    // The effect is taken off the old light before the new one is chosen, so that one light at
    // most carries it. At level 3 it moves to light 4; at the full level there is no next light
    // and the marker stays null.
    if (_marker) UIUtil::removeEffect(_marker, NEXT_LEVEL_EFFECT);
    _marker = nullptr;
    const int next = _pet->getSpellLevel() + 1;
    if (next > SPELL_SKILL_LEVEL) return;
    _marker = _ui.left.ring.middle.light.at(static_cast<std::size_t>(next - 1));
    UIUtil::addEffect(_marker, NEXT_LEVEL_EFFECT, {.offset = MARKER_OFFSET});
}

void PetTacticalUpLvlView::drawTotal() {
    _ui.left.labTotalLevel->setText(lang(text::SpellTotalLevel, PetTacticalModel::totalLevelOf(*_pet)));
}

void PetTacticalUpLvlView::drawRight() {
    const auto& right = _ui.right;
    const auto row = model().getPetRow(*_pet);
    if (!row) return;
    const auto next = model().getNextRow(*row);
    const std::int64_t fight = PetTacticalModel::getSpellFightValue(row);
    right.labFight->setText(fight);
    // A break opens the next spell at the power it had: like an attribute line's, a gain of nothing is not shown.
    const std::int64_t gain = next ? PetTacticalModel::getSpellFightValue(next) - fight : 0;
    right.labFightGain->setVisible(gain > 0);
    right.labFightGain->setText(gain);

    // A row with `tupo` at 1 is raised by a break. This one flag picks the attribute list, the
    // heading and the button, so the three agree.
    const bool isBreak = row->tupo == 1;
    right.lvLevelAttrs->setVisible(!isBreak);
    right.lvBreakAttrs->setVisible(isBreak);
    right.wtBreakHead->setVisible(isBreak);
    if (isBreak) {
        right.wtBreakHead.labFrom->setText(PetTacticalModel::spellNameText(row));
        right.wtBreakHead.labTo->setText(PetTacticalModel::spellNameText(next));
    }
    if (isBreak)
        fillAttrs<Page::Right::BreakAttrLine, Page::Right::BreakShieldLine>(right.lvBreakAttrs, *row);
    else
        fillAttrs<Page::Right::AttrLine, Page::Right::ShieldLine>(right.lvLevelAttrs, *row);

    const bool complete = PetTacticalModel::getSpellMaxLevel(*_pet);
    right.wtCost->setVisible(!complete);
    right.btnRaise->setVisible(!complete && !isBreak);
    right.btnBreak->setVisible(!complete && isBreak);
    // The attributes and power above still show for a completed array, but there is no cost or red
    // dot to draw, and the buttons are already hidden.
    if (complete) return;
    ItemCost{.tid = row->item, .count = row->num}.show(right.wtCost, TRAINING_COUNT_COLORS);
    const bool canRaise = model().isSpellCanLevel(*_pet).has_value();
    // Only the visible button's dot is set. The other's may be out of date, but this method sets
    // it again whenever it shows that button.
    UIUtil::setRedDocVisible(isBreak ? Ptr<zel::Widget>{right.btnBreak} : Ptr<zel::Widget>{right.btnRaise}, canRaise,
                             RED_DOT_OFFSET, RED_DOT_OFFSET);
}

// Tests the pet, its row and the materials before sending anything, and changes no state itself.
// If the materials fall short, the player gets a message and the cost's tip instead of a request.
void PetTacticalUpLvlView::onRaise() {
    if (!_pet) return;
    const auto row = model().getPetRow(*_pet);
    if (!row || PetTacticalModel::getSpellMaxLevel(*_pet)) return;
    const ItemCost cost{.tid = row->item, .count = row->num};
    if (!cost.isHeld()) {
        TipController::get().showMsgOnNode(lang(text::NotEnoughMaterial));
        return cost.showTip();
    }
    PetTacticalController::get().reqSpellArrayUpLv(_pet->getId());
}

// Redraws only what a level changes; the spells keep their places, so the ring is not laid out
// again.
void PetTacticalUpLvlView::onLevelSuccess() {
    if (!_pet) return;
    moveMarker();
    drawRight();
    drawTotal();
    TipController::get().petSpellLevelTips(LEVEL_CELEBRATION);
    drawLights();
    const int level = _pet->getSpellLevel();
    // Level 0 has no light of its own, and its index would be -1, so the flash is limited to
    // levels that have one.
    if (level >= 1 && level <= SPELL_SKILL_LEVEL)
        UIUtil::addEffect(_ui.left.ring.middle.light.at(static_cast<std::size_t>(level - 1)), LIGHT_EFFECT,
                          {.offset = LIGHT_EFFECT_OFFSET, .once = true, .remove = true});
}

// Starts two chains side by side. The background turns and shrinks for 0.3 seconds, waits 0.5 and
// grows back by 1.1. The lights shrink and fade in the same first 0.3 seconds, then their callback
// either spreads the spells into the completed layout or turns the ring.
void PetTacticalUpLvlView::onStepSuccess() {
    if (!_pet) return;
    using namespace engine::action;
    TipController::get().petSpellLevelTips(STEP_CELEBRATION);
    const auto& ring = _ui.left.ring;
    ring.imgMiddleBg->stopAllActions();
    // The turn takes 0.2 seconds and the shrinking 0.3, so the rotation is reset while the picture
    // is at its smallest and the jump hardly shows.
    ring.imgMiddleBg->runAction(sequence({spawn({rotateBy(TURN_SECONDS, TURN_DEGREES), scaleTo(MOVE_SECONDS, SHRUNK)}),
                                          call({*this, [this] { _ui.left.ring.imgMiddleBg->setRotation(0); }}),
                                          delay(PAUSE_SECONDS), scaleTo(MOVE_SECONDS, 1)}));
    ring.middle->stopAllActions();
    UIUtil::addEffect(ring.effectAnchor, SHRINK_EFFECT, {.offset = SHRINK_EFFECT_OFFSET, .once = true, .remove = true});
    ring.middle->runAction(sequence({spawn({engine::action::fadeOut(MOVE_SECONDS), scaleTo(MOVE_SECONDS, SHRUNK)}),
                                     call({*this, [this] {
                                               UIUtil::addEffect(_ui.left.ring.effectAnchor, BURST_EFFECT,
                                                                 {.once = true, .remove = true});
                                               if (PetTacticalModel::getSpellMaxLevel(*_pet)) return spreadToComplete();
                                               turnRing();
                                           }})}));
}

void PetTacticalUpLvlView::spreadToComplete() {
    using namespace engine::action;
    const auto& ring = _ui.left.ring;
    for (const auto& part : {Ptr<zel::Widget>{ring.imgMiddleBg}, Ptr<zel::Widget>{ring.middle},
                             Ptr<zel::Widget>{_ui.left.labTitle}, Ptr<zel::Widget>{_ui.left.labName}}) {
        // The background still has its pause and growth to run at this point; they are dropped as
        // it is hidden for good in this layout.
        part->stopAllActions();
        part->setVisible(false);
    }
    for (int spellId = 1; spellId <= SPELL_SKILL_NUM; ++spellId) {
        const auto spell = spellWidget(spellId);
        const auto first = model().getSpellArrayCfgVo(spellId, 1, 0);
        spell.name->setText(first ? first->name : "");
        // The targets are the places drawCompleteRing uses, so a later redraw finds the spells
        // where they landed and nothing jumps.
        spell->runAction(sequence({moveTo(MOVE_SECONDS, SPELL_SKILL_MAX_POS.at(static_cast<std::size_t>(spellId - 1))),
                                   call({*this, [this, spellId] {
                                             const auto landed = spellWidget(spellId);
                                             landed.bg->setVisible(true);
                                             landed.bg->setState(spellId - 1);
                                             landed.bg->setGrayEnabled(false);
                                             // The plate is made small in the same callback that
                                             // shows it, so it never appears at full size before
                                             // it grows.
                                             landed.bg->setScale(COMPLETE_SCALE);
                                             landed.bg->runAction(scaleTo(MOVE_SECONDS, 1));
                                             UIUtil::addEffect(
                                                 landed, LANDING_EFFECT,
                                                 {.offset = LANDING_EFFECT_OFFSET, .once = true, .remove = true});
                                         }})}));
    }
    drawRight();
}

void PetTacticalUpLvlView::turnRing() {
    using namespace engine::action;
    // The places are all read before a move starts, so each target is another spell's resting
    // place and not a point on its way.
    std::array<engine::Vec2, SPELL_SKILL_NUM> places{};
    for (int spellId = 1; spellId <= SPELL_SKILL_NUM; ++spellId)
        places.at(static_cast<std::size_t>(spellId - 1)) = spellWidget(spellId)->getPosition();
    for (int spellId = 1; spellId <= SPELL_SKILL_NUM; ++spellId) {
        // Each spell takes the place of the one before it, and spell 1 that of the last. After a
        // break from spell 1 to spell 2, spell 2 moves into the first slot and spell 1 into the
        // fourth, which is the order spellInSlot gives.
        const int lower = spellId == 1 ? SPELL_SKILL_NUM : spellId - 1;
        spellWidget(spellId)->runAction(moveTo(MOVE_SECONDS, places.at(static_cast<std::size_t>(lower - 1))));
    }
    // This starts 0.3 seconds into the break and waits 0.8, so the lights begin to return at 1.1
    // seconds, just as the background is back at full size. The closing redraw then brings the
    // lights, names and colours up to the new state, which the moves leave alone.
    _ui.left.ring.middle->runAction(sequence(
        {delay(MOVE_SECONDS + PAUSE_SECONDS), spawn({engine::action::fadeIn(MOVE_SECONDS), scaleTo(MOVE_SECONDS, 1)}),
         call({*this, [this] {
                   UIUtil::addEffect(_ui.left.ring.middle, LANDING_EFFECT,
                                     {.offset = LANDING_EFFECT_OFFSET, .once = true, .remove = true});
                   redraw();
               }})}));
}
