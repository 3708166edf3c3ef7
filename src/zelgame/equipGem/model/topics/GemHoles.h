// The 8 × 15 gem holes of the worn slots as the server fills them, their states against the bag, the red dots, and
// the choices that the gem window and other features ask for.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/equipGem/model/constData/EquipGemDefine.h"
#include "zelgame/equipGem/model/vo/GemHoleVo.h"

struct GemPositionRecord;
struct GemstoneRow;
class PropsVo;

/// Positions count from 1 to 8 and holes from 1 to 15.
class GemHoles {
public:
    GemHoles();

    /// Empty for hole 0 or a number out of range.
    Ptr<GemHoleVo> getHoleVo(int position, int hole);
    Ptr<const GemHoleVo> getHoleVo(int position, int hole) const;
    std::vector<Ptr<GemHoleVo>> getEquipHoleList(int position);
    /// Empty, or 0, for a template that is no gem.
    static Ptr<const GemstoneRow> getGemStoneCfgVoByTid(int tid);
    static int getGemTypeByTid(int tid);
    static int getGemLevByTid(int tid);
    static bool getHoleIsOpen(int equipLevel, int hole);
    static int getHoleMinOpenLv(int hole);
    static bool getOneEquipHasHole(const PropsVo* equipment);
    int getOneEquipTotalLev(int position) const;
    int getTotalLev() const { return _totalLevel; }
    static int getMaxGemNum() { return BagDefine::PlayerEquipMaxNum * EquipGemDefine::MaxGemNumOneEquip; }
    int getCurInlayGemNum() const;
    int getEquipGemNum(int position) const;
    /// The lowest gem level of the slot's holes, an empty hole counting 0.
    int getLowestGemLevel(int position) const;

    int getChooseEquipPosWhenOpenView() const;
    int getChooseHolePosWhenOpenView(int position) const;
    bool getOneEquipCanOneKeyLevup(int position);
    bool getOneEquipHasRedPt(int position) const;
    bool getSysHasRedPt() const { return _systemRed; }
    /// The first slot whose open hole of the gem's type holds a lower gem; 0 for none.
    int getOneGemCanInlayBetter(int gemTid) const;
    /// By gem type, in place.
    static std::vector<int>& sortGemList(std::vector<int>& gems);

    void updateStoneInfoList(const std::vector<GemPositionRecord>& list, int totalLevel);
    void updateEquipGemHole(int position);
    /// The slots whose hole changed its state.
    std::set<int> updateGemHoleByPos(int hole);
    void setRedPtCheck() { _isRedDirty = true; }
    void updateRedPt();
    void clear();

protected:
    /// After new gem data.
    virtual void onGemDataChanged() {}

private:
    struct Slot {
        std::vector<GemHoleVo> holes;
        int levelSum = 0;
        int gemCount = 0;
        int lowestLevel = 0;
        bool isRed = false;
    };

    Ptr<Slot> slotAt(int position);
    Ptr<const Slot> slotAt(int position) const;
    void recount();

    std::array<Slot, BagDefine::PlayerEquipMaxNum> _slots;
    int _totalLevel = 0;
    bool _systemRed = false;
    bool _isRedDirty = false;
    bool _isFirstData = true;
};
