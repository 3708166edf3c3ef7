// The snow that falls round the main player in the main city during the new-year festival.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"

class SceneView;
class SpriteRo;

class NewYearSnow {
public:
    explicit NewYearSnow(SceneView& view) : _view(view) {}

    /// Switches the snow on or off, as the festival is.
    void followFestival();
    void setSnowing(bool isSnowing) { _isNewYearSnow = isSnowing; }
    void update(double dt);
    void clear();

private:
    struct Piece {
        Shared<SpriteRo> sprite;
        float targetY = 0;
    };

    void addOneSnowPiece();
    void removeOneSnowPiece(const Piece& piece);

    SceneView& _view;
    bool _isNewYearSnow = false;
    double _sinceLastPiece = 0;
    std::vector<Piece> _snowPieceList;
    std::vector<Shared<SpriteRo>> _snowPiecePool;
};
