#pragma once
// A sound switch for story objects: when the scene starts, the object's own audio source is
// disabled if the sound option turns off what the designers marked it as (music or effect).
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace game {

class FinalScene : public vz::Behaviour {
    VZ_BEHAVIOUR(FinalScene)
public:
    int32_t opa = 0;  ///< 1: the audio is music; 2: it is an effect; anything else: neither
    int32_t opcoes = 0;

    void onCreate() override;

private:
    bool somDesligado() const;
};

}  // namespace game
