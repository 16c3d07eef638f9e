/*
 * Turns scene and template JSON into live objects in two passes. buildObject first creates
 * objects, components and behaviours depth-first, going through buildInstance for template copies,
 * and queues in a Pending what cannot be settled yet: field values, button actions and collider
 * checks. checkColliders and then resolve work through that queue once the whole tree stands,
 * since a value may name an object that comes later in the document. guarded wraps steps that may
 * fail, and report either collects the fault, so that building goes on, or throws it. The template
 * stack, copy location, current file and object count belong to the build in progress, so one
 * builder does one build at a time.
 */
#include "platform/app/SceneBuilder.h"

#include <algorithm>
#include <map>

#include "platform/animation/Animator.h"
#include "platform/app/ComponentReader.h"
#include "platform/app/ContentLibrary.h"
#include "platform/app/ScenePictures.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/core/ContentPath.h"
#include "platform/core/MessageText.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ShapeCheck.h"

namespace vz {

namespace {
// Both child nesting and template hops use up levels: a root is at depth 0, its child at 1, and
// the root of a template copied by that child at 2. Depth 64 still builds, 65 fails.
constexpr int kMaxDepth = 64;

/// Fails unless a template name stays inside the templates folder.
void requireTemplateName(std::string_view name) {
    // contentPathProblem answers with the reason a path is refused; an empty string means it is
    // accepted.
    if (std::string problem = contentPathProblem(name); !problem.empty())
        throw ContentError("template \"" + shownText(name) + "\": " + problem);
}

/// A path that names no object. When a scene already has a fault (an object that did not
/// build), the checker stays quiet about these: they are most likely that object.
struct MissingReference : ContentError {
    using ContentError::ContentError;
};

/// Field values resolve against the behaviour's own object and the loaded scenes.
class ResolveContext : public FieldContext {
public:
    // Keeps references only, so a context must not outlive the lookup it was given. resolve makes
    // a fresh one on the stack for each queued field or action entry.
    ResolveContext(Object& self, const SceneBuilder::PathLookup& lookup, ContentLibrary& content)
        : self_(self), lookup_(lookup), content_(content) {}
    Object& self() override { return self_; }
    Object& object(std::string_view path) override {
        // Three kinds of path: "./Gun" and "../Door" start at the object that owns the value,
        // "/Gun" starts at the top of its own tree, and a plain "Player/Gun" goes to the lookup
        // over scenes. In a template copy without a parent, "/Gun" therefore stays inside the
        // copy.
        bool relative = path == "." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0 || path == "..";
        Object* o = nullptr;
        if (path.rfind("/", 0) == 0)
            o = self_.root().findPath(path.substr(1));  // from the top of the object's own tree
        else
            o = relative ? self_.findPath(path) : lookup_(path);
        // Thrown as its own type so that resolve can tell a path that finds nothing from other
        // faults.
        if (!o) throw MissingReference("no object at \"" + shownText(path) + "\"");
        return *o;
    }
    void checkTemplate(std::string_view name) override {
        // The name is checked before the library is asked, so a path that leaves the folder is
        // never looked up.
        requireTemplateName(name);
        if (!content_.hasTemplate(name)) throw ContentError("unknown template \"" + shownText(name) + "\"");
    }
    int layer(std::string_view name) override {
        auto l = content_.layers().find(name);
        if (!l) throw ContentError("unknown layer \"" + shownText(name) + "\"");
        return *l;
    }

private:
    Object& self_;
    const SceneBuilder::PathLookup& lookup_;
    ContentLibrary& content_;
};
}  // namespace

// Work put off until the objects exist. The entries hold raw pointers into objects owned
// elsewhere, and JsonIn values that point into the content documents, so both must stay alive and
// in place until resolve is done. buildObject removes the entries of an object that it drops.
struct SceneBuilder::Pending {
    struct Field {
        Behaviour* behaviour;
        const FieldInfo* field;
        JsonIn value;
        // The object that owns the value; relative paths in it start here.
        Object* self;
    };
    struct Action {
        // The button's own list (onPress, onRelease or onClick), which resolve appends to.
        std::vector<ButtonAction>* list;
        JsonIn value;
        Object* self;
    };
    struct PlacedCollider {
        Collider* collider;
        // Where the collider is defined, kept for the fault message.
        JsonIn where;
        std::string copyAt;  ///< the template copy it came with, if any
    };
    std::vector<Field> fields;
    std::vector<Action> actions;
    std::vector<PlacedCollider> colliders;
    size_t issuesBefore = 0;  ///< faults reported before this scene or template was built
};

// The menu commands a button answers; a typo must not leave a panel without its way back.
static std::vector<std::string> readShortcuts(const JsonIn& list) {
    list.requireArray();
    std::vector<std::string> out;
    for (size_t i = 0; i < list.size(); ++i) {
        JsonIn item = list.at(i);
        // Matching is exact, so "Back" is refused. One bad item throws away the whole list, and
        // the caller's button keeps the shortcuts it had.
        if (!item.value().is_string()) item.fail("expected \"back\" or \"pause\"");
        std::string name = item.value().get<std::string>();
        if (name != "back" && name != "pause") item.fail("unknown shortcut \"" + name + "\" (back or pause)");
        out.push_back(name);
    }
    return out;
}

SceneBuilder::SceneBuilder(const Registry& registry, ContentLibrary& content) : registry_(registry), content_(content) {}
SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::report(const std::string& message) {
    // Without a list this throws a plain ContentError, even when the fault began as a
    // MissingReference. Callers that go on after report must therefore cope with the list case,
    // where it returns normally.
    if (!issues_) throw ContentError(message);
    issues_->push_back(withCopy(message));
}

std::string SceneBuilder::withCopy(const std::string& message) const {
    // A fault inside a template names the template file; the copy tells which scene it broke.
    if (copyAt_.empty() || message.rfind(building_ + ":", 0) == 0 || message.find(kCopyNote) != std::string::npos)
        return message;
    return message + kCopyNote + copyAt_ + ")";
}

template <class F>
void SceneBuilder::guarded(F&& f) {
    // Catches ContentError only; other exceptions pass through and end the build even when faults
    // are being collected.
    try {
        f();
    } catch (const ContentError& e) {
        report(e.what());
    }
}

void SceneBuilder::buildScene(std::string_view sceneName, Scene& scene, const PathLookup& lookup) {
    std::string file = ContentLibrary::sceneFile(sceneName);
    // Set before anything can fail, because withCopy and the object limit message both use it.
    building_ = file;
    objectsBuilt_ = 0;
    const nlohmann::json* doc = nullptr;
    guarded([&] { doc = &content_.scene(sceneName); });
    // Reached with no document only when faults are collected; otherwise guarded has already
    // thrown.
    if (!doc) return;
    JsonIn in(*doc, file, "");
    Pending pending;
    pending.issuesBefore = issues_ ? issues_->size() : 0;
    guarded([&] {
        in.allowOnly({"name", "note", "objects", "tiles"});
        // The name is optional, but when given it must equal the name the scene was asked for by.
        if (in.has("name") && in.text("name", "") != sceneName)
            in.at("name").fail("scene name \"" + in.text("name", "") + "\" differs from its file name");
    });
    if (in.has("tiles")) {
        JsonIn tiles = in.at("tiles");
        // "tiles" may be one grid or a list of grids. Each grid has its own guard, so a bad one
        // does not stop the next.
        if (tiles.value().is_array()) {
            for (size_t i = 0; i < tiles.size(); ++i) guarded([&] { buildTiles(tiles.at(i), scene); });
        } else {
            guarded([&] { buildTiles(tiles, scene); });
        }
    }
    if (in.has("objects")) {
        JsonIn objects = in.at("objects");
        guarded([&] { objects.requireArray(); });
        // The list check is repeated in the loop condition because the guard above may only have
        // noted the fault, and size() of a JSON object would count its keys. An object becomes a
        // root only after it has been built with all its children.
        for (size_t i = 0; objects.value().is_array() && i < objects.size(); ++i)
            guarded([&] { scene.addRoot(buildObject(objects.at(i), pending, 0), nullptr); });
    }
    checkColliders(pending);
    // Objects of this scene win over objects with the same path in scenes already loaded. It needs
    // the roots to be in the scene, so it comes after the loop above.
    PathLookup inScene = [&](std::string_view path) -> Object* {
        if (Object* o = scene.findPath(path)) return o;
        return lookup(path);
    };
    resolve(pending, inScene);
}

std::unique_ptr<Object> SceneBuilder::buildTemplate(std::string_view name, const PathLookup& lookup) {
    // Checked by hand rather than with requireTemplateName, so that a collected fault ends in a
    // null result. Callers that collect faults must expect null; without a list the fault is
    // thrown.
    if (std::string problem = contentPathProblem(name); !problem.empty()) {
        report("template \"" + shownText(name) + "\": " + problem);
        return nullptr;
    }
    if (!content_.hasTemplate(name)) {
        report("unknown template \"" + shownText(name) + "\"");
        return nullptr;
    }
    building_ = ContentLibrary::templateFile(name);
    objectsBuilt_ = 0;
    Pending pending;
    pending.issuesBefore = issues_ ? issues_->size() : 0;
    std::unique_ptr<Object> object;
    guarded([&] {
        JsonIn in(content_.templ(name), ContentLibrary::templateFile(name), "");
        templateStack_.push_back(std::string(name));
        object = buildObject(in, pending, 0);
        templateStack_.pop_back();
    });
    templateStack_.clear();
    // The copy has no parent yet, so its colliders are judged at the template's own scale, before
    // the caller places it.
    if (object) checkColliders(pending);
    if (object) resolve(pending, lookup);
    return object;
}

std::unique_ptr<Object> SceneBuilder::buildObject(const JsonIn& def, Pending& pending, int depth) {
    if (depth > kMaxDepth) def.fail("objects nested too deeply (a template that contains itself?)");
    // Templates holding copies of templates multiply: nine levels of ten make 10^8 objects.
    if (++objectsBuilt_ > kMaxObjects)
        throw ContentError(contentMessage(building_, "", "builds more than " + std::to_string(kMaxObjects) +
                                                             " objects (templates holding many copies of templates?)"));
    def.requireObject();
    // An object that fails is freed on the way out: forget the references it queued.
    const size_t fields = pending.fields.size(), actions = pending.actions.size(), colliders = pending.colliders.size();
    try {
        // The template's root takes the place of this entry, so "name" and the other keys are
        // applied there as overrides, not to a new object.
        if (def.has("template")) return buildInstance(def, pending, depth);
        auto object = std::make_unique<Object>(def.text("name", "Object"));
        applyObjectKeys(*object, def, pending, depth, false);
        return object;
    } catch (...) {
        pending.fields.erase(pending.fields.begin() + static_cast<std::ptrdiff_t>(fields), pending.fields.end());
        pending.actions.erase(pending.actions.begin() + static_cast<std::ptrdiff_t>(actions), pending.actions.end());
        pending.colliders.erase(pending.colliders.begin() + static_cast<std::ptrdiff_t>(colliders), pending.colliders.end());
        throw;
    }
}

std::unique_ptr<Object> SceneBuilder::buildInstance(const JsonIn& def, Pending& pending, int depth) {
    std::string name = def.text("template", "");
    try {
        // The fault is raised again at the "template" key, so the message says which entry holds
        // the bad name.
        requireTemplateName(name);
    } catch (const ContentError& e) {
        def.at("template").fail(e.what());
    }
    // The stack holds the templates now being built. If A holds a copy of B and B a copy of A, the
    // stack is A, B when A comes up again, and it fails here rather than at the depth limit.
    if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end())
        def.at("template").fail("template \"" + shownText(name) + "\" contains itself");
    if (!content_.hasTemplate(name)) def.at("template").fail("unknown template \"" + shownText(name) + "\"");
    // Only the copy placed directly by a scene sets the location; copies nested in it keep that
    // one, since it is the place a scene's author can find. In buildTemplate the stack is never
    // empty here, so no location is set.
    const bool outermost = templateStack_.empty() && copyAt_.empty();
    if (outermost) copyAt_ = def.file() + ": " + def.path();
    std::unique_ptr<Object> object;
    templateStack_.push_back(name);
    auto leave = [&] {
        templateStack_.pop_back();
        if (outermost) copyAt_.clear();
    };
    try {
        JsonIn tin(content_.templ(name), ContentLibrary::templateFile(name), "");
        object = buildObject(tin, pending, depth + 1);
    } catch (const ContentError& e) {
        // The note must be added before leave, which clears the location it is made from.
        std::string message = withCopy(e.what());
        leave();
        throw ContentError(message);
    } catch (...) {
        leave();
        throw;
    }
    // Left before the overrides are applied: those belong to the file that holds the copy, so
    // their faults need no note. It also lets a copy in a scene hold another copy of the same
    // template as a child.
    leave();
    applyObjectKeys(*object, def, pending, depth, true);
    return object;
}

