// What the pet controller asks of the pet windows that are still to come. None of them is in the module's row yet, so
// none is ever found open; a window that is built takes its class out of this file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/pet/model/constData/PetConst.h"

class PetInfoVo;
struct ArtifactPanelRequest;

/// Opens the window once the game has one of that name.
inline Ptr<BaseView> openPetWindow(std::string_view name, const ViewArgs& args = {}) {
    if (!game().ui().hasView(name)) return notYetBuilt(nullptr);
    return game().ui().open(name, {}, args);
}

inline void openPetWindowUnlessOpen(std::string_view name, const ViewArgs& args = {}) {
    if (!game().ui().findView(name)) openPetWindow(name, args);
}

inline void closePetWindow(std::string_view name) {
    if (game().ui().hasView(name)) game().ui().close(name);
}
