// The controller of the advice on how to become stronger.
#pragma once

#include <cstdint>

#include "core/mvc/BaseController.h"

class BeStrongModel;

class BeStrongController : public Controller<BeStrongController, BeStrongModel> {
public:
    /// The panel is not offered to players yet.
    void openEnter() override;
    /// The fight power that the player has from a source, a key of `strongertype`; 0 for an unknown one.
    std::int64_t getFightByType(int source) const;
};
