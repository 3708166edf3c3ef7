/*
 * Turns an action and a time from 0 to 1 into the positions of hands, feet, blade and body. The
 * work starts from the defaults of Pose, and each action overwrites only some fields, so a limb
 * that it leaves out stays at rest. Actions without a case of their own become a numbered stroke.
 * The helpers write straight into the same pose, so where two set one field, the later call wins.
 */
#include "art/figure/Sculptors.h"

namespace art {
namespace {

/// Holds the weapon at arm's length in a direction.
void reach(Pose& pose, Vec direction) {
    pose.blade = direction.unit();
    // The blade must be a unit vector here: a direction of {0, 0, 2} becomes {0, 0, 1} and puts
    // the hand at {9, 58, 25}.
    pose.rightHand = Vec{9, 58, 2} + pose.blade * 23;
}

// Leaves the right hand, blade and stance alone, so a stroke posed beforehand keeps its swing.
void mount(Pose& pose) {
    pose.rightFoot = {16, 11, 9};
    pose.leftFoot = {-16, 11, 9};
    pose.leftHand = {-6, 48, 17};
}

void run(Pose& pose, double t) {
    const double stride = wave(t), lift = wave(t + 0.25);
    // The two clamps let only one foot rise at a time: a lift of 1 puts the right foot at 15 and
    // keeps the left at 4.
    pose.rightFoot = {6, 4 + 11 * std::max(0.0, lift), 19 * stride};
    pose.leftFoot = {-6, 4 + 11 * std::max(0.0, -lift), -19 * stride};
    pose.rightHand = {17, 45, -12 * stride};
    pose.leftHand = {-16, 46, 15 * stride};
    pose.blade = {0.4, -0.25, -0.9};
    pose.stance = {.pitch = 0.16, .shift = {0, 3 * std::abs(stride), -5}};
    pose.wind = 1;
}

/// The five strokes: across, back, downwards, a full turn and a thrust.
void strike(Pose& pose, int stroke, double t) {
    const double swing = ramp(t, 0.1, 0.6), effort = std::sin(t * PI);
    pose.rightFoot = {9, 4, 13 * effort};
    pose.leftFoot = {-9, 4, -11 * effort};
    pose.leftHand = {-21, 52, -8 * effort};
    pose.stance.pitch = 0.14 * effort;
    pose.crouch = 4 * effort;
    pose.wind = 0.7 * effort;
    if (stroke <= 2) {
        // As swing goes from 0 to 1, stroke 1 takes arc from 1 to -1 and the blade from 1.8 to
        // -1.4 radians, right to left; stroke 2 mirrors arc and runs back.
        const double arc = (stroke == 1 ? 1 : -1) * (1 - 2 * swing);
        reach(pose, Vec{0, 0.45 - 0.6 * swing, 1}.turned(0.2 + 1.6 * arc));
        pose.stance.spin = 0.45 * arc;
    } else if (stroke == 3) {
        reach(pose, Vec{0.35, 1, 0}.pitched(-0.7 + 2.7 * swing));
    } else if (stroke == 4) {
        reach(pose, {1, 0.1, 0.4});
        // Assigning the whole stance also drops the pitch set above, so the body turns upright.
        pose.stance = {.spin = -TURN * ramp(t, 0, 0.9)};
    } else {
        pose.blade = {-0.05, 0.05, 1};
        pose.rightHand = {12, 55, -10 + 40 * swing};
        pose.stance.shift = {0, 0, 12 * effort};
    }
}

}  // namespace

Pose poseAt(Moment moment) {
    const double t = moment.t;
    const int number = static_cast<int>(moment.action);
    Pose pose;
    pose.sway = wave(t);
    switch (moment.action) {
        case Action::STAND:
        case Action::STAND_2: pose.crouch = 0.9 + 0.9 * wave(t); break;
        case Action::MOVE:
        case Action::MOVE_2: run(pose, t); break;
        case Action::RIDE_STAND:
            mount(pose);
            pose.crouch = 0.7 + 0.7 * wave(t);
            break;
        case Action::RIDE_MOVE:
            mount(pose);
            pose.stance = {.pitch = 0.13, .shift = {0, 2.5 * wave(t), -4}};
            pose.blade = {0.5, -0.1, -0.85};
            pose.wind = 1;
            break;
        case Action::JUMP:
            pose.rightFoot = {7, 4 + 20 * std::sin(t * PI), 10};
            pose.leftFoot = {-7, 4 + 9 * std::sin(t * PI), -14};
            pose.leftHand = {-28, 66 - 10 * t, -4};
            reach(pose, {1, 0.3 - 0.4 * t, -0.5});
            pose.stance.pitch = 0.25 - 0.3 * t;
            pose.wind = 1;
            break;
        case Action::HURT:
            pose.stance.pitch = -0.28 * std::sin((0.25 + 0.7 * t) * PI);
            pose.leftHand = {-10, 56, 15};
            pose.eyesShut = true;
            break;
        case Action::DEAD:
            // Tips backwards about the feet, faster and faster, to 1.38 radians, while the forward
            // shift brings the falling body back over the origin.
            pose.stance = {.pitch = -1.38 * t * t, .shift = {0, 6 * t, 34 * t}};
            pose.leftHand = {-17 - 13 * t, 41 + 16 * t, 3};
            pose.rightHand = {17 + 12 * t, 41 + 8 * t, 4};
            pose.blade = between(pose.blade, {0.8, -0.6, 0}, t);
            pose.eyesShut = true;
            break;
        case Action::FREE_ATTACK:
            reach(pose, {1, 0.05, 0.3});
            pose.leftHand = {-30, 58, 0};
            pose.stance.spin = -TURN * t;
            pose.wind = 1;
            break;
        case Action::SKILL_START_1:
        case Action::SKILL_START_2: {
            const double raised = moment.action == Action::SKILL_START_1 ? easeOut(t) : 1;
            reach(pose, between({0.6, -0.3, 0.8}, {0.75, 1, 0.3}, raised));
            pose.leftHand = {-5, 56, 16};
            pose.stance.shift.y = raised * (4 + 2 * wave(t));
            pose.wind = 0.6 * raised;
            break;
        }
        default:
            // Both attack series map onto strokes from 1: ATTACK_5 is 15 - 10 = 5, and
            // STAND_ATTACK_1 is 20 - 19 = 1.
            strike(pose, number - (moment.action >= Action::STAND_ATTACK_1 ? 19 : 10), t);
            // Has to follow the stroke, which sets the feet and left hand for someone standing.
            if (moment.rider && moment.action <= Action::ATTACK_4) mount(pose);
    }
    return pose;
}

}  // namespace art
