#pragma once
// The mark every enemy's damage receiver carries: an object with one is an enemy of the
// level, counted in the stage's InimigoMax, and its defeat adds one to the tally.
#include "platform/core/Behaviour.h"

namespace game {

class ReceptorDeDano : public vz::Behaviour {};

}  // namespace game
