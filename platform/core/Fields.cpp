// Every field kind read from and written to JSON, in one place: behaviour tables only
// record where a field lives and its kind (Fields.h), so the JSON code is compiled once.
#include "platform/core/Fields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/MessageText.h"

namespace vz {

namespace {
using Json = nlohmann::json;

// The cast is unchecked: T must be the exact type stored at the slot, which the callers ensure by
// choosing T from the field's kind.
template <class T>
T& at(void* slot) {
    return *static_cast<T*>(slot);
}

/// A number the field's floating type holds (1e39 is a fine double but no float).
template <class T>
T finiteNumber(const Json& j) {
    if (!j.is_number()) throw ContentError("expected a number, got " + shownJson(j));
    auto v = static_cast<T>(j.get<double>());
    if (!std::isfinite(v)) throw ContentError("number " + shownJson(j) + " is too large");
    return v;
}

// Reads a bool, integer or floating field from JSON without converting between them; kind serves
// only the error text.
template <class T>
T numberFrom(const Json& j, const char* kind) {
    // bool counts as an integral type in C++, so it needs its own branch ahead of the integer one,
    // which would reject a JSON true.
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw ContentError(std::string("expected ") + kind + ", got " + shownJson(j));
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // A number written with a fraction is refused even when whole: 3 passes, 3.0 does not.
        if (!j.is_number_integer()) throw ContentError(std::string("expected ") + kind + ", got " + shownJson(j));
        // Unsigned values above INT64_MAX would read back negative.
        bool tooLarge = j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max());
        auto v = j.get<long long>();
        // For an int64 field, 9223372036854775808 turns negative in v and would pass both
        // comparisons, so only tooLarge rejects it. For an int32 field, -3000000000 is caught by
        // the lower bound of -2147483648.
        if (tooLarge || v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max()))
            throw ContentError(std::string("value ") + shownJson(j) + " is out of range for " + kind);
        return static_cast<T>(v);
    } else {
        if (!j.is_number()) throw ContentError(std::string("expected ") + kind + ", got " + shownJson(j));
        return finiteNumber<T>(j);
    }
}

// JSON null gives a null pointer, which the callers treat as clearing the reference rather than as
// an error.
Object* objectOrNull(const Json& j, FieldContext& ctx) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throw ContentError("expected an object path or null, got " + shownJson(j));
    return &ctx.object(j.get<std::string>());
}

// Object and component references are all written through here, as the object's name alone, or as
// JSON null when there is none.
Json objectName(const Object* o) { return o ? Json(o->name()) : Json(); }

// A component is written as the name of the object that carries it; the field's kind already says
// which component is meant. The life record is followed only after v tests true.
template <class C>
Json componentGet(const Ref<C>& v) {
    return objectName(v ? v.life()->object : nullptr);
}

/// A component found on the referenced object.
template <class C, C* (Object::*Getter)() const>
void componentSet(Ref<C>& v, const Json& j, FieldContext& ctx, FieldKind kind) {
    Object* o = objectOrNull(j, ctx);
    if (!o) {
        v = {};
        return;
    }
    // The getter is a template argument, so this one function serves all six component kinds, each
    // with its own accessor of Object.
    C* c = (o->*Getter)();
    // This throws before v is assigned, so a failed lookup leaves the field's earlier reference in
    // place.
    if (!c) throw ContentError("object '" + o->name() + "' has no " + fieldKindName(kind));
    // The reference is tied to the life of the object, because the component has no life record of
    // its own here.
    v = Ref<C>(c, o->life());
}

Vec2 vector2From(const Json& j) {
    // The order of the tests matters: indexing a const JSON array past its end is not checked by
    // the library, so the size must be known before j[0] and j[1] are read.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw ContentError("expected [x, y], got " + shownJson(j));
    return {finiteNumber<float>(j[0]), finiteNumber<float>(j[1])};
}

// The third number is optional and defaults to zero, so [3, 4] is read as (3, 4, 0).
Vec3 vector3From(const Json& j) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) throw ContentError("expected [x, y, z], got " + shownJson(j));
    for (auto& e : j)
        if (!e.is_number()) throw ContentError("expected [x, y, z], got " + shownJson(j));
    return {finiteNumber<float>(j[0]), finiteNumber<float>(j[1]), j.size() == 3 ? finiteNumber<float>(j[2]) : 0.0f};
}

