/*
 * Shows a pet's xinfa slots in one of four panels, picked by normal or rebirth set and by god or
 * ordinary pet, with a side panel describing the chosen slot. show() must come first, since it
 * stores the pet, its kind, the set and the slot that the other methods read; before that,
 * selecting and switching do nothing. Filling the slots leads on to the side panel and its rows.
 * switchTo() animates between the sets in timed steps, and resetSlots() cancels those steps and
 * puts the widgets back at rest, both before a new display and at the end of a switch.
 */
#include "zelgame/lookOther/view/OtherPetXinfa.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/QualityLooks.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/lookOther.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace {

namespace action = engine::action;

// Compared for equality, so only this exact quality gets the god panels and the extra slot.
constexpr int GOD_PET_QUALITY = 6;
// The figure's z-order while a switch runs; resetSlots puts it back to LOWERED.
constexpr int RAISED = 100;
constexpr int LOWERED = 50;
// Slots before this one slide sideways to the left; outward() has the full split.
constexpr int FIRST_DOWN_SLOT = 4;
constexpr double RING_EASE = 3;
/// A xinfa's row of `pet_skill_attr` is its id times this plus its level.
constexpr int LEVEL_KEY = 1000;
/// `god_xinfa_multi` is in hundredths of a percent.
constexpr int MULTIPLIER_PERCENT = 100;
constexpr auto NEXT_MULTIPLIER_COLOR = "#00af11";
/// The seventh of the item name colours.
constexpr std::size_t GOD_COLOUR_INDEX = 6;

using Content = layout::CheckOthersPet::WtRightState::SkillPage::SkillPanel::WtBase;

// The panels' slot lists have different types; turning them into plain widget pointers lets one
// piece of code handle the four. The order is kept, so slot n sits at index n - 1.
template <class Slots>
std::vector<Ptr<zel::Widget>> widgetsOf(const Slots& slots) {
    std::vector<Ptr<zel::Widget>> widgets;
    for (const auto& slot : slots) widgets.push_back(slot.get());
    return widgets;
}

// Slots are read by child name, so a slot in any of the four panels needs children with the names
// used in this file.
Ptr<zel::Widget> child(Ptr<zel::Widget> slot, std::string_view name) {
    return slot->getChild<zel::Widget>(name);
}

}  // namespace

// Records where the slots rest, which must happen before any animation. Later moves and resets go
// back to these positions, and a slot missing from the map would make the at() lookups throw.
OtherPetXinfa::OtherPetXinfa(const Ui& ui, const Page& page) : _ui(ui), _page(page) {
    const auto& stage = _page.slotStage;
    for (const auto& panel : {widgetsOf(stage.wtSkill.wtSkill), widgetsOf(stage.wtRebornSkill.wtSkill),
                              widgetsOf(stage.wtSkillNew.wtSkill), widgetsOf(stage.wtRebornSkillNew.wtSkill)}) {
        for (const auto& slot : panel) _restPositions[slot.get()] = slot->getPosition();
    }
}

// Depends on _isGod, so the pet's kind must be set before a panel is asked for.
OtherPetXinfa::Panel OtherPetXinfa::panelOf(int set) const {
    const auto& stage = _page.slotStage;
    const bool isRebirth = set == PetConst::RebirthXF;
    if (_isGod)
        return isRebirth ? Panel{stage.wtRebornSkillNew, widgetsOf(stage.wtRebornSkillNew.wtSkill)}
                         : Panel{stage.wtSkillNew, widgetsOf(stage.wtSkillNew.wtSkill)};
    return isRebirth ? Panel{stage.wtRebornSkill, widgetsOf(stage.wtRebornSkill.wtSkill)}
                     : Panel{stage.wtSkill, widgetsOf(stage.wtSkill.wtSkill)};
}

