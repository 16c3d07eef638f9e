#pragma once
// Declaring a behaviour's table (in the behaviour's .cpp):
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
// Reading and writing them as JSON happens in Fields.cpp, once for every kind; the table
// only records where each field lives and which kind it is.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/core/FieldTypes.h"
#include "platform/core/Layers.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace vz {

/// The kind of a field's C++ type; a type without one is not a field type.
template <class V>
struct FieldKindOf;

#define VZ_FIELD_KIND(Type, Kind)                      \
    template <>                                        \
    struct FieldKindOf<Type> {                         \
        static constexpr FieldKind value = FieldKind::Kind; \
    };
VZ_FIELD_KIND(bool, Bool)
VZ_FIELD_KIND(int32_t, Int32)
VZ_FIELD_KIND(int64_t, Int64)
VZ_FIELD_KIND(float, Float)
VZ_FIELD_KIND(double, Double)
VZ_FIELD_KIND(std::string, String)
VZ_FIELD_KIND(Vec2, Vector2)
VZ_FIELD_KIND(Vec3, Vector3)
VZ_FIELD_KIND(LayerMask, LayerSet)
VZ_FIELD_KIND(TemplateRef, Template)
VZ_FIELD_KIND(Ref<Object>, Object)
VZ_FIELD_KIND(Ref<AudioSource>, Sound)
VZ_FIELD_KIND(Ref<TextLabel>, Text)
VZ_FIELD_KIND(Ref<Sprite>, Sprite)
VZ_FIELD_KIND(Ref<Animator>, Animator)
VZ_FIELD_KIND(Ref<Body>, Body)
VZ_FIELD_KIND(Ref<Button>, Button)
VZ_FIELD_KIND(std::vector<Ref<Object>>, ObjectList)
VZ_FIELD_KIND(std::vector<TemplateRef>, TemplateList)
#undef VZ_FIELD_KIND

/// A behaviour found on the referenced object.
template <class B>
    requires std::derived_from<B, Behaviour>
struct FieldKindOf<Ref<B>> {
    static constexpr FieldKind value = FieldKind::Behaviour;
    static void describe(FieldInfo& f) {
        f.behaviourType = &B::type;
        f.bindBehaviour = [](void* ref, Object* object) {
            auto& r = *static_cast<Ref<B>*>(ref);
            if (!object) {
                r.reset();
                return true;
            }
            B* b = object->behaviour<B>();
            if (!b) return false;
            r = Ref<B>(b, object->life());
            return true;
        };
        f.behaviourObject = [](const void* ref) -> Object* {
            auto& r = *static_cast<const Ref<B>*>(ref);
            return r ? &r->object() : nullptr;
        };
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
        f.type = FieldKindOf<V>::value;
        f.kind = fieldKindName(f.type);
        f.locate = [member](Behaviour& b) -> void* { return &(static_cast<T&>(b).*member); };
        if constexpr (FieldKindOf<V>::value == FieldKind::Behaviour) FieldKindOf<V>::describe(f);
        info_.fields.push_back(std::move(f));
        return *this;
    }
    TypeInfo info_;
};

}  // namespace vz
