/*
 * Runs the show as a chain in which the end of one effect starts the next: play, then afterWings,
 * then lightUp. _isPlaying covers just the first link, so a new level-up is possible while the
 * flash and the light still run. Callbacks are tied to _lifetime and widgets are fetched from
 * _middle when needed. The caller must have drawn the model and lights beforehand.
 */
#include "zelgame/godPet/view/GodPetLevelUpShow.h"

#include <map>

#include "core/ui/UIUtil.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/Widget.h"
#include "zelgame/godPet/view/GodPetDevMiddle.h"

namespace {

// God template to effect id. A template without an entry skips this effect and still gets the
// wings.
const std::map<int, int> TEMPLATE_EFFECTS{{601, 70231}, {602, 70229}, {603, 70230}, {604, 70232}};
/// One wing spreading to the left of its root; its mirror spreads to the right. Both roots stand at the god form's
/// back, so that the two make one pair.
constexpr int WING_EFFECT = 70233;
constexpr float WING_SCALE = 1.5F;
constexpr int WING_ORDER = 1000;
const engine::Vec2 WING_ROOT{48, 30};
constexpr int SIDE_FLASH = 70237;
const engine::Vec2 SIDE_FLASH_OFFSET{-180, 0};
constexpr int ICON_FLASH = 70236;
constexpr int LIGHT_FLASH = 70234;
constexpr double LIGHT_STEP_SECONDS = 0.2;

}  // namespace

void GodPetLevelUpShow::play(int godTid, int level, int maxLevel) {
    _isPlaying = true;
    // The redraw has already lit this level; it goes dark here and lightUp turns it on at the end.
    _middle.setLight(level, false);
    const auto holder = _middle.modelHolder();
    if (const auto effect = TEMPLATE_EFFECTS.find(godTid); effect != TEMPLATE_EFFECTS.end())
        UIUtil::addEffect(holder, effect->second, {.once = true, .remove = true});

    // The counter makes the name new, so getOrCreateChild creates a widget instead of returning
    // the wings of an earlier show that are not yet removed.
    const auto wing = holder->getOrCreateChild("wing" + std::to_string(_wingCounter++));
    wing->setOrder(WING_ORDER);
    // The left root lies at (-48, 30) and the right one at (48, 30). Both use one effect id on one
    // widget, with the suffixes L and R to tell them apart.
    UIUtil::addEffect(
        wing, WING_EFFECT,
        {.offset = engine::Vec2{-WING_ROOT.x, WING_ROOT.y}, .once = true, .scale = WING_SCALE, .suffix = "L"});
    // The right wing alone carries onDone, so the chain goes on once per pair. The wings are not
    // set to remove themselves; the callback removes their common parent, held weakly because a
    // redraw may have destroyed it.
    const auto right = UIUtil::addEffect(wing, WING_EFFECT,
                                         {.offset = WING_ROOT,
                                          .once = true,
                                          .scale = WING_SCALE,
                                          .onDone = {_lifetime,
                                                     [this, wing = Weak<zel::Widget>(wing), level, maxLevel] {
                                                         if (const Ptr<zel::Widget> shown = wing) shown->removeSelf();
                                                         afterWings(level, maxLevel);
                                                     }},
                                          .suffix = "R"});
    right->setFlippedX(true);
}

void GodPetLevelUpShow::afterWings(int level, int maxLevel) {
    _isPlaying = false;
    UIUtil::addEffect(
        _middle.modelHolder(), SIDE_FLASH,
        {.offset = SIDE_FLASH_OFFSET, .once = true, .remove = true, .onDone = {_lifetime, [this, level, maxLevel] {
                                                                                   lightUp(level, maxLevel);
                                                                               }}});
}

void GodPetLevelUpShow::lightUp(int level, int maxLevel) {
    using namespace engine::action;
    UIUtil::addEffect(_middle.petIcon(), ICON_FLASH, {.once = true, .remove = true});
    const auto light = _middle.lightOf(level);
    // A level past the layout's lights ends the show after the icon flash.
    if (!light) return;
    // The flash comes after 0.2 seconds and the light after 0.4, so the light comes on out of the
    // flash.
    light->runAction(sequence({delay(LIGHT_STEP_SECONDS),
                               call({_lifetime,
                                     [this, level] {
                                         if (const auto shown = _middle.lightOf(level))
                                             UIUtil::addEffect(shown, LIGHT_FLASH, {.once = true, .remove = true});
                                     }}),
                               delay(LIGHT_STEP_SECONDS), call({_lifetime, [this, level, maxLevel] {
                                                                    _middle.setLight(level, true);
                                                                    // At a maximum of 10, level 10 turns the glow on and
                                                                    // level 9 does not.
                                                                    if (level == maxLevel) _middle.setFullGlow(true);
                                                                }})}));
}
