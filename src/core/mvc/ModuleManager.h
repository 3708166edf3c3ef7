// Starts the modules of the module table, owns their controllers and models, and broadcasts to them.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/mvc/ModuleRow.h"
#include "core/mvc/ModuleTable.h"

class RunObjects;

class ModuleManager {
public:
    ModuleManager(ModuleTable table, RunObjects& directory);
    ~ModuleManager();

    /// In the table's order.
    std::vector<std::string_view> getModuleNames() const;
    bool hasModule(std::string_view name) const;
    /// These throw for a name that the table lacks.
    ModuleId getModuleId(std::string_view name) const { return getModule(name).id; }
    std::string_view getCtrlName(std::string_view name) const;
    /// The windows of all rows.
    std::vector<ViewClass> getViewList() const;
    /// Throws unless a started module has that controller.
    BaseController& getController(TypeId type) const;

    /// Makes the module's model, controller, topics and sub-controllers, unless it is started. When one of them
    /// throws, none is kept.
    void initController(std::string_view name);
    /// The started controllers in start order, each followed by its topics.
    const std::vector<Ptr<BaseController>>& getStarted() const { return _started; }
    /// A controller that throws does not keep the news from the others.
    void broadcast(void (BaseController::*operation)());
    /// Frees the guarded latches of every controller, topic and sub-controller: those that guard the request
    /// `refused`, or without it all.
    void freeLatches(std::optional<int> refused = {});
    /// Destroys all controllers, and after them all models.
    void stopAll();

private:
    struct Module {
        std::string_view name;
        ModuleId id;
        ModuleRow row;
        bool isInit = false;
        std::unique_ptr<BaseModel> model;
        /// The controller, its topics, its sub-controllers.
        std::vector<std::unique_ptr<BaseController>> controllers;
        std::vector<TypeId> controllerTypes;
    };

    Ptr<Module> findModule(std::string_view name) const;
    Module& getModule(std::string_view name) const;
    void start(Module& module);
    BaseController& makeController(Module& module, const ModuleRow::Class<BaseController>& controllerClass);
    void destroyControllers(Module& module);
    void destroyModel(Module& module);

    RunObjects& _directory;
    std::vector<std::unique_ptr<Module>> _modules;
    std::vector<Ptr<BaseController>> _started;
};
