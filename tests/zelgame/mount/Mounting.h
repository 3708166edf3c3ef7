// The fixture of mounts, wings and their looks: a player whose mount and wings the test reports as the server would.
#pragma once

#include "protocol/MountProtocol.h"
#include "schema/mount_step.h"
#include "zelgame/global/GameData.h"
#include "zelgame/growth/Growing.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mount/model/vo/mountVo.h"

class Mounting : public Growing {
protected:
    static constexpr int MOUNT = 1;
    static constexpr int WING = 2;
    static constexpr int MOUNT_STONE = 2010001;
    static constexpr int MOUNT_GROWTH_PILL = 2110001;
    static constexpr int MOUNT_APTITUDE_PILL = 2120001;
    static constexpr int WING_STONE = 2020001;

    static std::int64_t now() { return GameData::get().getServerTime(); }
    static const mountVo& record(int type) { return *MountController::get().getInfoByType(type); }

    /// The server reports the kind at a step, with the figure of that step unless another is given.
    void report(int type, int step, int lucky = 0, std::int64_t expiry = 0, std::optional<int> figure = {}) {
        const auto row = MountController::getMountConfig(type, step);
        receive(SC_CONSUME_INFO{.type = type,
                                .step = step,
                                .lucky = lucky,
                                .expireTime = expiry,
                                .res_id = figure.value_or(row ? row->figure : 0),
                                .innerNum = 0,
                                .aptiNum = 0});
        if (row) receive(attributesAt(type, step));
    }

    /// What the server tells of a step: its attributes and power, and those of every later step.
    static SC_CONSUME_ATTR attributesAt(int type, int step) {
        const auto attributesOf = [](const MountStepRow& row) {
            std::vector<MountAttrRecord> records;
            for (const MountStepAttr& attr : row.attr) records.push_back({attr.type, attr.value});
            return records;
        };
        const auto row = MountController::getMountConfig(type, step);
        SC_CONSUME_ATTR packet{.type = type, .power = row->combatnum, .cur_attr = attributesOf(*row)};
        for (int later = step + 1; const auto next = MountController::getMountConfig(type, later); ++later)
            packet.next_attr_info.push_back({later, next->combatnum, attributesOf(*next)});
        return packet;
    }
};
