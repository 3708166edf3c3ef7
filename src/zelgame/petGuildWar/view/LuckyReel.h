// The reel of the lucky draw as numbers: four cells that fall by a speed, wrap to the top below a limit, take new
// names as they wrap, and stop with the winner's name in the stop place.
#pragma once

#include <array>
#include <functional>
#include <string>

class LuckyReel {
public:
    static constexpr int Cells = 4;
    static constexpr float TopHeight = 155;
    static constexpr float Spacing = 50;
    static constexpr float WrapLimit = -50;
    static constexpr float StartSpeed = 20;
    static constexpr int FullSpeedSteps = 200;
    static constexpr float SpeedDrop = 2;
    static constexpr int SlowingSteps = 100;
    static constexpr float StopHeight = 55;
    static constexpr float LowestSpeed = 2;

    struct Cell {
        float height = 0;
        std::string name;
        bool isSelected = false;
    };

    /// A wrapped cell's new name: (cell from 1, whether the winner's name is due).
    using Namer = std::function<std::string(int cell, bool placeWinner)>;

    void reset(const std::function<std::string(int cell)>& initialName);
    void start();
    /// One step; true once the reel has stopped.
    bool step(const Namer& name);
    const std::array<Cell, Cells>& cells() const { return _cells; }
    bool isStopped() const { return _isStopped; }
    float speed() const { return _speed; }

private:
    void move(const Namer& name, bool placing);
    void stop();

    std::array<Cell, Cells> _cells{};
    float _speed = StartSpeed;
    int _fullSteps = FullSpeedSteps;
    int _slowSteps = SlowingSteps;
    bool _isWinnerPlaced = false;
    bool _isStopped = false;
};