// Displays a pet at once, without animation. It keeps a pointer to the pet, not a copy, so the pet
// has to outlive its display here. The slot is taken as given: if nothing is learned there, the
// side panel shows its empty state.
void OtherPetXinfa::show(const PetInfoVo& pet, int set, int slot) {
    // Ends a switch still in progress before the state it works with is replaced.
    resetSlots();
    _pet = &pet;
    _isGod = pet.getQuality() == GOD_PET_QUALITY;
    // A god pet has one slot more; switchTo searches up to this count.
    _slotCount = _isGod ? PetConst::XFSlotNum + 1 : PetConst::XFSlotNum;
    showSkillType = set;
    _slot = slot;
    const auto& stage = _page.slotStage;
    // The previous pet may have been of the other kind, so the four panels are hidden before the
    // right one is shown.
    for (const auto panel :
         {stage.wtSkill.get(), stage.wtRebornSkill.get(), stage.wtSkillNew.get(), stage.wtRebornSkillNew.get()})
        panel->setVisible(false);
    const bool isRebirth = set == PetConst::RebirthXF;
    _page.wtSkillBtn.scNormal->setState(isRebirth ? 1 : 0);
    _page.wtSkillBtn.scRebirth->setState(isRebirth ? 0 : 1);
    panelOf(set).root->setVisible(true);
    stage.imgBg->setVisible(!isRebirth);
    stage.imgRebornBg->setVisible(isRebirth);
    // resetSlots above set the ring by the earlier set, so it is set again for the new one.
    stage.imgSkillBg->setVisible(!isRebirth);
    fillSlots(set);
}

// Fills the panel of the given set, then the side panel. showSkillType must already equal that
// set, because the side panel reads the member and not the argument.
void OtherPetXinfa::fillSlots(int set) {
    const Panel panel = panelOf(set);
    for (std::size_t index = 0; index < panel.slots.size(); ++index) {
        const int slot = static_cast<int>(index) + 1;
        const auto widget = panel.slots[index];
        const auto xinfa = _pet ? _pet->getLearnSkillByIndex(slot, set, true) : nullptr;
        const auto icon = child(widget, "imgSkillIcon").as<zel::Picturebox>();
        const auto godIcon = child(widget, "img18").as<zel::Picturebox>();
        const auto level = child(widget, "labLv").as<zel::Label>();
        child(widget, "imgLock")->setVisible(!xinfa);
        // An empty slot never carries the mark, even when it is the stored slot.
        child(widget, "imgSelect")->setVisible(xinfa && slot == _slot);
        // A slot has two picture boxes, one for god xinfas and one for the rest; one at most is
        // visible, and only that one gets the picture.
        godIcon->setVisible(xinfa && xinfa->isGodXF());
        icon->setVisible(xinfa && !xinfa->isGodXF());
        if (!xinfa) {
            icon->setPictureName("");
            level->setVisible(set == PetConst::RebirthXF);
            level->setText("");
            continue;
        }
        (xinfa->isGodXF() ? godIcon : icon)->setPictureName(xinfa->getXFIcon());
        level->setVisible(true);
        level->setText(xinfa->getName() + lang(text::LevelN, xinfa->getLevel()));
        QualityLooks::setNameColorByStep(level, std::clamp(xinfa->getColor(), 0, Quality::MaxTypeNumber));
    }
    fillSidePanel();
}

// A click on a slot with nothing learned in the current set is ignored and the earlier choice
// stays.
void OtherPetXinfa::selectSlot(int slot) {
    if (!_pet || !_pet->getLearnSkillByIndex(slot, showSkillType, true)) return;
    _slot = slot;
    // Marks are updated in both sets' panels of this pet's kind; the hidden one is worked out
    // afresh by fillSlots when it is switched in.
    for (const int set : {PetConst::NormalXF, PetConst::RebirthXF}) {
        const Panel panel = panelOf(set);
        for (std::size_t index = 0; index < panel.slots.size(); ++index)
            child(panel.slots[index], "imgSelect")->setVisible(static_cast<int>(index) + 1 == slot);
    }
    fillSidePanel();
}

