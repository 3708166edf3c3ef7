// The bases of a feature's controller and of the smaller classes that it is composed of.
#pragma once

#include <string>
#include <vector>

#include "core/base/EventBus.h"
#include "core/base/PerRun.h"
#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"

/// Made once a run, in no fixed order: its constructor and `init` may use its own module, and of the others only
/// Tip, HotUpdate, Setting and Loading.
class BaseController : public GlobalEventListener {
public:
    /// Runs once the module's model exists. An override calls this first.
    virtual void init() { addAllGlobalEventHandler(); }

    /// The player's data has arrived. This one passes the call on to the sub-controllers.
    virtual void gameStartCallback();
    /// Opens the feature's main window.
    virtual void openEnter() {}

    /// The connection was lost.
    virtual void disconnect() {}
    /// The connection and the player's session were resumed.
    virtual void reconnect() {}
    /// The player has left for the login screen: forget what was theirs.
    virtual void backLogin() {}
    virtual void reStartGame() {}
    /// The server's daily reset.
    virtual void onSysytemReset() {}
    /// The server has refused one of this module's requests.
    virtual void onSCError(int /*packetId*/, const std::vector<std::string>& /*args*/) {}

    /// In the order of the module's row.
    const std::vector<Ptr<BaseController>>& getSubControllers() const { return _subControllers; }

private:
    friend class ModuleManager;

    std::vector<Ptr<BaseController>> _subControllers;
};

/// A controller that belongs to another. Its parent passes on to it the broadcasts that it needs.
class BaseSubController : public BaseController {};

/// `class PetController : public Controller<PetController, PetModel>`. The model only needs to be declared.
template <class Self, class ModelType = void, class Base = BaseController>
class Controller : public Base {
public:
    using Model = ModelType;

    /// The running game's. Throws before the module has been started.
    static Self& get() { return *static_cast<Self*>(getRunObject(TYPE_ID<Self>)); }
    /// Empty before the module has been started.
    static Ptr<Self> find() { return static_cast<Self*>(findRunObject(TYPE_ID<Self>)); }

    template <class Wanted = Model>
    static Wanted& getModel() {
        return ModelManager::getModel<Wanted>();
    }
};

/// `class DropController : public SubController<DropController, SceneModel>`; `Base` may be a shared middle class.
template <class Self, class Model = void, class Base = BaseSubController>
using SubController = Controller<Self, Model, Base>;

class BaseTopic : public BaseController {};

/// A slice of a large controller: `class PetSkills : public Topic<PetSkills, PetModel>`. It holds some of the module's
/// packet handlers and requests, and hears every broadcast right after its controller.
template <class Self, class Model = void>
using Topic = Controller<Self, Model, BaseTopic>;
