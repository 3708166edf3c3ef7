// The show of a step level gained: the template's effect on the god form, a pair of wings beside it, the flash to
// the pet's icon and the light that comes on. While the wings play, a bound god pet's level-up waits.
#pragma once

#include "platform/base/Owner.h"

class GodPetDevMiddle;

class GodPetLevelUpShow {
public:
    /// Its steps end with the lifetime.
    GodPetLevelUpShow(Owner& lifetime, GodPetDevMiddle& middle) : _lifetime(lifetime), _middle(middle) {}

    void play(int godTid, int level, int maxLevel);
    bool isPlaying() const { return _isPlaying; }
    /// A window that closes while it plays starts the next opening idle.
    void reset() { _isPlaying = false; }

private:
    void afterWings(int level, int maxLevel);
    void lightUp(int level, int maxLevel);

    Owner& _lifetime;
    GodPetDevMiddle& _middle;
    bool _isPlaying = false;
    /// Names each pair of wings apart; it only grows.
    int _wingCounter = 1;
};
