// Which effects of each bond the server has activated, and what the pet manual lets the player activate next.
#pragma once

#include <map>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/PetProtocol.h"

struct FettersCfgRow;

class FetterActivation {
public:
    FetterActivation();

    /// Sorted by bond id; a bond's list position, from 1, is its place here.
    const std::vector<Ptr<const FettersCfgRow>>& getFettersCfgList() const { return _fettersCfgList; }
    /// Empty outside the list.
    Ptr<const FettersCfgRow> getFettersCfgByIndex(int position) const;
    /// How many of the bond's pets the manual holds; 0 for a bond the table lacks.
    int getPetActiveNum(int fetterId) const;
    Ptr<const FetterDataRecord> getFettersData(int fetterId) const;
    int getActiveNum(int fetterId) const;
    /// A `FettersDefine::FetterActiveState`.
    int getFettersActiveState(int fetterId) const;
    bool isComplete(int fetterId) const;
    int getFettersTotalActiveNum() const;
    int getFetterColorType(int fetterId) const;

protected:
    /// The list is the whole set.
    void storeFetterData(const std::vector<FetterDataRecord>& records);
    void clearActivation() { _fettersDataList.clear(); }

private:
    std::vector<Ptr<const FettersCfgRow>> _fettersCfgList;
    std::map<int, FetterDataRecord> _fettersDataList;
};
