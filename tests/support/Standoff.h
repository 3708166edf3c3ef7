// How the figures of the scene stand to one another on the screen: whether one who fights stands before his foe.
#pragma once

#include "platform/engine/math/Geometry.h"

class BaseSo;

/// What the figure draws on the screen, its body and a rider's mount, from the frames of its poses; empty while it
/// is out of view.
engine::Rect drawnFigureOf(const BaseSo& so);
/// Whether the middle of the foe's figure lies clear of the fighter's: he strikes it from before it, not from over it.
bool standsBefore(const BaseSo& fighter, const BaseSo& foe);
