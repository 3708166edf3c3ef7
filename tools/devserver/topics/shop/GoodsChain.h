// A chain of goods: each stage names the goods that the shop offers in its place once its limit is used up.
#pragma once

#include <set>

#include "platform/base/Ptr.h"

namespace dev {

/// Visits the stages of a chain from `first` on, each at most once: `visit` gives the stage to go on to, or none to
/// stop. A chain that leads back on itself stops where it would come round again, so that a walk ends and no stage's
/// limit is counted twice.
template <class Stage, class Visit>
void followChain(Ptr<const Stage> first, Visit visit) {
    std::set<const Stage*> passed;
    for (Ptr<const Stage> stage = first; stage && passed.insert(stage.get()).second;) stage = visit(*stage);
}

}  // namespace dev
