// The player's recent arena fights, each told in a sentence and replayed on request.
#pragma once

#include <string>

#include "layout/PetChallengeLog.h"
#include "zelgame/common/frames/FramedView.h"

struct PetPVPRecord;
namespace zel {
struct ItemEvent;
}

class PetPVPRecordView : public UnFullScreenViewMaster<layout::PetChallengeLog> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    /// The record's sentence, names escaped.
    static std::string describe(const PetPVPRecord& record, double serverTime);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showList();
    void onLineAdd(const zel::ItemEvent& event);
};
