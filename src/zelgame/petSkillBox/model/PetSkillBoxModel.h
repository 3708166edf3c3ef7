// The state of the xinfa boxes: the ladder, the stone shop, the last results, the window's depot copy, the
// super-open colours and the red-dot tests, each kept in a part of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PetProtocol.h"
#include "zelgame/petSkillBox/model/SkillBoxLadder.h"
#include "zelgame/petSkillBox/model/SkillDepotCopy.h"
#include "zelgame/petSkillBox/model/StoneShopOffers.h"

struct BagRefreshInfo;

/// What the last super open brought.
struct SuperOpenResult {
    std::vector<SuperOpenEntry> xinfa_list;
    std::int64_t add_xinfa_exp = 0;
    std::int64_t add_xinfa_chip = 0;
};

/// The colours that super open turns into xinfa experience, as three per-player preference strings.
class SuperOpenColors {
public:
    /// Green and blue when none was ever saved.
    static std::vector<int> read();
    static void write(bool green, bool blue, bool purple);
};

class PetSkillBoxModel : public BaseModel, public SkillBoxLadder, public StoneShopOffers, public SkillDepotCopy {
public:
    /// Shows the stones gained, stores the panel and tells the windows; then the key check runs.
    void updateSkillBoxViewData(const SC_PET_XINFA_BOX_PANEL& packet);
    void updateSkillBoxOpenData(const SC_PET_XINFA_BOX_OPEN& packet);
    void updateStoneShopData(std::int64_t stones, const std::vector<StoneShopOffer>& offers);
    void updateSkillBoxSuperOpenData(const SC_PET_XINFA_BOX_SUPER_OPEN& packet);
    void updateInlayData(const std::vector<DepotSkillRecord>& inlays) { _inlayDataList = inlays; }
    /// The key notification and red dot, when the change touches the key or is forced.
    void onKeyCntUpdateHandler(const BagRefreshInfo& change, bool forceUpdate = false);

    const SuperOpenResult& superOpenResult() const { return _superOpen; }
    std::int64_t getKeyCnt() const;
    bool checkSkillWarehouseIsFull() const;
    bool checkHasBoxToOpen() const;
    bool isOpenRed() const;
    bool isOpenAllRed() const;
    bool isSuperOpenRed() const;
    bool checkHasSkillChipToExchange() const;
    bool checkHasKeyToExchange() const;
    bool isRedOnFunc() const;
    const std::vector<int>& getColorSelect();
    void RefreshRedOnClose();

    static int depotCapacity();

    // Kept for this run only.
    bool _isNotice = false;
    bool _isSkillNotice = false;
    bool _superOpenTips = true;

private:
    static bool isSuperOpenAvailable();

    SuperOpenResult _superOpen;
    std::vector<DepotSkillRecord> _inlayDataList;
    std::vector<int> _selectColor;
};
