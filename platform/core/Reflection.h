#pragma once
// Field and operation tables of behaviour types. Each behaviour class declares its table
// once (see Fields.h); the content loader, the content checker and the state dump all
// read the same table.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Behaviour;
class Object;

/// A fault in content: the loader adds the file and JSON path in front of the message.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the loader offers a field while setting it from content.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// The behaviour's own object (relative paths start here).
    virtual Object& self() = 0;
    /// An object by path: "a/b" from the scene roots, "./a" or "../a" from self.
    /// Throws ContentError when nothing is there.
    virtual Object& object(std::string_view path) = 0;
    /// Throws ContentError for an unknown template.
    virtual void checkTemplate(std::string_view name) = 0;
    /// Throws ContentError for an unknown layer.
    virtual int layer(std::string_view name) = 0;
};

struct TypeInfo;

/// The fixed set of value types a field can have (see Fields.h for the C++ types).
enum class FieldKind {
    Bool, Int32, Int64, Float, Double, String, Vector2, Vector3, LayerSet, Template, Object,
    Sound, Text, Sprite, Animator, Body, Button, Behaviour, ObjectList, TemplateList
};

/// A readable name of a kind for messages ("float", "object", "layer set", ...).
const char* fieldKindName(FieldKind kind);

struct FieldInfo {
    std::string name;
    bool designer = true;  ///< set from content; runtime fields are only read (dump)
    std::string kind;      ///< a readable type name for messages ("float", "object", ...)
    FieldKind type = FieldKind::Bool;
    /// Where the field lives in a behaviour of the table's class.
    std::function<void*(Behaviour&)> locate;
    /// For a reference to a behaviour type B: B's table, binding a Ref<B> to the first B of an
    /// object (false when it has none; null clears the reference) and reading its object back.
    const TypeInfo& (*behaviourType)() = nullptr;
    bool (*bindBehaviour)(void* ref, Object* object) = nullptr;
    Object* (*behaviourObject)(const void* ref) = nullptr;

    /// The field's value as JSON (for the dump).
    nlohmann::json get(const Behaviour& behaviour) const;
    /// Sets the field from a content value; throws ContentError when the value does not fit.
    void set(Behaviour& behaviour, const nlohmann::json& value, FieldContext& context) const;
};

struct OperationInfo {
    std::string name;
    bool isPublic = true;  ///< public operations can be bound to buttons and called by name
    std::function<void(Behaviour&)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Behaviour>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const OperationInfo* operation(std::string_view n) const {
        for (auto& o : operations)
            if (o.name == n) return &o;
        return nullptr;
    }
};

}  // namespace vz
