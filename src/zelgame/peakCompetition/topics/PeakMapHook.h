// What entering and leaving the competition's three maps changes: PK mode, the network's receive budget per frame,
// and the windows that do not outlive their map.
#pragma once

#include "core/mvc/BaseController.h"

class PeakCompetitionModel;
namespace Event {
struct MapChange;
}

class PeakMapHook : public Topic<PeakMapHook, PeakCompetitionModel> {
private:
    void addAllGlobalEventHandler() override;
    void onMapChange(const Event::MapChange& change);
};
