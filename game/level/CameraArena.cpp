/*
 * Shifts the referenced camera once, by one of two routes. A camera with a follower gets its
 * height through the follower and its depth on the object; one without gets both on its position.
 */
#include "game/level/CameraArena.h"

#include "platform/core/Components.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace game {

const vz::TypeInfo& CameraArena::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<CameraArena>("CameraArena")
                                         .field("camera", &CameraArena::camera)
                                         .field("subida", &CameraArena::subida)
                                         .field("recuo", &CameraArena::recuo)
                                         .build();
    return info;
}

void CameraArena::onFirstFrame() {
    vz::Object* alvo = camera.get();
    if (!alvo) return;
    vz::Vec3 p = alvo->localPosition();
    if (vz::Camera* c = alvo->camera(); c && c->follower) {
        c->follower->raise(subida);
        // The y stays as read, because the follower has already been given the rise.
        alvo->setLocalPosition({p.x, p.y, p.z - recuo});
        return;
    }
    alvo->setLocalPosition({p.x, p.y + subida, p.z - recuo});
}

}  // namespace game
