#include "zelgame/petFight/view/PetObject.h"

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/frame.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/petFight/model/vo/PFPetVo.h"
#include "zelgame/scene/model/consts/StateConsts.h"

namespace {

/// How far above the widget's lower edge the feet stand.
constexpr float FEET_HEIGHT = 12;

}  // namespace

PetObject::PetObject(Shared<PFPetVo> vo) : _vo(std::move(vo)) {
    _vo->changed.connect({this, [this] { rebuildBody(); }});
}

PetObject::~PetObject() {
    removeBody();
}

void PetObject::createRenderObject(Ptr<zel::Widget> parent) {
    _parent = parent.get();
    rebuildBody();
    doIdle();
}

void PetObject::doIdle() {
    _isIdle = true;
    const Ptr<WindowModel> body = _body;
    if (!body) return;
    const Actions idle = _vo->canFly() ? Actions::Move : Actions::Stand;
    body->playInUI(static_cast<int>(idle), _vo->getDir());
}

void PetObject::setVisible(bool visible) {
    _isVisible = visible;
    if (const Ptr<WindowModel> body = _body) body->setVisible(visible);
}

void PetObject::destroy() {
    removeBody();
    _parent = nullptr;
    dropCallbacks();
}

void PetObject::rebuildBody() {
    removeBody();
    const Ptr<zel::Widget> parent = _parent;
    if (!parent) return;
    if (!conf(table::frame).find(_vo->getDress())) {
        log_warn("the fighter of template {} wears dress {}, which has no figure", _vo->getConfigId(), _vo->getDress());
        return;
    }
    _body =
        UIModels::addModelInWidget(parent, _vo->getDress(), {parent->getWidth() / 2, FEET_HEIGHT}, 1, _vo->getDir());
    setVisible(_isVisible);
    if (_isIdle) doIdle();
}

void PetObject::removeBody() {
    if (const Ptr<WindowModel> body = _body) UIModels::removeModelInUI(body);
    _body = nullptr;
}
