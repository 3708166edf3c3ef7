// The requests that use, wear, move and decompose items, with the checks that come before them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Owner.h"

class PropsVo;

/// How a piece in the bag compares with what is worn.
struct EquipComparison {
    explicit operator bool() const { return isBetter; }

    bool isBetter = false;
    /// In fight power; for pet equipment that is better, in its share attribute, and then the fight power is second.
    std::int64_t gain = 0;
    std::optional<std::int64_t> secondGain{};
};

class ItemUse {
public:
    // These two send at once.
    void reqBagUseOneID(std::int64_t itemId, std::int64_t count, std::vector<int> choices = {});
    void reqBagUseOneTID(int tid, std::int64_t count, std::vector<int> choices = {});
    /// A pet card, a dress or an artifact may lead to its window instead.
    void reqBagUseById(std::int64_t itemId, std::int64_t count);
    /// Uses no more potions than the blood pool has room for.
    void reqBagUseByTid(int tid, std::int64_t count);
    /// How many of a potion fit into its pool; nothing for another item.
    static std::optional<std::int64_t> getBloodPoolRoom(const PropsVo& item);
    /// False, and the player is told, for a potion whose pool has no room for it.
    static bool checkBloodPoolRoom(const PropsVo& item);
    /// Shows the item's dress in the wardrobe if the player has it already. True then, and when the item names none.
    static bool showOwnedDress(const PropsVo& item);
    /// With every pet place taken, asks whether to go to the merge instead.
    void usePetCard(const PropsVo& card, std::int64_t count);

    void reqBagTidy();
    void reqBagDestroy(std::int64_t itemId);

    void reqOnEquip(std::int64_t itemId);
    void requesetEquipResolve(std::vector<std::int64_t> itemIds);
    void reqBagSwap(int fromKind, int fromPos, int toKind, int toPos);
    void reqBagSpilt(int kind, std::int64_t itemId, std::int64_t count);
    void reqBagTransfer(int kind, std::int64_t itemId);

    void requestDressList();
    void requestWearDress(int dressId);
    void reqDressStren(int dressId);

    EquipComparison isBatterEquip(const PropsVo& item) const;
    int getWorstEquipCount() const;

private:
    Owner _questions;
};
