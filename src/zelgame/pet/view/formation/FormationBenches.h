// The two substitute benches of the formation window, each locked, empty or holding a pet.
#pragma once

#include <optional>
#include <string>

#include "layout/PetArray.h"

class FormationBenches {
public:
    static constexpr int COUNT = 2;

    explicit FormationBenches(const layout::PetArray& ui) : _ui(ui) {}

    void draw(int type);
    void setVisible(bool visible);
    /// A PetConst::SubstitutePosState, as last drawn; `bench` is 1 or 2.
    int stateOf(int bench) const { return _states.at(bench - 1); }
    const std::optional<std::string>& petOn(int bench) const { return _petIds.at(bench - 1); }
    Ptr<zel::Widget> swapMarkOf(int bench) const { return _ui.wtBench.at(bench - 1).imgExchangeTag; }

private:
    const layout::PetArray& _ui;
    std::array<int, COUNT> _states{};
    std::array<std::optional<std::string>, COUNT> _petIds{};
};
