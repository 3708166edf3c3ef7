/*
 * Maps the pool's state and the result of a draw to pictures, sounds, effects and numbers, keeping
 * nothing between calls. A free draw comes before a crit: while one is left, the price, the crit
 * marks and the running countdown all stay hidden. For the rising number, countUpStep gives the
 * step once, and countUp is then applied until the total is reached.
 */
#include "zelgame/pet/model/pool/ExpPoolRules.h"

#include <algorithm>
#include <array>

#include "platform/base/Log.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace ExpPoolRules {
namespace {

constexpr std::int64_t MULTIPLE_GAIN = 3000;
constexpr std::int64_t PLAIN_GAIN = 1000;
constexpr std::int64_t COUNT_UP_PARTS = 10;
constexpr std::array RESULT_EFFECTS{70150, 70151, 70123, 70124};
constexpr std::array<std::string_view, 3> RESULT_PICTURES{"xiulian_meishuzi03.png", "xiulian_meishuzi04.png",
                                                          "xiulian_meishuzi05.png"};

}  // namespace

std::string_view buttonPicture(const PoolState& state) {
    // A free draw hides the next crit's picture. Type 1 has none here and takes the default.
    if (state.freeTimes > 0) return "xiulian_word02.png";
    switch (state.nextCritType) {
        case 2: return "xiulian_meishuzi05.png";
        case 3: return "xiulian_meishuzi04.png";
        default: return "xiulian_word03.png";
    }
}

bool showsCritMarks(const PoolState& state) {
    return state.freeTimes <= 0 && state.nextCritType == MULTIPLE_CRIT;
}

std::string expectedGain(bool isMultiple) {
    return "+" + std::to_string(isMultiple ? MULTIPLE_GAIN : PLAIN_GAIN);
}

bool showsPrice(const PoolState& state) {
    return state.freeTimes <= 0;
}

std::string_view priceColour(std::int64_t price, std::int64_t golds) {
    return golds < price ? "#fc1b1b" : "#00de2b";
}

std::optional<std::string_view> drawSound(int critType) {
    // The range is checked first because at() throws outside the table.
    if (critType < 0 || critType >= static_cast<int>(PetConst::PetExpPoolAudio.size())) return std::nullopt;
    return PetConst::PetExpPoolAudio.at(critType);
}

int resultEffect(int addType) {
    // Kinds 0 to 3 have an effect; others are logged and take the first.
    if (addType < 0 || addType >= static_cast<int>(RESULT_EFFECTS.size())) {
        log_warn("a draw of the unknown kind {} is shown as a plain one", addType);
        return RESULT_EFFECTS.front();
    }
    return RESULT_EFFECTS.at(addType);
}

std::string_view resultPicture(int addType) {
    // This table is one shorter than the effects, so kind 3 takes the first picture.
    if (addType < 0 || addType >= static_cast<int>(RESULT_PICTURES.size())) return RESULT_PICTURES.front();
    return RESULT_PICTURES.at(addType);
}

Countdown countdownOf(std::int64_t remaining, int critTimesLeft, int freeTimes) {
    // Exactly 0 is not yet passed. Passed is reported even when the line would be hidden.
    if (remaining < 0) return Countdown::Passed;
    return critTimesLeft > 0 && freeTimes <= 0 ? Countdown::Shown : Countdown::Hidden;
}

std::int64_t countUpStep(std::int64_t gain) {
    // A gain of 25 steps by 2. A gain of 5 would divide to 0 and never advance, hence the least
    // step of 1.
    return std::max<std::int64_t>(1, gain / COUNT_UP_PARTS);
}

std::int64_t countUp(std::int64_t shown, std::int64_t step, std::int64_t total) {
    // The last step is cut short: 98 with a step of 5 towards 100 gives 100.
    return shown < total ? std::min(total, shown + step) : total;
}

}  // namespace ExpPoolRules
