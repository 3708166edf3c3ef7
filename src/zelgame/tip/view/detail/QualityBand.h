// The band in an item's colour behind the head of its tip.
#pragma once

#include <algorithm>
#include <string>

#include "core/ui/QualityLooks.h"
#include "platform/ui/Widget.h"

inline void showQualityBand(Ptr<zel::Widget> head, int quality) {
    head->setBackground("tip_band_" + std::to_string(std::clamp(quality, 0, Quality::MaxTypeNumber)) + ".png");
}
