/*
 * Fills one `Module` per table row in the constructor, but makes its model and controllers only
 * when `initController` names it. `start` builds the objects and publishes them in the
 * `RunObjects` directory, and the destroy methods withdraw them again. `_started` is a non-owning
 * list for broadcasts and leaves out sub-controllers, whereas `freeLatches` walks the modules
 * themselves. Teardown takes controllers before models, both in `stopAll` and after a failed
 * start.
 */
#include "core/mvc/ModuleManager.h"

#include <algorithm>

#include "core/base/RunObjects.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"

namespace {

// The order of FIXED has to match the `ModuleId` enumerators: PlayerInfo at index 2 gives 3. A
// fixed name leaves `lastId` alone, so the rows Main, X, Bag, Y get 1, 101, 6, 102.
ModuleId numberModule(std::string_view name, int& lastId) {
    constexpr std::string_view FIXED[] = {"Main", "Scene", "PlayerInfo", "Tip", "Login", "Bag"};
    const auto* fixed = std::ranges::find(FIXED, name);
    return static_cast<ModuleId>(fixed == std::end(FIXED) ? ++lastId : fixed - FIXED + 1);
}

}  // namespace

ModuleManager::ModuleManager(ModuleTable table, RunObjects& directory) : _directory(directory) {
    int lastId = 100;
    for (const ModuleListing& listing : table) {
        // Has to precede the `emplace_back`, or the row would find itself.
        if (hasModule(listing.name)) fail(fmt::format("the module {} is listed twice", listing.name));
        Module& module = *_modules.emplace_back(std::make_unique<Module>());
        module.name = listing.name;
        module.id = numberModule(listing.name, lastId);
        listing.define(module.row);
        if (!module.row._ctrl.type) fail(fmt::format("the module {} has no controller", listing.name));
    }
}

ModuleManager::~ModuleManager() {
    stopAll();
}

std::vector<std::string_view> ModuleManager::getModuleNames() const {
    std::vector<std::string_view> names;
    for (const auto& module : _modules) names.push_back(module->name);
    return names;
}

bool ModuleManager::hasModule(std::string_view name) const {
    return static_cast<bool>(findModule(name));
}

std::string_view ModuleManager::getCtrlName(std::string_view name) const {
    return getModule(name).row._ctrl.type->name();
}

std::vector<ViewClass> ModuleManager::getViewList() const {
    std::vector<ViewClass> views;
    for (const auto& module : _modules) {
        // The controller type is set on the copy; the row's own view stays as it was defined.
        for (const ViewClass& view : module->row._views) views.emplace_back(view).ctrl = module->row._ctrl.type;
    }
    return views;
}

BaseController& ModuleManager::getController(TypeId type) const {
    for (const auto& module : _modules) {
        // `start` makes the main controller first, so the front is the one of this type. Topics
        // and sub-controllers are not found here. `isInit` is not asked, so a controller can be
        // reached while its module is still starting.
        if (module->row._ctrl.type == type && !module->controllers.empty()) return *module->controllers.front();
    }
    fail(fmt::format("{} has not been started", type->name()));
}

Ptr<ModuleManager::Module> ModuleManager::findModule(std::string_view name) const {
    const auto found = std::ranges::find(_modules, name, &Module::name);
    return found == _modules.end() ? nullptr : found->get();
}

ModuleManager::Module& ModuleManager::getModule(std::string_view name) const {
    const auto module = findModule(name);
    if (!module) fail(fmt::format("获取的控制器不存在:{}", name));
    return *module;
}

void ModuleManager::initController(std::string_view name) {
    Module& module = getModule(name);
    if (module.isInit) return;
    log_info("init controller : {}", getCtrlName(name));
    // Set before `start`, so that an `init` which asks for this same module returns at once
    // instead of making everything twice. A failure resets it, and a later call can try again.
    module.isInit = true;
    try {
        start(module);
    } catch (...) {
        destroyControllers(module);
        destroyModel(module);
        module.isInit = false;
        throw;
    }
    // Index 0 is the controller and the topics follow, hence `<=`: with two topics, 0 to 2 are
    // added, and sub-controllers from 3 on are not. Nothing is added before `start` has succeeded,
    // so broadcasts skip a half-made module.
    for (std::size_t i = 0; i <= module.row._topics.size(); ++i) _started.emplace_back(module.controllers[i]);
}

void ModuleManager::start(Module& module) {
    const ModuleRow& row = module.row;
    if (row._model.type) {
        const auto made = row._model.make();
        module.model.reset(made.base);
        // Published before any controller is made, so that their constructors can already look the
        // model up. The directory gets the pointer of the object's own type, which may differ in
        // address from the base pointer.
        _directory.publish(row._model.type, made.object);
    }
    // All are made before the first `init`, so that each can reach the others in its own.
    BaseController& controller = makeController(module, row._ctrl);
    for (const auto& topic : row._topics) makeController(module, topic);
    for (const auto& sub : row._subCtrls) controller._subControllers.emplace_back(&makeController(module, sub));
    for (const auto bindProtocol : row._protocols) bindProtocol(controller);
    for (const auto& made : module.controllers) made->init();
}

BaseController& ModuleManager::makeController(Module& module, const ModuleRow::Class<BaseController>& controllerClass) {
    const auto made = controllerClass.make();
    module.controllers.emplace_back(made.base);
    module.controllerTypes.push_back(controllerClass.type);
    _directory.publish(controllerClass.type, made.object);
    return *made.base;
}

void ModuleManager::broadcast(void (BaseController::*operation)()) {
    // Loops over a copy, because an operation may start another module and grow `_started`. The
    // newcomer misses this broadcast.
    for (const auto controller : std::vector(_started)) guarded([&] { (*controller.*operation)(); });
}

void ModuleManager::freeLatches(std::optional<int> refused) {
    for (const auto& module : _modules) {
        for (const auto& controller : module->controllers) guarded([&] { controller->freeLatches(refused); });
    }
}

void ModuleManager::stopAll() {
    _started.clear();
    // No listener or timer may reach a controller while its neighbours are being taken apart.
    for (const auto& module : _modules) {
        for (const auto& controller : module->controllers) controller->retire();
    }
    // Every module's controllers go before the first model, since a controller may use the model
    // of another module.
    for (const auto& module : _modules) destroyControllers(*module);
    for (const auto& module : _modules) destroyModel(*module);
}

// Runs backwards: sub-controllers, topics, then the controller. The type comes from the parallel
// list because the object is already gone when it is withdrawn.
void ModuleManager::destroyControllers(Module& module) {
    while (!module.controllers.empty()) {
        module.controllers.pop_back();
        _directory.withdraw(module.controllerTypes.back());
        module.controllerTypes.pop_back();
    }
}

void ModuleManager::destroyModel(Module& module) {
    module.model.reset();
    _directory.withdraw(module.row._model.type);
}
