// What a tap on a scene object does.
#pragma once

#include "core/base/TouchEvent.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"

class ActorSo;
class BaseSo;

namespace TapUtil {

/// Highlights the part while it is pressed. Answers true when the finger lifts from an object that takes taps.
bool followTap(const BaseSo& so, const Event::TouchEvent& event, Parts part = Parts::Body, bool takesTaps = true);

/// For players and their pets: one that cannot be attacked becomes the target, and only that first tap says why.
void attackOrSelect(const ActorSo& actor);
/// A tap that sends the player to the figure, to strike, gather or talk to it, is a way of his own.
void tellSteered();
/// For monsters: under auto-battle only the target changes.
void selectAndAttack(const ActorSo& actor);

/// Neither cloaked, nor in a hiding place that the player cannot see into.
bool isExposed(const ActorSo& actor);
/// Whether hiding places, cloaks and the territory war's screening of the own camp let the player see the actor.
bool isShownToPlayer(const ActorSo& actor);

}  // namespace TapUtil
