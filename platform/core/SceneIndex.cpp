#include "platform/core/SceneIndex.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace vz {

void SceneIndex::clear() {
    behaviours.clear();
    animators.clear();
    audio.clear();
    cameras.clear();
    drawn.clear();
    ui.clear();
    buttons.clear();
}

void SceneIndex::addSubtree(Object& root) {
    root.visit([&](Object& o) {
        for (auto& b : o.behaviours()) behaviours.push_back(b.get());
        // One with no transitions follows the engine's pass count once bound, also when the
        // index meets it first (a spawned root is listed before its components are bound).
        if (o.animator() && o.animator()->ticked()) animators.push_back(&o);
        if (o.audio()) audio.push_back(&o);
        if (o.camera()) cameras.push_back(&o);
        if (o.ui() || o.tiles() || o.sprite()) drawn.push_back(&o);
        if (o.ui()) ui.push_back(&o);
        if (o.ui() && o.button()) buttons.push_back(&o);
    });
}

void SceneIndex::dropDestroyed() {
    auto gone = [](const Object* o) { return o->destroyed(); };
    std::erase_if(behaviours, [](const Behaviour* b) { return b->object().destroyed(); });
    for (auto* list : {&animators, &audio, &cameras, &drawn, &ui, &buttons}) std::erase_if(*list, gone);
}

}  // namespace vz
