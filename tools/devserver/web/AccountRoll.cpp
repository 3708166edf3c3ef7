/*
 * Keeps the latest entry noted for each account, and gives readers a copy under the same mutex, so
 * none holds a reference into the map.
 */
#include "devserver/web/AccountRoll.h"

#include <utility>

namespace dev {

void AccountRoll::note(const std::string& account, Entry entry) {
    const std::scoped_lock lock(_mutex);
    _byAccount[account] = std::move(entry);
}

std::optional<AccountRoll::Entry> AccountRoll::find(const std::string& account) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _byAccount.find(account);
    return found == _byAccount.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace dev
