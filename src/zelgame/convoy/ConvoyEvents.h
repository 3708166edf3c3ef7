// What the escort event reports.
#pragma once

#include "zelgame/convoy/model/constData/ConvoyConst.h"

namespace Event {

struct UpdateConvoyState {};
struct UpdateConvoyPhase {};
struct UpdateConvoyLevel {};
struct UseConvoySkill {};
struct UpdateConvoyFavorability {};

/// A guard's or robber's result waits behind the HUD's notice button of its kind.
struct ShowConvoyNotice {
    ConvoyConst::NoticeType type{};
};
/// The notice button of that kind was pressed.
struct ShowConvoyResult {
    ConvoyConst::NoticeType type{};
};

/// The escort runs left today have changed.
struct UpdateConvoyTimesLeft {};

}  // namespace Event
