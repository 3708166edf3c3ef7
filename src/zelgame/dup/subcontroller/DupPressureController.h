// The tower: its floors' lobby data after leaving, the highest and the passed floor, the fame titles, and the
// tutorial's step once the player is back on a normal map.
#pragma once

#include "platform/base/Ptr.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

struct DupStress2ConfigRow;

class DupPressureController : public SubController<DupPressureController, DupModel, DupBaseController> {
public:
    void addAllGlobalEventHandler() override;
    void removeDupTraceView() override;
    void showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) override;
    void showDupFailView(const DupFailData& data) override;
    void requestViewDataWhenExitDup() override;

    bool isOpen() const;
    /// The floor of the highest index.
    Ptr<const DupStress2ConfigRow> getMaxDupInfo() const;
    /// The index of the highest floor passed; 0 before the first.
    int getPassDupIndex() const;
    void openFameView();

private:
    void onChangeMapDown();
};
