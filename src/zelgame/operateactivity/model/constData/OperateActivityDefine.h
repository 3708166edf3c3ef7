// The constants of the activities that the server configures.
#pragma once

#include <array>
#include <map>

struct TabListEntry;

namespace OperateActivityDefine {

/// The kinds of operating activity. The first three are pages of the operating window, the rest festival activities.
constexpr int TypeAccPay = 1;
constexpr int TypeAccCost = 2;
constexpr int TypeLimitBuy = 3;
constexpr int TypeMonsterName = 4;
constexpr int TypeFestivalDraw = 5;
constexpr int TypeBinpao = 6;
constexpr int TypeFestivalShop = 7;
constexpr int TypeFestivalDrop = 8;
constexpr int TypeFestivalDiscount = 9;
constexpr int TypeFestivalRevelry = 10;
constexpr int TypeFestivalExchange = 11;
constexpr int TypeFestivalHappyRoll = 12;

/// The kinds shown as pages of the operating window, in tab order.
inline constexpr std::array WindowTypes{TypeAccPay, TypeAccCost, TypeLimitBuy};
/// The festival kinds in the festival frame's tab order; the first open one sets the current theme.
inline constexpr std::array FestivalTypes{TypeMonsterName,      TypeFestivalDraw,     TypeFestivalShop,
                                          TypeFestivalDrop,     TypeFestivalDiscount, TypeFestivalRevelry,
                                          TypeFestivalExchange, TypeFestivalHappyRoll};

/// Festival themes; `NoTheme` while no festival is open.
constexpr int NoTheme = -1;
constexpr int THEMME_TYPE_COMMON = 0;
constexpr int THEMME_TYPE_NEWYEAR = 1;
constexpr int THEMME_TYPE_DUMPLINGS = 2;
constexpr int THEMME_TYPE_SPRINT = 3;
constexpr int THEMME_TYPE_FOOL = 4;
constexpr int THEMME_TYPE_LABOUR = 5;
constexpr int THEMME_TYPE_CHILDREN = 6;

/// Record states.
constexpr int StateClose = 0;
constexpr int StateReady = 1;  // announced, not started
constexpr int StateOpen = 2;
constexpr int StateEnd = 3;

/// Sale item states.
constexpr int NotBuy = 0;
constexpr int AlreadyBuy = 1;

/// Reward cells in one reward row of the pay and cost rebate pages.
constexpr int AccAwardItemMaxNum = 5;

/// The operating window's tab of each kind it shows; `tabName` is the record's name, written by the model.
const std::map<int, TabListEntry>& TypeToTemplates();

}  // namespace OperateActivityDefine
