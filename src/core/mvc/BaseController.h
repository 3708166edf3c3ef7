// The bases of a feature's controller and of the smaller classes that it is composed of.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/EventBus.h"
#include "core/base/PerRun.h"
#include "core/mvc/BaseModel.h"
#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"

class RequestLatch;
class RequestLatches;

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
    /// The server has refused one of this module's requests. Its latches are free by then.
    virtual void onSCError(int /*packetId*/, const std::vector<std::string>& /*args*/) {}

    /// In the order of the module's row.
    const std::vector<Ptr<BaseController>>& getSubControllers() const { return _subControllers; }

protected:
    /// Has the module frame free `latch` when the server refuses one of `requests` (whichever controller registered
    /// them), at every resume and at every return to login, before the controllers hear of it; the answer to the
    /// request frees it in its handler. `onFreed` runs when the frame has freed a held latch. The latch, a member of
    /// the controller or of a model, lives as long as the controller.
    void guardRequests(RequestLatch& latch, std::vector<int> requests, Callback<> onFreed = {});
    /// The same for a latch a key; the frame frees every key.
    void guardRequests(RequestLatches& latches, std::vector<int> requests);
    /// Runs `free` whenever the frame frees the latches of `requests`: for a window's own lock, which holds the
    /// player from before the request until its answer has been shown.
    void whenRequestsFreed(std::vector<int> requests, Callback<> free);

private:
    friend class ModuleManager;

    struct Guard {
        std::vector<int> requests;
        std::function<void()> free;
    };

    /// Those that guard `refused`, or without it all.
    void freeLatches(std::optional<int> refused);

    std::vector<Ptr<BaseController>> _subControllers;
    std::vector<Guard> _guards;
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
