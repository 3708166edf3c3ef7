// The state of the girl box as the server last described it.
#pragma once

class BeautyLotteryVo {
public:
    /// The item that one draw costs; 0 before the server named one.
    int getOnceConsumeItemTid() const { return _onceConsumeItemTid; }

private:
    int _onceConsumeItemTid = 0;
};
