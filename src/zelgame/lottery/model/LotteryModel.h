// The dungeon-end wheel's prizes in slot order, and the slot the server last chose.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/DupProtocol.h"

class LotteryModel : public BaseModel {
public:
    void setLotteryAwardList(const std::vector<DupRollEntry>& list) { _awardList = list; }
    const std::vector<DupRollEntry>& getLotteryAwardList() const { return _awardList; }
    /// A slot outside 0 to 8 is logged and taken as 0, which closes the wheel.
    void setLotteryResult(int result);
    /// Empty until the first result; kept until the next.
    std::optional<int> getLotteryResult() const { return _result; }
    int getAwardCount() const { return static_cast<int>(_awardList.size()); }
    /// The wheel has closed: the trace panels point at their way out.
    void reportClosed();

private:
    std::vector<DupRollEntry> _awardList;
    std::optional<int> _result;
};
