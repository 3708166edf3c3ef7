// The competition's tabbed windows list their tabs as fixed entries; this gives the frame those tabs.
#pragma once

#include <span>
#include <string>

#include "core/utils/Lang.h"
#include "zelgame/common/frames/TabListEntry.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"

namespace PeakTabs {

inline TabList of(std::span<const PeakCompetitionDefine::TabEntry> entries) {
    TabList tabs;
    for (const PeakCompetitionDefine::TabEntry& entry : entries) {
        tabs.push_back({.id = entry.id, .pageName = std::string(entry.pageName), .tabName = lang(entry.tabTextId)});
    }
    return tabs;
}

}  // namespace PeakTabs