// Serves new objects and template copies alike. Fallbacks are the object's present values, so a
// key missing from a copy leaves the template's value alone. The order matters at the end:
// components come first, then assets are noted, then behaviours and children follow.
void SceneBuilder::applyObjectKeys(Object& o, const JsonIn& def, Pending& pending, int depth, bool isOverride) {
    // Each key is guarded on its own: the checker reports a bad key and still builds the
    // object, so objects that refer to it do not fail as well.
    guarded([&] {
        def.allowOnly({"template", "name", "note", "tag", "layer", "active", "position", "rotation", "scale", "body",
                       "colliders", "sprite", "animator", "audio", "text", "ui", "button", "camera", "behaviours",
                       "children"});
    });
    guarded([&] { o.setName(def.text("name", o.name())); });
    guarded([&] { o.setTag(def.text("tag", o.tag())); });
    guarded([&] {
        if (!def.has("layer")) return;
        std::string layer = def.text("layer", "");
        auto index = content_.layers().find(layer);
        if (!index) def.at("layer").fail("unknown layer \"" + shownText(layer) + "\"");
        o.setLayer(*index);
    });
    guarded([&] { o.setActive(def.flag("active", o.activeSelf())); });
    guarded([&] { o.setLocalPosition(def.vec3("position", o.localPosition())); });
    guarded([&] { o.setLocalRotation(def.number("rotation", o.localRotation())); });
    guarded([&] {
        if (!def.has("scale")) return;
        Vec3 s = def.vec3("scale", {1, 1, 1});
        // A list of two numbers scales x and y only: [2, 3] gives (2, 3, 1), so z is neither
        // flattened nor stretched.
        if (def.at("scale").size() == 2) s.z = 1;
        o.setLocalScale(s);
    });
    guarded([&] {
        // An existing component is read into again rather than joined by a second one, so a copy
        // edits the template's body. Sprite, audio, text, ui, camera and button work the same way.
        if (def.has("body")) readBody(o.body() ? *o.body() : o.addBody(), def.at("body"));
    });
    guarded([&] {
        if (!def.has("colliders")) return;
        JsonIn list = def.at("colliders");
        list.requireArray();
        // A copy may still bring colliders of its own when the template has none.
        if (isOverride && !o.colliders().empty()) list.fail("a template copy cannot replace the template's colliders");
        for (size_t i = 0; i < list.size(); ++i) {
            Collider& collider = o.addCollider();
            readCollider(collider, list.at(i), content_.layers());
            // The copy's location is stored with the collider because copyAt_ is empty again by
            // the time checkColliders runs.
            pending.colliders.push_back({&collider, list.at(i), copyAt_});
        }
    });
    guarded([&] {
        if (def.has("sprite")) readSprite(o.sprite() ? *o.sprite() : o.addSprite(), def.at("sprite"));
    });
    guarded([&] {
        // Unlike the other components, an animator given in a copy replaces the template's as a
        // whole.
        if (def.has("animator")) o.setAnimator(std::make_unique<Animator>(animatorDef(def.at("animator"))));
    });
    guarded([&] {
        if (def.has("audio")) readAudio(o.audio() ? *o.audio() : o.addAudio(), def.at("audio"));
    });
    guarded([&] {
        if (def.has("text")) readText(o.text() ? *o.text() : o.addText(), def.at("text"));
    });
    guarded([&] {
        if (def.has("ui")) readUi(o.ui() ? *o.ui() : o.addUi(), def.at("ui"));
    });
    guarded([&] {
        if (def.has("camera")) readCamera(o.camera() ? *o.camera() : o.addCamera(), def.at("camera"));
    });
    guarded([&] {
        if (!def.has("button")) return;
        JsonIn b = def.at("button");
        b.allowOnly({"onPress", "onRelease", "onClick", "interactable", "focus", "focusOnOpen", "shortcuts"});
        Button& button = o.button() ? *o.button() : o.addButton();
        button.interactable = b.flag("interactable", button.interactable);
        button.focusable = b.flag("focus", button.focusable);
        button.focusOnOpen = b.flag("focusOnOpen", button.focusOnOpen);
        // Shortcuts replace the template's list, while actions add to it, as below.
        if (b.has("shortcuts")) button.shortcuts = readShortcuts(b.at("shortcuts"));
        auto actions = [&](const char* key, std::vector<ButtonAction>& list) {
            // The template's entry is already queued for the same list when a copy adds its own,
            // so both end up in the button. With onClick A in the template and B in the copy, a
            // click has A and then B.
            if (b.has(key)) pending.actions.push_back({&list, b.at(key), &o});
        };
        actions("onPress", button.onPress);
        actions("onRelease", button.onRelease);
        actions("onClick", button.onClick);
    });
    // Runs for the template's keys and again for a copy's. If the template's clip is a.ogg and the
    // copy's is b.ogg, the set holds both.
    if (assets_) noteAssets(o);
    if (def.has("behaviours")) applyBehaviours(o, def.at("behaviours"), pending, isOverride);
    if (def.has("children")) {
        JsonIn list = def.at("children");
        list.requireArray();
        // Children in a copy are added to those of the template; none is replaced. A child that
        // fails is left out and its siblings are still built.
        for (size_t i = 0; i < list.size(); ++i)
            guarded([&] { o.addChild(buildObject(list.at(i), pending, depth + 1)); });
    }
}

