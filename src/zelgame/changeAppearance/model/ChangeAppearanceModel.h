// The owned act figures, as the server reports them, and what the appearance windows ask of them.
#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/ChangeAppearanceProtocol.h"
#include "zelgame/changeAppearance/model/AppearanceRow.h"
#include "zelgame/mount/model/MountPills.h"

/// An item and how many of it.
struct ItemNeed {
    int tid = 0;
    std::int64_t count = 0;
};

class ChangeAppearanceModel : public BaseModel {
public:
    ChangeAppearanceModel();

    void reset();
    /// Replaces every record; it tells nobody.
    void initActFigureInfo(const std::vector<ActFigureRecord>& list);
    /// Stores the records and gives, for each, whether it is new or renewed rather than strengthened.
    std::vector<std::pair<bool, ActFigureRecord>> updateActFigureInfo(const std::vector<ActFigureRecord>& list);

    /// By figure id; empty for another kind.
    const std::map<int, ActFigureRecord>& getActFigureInfo(int type) const;
    /// Empty when it is not owned.
    Ptr<const ActFigureRecord> getActFigureInfoByModelId(int type, int modelId) const;
    /// The kind's appearance table: the weapon's for any kind but the mount and the wings.
    const std::vector<AppearanceRow>& getActModelData(int type) const;
    Ptr<const AppearanceRow> findActModel(int type, int modelId) const;

    /// The step of the mount or the wings, or the weapon's show level.
    static int getShowIndexByType(int type);
    /// The look shown now.
    static int getNowShowModelId(int type);

    /// It has a time and that time has come.
    static bool isRunOut(const ActFigureRecord& record);
    bool judgeHasHighestLevel(int type, int modelId) const;
    ItemNeed getNeedCntAndNumber(int type, int modelId) const;
    /// What the quick-use prompt compares with the count held.
    int getLevelUpNeedNumber(int type, int modelId) const;
    bool judgeRedPoint(int type) const;
    /// Of every owned figure of the kind with a row, those that ran out too.
    MountPillBonus getPillBonus(int type) const;

private:
    static std::size_t slotOf(int type);

    std::array<std::vector<AppearanceRow>, 3> _tables;
    std::array<std::map<int, ActFigureRecord>, 3> actFigureInfo;
};
