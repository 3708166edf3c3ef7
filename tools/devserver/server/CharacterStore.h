// All characters, one an account, each saved in a file of its own.
#pragma once

#include <map>
#include <string>

#include "devserver/server/Character.h"
#include "platform/base/Ptr.h"

namespace dev {

class CharacterStore {
public:
    /// With an empty folder nothing is saved.
    explicit CharacterStore(std::string folder);

    Ptr<Character> findByAccount(const std::string& account);
    /// The character of that id, whichever account holds it.
    Ptr<Character> find(const std::string& characterId);
    Character& create(const std::string& account);
    std::map<std::string, Character>& byAccount() { return _byAccount; }
    void save(const Character& character) const;

private:
    std::string _folder;
    std::map<std::string, Character> _byAccount;
};

}  // namespace dev
