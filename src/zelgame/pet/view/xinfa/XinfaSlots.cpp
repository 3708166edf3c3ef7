/*
 * Draws one pet's slots into two widget groups, the normal and the rebirth set, and animates the
 * change between them. A draw wipes the cell first, then picks locked, free or loaded from the
 * learned xinfa and the slot's opening, and writes that state onto the widget itself. Later
 * queries read it back from there, so they answer for the last draw and not for the pet's present
 * data. The ring's widgets are held by reference and must outlive this object.
 */
#include "zelgame/pet/view/xinfa/XinfaSlots.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "layout/PetXinfaSlot.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "schema/pet_tables.h"
#include "zelgame/common/Motions.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace {

using XinfaTabRules::SlotState;

// Row of the slot position table whose step a pet must reach before its god slot counts as
// unlocked.
constexpr int GOD_SLOT_STEP_ROW = 10;
constexpr int PUT_ON_EFFECT = 33008;
constexpr float ARROW_BOB = 10;
constexpr double ARROW_SECONDS = 0.5;
constexpr double SWITCH_UNIT = 0.2;
enum Texts {
    LOCK_CAPTION = 10733,
    GOD_LOCKED = 35601,
};

/// Greys the slot's face, not its caption: grey would dim the caption that names what opens the slot.
void greyFace(const layout::PetXinfaSlot& cell, bool grey) {
    for (const auto& part : cell->getWidgets()) {
        if (part != cell.caption.get()) part->setGrayEnabled(grey);
    }
}

// The state is kept as a number in a widget parameter, the same one stateOf parses, so the name
// and the format must match there.
void markState(zel::Widget& shown, SlotState state) {
    shown.setParam("state", std::to_string(static_cast<int>(state)));
}

/// Takes off what the slot showed when last drawn.
void clearCell(const layout::PetXinfaSlot& cell, bool isChosen) {
    cell.choose->setVisible(isChosen);
    // The bobbing has to stop before the offset is reset, or the running action could move the
    // arrow again.
    cell.up->stopAllActions();
    cell.up->setOffset({});
    cell.up->setVisible(false);
    cell.lock->setVisible(false);
    cell.plus->setVisible(false);
    cell.icon->setVisible(false);
    greyFace(cell, false);
    CommonUI::addEffectOnXF(cell.icon, -1);
}

/// A locked slot names what opens it: a quality of the normal set, a number of rebirths of the other.
void drawLocked(const layout::PetXinfaSlot& cell, int set, int requirement) {
    cell.lock->setVisible(true);
    greyFace(cell, true);
    if (set == PetConst::NormalXF) {
        // For the normal set the requirement is a quality, so it gives both the word in the
        // caption and the caption's colour.
        cell.caption->setText(lang(LOCK_CAPTION, PetConst::ColorStr(requirement)));
        cell.caption->setTextColor(Color::parseStr(XinfaSlots::colourOf(requirement)));
    } else {
        cell.caption->setText(fmt::format("{}转解锁", requirement));
        cell.caption->setTextColor(Color::parseStr(XinfaSlots::colourOf(0)));
    }
}

void drawLoaded(const layout::PetXinfaSlot& cell, const PetInfoVo& pet, const PetSkillVo& xinfa, int slot) {
    cell.icon->setVisible(true);
    cell.icon->setPictureName(xinfa.getXFIcon());
    cell.caption->setText(XinfaSlots::captionOf(xinfa));
    cell.caption->setTextColor(Color::parseStr(XinfaSlots::colourOf(xinfa.getColor())));
    CommonUI::addEffectOnXF(cell.icon, xinfa.getColor());
    // A xinfa can sit in the god slot while the pet is below the needed step. The icon and its
    // effect stay, but the lock shows, the caption gives way to the locked text, and the early
    // return keeps the raise arrow hidden. The slot's recorded state is still Loaded. Without the
    // table row no step is demanded.
    const auto stepRow = conf(table::pet_skill_pos_cfg).find(GOD_SLOT_STEP_ROW);
    if (slot == PetConst::GodXFPos && stepRow && pet.getGodStep() < stepRow->step) {
        cell.lock->setVisible(true);
        cell.caption->setText(lang(GOD_LOCKED));
        return;
    }
    if (xinfa.isCanLvUpXF(pet)) {
        cell.up->setVisible(true);
        Motions::bob(cell.up, ARROW_BOB, ARROW_SECONDS);
    }
}

}  // namespace

