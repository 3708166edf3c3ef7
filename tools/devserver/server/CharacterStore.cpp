/*
 * Keeps the characters in memory by account and mirrors each to a file named after its id. All
 * files are read at construction; later changes reach the disk only through save.
 */
#include "devserver/server/CharacterStore.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"

namespace dev {
namespace {

constexpr std::int64_t FIRST_CHARACTER_ID = 1'000'001;
constexpr auto CHARACTER_EXTENSION = ".character";

}  // namespace

CharacterStore::CharacterStore(std::string folder) : _folder(std::move(folder)) {
    // With the error code, a missing folder gives no files instead of an exception.
    std::error_code absent;
    for (const auto& file : std::filesystem::directory_iterator(_folder, absent)) {
        if (file.path().extension() != CHARACTER_EXTENSION) continue;
        if (auto character = Character::load(readFile(file.path()).value_or(""))) {
            // Copied first, because account() refers into the character that the next line moves
            // from.
            const std::string account = character->account();
            _byAccount.emplace(account, std::move(*character));
        } else {
            log_warn("{} is damaged and was set aside", file.path().string());
            // The new extension keeps the next start from reading it again.
            moveFile(file.path(), file.path().string() + ".corrupt");
        }
    }
}

Ptr<Character> CharacterStore::findByAccount(const std::string& account) {
    return findIn(_byAccount, account);
}

Ptr<Character> CharacterStore::find(const std::string& characterId) {
    for (auto& [account, character] : _byAccount) {
        if (character.id() == characterId) return &character;
    }
    return nullptr;
}

Character& CharacterStore::create(const std::string& account) {
    std::int64_t id = FIRST_CHARACTER_ID;
    // One above the highest id: after 1000001 and 1000004 comes 1000005.
    for (const auto& [owner, character] : _byAccount) id = std::max(id, parseInteger(character.id()).value_or(0) + 1);
    // An account that already has a character gets that one back unchanged.
    return _byAccount.try_emplace(account, std::to_string(id), account).first->second;
}

void CharacterStore::save(const Character& character) const {
    if (_folder.empty()) return;
    const std::string path = _folder + '/' + character.id() + CHARACTER_EXTENSION;
    // A failed write is logged, not thrown, so play goes on with the character in memory.
    if (!writeFileAtomically(path, character.save())) log_error_once("cannot write {}", path);
}

}  // namespace dev
