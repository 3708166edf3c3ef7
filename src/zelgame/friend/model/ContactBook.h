// Players in the order the server gave them, with an index by id. An entry that changes is replaced in place.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

template <class Vo>
class ContactBook {
public:
    /// The same record may stand in several books.
    using Entry = Shared<Vo>;

    const std::vector<Entry>& list() const { return _list; }
    std::vector<Entry>& list() { return _list; }
    std::size_t size() const { return _list.size(); }
    bool empty() const { return _list.empty(); }
    bool contains(const std::string& id) const { return _index.contains(id); }
    Ptr<Vo> find(const std::string& id) const {
        const auto found = _index.find(id);
        return found == _index.end() ? nullptr : found->second.get();
    }
    Entry findShared(const std::string& id) const {
        const auto found = _index.find(id);
        return found == _index.end() ? Entry{} : found->second;
    }

    void clear() {
        _list.clear();
        _index.clear();
    }
    /// A new entry goes to the end; a known one takes the old one's place. An empty id is ignored. True when new.
    bool put(const std::string& id, Entry entry) {
        if (id.empty() || id == "0") return false;
        const auto known = _index.find(id);
        if (known == _index.end()) {
            _index.emplace(id, entry);
            _list.push_back(std::move(entry));
            return true;
        }
        std::replace(_list.begin(), _list.end(), known->second, entry);
        known->second = std::move(entry);
        return false;
    }
    /// True when it was there.
    bool remove(const std::string& id) {
        const auto known = _index.find(id);
        if (known == _index.end()) return false;
        std::erase(_list, known->second);
        _index.erase(known);
        return true;
    }

private:
    std::vector<Entry> _list;
    std::map<std::string, Entry> _index;
};