LayerMask layersFrom(const Json& j, FieldContext& ctx) {
    if (!j.is_array()) throw ContentError("expected a list of layer names, got " + shownJson(j));
    LayerMask v;
    for (auto& e : j) {
        if (!e.is_string()) throw ContentError("expected a layer name, got " + shownJson(e));
        // Each name adds one bit: layers 0 and 3 give 1 | 8 = 9, and a repeated name changes
        // nothing. The index must be below 32 for the shift to be defined.
        v.bits |= 1u << ctx.layer(e.get<std::string>());
    }
    return v;
}

TemplateRef templateFrom(const Json& j, FieldContext& ctx) {
    if (j.is_null()) return {};
    if (!j.is_string()) throw ContentError("expected a template name, got " + shownJson(j));
    std::string name = j.get<std::string>();
    // One leading @ is dropped, so "@Crate" and "Crate" name the same template. This comes before
    // the check so that the context sees the same bare name that is stored.
    if (name.rfind("@", 0) == 0) name = name.substr(1);
    ctx.checkTemplate(name);
    return {name};
}

// The reverse of templateFrom: an empty name is written as null, which reads back as an empty
// reference.
Json templateGet(const TemplateRef& v) { return v.name.empty() ? Json() : Json(v.name); }

Ref<Object> objectFrom(const Json& j, FieldContext& ctx) {
    Object* o = objectOrNull(j, ctx);
    return o ? Ref<Object>(o, o->life()) : Ref<Object>();
}

// Builds a complete new list before returning it, so an element that throws leaves the caller's
// field untouched. Null is not accepted for the list itself; an empty one is written []. Null
// elements are left to read, and both readers used here turn them into empty references.
template <class E, class Read>
std::vector<E> listFrom(const Json& j, Read read) {
    if (!j.is_array()) throw ContentError("expected a list, got " + shownJson(j));
    std::vector<E> out;
    for (auto& e : j) out.push_back(read(e));
    return out;
}

// Empty references are written as null elements rather than skipped, so positions and length
// survive.
template <class E, class Write>
Json listGet(const std::vector<E>& v, Write write) {
    Json out = Json::array();
    for (auto& e : v) out.push_back(write(e));
    return out;
}
}  // namespace

// These names go into error messages. The switch has no default, which lets a compiler warn when a
// new kind is added without a name.
const char* fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int32: return "int32";
        case FieldKind::Int64: return "int64";
        case FieldKind::Float: return "float";
        case FieldKind::Double: return "double";
        case FieldKind::String: return "string";
        case FieldKind::Vector2: return "vector2";
        case FieldKind::Vector3: return "vector3";
        case FieldKind::LayerSet: return "layer set";
        case FieldKind::Template: return "template";
        case FieldKind::Object: return "object";
        case FieldKind::Sound: return "sound source";
        case FieldKind::Text: return "text label";
        case FieldKind::Sprite: return "sprite";
        case FieldKind::Animator: return "animator";
        case FieldKind::Body: return "body";
        case FieldKind::Button: return "button";
        case FieldKind::Behaviour: return "behaviour";
        case FieldKind::ObjectList:
        case FieldKind::TemplateList: return "list";
    }
    return "value";
}

nlohmann::json FieldInfo::get(const Behaviour& behaviour) const {
    // locate takes a mutable behaviour because set shares it; the at calls below only read through
    // the slot.
    void* slot = locate(const_cast<Behaviour&>(behaviour));
    switch (type) {
        case FieldKind::Bool: return at<bool>(slot);
        case FieldKind::Int32: return at<int32_t>(slot);
        case FieldKind::Int64: return at<int64_t>(slot);
        case FieldKind::Float: return at<float>(slot);
        case FieldKind::Double: return at<double>(slot);
        case FieldKind::String: return at<std::string>(slot);
        case FieldKind::Vector2: return {at<Vec2>(slot).x, at<Vec2>(slot).y};
        case FieldKind::Vector3: return {at<Vec3>(slot).x, at<Vec3>(slot).y, at<Vec3>(slot).z};
        // Written as the raw bit number, while set takes a list of layer names.
        case FieldKind::LayerSet: return at<LayerMask>(slot).bits;
        case FieldKind::Template: return templateGet(at<TemplateRef>(slot));
        case FieldKind::Object: return objectName(at<Ref<Object>>(slot).get());
        case FieldKind::Sound: return componentGet(at<Ref<AudioSource>>(slot));
        case FieldKind::Text: return componentGet(at<Ref<TextLabel>>(slot));
        case FieldKind::Sprite: return componentGet(at<Ref<Sprite>>(slot));
        case FieldKind::Animator: return componentGet(at<Ref<Animator>>(slot));
        case FieldKind::Body: return componentGet(at<Ref<Body>>(slot));
        case FieldKind::Button: return componentGet(at<Ref<Button>>(slot));
        case FieldKind::Behaviour: return objectName(behaviourObject(slot));
        case FieldKind::ObjectList:
            return listGet(at<std::vector<Ref<Object>>>(slot), [](const Ref<Object>& r) { return objectName(r.get()); });
        case FieldKind::TemplateList: return listGet(at<std::vector<TemplateRef>>(slot), templateGet);
    }
    return nullptr;
}