// Describes the chosen slot, or shows wtNo when it is empty. The rows are cleared and rebuilt on
// each call, with the effect title first and then the rows for a god or an ordinary xinfa.
void OtherPetXinfa::fillSidePanel() {
    auto& panel = _page.skillPanel;
    const auto xinfa = _pet ? _pet->getLearnSkillByIndex(_slot, showSkillType, true) : nullptr;
    panel.wtNo->setVisible(!xinfa);
    panel.wtBase->setVisible(static_cast<bool>(xinfa));
    if (!xinfa) return;
    auto& base = panel.wtBase;
    base.skillname->setText(xinfa->getName());
    QualityLooks::setNameColorByStep(base.skillname, std::clamp(xinfa->getColor(), 0, Quality::MaxTypeNumber),
                                     NameColors::ExceptBag);
    base.skilllevel->setText(lang(text::LevelN, xinfa->getLevel()));
    base.imgSkillBox->setVisible(!xinfa->isGodXF());
    base.imgSkillBox.imgSkillIcon->setPictureName(xinfa->getXFIcon());
    base.lvSkillContent->clearItems();
    base.lvSkillContent->addItem<Content::WtSkillTitle>().labEffect->setText(lang(text::XinfaEffect));
    if (xinfa->isGodXF()) {
        fillGodRows(*xinfa);
    } else {
        fillDescriptionRows(*xinfa);
    }
    base.lvSkillContent->jumpToTop();
}

// Adds as many rows as the xinfa's colour number, so colour 3 gives item1 to item3 and colour 0
// gives none.
void OtherPetXinfa::fillDescriptionRows(const PetSkillVo& xinfa) {
    const auto& list = _page.skillPanel.wtBase.lvSkillContent;
    // The text colour is one entry above the xinfa's own: colour 3 reads entry 4. Clamping to one
    // below the maximum keeps that step within MaxTypeNumber.
    const int colour = std::clamp(xinfa.getColor(), 0, Quality::MaxTypeNumber - 1);
    const std::string text =
        fmt::format("<text color='{}'>{}</text>",
                    Quality::PropNameColorExceptBag.at(static_cast<std::size_t>(colour + 1)), xinfa.getDes());
    // At the maximum level there is no next gain, so the second label stays empty.
    const std::string increase = xinfa.isMaxLevel() ? std::string() : lang(text::NextLevelGain, xinfa.getDes2());
    for (int row = 1; row <= xinfa.getColor(); ++row) {
        const auto item = list->addItem<Content::WtSkillDesItem>();
        item->setName(fmt::format("item{}", row));
        item.rlDes->setText(text);
        item.labAdd->setText(increase);
    }
}

// Rows of a god xinfa: the multiplier, a title, then one row per attribute gained. It uses _pet
// unchecked, which holds because fillSidePanel gets here only with a xinfa found on that pet.
void OtherPetXinfa::fillGodRows(const PetSkillVo& xinfa) {
    const auto& list = _page.skillPanel.wtBase.lvSkillContent;
    // For level 9 the next row has the key GodXFId * 1000 + 10. A missing row means there is no
    // higher level, and the gain text is left out.
    const auto multiplierAt = [](int level) {
        return ConfigManager::getPetSkillAttr(PetConst::GodXFId * LEVEL_KEY + level);
    };
    const auto multiplier = list->addItem<Content::WtTextItem>();
    multiplier->setName("godAttrItem");
    std::string text = lang(text::XinfaMultiplier, numberText(xinfa.getGodAttrPer()));
    if (const auto next = multiplierAt(xinfa.getLevel() + 1)) {
        // The table value is divided by 100 for display, so 1500 is shown as 15%.
        text += fmt::format("<font color='{}'>{}</font>", NEXT_MULTIPLIER_COLOR,
                            lang(text::NextLevelGain, fmt::format("{}%", next->god_xinfa_multi / MULTIPLIER_PERCENT)));
    }
    multiplier.rlabTextContent->setText(text);
    const auto title = list->addItem<Content::WtSkillTitle>();
    title->setName("deNode");
    title.labEffect->setText("详细加成");

    const GodXinfaGains gains = xinfa.getGodAddAttrList(*_pet);
    const std::string godColour(Quality::PropNameColor.at(GOD_COLOUR_INDEX));
    int row = 0;
    for (const auto& entry : gains.entries) {
        const auto item = list->addItem<Content::WtSkillDesItem>();
        item->setName(fmt::format("item{}", ++row));
        item.rlDes->setText(fmt::format("<font color={}>{}</font>", godColour,
                                        lang(text::AttributeBonus, entry.str, static_cast<std::int64_t>(entry.value))));
        // An entry without a next-level gain leaves the label empty instead of showing 0.
        item.labAdd->setText(entry.add ? lang(text::NextLevelGain, static_cast<std::int64_t>(*entry.add))
                                       : std::string());
    }
    // With no gains, a single row says so, under the same name a first attribute row would have.
    if (!gains.entries.empty()) return;
    const auto none = list->addItem<Content::WtSkillDesItem>();
    none->setName("item1");
    none.rlDes->setText(lang(text::NoBonusYet));
    none.labAdd->setText("");
}

