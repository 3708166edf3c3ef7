/*
 * Plays a breakthrough's opening as timed actions on two widgets, the backdrop and the content.
 * Each stage starts the next from a call at the end of a sequence: the backdrop fades in, then the
 * old form dissolves while the lights fly to the centre, then the content grows. Stopping cancels
 * the actions on those two widgets, which breaks the chain wherever it stands, and leaves the
 * content at full size.
 */
#include "zelgame/godPet/view/GodPetBreakIntro.h"

#include <array>
#include <string>

#include "core/ui/UIUtil.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/Widget.h"

namespace {

constexpr int POINT_COUNT = 8;
constexpr auto POINT_PICTURE = "img_godPetStepPoint02.png";
constexpr int BACKDROP_OPACITY = 191;
constexpr int OPAQUE = 255;
constexpr double BACKDROP_FADE = 0.2;
constexpr double FORM_FADE_IN = 0.2;
constexpr double FLIGHT = 0.3;
constexpr double FORM_WAIT = 0.1;
constexpr double FORM_FADE_OUT = 0.3;
constexpr float FORM_LEAST_SCALE = 0.01F;
constexpr double BURST_WAIT = 0.1;
constexpr int GATHER_EFFECT = 70052;
constexpr double REVEAL_WAIT = 0.2;
constexpr double REVEAL = 0.3;
constexpr int REVEAL_EFFECT = 70094;
constexpr auto OLD_FORM = "oldForm";

/// Round the frame: its corners and the middles of its sides, just outside it.
std::array<engine::Vec2, POINT_COUNT> pointPlaces(float w, float h) {
    constexpr float OUT = 10;
    return {{{-OUT, -OUT},
             {w / 2, -OUT},
             {w - OUT, -OUT},
             {w + OUT, h / 2},
             {w + OUT, h + OUT},
             {w / 2, h + OUT},
             {-OUT, h + OUT},
             {-OUT, h / 2}}};
}

}  // namespace

void GodPetBreakIntro::play(int oldModel, Callback<> fill) {
    using namespace engine::action;
    // The content starts at zero scale and zero opacity because reveal() animates both upwards
    // from here.
    _ui.wtContent->setScale(0);
    _ui.wtContent->setOpacity(0);
    _ui.wtBackdrop->setOpacity(0);
    // The later stages hang on the end of this 0.2 s fade, so fly() does not run if stop() cancels
    // it first.
    _ui.wtBackdrop->runAction(
        sequence({fadeTo(BACKDROP_FADE, BACKDROP_OPACITY), call({*this, [this, oldModel] { fly(oldModel); }})}));
    fill();
}

void GodPetBreakIntro::fly(int oldModel) {
    using namespace engine::action;
    const auto backdrop = _ui.wtBackdrop;
    const engine::Vec2 centre{backdrop->getWidth() / 2, backdrop->getHeight() / 2};
    const auto form = backdrop->getOrCreateChild(OLD_FORM);
    form->setPosition(centre);
    form->setOpacity(0);
    // With a model of 0 the form stays empty, while the lights and the reveal keep the same
    // timing.
    if (oldModel != 0) UIUtil::addEffectRo(form, oldModel);
    // The form lasts 0.2 + 0.1 + 0.3 = 0.6 s. The closing call then removes it together with the
    // lights, whose names must match the ones given below, counted from 1.
    form->runAction(sequence({fadeIn(FORM_FADE_IN), delay(FORM_WAIT),
                              spawn({fadeOut(FORM_FADE_OUT), scaleTo(FORM_FADE_OUT, FORM_LEAST_SCALE)}),
                              call({*this, [this] {
                                        const auto shown = _ui.wtBackdrop;
                                        shown->destroyChild(OLD_FORM);
                                        for (int point = 1; point <= POINT_COUNT; ++point)
                                            shown->destroyChild("effectNode" + std::to_string(point));
                                    }})}));
    const auto places = pointPlaces(backdrop->getWidth(), backdrop->getHeight());
    for (int point = 1; point <= POINT_COUNT; ++point) {
        const auto light = backdrop->getOrCreateChild<zel::Picturebox>("effectNode" + std::to_string(point));
        light->setPictureName(POINT_PICTURE);
        light->sizeToPicture();
        light->setPosition(places.at(static_cast<std::size_t>(point - 1)));
        light->runAction(moveTo(FLIGHT, centre));
    }
    // Runs beside the flight: the burst comes at 0.1 s and reveal() waits another 0.2 s, so the
    // content begins to grow at 0.3 s, just as the lights arrive, and is full at 0.6 s, when the
    // old form is removed.
    backdrop->runAction(sequence({delay(BURST_WAIT), call({*this, [this] {
                                                               UIUtil::addEffect(_ui.wtBackdrop, GATHER_EFFECT,
                                                                                 {.once = true, .remove = true});
                                                               reveal();
                                                           }})}));
}

void GodPetBreakIntro::reveal() {
    using namespace engine::action;
    _ui.wtContent->runAction(sequence({delay(REVEAL_WAIT), spawn({fadeIn(REVEAL), scaleTo(REVEAL, 1)})}));
    UIUtil::addEffect(_ui.wtBackdrop, REVEAL_EFFECT, {.once = true, .remove = true});
}

void GodPetBreakIntro::stop() {
    // The calls to fly() and reveal() sit in the backdrop's actions, so stopping those also keeps
    // later stages from starting.
    _ui.wtContent->stopAllActions();
    _ui.wtBackdrop->stopAllActions();
    _ui.wtContent->setScale(1);
    _ui.wtContent->setOpacity(OPAQUE);
}