// Parsing finishes before the field is assigned, so for every kind but Behaviour a ContentError
// leaves the old value in place. A new kind needs a case here as well as in get and fieldKindName.
void FieldInfo::set(Behaviour& behaviour, const nlohmann::json& j, FieldContext& ctx) const {
    void* slot = locate(behaviour);
    switch (type) {
        case FieldKind::Bool: at<bool>(slot) = numberFrom<bool>(j, "bool"); return;
        case FieldKind::Int32: at<int32_t>(slot) = numberFrom<int32_t>(j, "int32"); return;
        case FieldKind::Int64: at<int64_t>(slot) = numberFrom<int64_t>(j, "int64"); return;
        case FieldKind::Float: at<float>(slot) = numberFrom<float>(j, "float"); return;
        case FieldKind::Double: at<double>(slot) = numberFrom<double>(j, "double"); return;
        case FieldKind::String:
            if (!j.is_string()) throw ContentError("expected a string, got " + shownJson(j));
            at<std::string>(slot) = j.get<std::string>();
            return;
        case FieldKind::Vector2: at<Vec2>(slot) = vector2From(j); return;
        case FieldKind::Vector3: at<Vec3>(slot) = vector3From(j); return;
        case FieldKind::LayerSet: at<LayerMask>(slot) = layersFrom(j, ctx); return;
        case FieldKind::Template: at<TemplateRef>(slot) = templateFrom(j, ctx); return;
        case FieldKind::Object: at<Ref<Object>>(slot) = objectFrom(j, ctx); return;
        case FieldKind::Sound: componentSet<AudioSource, &Object::audio>(at<Ref<AudioSource>>(slot), j, ctx, type); return;
        case FieldKind::Text: componentSet<TextLabel, &Object::text>(at<Ref<TextLabel>>(slot), j, ctx, type); return;
        case FieldKind::Sprite: componentSet<Sprite, &Object::sprite>(at<Ref<Sprite>>(slot), j, ctx, type); return;
        case FieldKind::Animator: componentSet<Animator, &Object::animator>(at<Ref<Animator>>(slot), j, ctx, type); return;
        case FieldKind::Body: componentSet<Body, &Object::body>(at<Ref<Body>>(slot), j, ctx, type); return;
        case FieldKind::Button: componentSet<Button, &Object::button>(at<Ref<Button>>(slot), j, ctx, type); return;
        case FieldKind::Behaviour: {
            Object* o = objectOrNull(j, ctx);
            // The concrete behaviour class is not known here, so the field's own bindBehaviour
            // does the typed lookup and assignment. It has to return true for a null o, since the
            // error text reads o's name.
            if (!bindBehaviour(slot, o)) throw ContentError("object '" + o->name() + "' has no " + behaviourType().name);
            return;
        }
        case FieldKind::ObjectList:
            // The whole list is replaced, not extended. The lambda captures ctx because listFrom
            // passes its reader nothing but the element.
            at<std::vector<Ref<Object>>>(slot) = listFrom<Ref<Object>>(j, [&](const Json& e) { return objectFrom(e, ctx); });
            return;
        case FieldKind::TemplateList:
            at<std::vector<TemplateRef>>(slot) = listFrom<TemplateRef>(j, [&](const Json& e) { return templateFrom(e, ctx); });
            return;
    }
}

}  // namespace vz
