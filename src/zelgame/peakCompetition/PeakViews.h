// The competition's windows are opened only when they are not open yet and closed only when they are.
#pragma once

#include <utility>

#include "core/GameMode.h"
#include "core/ui/UI.h"

namespace PeakViews {

template <class V, class... Args>
void open(Args&&... args) {
    if (!game().ui().isOpened<V>()) game().ui().open<V>(std::forward<Args>(args)...);
}

template <class V>
void close() {
    game().ui().close<V>();
}

}  // namespace PeakViews
