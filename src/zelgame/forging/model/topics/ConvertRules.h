// The convert rows grouped into classes, what can be converted, and the seen marks behind their red dots.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/base/Ptr.h"

struct ItemConvertRow;
struct ValueChange;

/// Classes count from 1 without gaps; each keeps its rows in `order`.
class ConvertRules {
public:
    using Rows = std::vector<const ItemConvertRow*>;

    ConvertRules();

    const std::map<int, Rows>& getConvertTabList() const { return _classes; }
    /// With the flag, only what can be converted now.
    Rows getConvertSubTabList(int convertClass, bool onlyConvertible) const;
    static Ptr<const ItemConvertRow> getConvertCfg(int source);
    static bool isCanConvert(int source);
    /// Something of the class can be converted and has not been looked at.
    bool isCanConvertOnTab(int convertClass) const;
    bool isLooked(int source) const { return _looked.contains(source) && _looked.at(source); }
    void setIsLooked(int source, bool isLooked) { _looked[source] = isLooked; }
    /// A given source with a row, else the first convertible of the first red class, else class 1's first row.
    std::pair<int, int> getSelectedIndexSmart(int source = 0) const;
    /// A rise of a currency lets the seen sources that it pays for show their red dots again.
    void updateIsLooked(const ValueChange& change, int currencyKind);

protected:
    void resetConvert() { _looked.clear(); }

private:
    std::map<int, Rows> _classes;
    std::map<int, bool> _looked;
};
