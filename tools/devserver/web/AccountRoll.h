// The character of each account as the web's server lists show it on the login screen. The game loop writes here;
// the web port's threads read.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace dev {

class AccountRoll {
public:
    struct Entry {
        std::string characterId;
        std::string name;
        int level = 0;
        int vipLevel = 0;
        int sex = 0;
        /// When the character was last seen, in server seconds.
        std::int64_t lastSeen = 0;
    };

    void note(const std::string& account, Entry entry);
    std::optional<Entry> find(const std::string& account) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, Entry> _byAccount;
};

}  // namespace dev
