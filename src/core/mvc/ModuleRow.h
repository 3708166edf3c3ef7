// What a feature module consists of. Each feature fills in its own row, in its `<Name>Module.cpp`.
#pragma once

#include <type_traits>
#include <vector>

#include "core/base/TypeId.h"
#include "core/mvc/BaseController.h"
#include "core/mvc/BaseModel.h"

class ModuleRow {
public:
    /// How to make one of the module's objects.
    template <class Base>
    struct Class {
        struct Made {
            Base* base;
            /// The same object as its own type.
            void* object;
        };

        template <class T>
        static Class of() {
            return {TYPE_ID<T>, [] {
                        T* const object = new T();
                        return Made{object, object};
                    }};
        }

        TypeId type = nullptr;
        /// The caller owns the object.
        Made (*make)() = nullptr;
    };

    /// The classes that may hold the module's packet handlers.
    template <class... Handlers>
    struct PacketHandlers {
        ModuleRow& row;
    };

    /// The controller, with the model that it names, and its topics.
    template <class Ctrl, class... Topics>
    PacketHandlers<Ctrl, Topics...> controller() {
        static_assert((std::is_base_of_v<BaseTopic, Topics> && ...), "only topics follow the controller");
        _ctrl = Class<BaseController>::of<Ctrl>();
        if constexpr (!std::is_void_v<typename Ctrl::Model>) _model = Class<BaseModel>::of<typename Ctrl::Model>();
        (add(_topics, Class<BaseController>::of<Topics>()), ...);
        return {*this};
    }

    /// Made in this order, after the controller and its topics.
    template <class... Subs>
    void subControllers() {
        (add(_subCtrls, Class<BaseController>::of<Subs>()), ...);
    }

private:
    friend class ModuleManager;

    using ControllerClasses = std::vector<Class<BaseController>>;

    static void add(ControllerClasses& classes, Class<BaseController> added);

    Class<BaseController> _ctrl;
    Class<BaseModel> _model;
    ControllerClasses _topics;
    ControllerClasses _subCtrls;
};
