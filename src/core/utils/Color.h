// The game's named text colours, the parser of the tables' colour texts, and markup that colours a text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"

namespace Color {

constexpr auto BLACK = engine::Color::rgb(0, 0, 0);
constexpr auto WHITE = engine::Color::rgb(255, 255, 255);
constexpr auto GREEN = engine::Color::rgb(96, 255, 75);
constexpr auto BLUE = engine::Color::rgb(30, 255, 231);
constexpr auto YELLOW = engine::Color::rgb(255, 255, 0);
constexpr auto RED = engine::Color::rgb(255, 30, 30);
constexpr auto PURPLE = engine::Color::rgb(220, 61, 255);
constexpr auto ORANGE = engine::Color::rgb(255, 206, 56);
constexpr auto GRAY = engine::Color::rgb(150, 150, 150);

// By quality, which counts from 0: `COLOR_ARR.at(quality)`.
inline constexpr std::array COLOR_ARR{WHITE, GREEN, BLUE, YELLOW, RED, PURPLE, ORANGE};
inline constexpr std::array COLOR_ARR2{WHITE, GREEN, BLUE, PURPLE, ORANGE, RED};

/// The first "#rrggbb" anywhere in the text, else the first "r,g,b" in decimal. Throws when there is neither.
engine::Color parseStr(std::string_view text);

// The text is markup itself and is not escaped.
std::string getGreenTxt(std::string_view text);
std::string getBlueTxt(std::string_view text);
std::string getGrayTxt(std::string_view text);
std::string getRedTxt(std::string_view text);
std::string getWhiteTxt(std::string_view text);
std::string getPurpleTxt(std::string_view text);
std::string getOrangeTxt(std::string_view text);

}  // namespace Color
