#pragma once
// Declaring a behaviour's table:
//
//   const vz::TypeInfo& Jogador::type() {
//       static const vz::TypeInfo info = vz::TypeBuilder<Jogador>("Jogador")
//           .field("vida", &Jogador::vida)          // designer value, set from content
//           .state("morreu", &Jogador::morreu)      // runtime state, shown in the dump
//           .operation("Reinicio", &Jogador::Reinicio, vz::Access::Private)
//           .build();
//       return info;
//   }
//
// Field types: bool, int32_t, int64_t, float, double, std::string, Vec2, Vec3, LayerMask,
// TemplateRef, Ref<Object>, Ref<component> (AudioSource, TextLabel, Sprite, Animator, Body,
// Button), Ref<behaviour type>, and std::vector of Ref<Object> or TemplateRef.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/core/Layers.h"
#include "platform/core/MessageText.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace vz {

/// The name of a template to spawn (checked by the loader, looked up at spawn).
struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

enum class Access { Public, Private };

template <class T>
struct FieldCodec;

namespace detail {
/// A number the field's floating type holds (1e39 is a fine double but no float).
template <class T>
T finiteNumber(const nlohmann::json& j) {
    if (!j.is_number()) throw ContentError("expected a number, got " + shownJson(j));
    auto v = static_cast<T>(j.get<double>());
    if (!std::isfinite(v)) throw ContentError("number " + shownJson(j) + " is too large");
    return v;
}

template <class T>
T numberFrom(const nlohmann::json& j, const char* kind) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw ContentError(std::string("expected ") + kind + ", got " + shownJson(j));
        return j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) throw ContentError(std::string("expected ") + kind + ", got " + shownJson(j));
        // Unsigned values above INT64_MAX would read back negative.
        bool tooLarge = j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max());
        auto v = j.get<long long>();
        if (tooLarge || v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max()))
            throw ContentError(std::string("value ") + shownJson(j) + " is out of range for " + kind);
        return static_cast<T>(v);
    } else {
        if (!j.is_number()) throw ContentError(std::string("expected ") + kind + ", got " + shownJson(j));
        return finiteNumber<T>(j);
    }
}


inline Object* objectOrNull(const nlohmann::json& j, FieldContext& ctx) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throw ContentError("expected an object path or null, got " + shownJson(j));
    return &ctx.object(j.get<std::string>());
}
}  // namespace detail

#define VZ_NUMBER_CODEC(Type, Kind)                                                               \
    template <>                                                                                   \
    struct FieldCodec<Type> {                                                                     \
        static constexpr const char* kind = Kind;                                                 \
        static nlohmann::json get(const Type& v) { return v; }                                    \
        static void set(Type& v, const nlohmann::json& j, FieldContext&) {                        \
            v = detail::numberFrom<Type>(j, Kind);                                                \
        }                                                                                         \
    };
VZ_NUMBER_CODEC(bool, "bool")
VZ_NUMBER_CODEC(int32_t, "int32")
VZ_NUMBER_CODEC(int64_t, "int64")
VZ_NUMBER_CODEC(float, "float")
VZ_NUMBER_CODEC(double, "double")
#undef VZ_NUMBER_CODEC

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kind = "string";
    static nlohmann::json get(const std::string& v) { return v; }
    static void set(std::string& v, const nlohmann::json& j, FieldContext&) {
        if (!j.is_string()) throw ContentError("expected a string, got " + shownJson(j));
        v = j.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static constexpr const char* kind = "vector2";
    static nlohmann::json get(const Vec2& v) { return {v.x, v.y}; }
    static void set(Vec2& v, const nlohmann::json& j, FieldContext&) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            throw ContentError("expected [x, y], got " + shownJson(j));
        v = {detail::finiteNumber<float>(j[0]), detail::finiteNumber<float>(j[1])};
    }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr const char* kind = "vector3";
    static nlohmann::json get(const Vec3& v) { return {v.x, v.y, v.z}; }
    static void set(Vec3& v, const nlohmann::json& j, FieldContext&) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) throw ContentError("expected [x, y, z], got " + shownJson(j));
        for (auto& e : j)
            if (!e.is_number()) throw ContentError("expected [x, y, z], got " + shownJson(j));
        v = {detail::finiteNumber<float>(j[0]), detail::finiteNumber<float>(j[1]),
             j.size() == 3 ? detail::finiteNumber<float>(j[2]) : 0.0f};
    }
};

template <>
struct FieldCodec<LayerMask> {
    static constexpr const char* kind = "layer set";
    static nlohmann::json get(const LayerMask& v) { return v.bits; }
    static void set(LayerMask& v, const nlohmann::json& j, FieldContext& ctx) {
        if (!j.is_array()) throw ContentError("expected a list of layer names, got " + shownJson(j));
        v.bits = 0;
        for (auto& e : j) {
            if (!e.is_string()) throw ContentError("expected a layer name, got " + shownJson(e));
            v.bits |= 1u << ctx.layer(e.get<std::string>());
        }
    }
};

