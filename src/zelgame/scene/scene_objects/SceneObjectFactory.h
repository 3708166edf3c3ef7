// Makes the scene object that shows a value object.
#pragma once

#include "platform/base/Ptr.h"

class BaseSo;
class ObjectVo;

/// Of the class that suits the value object's class and kind. Throws for one that nothing shows.
Shared<BaseSo> createSceneObject(const Shared<ObjectVo>& vo);
