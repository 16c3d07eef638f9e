#pragma once
// The rest of the chicken's raised neck, on a child of the boss: her neck-attack picture shows
// the neck climbing out of its top edge, and this column carries it on up past the top of the
// view, so the neck never ends in a stump in mid-air. Its sprite shows only while the boss's
// animation flag "Subindo" is set (the whole neck attack) and hides again with it.
#include "platform/core/Behaviour.h"

namespace game {

class PescocoErguido : public vz::Behaviour {
    VZ_BEHAVIOUR(PescocoErguido)
public:
    void onFrame() override;
};

}  // namespace game
