// What the escort event reports.
#pragma once

#include "zelgame/convoy/model/constData/ConvoyConst.h"

namespace Event {

struct UpdateConvoyState {};
struct ShowConvoyNotice {
    ConvoyConst::NoticeType type{};
};
struct ShowConvoyResult {
    ConvoyConst::NoticeType type{};
};

/// The escort runs left today have changed.
struct UpdateConvoyTimesLeft {};

}  // namespace Event
