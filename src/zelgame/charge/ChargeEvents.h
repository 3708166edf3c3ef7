// What recharging reports.
#pragma once

namespace Event {

struct UpdateGoodsList {};
struct UpdateHasPaidGoodsList {};
/// The merge bulletin has come; the HUD tests its button again.
struct RefreshMergeBulletin {};

}  // namespace Event