void SceneBuilder::noteAssets(const Object& o) {
    addPicturesOf(o, *assets_);
    if (o.audio() && !o.audio()->clip.empty()) assets_->insert(o.audio()->clip);
}

// Creates or finds the behaviours but sets no field, since a value may refer to objects that do
// not exist yet. In a copy, an entry edits the behaviour of the same type if the object has one;
// otherwise a new one is added.
void SceneBuilder::applyBehaviours(Object& o, const JsonIn& list, Pending& pending, bool isOverride) {
    list.requireArray();
    for (size_t i = 0; i < list.size(); ++i) {
        guarded([&] {
            JsonIn entry = list.at(i);
            entry.requireObject();
            std::string typeName = entry.text("type", "");
            if (typeName.empty()) entry.fail("a behaviour needs a \"type\"");
            const TypeInfo* type = registry_.find(typeName);
            if (!type) entry.at("type").fail("unknown behaviour type \"" + shownText(typeName) + "\"");
            Behaviour* target = isOverride ? o.behaviourNamed(typeName) : nullptr;
            if (!target) target = &o.addBehaviour(type->create());
            for (auto& item : entry.value().items()) {
                const std::string& key = item.key();
                if (key == "type") continue;
                guarded([&] {
                    const FieldInfo* field = type->field(key);
                    if (!field) entry.at(key).fail("unknown field \"" + shownText(key) + "\" of " + typeName);
                    if (!field->designer) entry.at(key).fail("\"" + key + "\" of " + typeName + " is set at run time, not in content");
                    // A template's fields are queued before those of its copy, and resolve keeps
                    // that order, so the copy's value is set last and wins.
                    pending.fields.push_back({target, field, entry.at(key), &o});
                });
            }
        });
    }
}

