/*
 * Tests how near the main player is by comparing squares, so a reach of 5 needs a squared distance
 * below 25, and times such tests.
 */
#include "zelgame/scene/scene_objects/Lookout.h"

#include "core/utils/Math.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

bool isMainPlayerWithin(const BaseSo& so, double reach) {
    const auto player = SceneController::getMainPlayerSo();
    return player && Math::distanceWithNoSqrt(player->getPosition(), so.getPosition()) < reach * reach;
}

bool Lookout::isDue(double dt, double interval) {
    _elapsed += dt;
    if (_elapsed <= interval) return false;
    // The surplus is dropped: two steps of 0.06 make the default interval due, and counting
    // restarts at 0, not 0.02.
    _elapsed = 0;
    return true;
}
