/*
 * Keeps an object and its grid entry in step: entering or leaving twice does nothing, and the
 * destructor removes an entry that is still there, without an event.
 */
#include "zelgame/scene/model/vo/ObjectVo.h"

#include <utility>

#include "core/managers/AoiManager.h"

ObjectVo::~ObjectVo() {
    if (_grid) _grid->removeObj(_aoiId);
}

void ObjectVo::registerToAoi(ObjectType kind) {
    if (isRegisterToAoi()) return;
    _grid = &AoiManager::get();
    _aoiType = kind;
    _aoiId = _grid->addObj(_position.x, _position.y, toMask(kind));
    _grid->setObjVolume(_aoiId, getVolume());
}

void ObjectVo::unregisterToAoi() {
    if (!isRegisterToAoi()) return;
    // Zeroing the id first makes isRegisterToAoi() false for listeners of the event below.
    _grid->removeObj(std::exchange(_aoiId, 0));
    _aoiType = ObjectType::None;
    dispatchEvent(ObjectEvent::UnRegisterToAoi{});
}

void ObjectVo::updateAoiPos() {
    if (isRegisterToAoi()) _grid->updateObj(_aoiId, _position.x, _position.y);
}