// Every frame of an animation is a picture of the content folder.
static void requireFramesInside(const AnimatorDef& def, const JsonIn& where) {
    // The indices in the parsed definition are used to find the same place in the JSON, which
    // holds only while AnimatorDef keeps states and frames in document order. The third frame of
    // the first state is reported under states 0, frames 2.
    for (size_t s = 0; s < def.states.size(); ++s)
        for (size_t f = 0; f < def.states[s].frames.size(); ++f)
            if (std::string problem = contentPathProblem(def.states[s].frames[f]); !problem.empty())
                where.at("states").at(s).at("frames").at(f).fail(problem);
}

static void parseAction(const JsonIn& in, FieldContext& ctx, std::vector<ButtonAction>& out) {
    std::string path, operation;
    if (in.value().is_string()) {
        std::string s = in.value().get<std::string>();
        // Split at the last colon, so the path itself may hold colons: "Menu/Panel:Open" gives
        // "Menu/Panel" and "Open".
        auto colon = s.rfind(':');
        if (colon == std::string::npos) in.fail("expected \"object/path:Operation\", got \"" + shownText(s) + "\"");
        path = s.substr(0, colon);
        operation = s.substr(colon + 1);
    } else {
        in.allowOnly({"object", "operation"});
        path = in.text("object", "");
        operation = in.text("operation", "");
    }
    Object* target = nullptr;
    try {
        // MissingReference must be caught first and thrown again as the same type with the
        // location added. fail would turn it into a plain ContentError, and resolve could no
        // longer hold it back.
        target = &ctx.object(path);
    } catch (const MissingReference& e) {
        throw MissingReference(contentMessage(in.file(), in.path(), e.what()));
    } catch (const ContentError& e) {
        in.fail(e.what());
    }
    for (auto& b : target->behaviours()) {
        // The first behaviour with a public operation of that name gets the action. One whose
        // operation is not public is passed over and the search goes on.
        const OperationInfo* op = b->typeInfo().operation(operation);
        if (op && op->isPublic) {
            out.push_back({Ref<Behaviour>(b.get(), target->life()), operation});
            return;
        }
    }
    in.fail("object \"" + target->name() + "\" has no behaviour with a public operation \"" + shownText(operation) + "\"");
}

