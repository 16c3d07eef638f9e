#include "game/level/CameraArena.h"

#include "platform/core/Components.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace game {

const vz::TypeInfo& CameraArena::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<CameraArena>("CameraArena")
                                         .field("camera", &CameraArena::camera)
                                         .field("subida", &CameraArena::subida)
                                         .build();
    return info;
}

void CameraArena::onFirstFrame() {
    vz::Object* alvo = camera.get();
    if (!alvo) return;
    if (vz::Camera* c = alvo->camera(); c && c->follower) {
        c->follower->raise(subida);
        return;
    }
    vz::Vec3 p = alvo->localPosition();
    alvo->setLocalPosition({p.x, p.y + subida, p.z});
}

}  // namespace game
