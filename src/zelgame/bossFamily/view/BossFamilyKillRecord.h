// The kills of one boss: the time of day and the killer of each.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossFamilyKillRecord.h"
#include "protocol/BossFamilyProtocol.h"

class BossFamilyKillRecord : public View<layout::BossFamilyKillRecord> {
public:
    using View::View;

    void active(int bossTid);
    void deactive() override;

private:
    void bindAllEvents() override;

    std::vector<BossKillEntry> _killRecordList;
};