// The offset by which a rebirth slot slides out, or from which it slides in. Slots 1 to 3 go left,
// the middle ones along negative y, the last ones right. For an ordinary pet 4 to 6 are the middle
// and 7 goes right; for a god pet 7 is still in the middle and 8 goes right.
engine::Vec2 OtherPetXinfa::outward(std::size_t index) const {
    const std::size_t firstRight = _isGod ? 8 : 7;
    const std::size_t slot = index + 1;
    if (slot < FIRST_DOWN_SLOT) return {-SLIDE, 0};
    if (slot < firstRight) return {0, -SLIDE};
    return {SLIDE, 0};
}

// Switches the set with an animation. Asking for the set already showing does nothing.
void OtherPetXinfa::switchTo(int set) {
    if (set == showSkillType || !_pet) return;
    // Must run while showSkillType still names the old set: it leaves the ring visible when
    // leaving the normal set, which is what animateToRebirth starts from.
    resetSlots();
    showSkillType = set;
    _slot = 1;
    // Slot 1 is preferred, otherwise the first learned slot is taken: with only 3 and 5 learned,
    // slot 3 is chosen. With none learned it stays 1 and the side panel shows its empty state.
    if (!_pet->getLearnSkillByIndex(_slot, set, true)) {
        for (int slot = 1; slot <= _slotCount; ++slot) {
            if (_pet->getLearnSkillByIndex(slot, set, true)) {
                _slot = slot;
                break;
            }
        }
    }
    const bool isRebirth = set == PetConst::RebirthXF;
    _page.wtSkillBtn.scNormal->setState(isRebirth ? 1 : 0);
    _page.wtSkillBtn.scRebirth->setState(isRebirth ? 0 : 1);
    // A new owner for this switch's callbacks, made after resetSlots has dropped the previous one.
    _switching = std::make_unique<Owner>();
    _ui.wtModel->setLocalZOrder(RAISED);
    // The incoming panel is filled while still hidden, so its slots are ready when the animation
    // reveals them.
    fillSlots(set);
    if (isRebirth) return animateToRebirth();
    // Towards the normal set the background changes at once; towards rebirth it waits until the
    // old slots have gathered in the centre.
    _page.slotStage.imgBg->setVisible(true);
    _page.slotStage.imgRebornBg->setVisible(false);
    animateToNormal();
}

// Runs in three steps: the rebirth slots slide out and fade for D, the ring fades in for C, then
// the normal slots spread from the centre for A. The closing callback therefore comes after D + C
// + A.
void OtherPetXinfa::animateToNormal() {
    const Panel out = panelOf(PetConst::RebirthXF);
    const Panel in = panelOf(PetConst::NormalXF);
    for (std::size_t index = 0; index < out.slots.size(); ++index) {
        out.slots[index]->stopAllActions();
        out.slots[index]->runAction(action::spawn({action::moveBy(D, outward(index)), action::fadeTo(D, 0)}));
    }
    const auto ring = _page.slotStage.imgSkillBg;
    ring->stopAllActions();
    // The ring is hidden during the rebirth set, so it is made visible at zero opacity before
    // fading in.
    ring->setVisible(true);
    ring->setOpacity(0);
    ring->runAction(action::sequence(
        {action::delay(D), action::fadeTo(C, engine::OPAQUE),
         action::call({*_switching, [this, in] {
                           in.root->setVisible(true);
                           // The slots start together in the middle and spread to their recorded
                           // positions.
                           const engine::Vec2 centre = in.root->getContentSize().center();
                           for (const auto slot : in.slots) {
                               slot->stopAllActions();
                               slot->setPosition(centre);
                               slot->setOpacity(0);
                               slot->runAction(action::spawn({action::moveTo(A, _restPositions.at(slot.get())),
                                                              action::fadeTo(A, engine::OPAQUE)}));
                           }
                           // The figure does not move here; it only carries the delay, which
                           // resetSlots can stop along with its other actions.
                           _ui.wtModel->runAction(
                               action::sequence({action::delay(A),
                                                 action::call({*_switching, [this] {
                                                                   // Puts the outgoing slots back at rest and full
                                                                   // opacity, then hides their panel in the same call,
                                                                   // so they are ready for the next switch.
                                                                   resetSlots();
                                                                   panelOf(PetConst::RebirthXF).root->setVisible(false);
                                                                   panelOf(PetConst::NormalXF).root->setVisible(true);
                                                               }})}));
                       }})}));
}

