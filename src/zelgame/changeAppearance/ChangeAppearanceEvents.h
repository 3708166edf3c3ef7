// What the act figures report.
#pragma once

#include <vector>

#include "protocol/ChangeAppearanceProtocol.h"

namespace Event {

/// Figures were just activated, renewed or strengthened.
struct UpdateActFigure {
    std::vector<ActFigureRecord> list;
};

}  // namespace Event