void SceneBuilder::checkColliders(Pending& pending) {
    // Placed only now: a copy's own scale and its parents' apply to the template's colliders.
    for (const Pending::PlacedCollider& placed : pending.colliders)
        guarded([&] {
            std::string problem = colliderShapeProblem(*placed.collider);
            if (problem.empty()) return;
            std::string message = contentMessage(placed.where.file(), placed.where.path(), "the collider " + problem);
            // Built by hand because withCopy has no location to add at this stage. The note is
            // left out when the collider is defined in the file being built, whose path already
            // leads to it.
            if (!placed.copyAt.empty() && placed.where.file() != building_) message += kCopyNote + placed.copyAt + ")";
            throw ContentError(message);
        });
}

void SceneBuilder::resolve(Pending& pending, const PathLookup& lookup) {
    // Taken once, before the loops, so faults found while resolving do not silence later ones,
    // while collider faults do count. With 3 faults before the build and 4 now, paths that name no
    // object are dropped; without a list they are always thrown.
    const bool faultsBefore = issues_ && issues_->size() > pending.issuesBefore;
    auto guardedReference = [&](auto&& f) {
        guarded([&] {
            try {
                f();
            } catch (const MissingReference&) {
                if (!faultsBefore) throw;
            }
        });
    };
    for (auto& p : pending.fields) {
        guardedReference([&] {
            ResolveContext ctx(*p.self, lookup, content_);
            try {
                p.field->set(*p.behaviour, p.value.value(), ctx);
            } catch (const MissingReference& e) {
                // Location added while keeping the type, as in parseAction, so that
                // guardedReference still recognises it.
                throw MissingReference(contentMessage(p.value.file(), p.value.path(), e.what()));
            } catch (const ContentError& e) {
                p.value.fail(e.what());
            }
        });
    }
    for (auto& a : pending.actions) {
        guarded([&] {
            ResolveContext ctx(*a.self, lookup, content_);
            a.value.requireArray();
            // Each action has its own guard, so a bad one is reported and the rest of the list is
            // still connected.
            for (size_t i = 0; i < a.value.size(); ++i) guardedReference([&] { parseAction(a.value.at(i), ctx, *a.list); });
        });
    }
}

