// The constants of the pet exchange.
#pragma once

namespace PetExchangeDefine {

constexpr int TAB_INDEX_SDMR = 1;
constexpr int TAB_INDEX_WSTS = 2;
constexpr int TAB_INDEX_QHWJ = 3;
constexpr int TAB_INDEX_MRMY = 4;

}  // namespace PetExchangeDefine
