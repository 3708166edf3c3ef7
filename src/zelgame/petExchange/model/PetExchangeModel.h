// The pet card exchange: its offers by class, by card and by material, and a red dot per class.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/ItemRecords.h"
#include "zelgame/petExchange/model/vo/PetExchangeVo.h"

class PetExchangeModel : public BaseModel {
public:
    PetExchangeModel();

    const std::vector<Shared<PetExchangeVo>>& getExchangeList(int class_) const;
    Ptr<PetExchangeVo> getExchangeVo(int cardTid) const;
    std::optional<int> getTabClass(int cardTid) const;
    bool getTabRedPtFlag(int class_) const;
    bool getRedPtFlag() const;
    void disableTabRedPtFlag(int class_);
    void enableTabRedPtFlag(int class_);
    /// Each unit of a class's material turns that class's red dot back on.
    void bagUpdateHandler(const std::vector<ItemRecord>& units);

private:
    std::map<int, std::vector<Shared<PetExchangeVo>>> _petExchangeClassfyDic;
    std::map<int, Shared<PetExchangeVo>> _petExchangeDic;
    std::map<int, int> _materialDic;
    /// Unset at the start, false once the tab was looked at, true once its material came since.
    std::map<int, std::optional<bool>> _tabRedPtDic;
};
