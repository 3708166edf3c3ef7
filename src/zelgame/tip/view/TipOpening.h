// For the tip service's entries that fill a window which may be open already.
#pragma once

#include "core/GameMode.h"
#include "core/ui/UI.h"

/// Does not activate an open window again.
template <class V>
Ptr<V> openUnlessOpen() {
    const auto view = game().ui().getOpenedUI<V>();
    return view ? view : game().ui().open<V>();
}

/// For a window of another feature, which a build may lack.
inline void closeIfOpen(std::string_view name) {
    if (game().ui().findView(name)) game().ui().close(name);
}

/// Has a window that shows already fill itself anew, where it is.
template <class V, class... Args>
Ptr<V> openOrRefill(Ptr<BaseView> parent, Args&&... args) {
    const auto view = game().ui().getOpenedUI<V>();
    if (!view) return game().ui().openChild<V>(parent, std::forward<Args>(args)...);
    view->active(std::forward<Args>(args)...);
    return view;
}
