// What the operating activities reports.
#pragma once

namespace Event {

/// A full list of records arrived.
struct OperateActivityInfoInit {};
/// One record changed.
struct OperateActivityStateChanged {};
/// The HUD's operating activity button may have to appear or go.
struct OperateActivityEnterVisible {};
struct OperateActivityEnterRed {};
/// The rows of a rebate arrived, for the rebate page.
struct OperateActivityAccPayInit {};
struct OperateActivityAccCostInit {};
/// A rebate row was claimed.
struct OperateActivityGotAccPayAward {
    int index = 0;
};
struct OperateActivityGotAccCostAward {
    int index = 0;
};
/// The sale's items arrived, or some were bought.
struct OperateActivityLimitBuyInit {};
struct OperateActivityGotLimitBuy {};
}  // namespace Event
