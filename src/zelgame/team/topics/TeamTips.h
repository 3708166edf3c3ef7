// How the team's topics tell the player: floating messages and lines of the team channel.
#pragma once

#include <string>

namespace TeamTips {

void tell(const std::string& text);
/// A member's name, which he chose, put into one of the team's texts.
std::string aboutMember(int textId, const std::string& name);
/// A line of the team channel only.
void postTeamLine(const std::string& line);
/// The floating message and the team line together.
void announce(const std::string& line);

}  // namespace TeamTips
