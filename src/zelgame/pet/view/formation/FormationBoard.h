// The grid of the formation window: its nine cells, their floors and marks, and the figure standing on each.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "layout/PetArray.h"

class PetInfoVo;

class PetObject;

class FormationBoard {
public:
    static constexpr int CELLS = 9;

    explicit FormationBoard(const layout::PetArray& ui);
    ~FormationBoard();

    /// Draws the current formation of the type; a member that the player does not hold stands nowhere.
    void draw(int type);
    /// The pet that stands on a grid position, as last drawn.
    const std::optional<std::string>& petAt(int pos) const { return _petIds.at(pos); }
    /// The cell that shows a grid position.
    const layout::PetArray::Grid::Pet& cellOf(int pos) const { return _ui.grid.pet.at(pos); }
    /// In the formation last drawn.
    bool isAllowed(int pos) const;

    /// The floors blink; the focus frame shows on the position of the pet to place, if it stands on one.
    void startPlacing(std::optional<int> focus);
    void stopPlacing();

    void destroyFigures();

private:
    void drawCell(int pos, int formationId, int core, const std::optional<std::string>& petId);
    void showFigure(int pos, const PetInfoVo& pet);

    const layout::PetArray& _ui;
    int _formationId = 1;
    std::array<std::optional<std::string>, CELLS> _petIds{};
    std::array<std::unique_ptr<PetObject>, CELLS> _figures{};
};
