// The state of the hundred-times gift: whether it was bought and until when it is on sale.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseModel.h"

class HundredModel : public BaseModel {
public:
    void initAwardData(int awardState, std::int64_t awardTime, std::int64_t endTime);
    bool isGotAward() const;
    std::int64_t getEndTime() const { return _endTime; }
    /// On sale and not bought.
    bool isOnSale() const;
    void clearData();

    /// The preference under which the advert board's last showing is kept, for the player.
    static std::string adboardKey();

private:
    int _awardStates = 0;
    std::int64_t _awardTime = 0;
    std::int64_t _endTime = 0;
};
