// The controller of the services around items.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PropsModel;

class PropsVo;

struct PropsVoFields {
    int itemTid = 0;
};

class PropsController : public Controller<PropsController, PropsModel> {
public:
    Shared<PropsVo> createPropsVo(const PropsVoFields& /*fields*/) const { return notYetBuilt(nullptr); }
};
