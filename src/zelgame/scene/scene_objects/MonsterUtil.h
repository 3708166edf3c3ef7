// What the objects that the server places as monsters share.
#pragma once

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

class BaseSo;
class BodyRo;
class MonsterVo;
class RenderObjectsComponent;

namespace MonsterUtil {

/// Builds or replaces the body. Empty for a model without a row.
Ptr<BodyRo> showBody(RenderObjectsComponent& ro, const MonsterVo& vo);
/// Fits what takes taps to a body that has loaded.
void fitCheckRect(RenderObjectsComponent& ro, const MonsterVo& vo);

/// Tells the scene model when no HP is left.
void reportDeath(const MonsterVo& vo);
/// Does so at every change of HP, for as long as the scene object lives.
void watchForDeath(BaseSo& so, MonsterVo& vo);

}  // namespace MonsterUtil