// Accepts the name of an animator file, whose parsed definition is shared by the objects that use
// it, or a definition written in place, which is parsed anew each time.
std::shared_ptr<const AnimatorDef> SceneBuilder::animatorDef(const JsonIn& value) {
    // Shared by all builders and kept for the life of the program. Keys start with the content
    // root, so equal file names under two roots stay apart.
    static std::map<std::string, std::shared_ptr<const AnimatorDef>> cache;
    try {
        if (value.value().is_string()) {
            std::string file = value.value().get<std::string>();
            if (std::string problem = contentPathProblem(file); !problem.empty()) value.fail(problem);
            std::string key = content_.root() + "/" + file;
            if (auto it = cache.find(key); it != cache.end()) return it->second;
            const nlohmann::json* doc = nullptr;
            try {
                doc = &content_.document(file);
            } catch (const ContentError& e) {
                value.fail(e.what());
            }
            auto def = std::make_shared<const AnimatorDef>(AnimatorDef::fromJson(*doc, file));
            requireFramesInside(*def, JsonIn(*doc, file, ""));
            // Stored only after the frame check, so a faulty file never enters the cache and is
            // reported again at each use.
            cache[key] = def;
            return def;
        }
        auto def = std::make_shared<const AnimatorDef>(AnimatorDef::fromJson(value.value(), value.file() + ": " + value.path()));
        requireFramesInside(*def, value);
        return def;
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        // Other exceptions, such as JSON type errors from the parser, become ContentError here,
        // because guarded lets everything else through.
        throw ContentError(e.what());
    }
}

