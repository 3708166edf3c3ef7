// One fighter of a turn-based pet battle: the companion's template, the figure that it wears and where it faces.
#pragma once

#include "core/utils/Directions.h"
#include "platform/base/Signal.h"

struct PetCfgRow;

class PFPetVo {
public:
    /// Throws for a template without a row.
    PFPetVo(int petTid, int dress);
    PFPetVo(const PFPetVo&) = delete;
    PFPetVo& operator=(const PFPetVo&) = delete;

    int getConfigId() const { return _petTid; }
    int getDress() const { return _dress; }
    Directions getDir() const { return _dir; }
    /// A flying template moves on the spot where others stand.
    bool canFly() const { return _canFly; }

    void setDir(Directions dir);
    /// These two have its figure rebuild its body.
    void setDress(int dress);
    /// Throws for a template without a row, before it changes anything.
    void setConfigId(int petTid);

    /// The body or the direction has changed.
    Signal<> changed;

private:
    int _petTid = 0;
    int _dress = 0;
    bool _canFly = false;
    Directions _dir = Directions::Right;
};
