// The ".csprite" files that are in memory, by path.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/Callback.h"
#include "platform/engine/animation/CSprite.h"

namespace engine {

class Director;

/// A file that is missing or corrupt is logged once and gives an empty result. It is tried again at the next load.
class CSpriteManager : public Owner {
public:
    explicit CSpriteManager(Director& director) : _director(director) {}
    static CSpriteManager& get();

    /// What these two load is kept until it is removed.
    Shared<CSprite> load(const std::string& path);
    /// Always calls back between frames, unless the request is dropped from its queue.
    void loadAsync(const std::string& path, int priority, Callback<void(Shared<CSprite>)> onLoaded = {});
    /// Loads a file that is kept only while it is used, or fits into the memory budget.
    Shared<CSprite> borrow(const std::string& path);
    Shared<CSprite> find(const std::string& path) const;

    /// Whoever still shows the file keeps it.
    void remove(const std::string& path) { _entries.erase(path); }
    /// Drops every file that nothing else holds, except the reserved ones.
    void removeUnused();
    void setReserved(const std::string& path, bool reserved);
    /// How much the pictures of borrowed files that nothing shows any more may take.
    void setMemoryBudgetForMB(int megabytes);

private:
    struct Entry {
        Shared<CSprite> sprite;
        bool isKept = false;
        bool isReserved = false;

        bool isUnused() const;
    };

    Shared<CSprite> keep(const std::string& path, const Shared<CSprite>& sprite);
    void trimToBudget();

    Director& _director;
    std::unordered_map<std::string, Entry> _entries;
    double _budgetMegabytes = 32;
};

}  // namespace engine
