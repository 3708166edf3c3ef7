// The decisions of the pet window's xinfa tab: where a depot xinfa goes, what decomposing it asks, and what raising a
// worn one sends.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

class PetInfoVo;
class PetSkillVo;

namespace XinfaTabRules {

/// A slot as last drawn.
enum class SlotState { Lock = 1, Free = 2, Loaded = 3 };

/// Slot n of the rebirth set travels as n + 100.
int wireSlot(int slot, int set);

struct PutOn {
    int slot = 0;
    int replacedId = 0;
    /// The question to ask first, a language id; 0 for none.
    int ask = 0;
};
/// Where the xinfa goes among slots 1 to 9 of the set, drawn as `stateOf` says; empty when nowhere.
std::optional<PutOn> choosePutOn(const PetInfoVo& pet, const PetSkillVo& xinfa, int set,
                                 const std::function<SlotState(int slot)>& stateOf);

struct Decompose {
    /// A language id: offers to put it on in `slot` instead (10718, 10720), only asks (10719), or 0 for at once.
    int ask = 0;
    int slot = 0;
};
Decompose chooseDecompose(const PetInfoVo& pet, const PetSkillVo& xinfa, int set);

/// Whole gold for the missing experience; empty when the rate is missing or not above 0, which buys nothing.
std::optional<std::int64_t> autoBuyPrice(std::int64_t missing, std::int64_t ratePerGold);

enum class LevelUp { AtCap, BuyAndSend, OfferRecharge, TooLittle, Send };
struct LevelUpCase {
    int level = 0;
    int maxLevel = 0;
    std::int64_t need = 0;
    std::int64_t have = 0;
    bool autoBuy = false;
    std::optional<std::int64_t> price;
    std::int64_t gold = 0;
    std::int64_t bindGold = 0;
};
LevelUp decideLevelUp(const LevelUpCase& asked);

}  // namespace XinfaTabRules
