// The eight ways in which something in the scene can face.
#pragma once

/// Clockwise from up. Packets and tables carry these numbers.
enum class Directions { None = 0, Up = 1, RightUp, Right, RightDown, Down, LeftDown, Left, LeftUp };
