// The kinds of figure that a recipe can name, and the actions that they perform.
#pragma once

#include "art/figure/Rig.h"
#include "art/recipe/Recipe.h"

namespace art {

/// The numbers name the animation files, so they equal those of the client's `Actions`.
enum class Action {
    STAND = 1,
    MOVE,
    STAND_2,
    MOVE_2,
    RIDE_STAND,
    RIDE_MOVE,
    JUMP,
    HURT,
    DEAD,
    ATTACK_1 = 11,
    ATTACK_2,
    ATTACK_3,
    ATTACK_4,
    ATTACK_5,
    FREE_ATTACK,
    SKILL_START_1,
    SKILL_START_2,
    STAND_ATTACK_1 = 20,
    STAND_ATTACK_2,
    STAND_ATTACK_3,
    STAND_ATTACK_4,
};

struct Moment {
    Action action = Action::STAND;
    double t = 0;        ///< from 0 to 1
    bool rider = false;  ///< attacks 1 to 4 are made astride a mount

    bool attacking() const { return action >= Action::ATTACK_1; }
};

/// Where a person's limbs are at one moment.
struct Pose {
    Rig::Stance stance;
    Vec rightHand{19, 44, 8}, leftHand{-17, 41, 3};
    Vec rightFoot{7, 4, 0}, leftFoot{-7, 4, 0};
    Vec blade{0.55, 0.6, -0.6};
    double crouch = 0;
    double wind = 0;  ///< how far hair and hem stream back, from 0 to 1
    double sway = 0;  ///< from -1 to 1
    bool eyesShut = false;
};

Pose poseAt(Moment moment);

void sculptPerson(Rig& rig, const Layer& layer, Moment moment);
void sculptBeast(Rig& rig, const Layer& layer, Moment moment);
void sculptSlime(Rig& rig, const Layer& layer, Moment moment);
void sculptSerpent(Rig& rig, const Layer& layer, Moment moment);
void sculptCart(Rig& rig, const Layer& layer, Moment moment);
void sculptTower(Rig& rig, const Layer& layer, Moment moment);
void sculptStandard(Rig& rig, const Layer& layer, Moment moment);

/// How a creature without a skeleton of poses lunges, flinches and falls.
Rig::Stance creatureStance(Moment moment, double height);
bool suffers(Moment moment);

void addWeapon(Rig& rig, std::string_view kind, Color color, Vec hand, Vec direction);
/// `side` is 1 for the right wing and -1 for the left; `beat` runs from -1 to 1.
void addWing(Rig& rig, Color color, Vec root, double side, double span, double beat);
void addEyes(Rig& rig, Ball head, double spread, Color color, bool shut);
/// A box of rounded corners, from its lowest corner to its highest, for a solid.
std::vector<Ball> block(Vec low, Vec high, double round = 1.5);

}  // namespace art
