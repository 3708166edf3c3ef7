// The controller of the peak competition.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PeakCompetitionModel;

class PeakCompetitionController : public Controller<PeakCompetitionController, PeakCompetitionModel> {
public:
    void openEnter() override { notYetBuilt(); }
    void openPeakCompetitionRebornView(int /*rebornCount*/, const std::string& /*killerId*/,
                                       const std::string& /*killerName*/) {
        notYetBuilt();
    }
    void closePeakCompetitionRebornView() { notYetBuilt(); }

    /// The main player's war buffs.
    void openPeakCompetitionBuffView();
    void closePeakCompetitionBuffView();
};
