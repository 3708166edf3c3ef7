// One gem hole of a worn slot: the gem in it, its state against the bag, and what raising or taking it off asks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct GemstoneRow;

class GemHoleVo {
public:
    /// `gemsByLevel` are the templates of the hole's gem type, level 1 first.
    GemHoleVo(int equipPos, int gemPos, std::vector<int> gemsByLevel);

    int getGemTid() const { return _gemTid; }
    int getGemPos() const { return _gemPos; }
    int getEquipPos() const { return _equipPos; }
    int getHoleState() const { return _state; }
    bool isOpen() const;
    int getCurGemLv() const;
    std::int64_t getFight() const { return _fight; }
    /// Empty when the hole is empty.
    std::vector<AttrEntry> getAttrList() const;
    std::string getCurGemIconUrl() const;
    int getLev1GemTid() const { return _gemsByLevel.empty() ? 0 : _gemsByLevel.front(); }
    /// None at the highest level or for an empty hole.
    std::optional<int> getNextLevGemTid() const;
    std::vector<AttrEntry> getNextLevAttrList() const;
    /// From the highest level down, the inlaid template and lower ones too.
    ItemList getHoleGemListInBag() const;
    bool checkHasGemInlay() const;
    /// Whether the bag holds what makes the inlaid gem one level higher, with it counting as one.
    bool checkCanLevUp();
    /// The last test's result, tested first when untested.
    bool getCanLevUpFlag();
    bool getHasRedPt() const;

    /// Answers whether the gem changed.
    bool parseServerData(int gemTid);
    /// Answers whether the state changed.
    bool updateHoleState();
    void takeoffCurGem() const;
    void levupCurGem();
    void clear();

private:
    bool isOpenByEquipment() const;
    std::int64_t heldOfLevel(int level) const;

    int _equipPos;
    int _gemPos;
    std::vector<int> _gemsByLevel;
    int _gemTid = 0;
    int _state = 0;
    Ptr<const GemstoneRow> _row{};
    std::int64_t _fight = 0;
    std::optional<bool> _canLevUp{};
};
