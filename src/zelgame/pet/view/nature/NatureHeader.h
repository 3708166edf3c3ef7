// The attribute tab's pet: its header and figure, the values of the top panel, the attribute page, and the buttons
// that send it to fight, give it up, rename it, change its look and show it off.
#pragma once

#include <map>

#include "zelgame/pet/view/nature/NaturePart.h"

class WindowModel;

namespace Event {
struct PetAttrChangeShow;
struct PetStateChange;
}  // namespace Event

class NatureHeader : public NaturePart {
public:
    explicit NatureHeader(PetNatureView& tab);

    void listen(PetNatureView& tab);
    void reset();
    void stop();
    /// Steps that a new choice of pet takes before the pages.
    void showPet();
    /// The fight button's face and the state display.
    void showState();
    void refreshAttributePage(bool isPetChoice);

private:
    void refreshTopValue(bool countsUp);
    void writeRows();
    void buildAttributeList();
    void showMoreGroup(bool showsElements);
    void showFightShare();
    void showModel();

    void onAttrChange(const Event::PetAttrChangeShow& event);
    void showLabelChange(Ptr<zel::Widget> label, std::int64_t value, float extraX);
    void onStateChange(const Event::PetStateChange& event);
    void onBattleClick();
    void onGiveUpClick();
    void onShowClick();
    void onPlayerLevelChange();

    /// The value label of each attribute row in the list, by attribute.
    std::map<int, Weak<zel::Label>> _rows;
    bool _showsElements = false;
    bool _hasGodAttribute = false;
    /// Whether the rows of the player's higher levels are listed: decided when a pet is chosen, and kept by the
    /// list's later rebuilds.
    bool _showsAdvancedRows = false;
    std::int64_t _lastShowOff = 0;
    Weak<WindowModel> _model;
};
