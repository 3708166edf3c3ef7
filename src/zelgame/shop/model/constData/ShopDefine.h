// The constants of the shops.
#pragma once

namespace ShopDefine {

namespace ViewTab {
constexpr int Gold = 1;
constexpr int BindGold = 2;
constexpr int Feats = 3;
constexpr int XFChip = 4;
constexpr int Fame = 5;
constexpr int Honor = 6;
constexpr int GuildDonate = 7;
constexpr int Essence = 8;
constexpr int ActivityRank = 9;
constexpr int ForceFeats = 10;
constexpr int XianLing = 11;
}  // namespace ViewTab

}  // namespace ShopDefine
