// How the render objects component plays one action on several parts.
#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/ObjectVo.h"
#include "zelgame/scene/scene_objects/BaseSo.h"

namespace {

constexpr double FOURTH_STAND_ATTACK_TIME = 1;

}  // namespace

void RenderObjectsComponent::playAnimation(const PartsPlay& play) {
    playOn(ALL_PARTS, play, false);
}

void RenderObjectsComponent::playPartsAnimation(std::span<const Parts> ids, const PartsPlay& play) {
    playOn(ids, play, true);
}

// Only the leader gets `onEnd`, so it runs once however many parts play. `force` reaches the
// leader alone unless `forcesAll` is set.
void RenderObjectsComponent::playOn(std::span<const Parts> ids, const PartsPlay& play, bool forcesAll) {
    const Actions action = actionNameFilter(play.action);
    const PoseTimes times{_owner.getCurSkillAttackPlayTime(), _owner.getCurHorseActionTotalTime()};
    const auto leader = findLeader(ids);
    for (const Parts id : ids) {
        const auto part = getParts(id);
        if (!part) continue;
        // Done before the model check, so parts that are no models are mirrored too.
        if (!part->notFlip()) part->setAnimationFlip(play.flipped);
        const auto model = part->asModel();
        if (!model) continue;
        setActionPoseTime(times, *model, id, action, play);
        const bool leads = model == leader;
        model->playAnimation(action, play.direction, play.repeats, leads ? play.onEnd : Callback<>(),
                             play.force && (forcesAll || leads));
    }

    const bool isBodyPlay = std::find(ids.begin(), ids.end(), Parts::Body) != ids.end();
    // A new play for the body cancels a completion still waiting from a play without parts. The
    // same action asked for again without a callback leaves it waiting, so a repeated call does
    // not lose it.
    if (isBodyPlay && (play.onEnd || play.action != _partlessAction)) _partlessPlay.dropCallbacks();
    if (!leader && play.onEnd && !play.repeats) completeWithoutParts(play);
}

Ptr<ModelRo> RenderObjectsComponent::findLeader(std::span<const Parts> ids) const {
    Ptr<ModelRo> leader;
    for (const Parts id : ids) {
        const auto part = getParts(id);
        const auto model = part ? part->asModel() : nullptr;
        // The first model leads until the body turns up, wherever that is in the list: for
        // `HorseBack`, `Body`, `HorseFront` the lead passes from the first to the second and stays
        // there.
        if (model && (!leader || id == Parts::Body)) leader = model;
    }
    return leader;
}

void RenderObjectsComponent::completeWithoutParts(const PartsPlay& play) {
    _partlessAction = play.action;
    // Tied to `_partlessPlay`, so that `playOn` can drop it without touching other callbacks of
    // this component. The callback is copied because `play` is only a reference to the caller's
    // data.
    game().timerManager().delayToTime({_partlessPlay, [onEnd = play.onEnd] { onEnd(); }}, 0);
}

void RenderObjectsComponent::setActionPoseTime(PoseTimes times, ModelRo& part, Parts id, Actions action,
                                               const PartsPlay& play) {
    const bool isMount = isMountHalf(id) || id == Parts::HorseStand;
    // A mount time above zero sets the pace for rider and mount alike. With a mount time of 0 and
    // a skill time of 0.8, the body takes 0.8 seconds, while the mount parts get 0 and run at
    // their own speed.
    double seconds = isMount || times.mount > 0 ? times.mount : times.skill;
    if (action == Actions::StandAtt4) seconds = FOURTH_STAND_ATTACK_TIME;

    // The animations are shared, so none may keep the length that an earlier play gave it.
    const Directions drawn = DrawnDirection::of(play.direction).direction;
    if (seconds > 0) {
        part.setTotalTime(action, drawn, seconds);
    } else {
        part.resetTotalTime(action, drawn, play.delayFactor);
    }
}

Actions RenderObjectsComponent::actionNameFilter(Actions action) const {
    return _owner.isMonsterType() && !_owner.getVo()->getHasDir() ? Actions::Stand : action;
}

void RenderObjectsComponent::refreshPartsZorder(std::span<const Parts> ids, Actions action, Directions direction) {
    for (const Parts id : ids) {
        const auto part = getParts(id);
        // `asModel` is used unchecked here and in `preLoadParts`, so a part that reports a state
        // animation has to be a model.
        if (part && part->hasStateAnimation()) part->asModel()->refreshZorder(action, direction);
    }
}

void RenderObjectsComponent::preLoadParts(std::span<const Parts> ids, std::span<const Actions> actions) {
    for (const Parts id : ids) {
        const auto part = getParts(id);
        if (!part || !part->hasStateAnimation()) continue;
        for (const Actions action : actions) part->asModel()->initAnimationByAction(action);
    }
}