std::string XinfaSlots::colourOf(int colour) {
    // Qualities outside 0 to 6 take the nearest end, so 9 reads entry 6 and -3 reads entry 0.
    return std::string(Quality::PropNameColor.at(static_cast<std::size_t>(std::clamp(colour, 0, 6))));
}

std::string XinfaSlots::captionOf(const PetSkillVo& xinfa) {
    return fmt::format("{}{}级", xinfa.getDesName(), xinfa.getLevel());
}

Ptr<zel::Widget> XinfaSlots::group(int set) const {
    // Any set other than the rebirth one falls to the normal group.
    return set == PetConst::RebirthXF ? Ptr<zel::Widget>(_ring.rebirthSlots) : Ptr<zel::Widget>(_ring.normalSlots);
}

Ptr<zel::Widget> XinfaSlots::widget(int slot, int set) const {
    return group(set)->getChild(fmt::format("slot{}", slot));
}

SlotState XinfaSlots::stateOf(int slot, int set) const {
    const auto state = widget(slot, set)->getParam("state");
    // A slot with no recorded state counts as locked.
    return state.empty() ? SlotState::Lock : static_cast<SlotState>(std::stoi(state));
}

void XinfaSlots::showSet(int set) {
    _ring.normalSlots->setVisible(set != PetConst::RebirthXF);
    _ring.rebirthSlots->setVisible(set == PetConst::RebirthXF);
    // A turn leaves the outgoing group faded out, and one cut short can leave either group half
    // faded, so both get their full opacity back here.
    for (const int each : {PetConst::NormalXF, PetConst::RebirthXF}) group(each)->setOpacity(engine::OPAQUE);
}

void XinfaSlots::draw(const PetInfoVo& pet, int slot, int set, int count, bool isChosen) {
    const auto shown = widget(slot, set);
    shown->setVisible(slot <= count);
    // A slot past the count is only hidden; its contents and recorded state stay as they were.
    if (slot > count) return;
    const layout::PetXinfaSlot cell{shown};
    clearCell(cell, isChosen);
    const auto xinfa = pet.getLearnSkillByIndex(slot, set);
    const auto opening = pet.isXFSlotOpen(slot, set);
    // A learned xinfa outweighs a closed slot: the locked look needs both a closed slot and no
    // xinfa in it.
    if (!opening && !xinfa) {
        markState(*shown, SlotState::Lock);
        return drawLocked(cell, set, opening.requirement.value_or(0));
    }
    if (!xinfa) {
        markState(*shown, SlotState::Free);
        cell.plus->setVisible(true);
        cell.caption->setText("");
        return;
    }
    markState(*shown, SlotState::Loaded);
    drawLoaded(cell, pet, *xinfa, slot);
}

void XinfaSlots::playPutOn(int slot, int set) {
    UIUtil::addEffect(widget(slot, set), PUT_ON_EFFECT, {.once = true, .remove = true});
}

// With a unit of 0.2 s, the old set fades out over 0.2 s while the new one waits, then the new one
// fades in over 0.1 s and rests another 0.1 s. The ring turns for 0.3 s, and onTurned runs at
// about 0.4 s, after all of it.
void XinfaSlots::turnTo(int set, Callback<> onTurned) {
    const auto coming = group(set);
    const auto leaving = group(set == PetConst::RebirthXF ? PetConst::NormalXF : PetConst::RebirthXF);
    // The incoming group may have been hidden by showSet, so it is made visible, but at zero
    // opacity until its fade begins.
    coming->setVisible(true);
    coming->setOpacity(0);
    namespace act = engine::action;
    // The sign gives each direction of the switch its own way round; a full circle brings the ring
    // back to where it began.
    _ring.circle->runAction(act::rotateBy(1.5 * SWITCH_UNIT, set == PetConst::RebirthXF ? 360 : -360));
    leaving->runAction(act::sequence({act::fadeOut(SWITCH_UNIT), act::hide()}));
    coming->runAction(act::sequence({act::delay(SWITCH_UNIT), act::fadeIn(SWITCH_UNIT / 2), act::delay(SWITCH_UNIT / 2),
                                     act::call(std::move(onTurned))}));
}

void XinfaSlots::stop() {
    // Stopping the groups also drops an onTurned still waiting at the end of its sequence, so a
    // caller can't count on it after this.
    for (const int set : {PetConst::NormalXF, PetConst::RebirthXF}) group(set)->stopAllActions();
}
