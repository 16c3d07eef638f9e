/*
 * Finds the picture files a scene may show, including those of objects that behaviours could
 * create later from templates. The scene's own trees are walked first, which yields pictures and
 * template names. The names are then worked off a waiting list, where each template is built as a
 * throwaway copy, walked the same way and remembered for later calls.
 */
#include "platform/app/ScenePictures.h"

#include "platform/animation/Animator.h"
#include "platform/app/SceneBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace vz {

// Takes the frames of every animator state, not just the one showing now, as any of them may come
// up later.
void addPicturesOf(const Object& o, std::set<std::string>& pictures) {
    if (o.sprite() && !o.sprite()->image.empty()) pictures.insert(o.sprite()->image);
    if (o.animator())
        for (auto& state : o.animator()->definition().states)
            for (auto& frame : state.frames)
                if (!frame.empty()) pictures.insert(frame);
    if (o.tiles())
        for (auto& kind : o.tiles()->kinds)
            if (!kind.image.empty()) pictures.insert(kind.image);
}

ScenePictures::ScenePictures(const Registry& registry, ContentLibrary& content)
    : builder_(std::make_unique<SceneBuilder>(registry, content)) {
    // With a list set, a fault in a template is noted and building goes on instead of throwing.
    // The builder keeps a pointer to `faults_`.
    builder_->collectIssuesInto(&faults_);
}

ScenePictures::~ScenePictures() = default;

ScenePictures::Found ScenePictures::inTree(Object& root) {
    Found found;
    root.visit([&](Object& o) {
        addPicturesOf(o, found.pictures);
        for (auto& b : o.behaviours()) {
            for (const FieldInfo& field : b->typeInfo().fields) {
                if (field.type == FieldKind::Template) {
                    // The cast relies on `field.type` matching the real member; references that
                    // name nothing are skipped.
                    if (auto& t = *static_cast<TemplateRef*>(field.locate(*b))) found.templates.push_back(t.name);
                } else if (field.type == FieldKind::TemplateList) {
                    for (auto& t : *static_cast<std::vector<TemplateRef>*>(field.locate(*b)))
                        if (t) found.templates.push_back(t.name);
                }
            }
        }
    });
    return found;
}

// Holds just what the template itself names; `of` follows the nested ones. A null copy leaves an
// empty entry, which is remembered too.
const ScenePictures::Found& ScenePictures::inTemplate(const std::string& name) {
    if (auto known = templates_.find(name); known != templates_.end()) return known->second;
    Found& found = templates_[name];  // entered first, so a template that names itself ends here
    // References to scene objects stay unresolved here; the copy is only looked at.
    if (std::unique_ptr<Object> copy = builder_->buildTemplate(name, [](std::string_view) { return nullptr; }))
        found = inTree(*copy);
    faults_.clear();
    return found;
}

std::set<std::string> ScenePictures::of(Scene& scene) {
    std::set<std::string> pictures;
    std::vector<std::string> waiting;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        Found found = inTree(*scene.rootAt(i));
        pictures.merge(found.pictures);
        waiting.insert(waiting.end(), found.templates.begin(), found.templates.end());
    }
    std::set<std::string> seen;
    while (!waiting.empty()) {
        std::string name = std::move(waiting.back());
        waiting.pop_back();
        // Ends cycles: if A names B and B names A, each is handled once.
        if (!seen.insert(name).second) continue;
        const Found& found = inTemplate(name);
        // Copied rather than merged, because `merge` would take the names out of the remembered
        // entry.
        pictures.insert(found.pictures.begin(), found.pictures.end());
        waiting.insert(waiting.end(), found.templates.begin(), found.templates.end());
    }
    return pictures;
}

}  // namespace vz
