// Renaming the player for a rename card.
#pragma once

#include "layout/CharacterChangeName.h"
#include "zelgame/common/frames/FramedView.h"

/// It stays open until the server has accepted the name.
class PlayerRenameView : public UnFullScreenViewMaster<layout::CharacterChangeName> {
public:
    static constexpr int ChangeNameTid = 2310001;
    static constexpr int NeedTidNum = 1;

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();

private:
    void bindAllEvents() override;
    void onOkBtn();
};
