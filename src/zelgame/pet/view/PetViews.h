// How the pet feature opens and closes its windows by name: the names come from its tables and its many callers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "zelgame/pet/model/constData/PetConst.h"

class PetInfoVo;
struct ArtifactPanelRequest;

inline Ptr<BaseView> openPetWindow(std::string_view name, const ViewArgs& args = {}) {
    return game().ui().open(name, {}, args);
}

inline void openPetWindowUnlessOpen(std::string_view name, const ViewArgs& args = {}) {
    if (!game().ui().findView(name)) openPetWindow(name, args);
}

inline void closePetWindow(std::string_view name) {
    game().ui().close(name);
}