template <>
struct FieldCodec<TemplateRef> {
    static constexpr const char* kind = "template";
    static nlohmann::json get(const TemplateRef& v) { return v.name.empty() ? nlohmann::json() : nlohmann::json(v.name); }
    static void set(TemplateRef& v, const nlohmann::json& j, FieldContext& ctx) {
        if (j.is_null()) {
            v.name.clear();
            return;
        }
        if (!j.is_string()) throw ContentError("expected a template name, got " + shownJson(j));
        std::string name = j.get<std::string>();
        if (name.rfind("@", 0) == 0) name = name.substr(1);
        ctx.checkTemplate(name);
        v.name = name;
    }
};

template <>
struct FieldCodec<Ref<Object>> {
    static constexpr const char* kind = "object";
    static nlohmann::json get(const Ref<Object>& v) { return v ? nlohmann::json(v->name()) : nlohmann::json(); }
    static void set(Ref<Object>& v, const nlohmann::json& j, FieldContext& ctx) {
        Object* o = detail::objectOrNull(j, ctx);
        v = o ? Ref<Object>(o, o->life()) : Ref<Object>();
    }
};

/// Components found on the referenced object.
template <class C, C* (Object::*Getter)() const>
struct ComponentCodec {
    static nlohmann::json get(const Ref<C>& v) { return v ? nlohmann::json(v.life()->object->name()) : nlohmann::json(); }
    static void set(Ref<C>& v, const nlohmann::json& j, FieldContext& ctx, const char* kind) {
        Object* o = detail::objectOrNull(j, ctx);
        if (!o) {
            v = {};
            return;
        }
        C* c = (o->*Getter)();
        if (!c) throw ContentError("object '" + o->name() + "' has no " + kind);
        v = Ref<C>(c, o->life());
    }
};

#define VZ_COMPONENT_CODEC(Type, Getter, Kind)                                               \
    template <>                                                                              \
    struct FieldCodec<Ref<Type>> {                                                           \
        static constexpr const char* kind = Kind;                                            \
        static nlohmann::json get(const Ref<Type>& v) {                                      \
            return ComponentCodec<Type, &Object::Getter>::get(v);                           \
        }                                                                                    \
        static void set(Ref<Type>& v, const nlohmann::json& j, FieldContext& ctx) {          \
            ComponentCodec<Type, &Object::Getter>::set(v, j, ctx, Kind);                    \
        }                                                                                    \
    };
VZ_COMPONENT_CODEC(AudioSource, audio, "sound source")
VZ_COMPONENT_CODEC(TextLabel, text, "text label")
VZ_COMPONENT_CODEC(Sprite, sprite, "sprite")
VZ_COMPONENT_CODEC(Animator, animator, "animator")
VZ_COMPONENT_CODEC(Body, body, "body")
VZ_COMPONENT_CODEC(Button, button, "button")
#undef VZ_COMPONENT_CODEC

/// A behaviour found on the referenced object.
template <class B>
    requires std::derived_from<B, Behaviour>
struct FieldCodec<Ref<B>> {
    static constexpr const char* kind = "behaviour";
    static nlohmann::json get(const Ref<B>& v) { return v ? nlohmann::json(v->object().name()) : nlohmann::json(); }
    static void set(Ref<B>& v, const nlohmann::json& j, FieldContext& ctx) {
        Object* o = detail::objectOrNull(j, ctx);
        if (!o) {
            v = {};
            return;
        }
        B* b = o->behaviour<B>();
        if (!b) throw ContentError("object '" + o->name() + "' has no " + B::type().name);
        v = Ref<B>(b, o->life());
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static constexpr const char* kind = "list";
    static nlohmann::json get(const std::vector<E>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (auto& e : v) out.push_back(FieldCodec<E>::get(e));
        return out;
    }
    static void set(std::vector<E>& v, const nlohmann::json& j, FieldContext& ctx) {
        if (!j.is_array()) throw ContentError("expected a list, got " + shownJson(j));
        v.clear();
        for (auto& e : j) {
            E item{};
            FieldCodec<E>::set(item, e, ctx);
            v.push_back(std::move(item));
        }
    }
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::string name) {
        info_.name = std::move(name);
        info_.create = [] { return std::make_unique<T>(); };
    }

    /// A designer field: set from content, shown in the dump. It may be a member of a base of T.
    template <class V, class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& field(std::string name, V B::*member) {
        return add(std::move(name), member, true);
    }
    /// A runtime field: shown in the dump, never set from content.
    template <class V, class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& state(std::string name, V B::*member) {
        return add(std::move(name), member, false);
    }
    TypeBuilder& operation(std::string name, void (T::*fn)(), Access access = Access::Public) {
        info_.operations.push_back({std::move(name), access == Access::Public,
                                    [fn](Behaviour& b) { (static_cast<T&>(b).*fn)(); }});
        return *this;
    }
    TypeInfo build() { return std::move(info_); }

private:
    template <class V, class B>
    TypeBuilder& add(std::string name, V B::*member, bool designer) {
        FieldInfo f;
        f.name = std::move(name);
        f.designer = designer;
        f.kind = FieldCodec<V>::kind;
        f.get = [member](const Behaviour& b) { return FieldCodec<V>::get(static_cast<const T&>(b).*member); };
        f.set = [member](Behaviour& b, const nlohmann::json& j, FieldContext& ctx) {
            FieldCodec<V>::set(static_cast<T&>(b).*member, j, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    TypeInfo info_;
};

}  // namespace vz
