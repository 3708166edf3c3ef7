// Where something the server moves stands to strike another: near enough to reach him, never in him nor in anyone
// else about him.
#pragma once

#include "devserver/topics/world/World.h"

namespace dev {

/// The radius of its body as the client draws it apart from others: a monster's as its row gives it, a rider's as his
/// mount is drawn, anyone else's one cell.
float bodyOf(const Actor& actor);

/// Whether it stands where it may strike the target from: within `reach` of its middle, and in neither the target nor
/// another player or monster of its place.
bool standsToStrike(const World& world, const Actor& striker, const Actor& target, float reach);

/// How a striker chooses the first place it tries: drawn near the target, as a player would stand, or straight beside
/// it, drawing no random number, so that the world's other draws come as they did.
enum class Spread { Drawn, Straight };

/// Where a striker walks to strike a target from within `reach` of its middle: drawn near the target, beside it on the
/// striker's side, left or right, and the two bodies apart, so that neither stands in or before the other and their
/// names stand clear. Where another player or monster stands there, or walks to, it goes round the target to the
/// nearest free place, beside it before above or below, so that those who strike one spread about it. Drawn, it draws
/// as many random numbers as a point drawn near the target does.
Vec2 strikingPlace(World& world, const Actor& striker, const Actor& target, float reach, Spread spread = Spread::Drawn);

/// Of a striker walking to strike the target, who may have moved meanwhile: it stops where it stands once it may strike
/// from there, and walks afresh to a striking place once the target has gone out of reach of its walk's end, so that it
/// neither walks past nor through one who comes to meet it. Answers whether it walks on.
bool walksOnToStrike(World& world, Actor& striker, const Actor& target, float reach, Spread spread = Spread::Drawn);

}  // namespace dev
