// What a feature module consists of. Each feature fills in its own row, in its `<Name>Module.cpp`.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "core/base/TypeId.h"
#include "core/mvc/BaseController.h"
#include "core/mvc/BaseModel.h"
#include "core/ui/ViewClass.h"

namespace ZV {
struct PacketBinding;
}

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
        /// Each server packet goes to the first of them that has its public handler; with none, the build fails.
        template <class... Protocols>
        void protocol() const {
            (row.addProtocol(
                 [](BaseController& owner) { registerPackets(owner, Protocols::bind(Handlers::get()...)); }),
             ...);
        }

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

    /// A window. Its name is its class's, unless one class serves under several.
    template <class V>
    void view(const ViewListEntry& entry = {}, std::string_view name = TYPE_ID<V>->name()) {
        addView(ViewClass::of<V>(name, entry));
    }

private:
    friend class ModuleManager;

    using ControllerClasses = std::vector<Class<BaseController>>;
    using ProtocolBinder = void (*)(BaseController& owner);

    static void add(ControllerClasses& classes, Class<BaseController> added);
    static void registerPackets(BaseController& owner, const std::vector<ZV::PacketBinding>& packets);
    void addProtocol(ProtocolBinder binder);
    void addView(ViewClass viewClass);

    Class<BaseController> _ctrl;
    Class<BaseModel> _model;
    ControllerClasses _topics;
    ControllerClasses _subCtrls;
    std::vector<ProtocolBinder> _protocols;
    std::vector<ViewClass> _views;
};
