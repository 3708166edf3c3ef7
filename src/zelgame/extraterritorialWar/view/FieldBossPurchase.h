// Buying one ticket of a field boss: refused when the day's purchases are used up, otherwise asked with the price of
// the next one, and on the answer bought when the gold covers it.
#pragma once

#include "platform/base/Owner.h"

namespace FieldBossPurchase {

/// `usedUpText` is the message shown when no purchase is left. The owner holds the confirmation's answer.
void buy(Owner& owner, int dupId, int usedUpText);

}  // namespace FieldBossPurchase
