// A window as the view list knows it: its name, its entry, and how to make it and open it without knowing its type.
#pragma once

#include <string>
#include <type_traits>

#include "core/base/TypeId.h"
#include "core/ui/UIDefine.h"
#include "core/ui/ViewArgs.h"

class BaseView;
struct ViewContext;

struct ViewClass {
    template <class V>
    static ViewClass of(std::string_view name, const ViewListEntry& entry) {
        return {std::string(name), entry, nullptr,
                [](const ViewContext& context) -> BaseView* { return new V(context); },
                [](BaseView& view, const ViewArgs& args) { callActive(static_cast<V&>(view), &V::active, args); }};
    }

    std::string name;
    ViewListEntry entry;
    /// The owning controller.
    TypeId ctrl = nullptr;
    /// The caller owns the view.
    BaseView* (*make)(const ViewContext&) = nullptr;
    void (*activate)(BaseView&, const ViewArgs&) = nullptr;

private:
    template <class V, class Class, class... Params>
    static void callActive(V& view, void (Class::*)(Params...), const ViewArgs& args) {
        passArguments(view, Types<std::remove_cvref_t<Params>...>(), args);
    }

    template <class...>
    struct Types {};

    template <class V, class... Given>
    static void passArguments(V& view, Types<>, const ViewArgs&, Given&&... given) {
        view.active(std::forward<Given>(given)...);
    }

    /// Spare arguments are dropped. For missing ones `active`'s own defaults count, and after them empty values.
    template <class V, class Next, class... Rest, class... Given>
    static void passArguments(V& view, Types<Next, Rest...>, const ViewArgs& args, Given&&... given) {
        constexpr std::size_t INDEX = sizeof...(Given);
        if constexpr (requires { view.active(std::forward<Given>(given)...); }) {
            if (!hasArgumentFrom(args, INDEX)) return view.active(std::forward<Given>(given)...);
        }
        if constexpr (std::is_same_v<Next, ViewArgs>) {
            view.active(std::forward<Given>(given)..., argumentsFrom(args, INDEX));
        } else {
            passArguments(view, Types<Rest...>(), args, std::forward<Given>(given)...,
                          viewArgAt(args, INDEX).template as<Next>());
        }
    }

    static bool hasArgumentFrom(const ViewArgs& args, std::size_t index);
    static ViewArgs argumentsFrom(const ViewArgs& args, std::size_t index);
};
