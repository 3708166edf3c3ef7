// The talent loft's frame: its four class tabs, each with its background, and the way back to the draw.
#pragma once

#include "zelgame/common/frames/FullScreenMasterRosterView.h"

class PetTalentLoftMasterView : public FullScreenMasterRosterView {
public:
    explicit PetTalentLoftMasterView(const ViewContext& context) : FullScreenMasterRosterView(context) {}

    void active(bool reopenDraw = false);

private:
    RosterTabList getRosterTabs() override;
    void onRefreshCallback(int tab, const ViewArg& argument) override;
    void closeToTheDraw();

    bool _reopenDraw = false;
};
