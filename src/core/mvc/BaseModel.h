// The base of a feature's model: its state and its rules, and the source of the events that only its windows need.
#pragma once

#include "core/base/EventBus.h"
#include "core/base/PerRun.h"
#include "core/net/Net.h"

class BaseModel : public EventDispatcher {};

namespace ModelManager {

/// A started module's model, without its controller's header.
template <class Model>
Model& getModel() {
    return *static_cast<Model*>(getRunObject(TYPE_ID<Model>));
}

}  // namespace ModelManager
