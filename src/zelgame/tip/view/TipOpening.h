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
