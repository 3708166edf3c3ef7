// The story dungeon of the main tasks: its trace comes back when a story scene inside it ends.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

namespace Event {
struct MapChange;
}

class DupTyroController : public SubController<DupTyroController, DupModel, DupBaseController> {
public:
    void addAllGlobalEventHandler() override;
    void showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) override;
    /// The main task goes on.
    void requestViewDataWhenExitDup() override;

private:
    void onExitDrama();
    /// A story dungeon with a tale shows its chapter card on arrival.
    void onMapChange(const Event::MapChange& change);
};
