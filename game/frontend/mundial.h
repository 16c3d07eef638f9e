#pragma once
// The championship celebration: at 1 s it shows its title and plays its sound (when the
// sound option allows effects), once; at 4 s it moves on to the next scene in build order,
// asked again every frame until the scene changes.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Life.h"

namespace vz {
class AudioSource;
class Object;
}  // namespace vz

namespace game {

class mundial : public vz::Behaviour {
    VZ_BEHAVIOUR(mundial)
public:
    float timer = 0;
    vz::Ref<vz::Object> mundialObjeto;
    vz::Ref<vz::AudioSource> som;
    bool somBool = true;
    int32_t opcoes = 0;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace game
