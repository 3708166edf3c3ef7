// The commands that play effects in the scene and show or hide its monsters.
#include "schema/drama.h"
#include "zelgame/drama/DramaAPI.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/view/SceneEffects.h"

namespace {

// Used with either sign: far above ordinary orders to lie in front, and far below them to lie
// behind.
constexpr int IN_FRONT_ORDER = 99999;

/// A direction outside 1 to 8 plays as 1.
Directions effectDirection(int value) {
    return value >= 1 && value <= 8 ? static_cast<Directions>(value) : Directions::Up;
}

void effect(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    engine::Vec2 place{static_cast<float>(c.param_3), static_cast<float>(c.param_4)};
    // The offset is added only when a main player exists. Without one, the two params are taken as
    // a place on the map.
    if (c.param_5) {
        if (const auto player = SceneController::getMainPlayerSo()) place = place + player->getPosition();
    }
    const auto played = SceneController::get().showSceneEffectAnimation(
        c.param_1, place, c.param_7 != 0, {.direction = effectDirection(c.param_6), .repeats = c.param_2 != 0});
    // Kept under name_1 so that effectStop can find the effect later. This matters most for a
    // repeating one.
    DramaController::getModel().keepEffect(c.name_1, played.get());
}

// The two names have different roles: name_2 is the actor that carries the effect, name_1 the name
// under which the effect is kept. Without the actor, nothing is played or kept.
void effectAttach(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    const auto actor = DramaAPI::resolveActor(c.name_2);
    if (!actor) return;
    // A param_6 of 1 gives order 99999, and 0 gives -99999.
    const auto played =
        actor->playTempEffect(c.param_1, {.position = {static_cast<float>(c.param_3), static_cast<float>(c.param_4)},
                                          .direction = effectDirection(c.param_5),
                                          .repeats = c.param_2 != 0,
                                          .zOrder = c.param_6 ? IN_FRONT_ORDER : -IN_FRONT_ORDER});
    DramaController::getModel().keepEffect(c.name_1, played.get());
}

// Takes the name under which effect or effectAttach kept the effect. A name that is not kept does
// nothing.
void effectStop(DramaCall& call) {
    DramaController::getModel().stopEffect(call.cmd.name_1);
}

// Applies to all monsters together, so a group that hides them with 0 needs a row with 1 to bring
// them back.
void showMonster(DramaCall& call) {
    SceneController::get().showAllMonsters(call.cmd.param_1 != 0);
}

}  // namespace

void DramaAPI::addEffectCommands(Table& table) {
    table.insert(
        {{"effect", effect}, {"effectAttach", effectAttach}, {"effectStop", effectStop}, {"showMonster", showMonster}});
}