// The reverse route: the normal slots gather in the centre for A while the ring turns, then the
// rebirth slots slide in for D as the ring fades. The closing callback comes after A + D.
void OtherPetXinfa::animateToRebirth() {
    const Panel out = panelOf(PetConst::NormalXF);
    const Panel in = panelOf(PetConst::RebirthXF);
    const engine::Vec2 centre = out.root->getContentSize().center();
    for (const auto slot : out.slots) {
        slot->stopAllActions();
        slot->runAction(action::spawn({action::moveTo(A, centre), action::fadeTo(A, 0)}));
    }
    const auto ring = _page.slotStage.imgSkillBg;
    ring->stopAllActions();
    // The ease starts slowly and speeds up: with power 3, half the time B covers an eighth of the
    // turn, 45 of 360 degrees.
    ring->runAction(action::rotateTo(B, 360).eased(engine::easing::powerIn(RING_EASE)));
    _ui.wtModel->runAction(action::sequence(
        {action::delay(A),
         action::call({*_switching, [this, in, ring] {
                           _page.slotStage.imgBg->setVisible(false);
                           _page.slotStage.imgRebornBg->setVisible(true);
                           ring->runAction(action::fadeTo(C, 0));
                           in.root->setVisible(true);
                           for (std::size_t index = 0; index < in.slots.size(); ++index) {
                               const auto slot = in.slots[index];
                               const engine::Vec2 rest = _restPositions.at(slot.get());
                               slot->stopAllActions();
                               // Starts where the slide out of animateToNormal ends, so the two
                               // movements mirror each other.
                               slot->setPosition(rest + outward(index));
                               slot->setOpacity(0);
                               slot->runAction(
                                   action::spawn({action::moveTo(D, rest), action::fadeTo(D, engine::OPAQUE)}));
                           }
                           _ui.wtModel->runAction(action::sequence(
                               {action::delay(D), action::call({*_switching, [this] {
                                                                    resetSlots();
                                                                    panelOf(PetConst::NormalXF).root->setVisible(false);
                                                                    panelOf(PetConst::RebirthXF).root->setVisible(true);
                                                                }})}));
                       }})}));
}

// Can be called at any time, with or without a switch running. It stops the actions and restores
// position, opacity, rotation and z-order, but does not choose which slot panel is visible;
// callers do that.
void OtherPetXinfa::resetSlots() {
    // The owner goes first, so the callbacks tied to it are dropped before the widgets are put
    // back.
    _switching.reset();
    const auto& stage = _page.slotStage;
    for (const auto& [slot, rest] : _restPositions) {
        // The map's keys are const pointers used for lookup, while the widgets themselves have to
        // be changed here.
        auto* widget = const_cast<zel::Widget*>(slot);
        widget->stopAllActions();
        widget->setPosition(rest);
        widget->setOpacity(engine::OPAQUE);
        widget->setRotation(0);
    }
    for (const auto panel :
         {stage.wtSkill.get(), stage.wtRebornSkill.get(), stage.wtSkillNew.get(), stage.wtRebornSkillNew.get()})
        panel->setOpacity(engine::OPAQUE);
    stage.imgSkillBg->stopAllActions();
    stage.imgSkillBg->setOpacity(engine::OPAQUE);
    stage.imgSkillBg->setRotation(0);
    // The ring belongs to the normal set's panel.
    stage.imgSkillBg->setVisible(showSkillType != PetConst::RebirthXF);
    // The figure carries the delays that lead to the later steps, so stopping it keeps them from
    // starting.
    _ui.wtModel->stopAllActions();
    _ui.wtModel->setLocalZOrder(LOWERED);
}
