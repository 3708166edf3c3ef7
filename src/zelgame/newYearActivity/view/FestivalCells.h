// What the festival pages share of their item cells: the server's items drawn whatever their template.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Widget.h"
#include "protocol/ProtocolType.h"

struct FestivalCellOptions {
    /// In place of the reward's own count.
    std::optional<std::int64_t> count{};
    bool isClaimed = false;
    bool notTips = false;
};

namespace FestivalCells {

/// An item cell of the reward. A template that the tables lack is logged once and drawn as the marked placeholder
/// with its count, and no item is made of it.
void show(Ptr<zel::Widget> holder, const RewardRecord& reward, const FestivalCellOptions& options = {});
/// An empty cell.
void clear(Ptr<zel::Widget> holder);

}  // namespace FestivalCells