// Makes one object that holds the drawn tile map and the merged box colliders. It joins the scene
// in the last line, so a grid that fails part way leaves nothing behind.
void SceneBuilder::buildTiles(const JsonIn& grid, Scene& scene) {
    grid.allowOnly({"name", "origin", "size", "layer", "tag", "order", "friction", "legend", "rows", "note"});
    float friction = grid.number("friction", 0.4f);
    if (friction < 0) grid.at("friction").fail("friction must be 0 or more");
    auto object = std::make_unique<Object>(grid.text("name", "Tiles"));
    object->setTag(grid.text("tag", "Untagged"));
    if (grid.has("layer")) {
        auto index = content_.layers().find(grid.text("layer", ""));
        if (!index) grid.at("layer").fail("unknown layer \"" + shownText(grid.text("layer", "")) + "\"");
        object->setLayer(*index);
    }
    TileMap& map = object->addTiles();
    map.origin = grid.vec2("origin", {0, 0});
    map.cellSize = grid.number("size", 1);
    if (map.cellSize <= 0) grid.at("size").fail("tile size must be above 0");
    map.order = grid.integer("order", map.order);

    JsonIn legend = grid.at("legend");
    legend.requireObject();
    std::map<char, int> kindOf;
    for (auto& [key, value] : legend.value().items()) {
        JsonIn entry = legend.at(key);
        // The size is counted in bytes, so a letter outside ASCII, two bytes or more in UTF-8, is
        // refused as well. '.' and ' ' are kept for empty cells.
        if (key.size() != 1 || key == "." || key == " ") entry.fail("legend keys are single characters other than '.' and ' '");
        TileMap::Kind kind;
        if (value.is_string()) {
            std::string s = value.get<std::string>();
            // A plain string is short for an entry with one setting: a colour if it starts with
            // '#', otherwise an image file.
            if (s.rfind("#", 0) == 0) {
                kind.fill = legend.color(key, kind.fill);
            } else {
                kind.image = legend.contentPath(key, "");
            }
        } else {
            entry.allowOnly({"image", "fill", "solid"});
            kind.image = entry.contentPath("image", "");
            kind.fill = entry.color("fill", kind.fill);
            kind.solid = entry.flag("solid", true);
        }
        // The index is taken before the kind is added, so the first legend entry is 0 and the
        // values in cells always point into kinds.
        kindOf[key[0]] = static_cast<int>(map.kinds.size());
        map.kinds.push_back(kind);
    }

    JsonIn rows = grid.at("rows");
    rows.requireArray();
    map.rows = static_cast<int>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!rows.value()[r].is_string()) rows.at(r).fail("expected a row of tile characters");
        // The widest row sets the number of columns, and shorter rows are empty on the right. "##"
        // above "####" gives 4 columns, with the last two cells of the first row left at -1.
        map.columns = std::max(map.columns, static_cast<int>(rows.value()[r].get<std::string>().size()));
    }
    // Cells run row by row from the top, at r * columns + c; -1 means no tile.
    map.cells.assign(static_cast<size_t>(map.rows * map.columns), -1);
    for (int r = 0; r < map.rows; ++r) {
        std::string row = rows.value()[static_cast<size_t>(r)].get<std::string>();
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            char ch = row[static_cast<size_t>(c)];
            if (ch == '.' || ch == ' ') continue;
            auto it = kindOf.find(ch);
            // The column in the message counts from 1, while the row index in the JSON path counts
            // from 0.
            if (it == kindOf.end())
                rows.at(static_cast<size_t>(r)).fail(std::string("character '") + ch + "' at column " + std::to_string(c + 1) + " is not in the legend");
            map.cells[static_cast<size_t>(r * map.columns + c)] = it->second;
        }
    }

    // Solid cells become as few boxes as a greedy sweep finds: widest run first, then as
    // many rows down as share it.
    std::vector<char> used(map.cells.size(), 0);
    // The cell must be tested for -1 before it is used as an index into kinds. Cells already
    // covered by a box count as not solid, which keeps boxes from overlapping.
    auto solid = [&](int c, int r) {
        size_t i = static_cast<size_t>(r * map.columns + c);
        return map.cells[i] >= 0 && map.kinds[static_cast<size_t>(map.cells[i])].solid && !used[i];
    };
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.columns; ++c) {
            if (!solid(c, r)) continue;
            // Example: rows "##." and "###". From the top left the run is 2 wide, and the row
            // below has both cells, so the box is 2 by 2. The one cell left over at the bottom
            // right becomes a 1 by 1 box.
            int w = 1;
            while (c + w < map.columns && solid(c + w, r)) ++w;
            int h = 1;
            for (bool grow = true; grow && r + h < map.rows; ) {
                // A row joins only if the full width is solid; the first gap ends the growth.
                for (int k = 0; k < w && grow; ++k) grow = solid(c + k, r + h);
                if (grow) ++h;
            }
            for (int dr = 0; dr < h; ++dr)
                for (int k = 0; k < w; ++k) used[static_cast<size_t>((r + dr) * map.columns + c + k)] = 1;
            Collider& box = object->addCollider();
            box.setShape(ShapeKind::Box);
            box.setSize({w * map.cellSize, h * map.cellSize});
            // Rows count downwards while y points up, so the origin is the bottom left corner of
            // the grid. With origin (0, 0), cell size 1 and 2 rows, a 2 by 2 box at row 0, column
            // 0 has its top left at (0, 2) and its centre, the offset, at (1, 1).
            Vec2 topLeft = {map.origin.x + c * map.cellSize, map.origin.y + (map.rows - r) * map.cellSize};
            box.setOffset({topLeft.x + box.size().x / 2, topLeft.y - box.size().y / 2});
            box.setFriction(friction);
        }
    }
    // Must come before the move below, which leaves object empty.
    if (assets_) noteAssets(*object);
    scene.addRoot(std::move(object), nullptr);
}

}  // namespace vz
