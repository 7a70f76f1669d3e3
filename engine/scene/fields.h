#pragma once
// Designer fields: the members of a component (or of a plain struct) that templates and scenes set by
// name. Each type lists them once, at namespace scope beside its declaration:
//
//   class Coin : public engine::Behaviour {
//   public:
//       int value = 1;
//       engine::Ref<engine::GameObject> glow;
//   };
//   ENGINE_FIELDS(Coin, value, glow);
//
// A component type with no designer fields still writes ENGINE_FIELDS(Type); so data can add it by name.
// A subclass lists the inherited fields it wants set as well as its own.
//
// Kinds read out of the box, with their YAML form:
//   bool                    true / false
//   integers, float, double numbers
//   std::string             any scalar
//   enumerations            a member name when the enumeration has an ENGINE_ENUM table (a member's number
//                           is accepted too); a number otherwise
//   glm::vec2/vec3/vec4     [x, y, ...]
//   glm::quat               [x, y, z, w], or euler degrees [x, y, z]
//   Color                   [r, g, b] or [r, g, b, a] (0..1), or "#RRGGBB" / "#RRGGBBAA"
//   std::vector<T>          a list of T
//   plain structs           a map of the fields of their own ENGINE_FIELDS
//   Ref<T>                  a path below the template's root: "Body/Head"; "Body/Head:Collider" for the
//                           component of that type; "." for the root itself; null or "" for none
//   AssetRef<T>             a resource path (asset_ref.h)
//
// Another module adds a kind by specialising FieldReader<T> in namespace engine (a constrained partial
// specialisation serves a family of types):
//
//   template <>
//   struct FieldReader<AnimationCurve> {
//       static bool Read(const FieldNode& node, AnimationCurve& out, FieldContext& ctx);
//       // Only for kinds that hold Refs, so that copies of an object re-point them:
//       // static void VisitRefs(AnimationCurve& value, const RefVisitor& visitor);
//   };
//
// Read reports a bad value with `return ctx.Fail("...")` (the message gets the file, the object and the
// field path in front) and names the parts it descends into with a FieldContext::Scope.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/pp.h"
#include "engine/util/color.h"
#include "engine/util/enum_table.h"

namespace engine {

namespace detail {
struct DataNode;
}

// A read-only view of one value in a data file (a scalar, a list, a map or null).
class FieldNode {
  public:
    FieldNode() = default;
    explicit FieldNode(const detail::DataNode* node) : node_(node) {}

    // False for a map member that is absent.
    explicit operator bool() const { return node_ != nullptr; }
    bool IsNull() const;  // absent or written as null
    bool IsScalar() const;
    bool IsSequence() const;
    bool IsMap() const;

    // The text of a scalar; empty for anything else.
    std::string_view text() const;
    // A scalar read as a number, a whole number or a boolean; nothing when it is not one.
    std::optional<double> AsNumber() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<bool> AsBool() const;

    // Items of a list or members of a map.
    std::size_t size() const;
    FieldNode operator[](std::size_t index) const;  // a list item
    FieldNode Get(std::string_view key) const;      // a map member; absent when missing
    std::string_view KeyAt(std::size_t index) const;
    FieldNode ValueAt(std::size_t index) const;

    int line() const;  // 1-based; 0 when unknown

  private:
    const detail::DataNode* node_ = nullptr;
};

// What a Ref<T> field accepts, so the loader can pick and check its target without knowing T.
struct RefKind {
    std::string typeName;
    bool targetsObject = false;  // Ref<GameObject> and Ref<Object>: a path names the object itself
    bool (*fits)(const Object& target) = nullptr;
    Object* (*get)(const void* ref) = nullptr;
    void (*set)(void* ref, Object* target) = nullptr;
};

// Called for every Ref inside a field value.
class RefVisitor {
  public:
    virtual void Visit(void* ref, const RefKind& kind) const = 0;

  protected:
    ~RefVisitor() = default;
};

// Where a value is being read: reports problems with the file and field path, and binds references.
class FieldContext {
  public:
    FieldContext(const FieldContext&) = delete;
    FieldContext& operator=(const FieldContext&) = delete;

    // Names one step of the field path ("radius", or an index [2]) while a nested reader runs.
    class Scope {
      public:
        Scope(FieldContext& context, std::string_view member);
        Scope(FieldContext& context, std::size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        FieldContext& context_;
    };

    // Reports a bad value at the current field path; always returns false.
    bool Fail(std::string_view message);
    // True while data is checked at load (asset references are looked up then, not on every instance).
    bool checking() const { return checking_; }
    // Points `ref` (a Ref<T> described by `kind`) at the object named by `path`; false after reporting.
    virtual bool BindRef(std::string_view path, const RefKind& kind, void* ref) = 0;

    // "Collider.radius", "Spawner.points[2]".
    std::string FieldPath() const;

  protected:
    explicit FieldContext(bool checking) : checking_(checking) {}
    ~FieldContext() = default;
    virtual void Report(std::string_view fieldPath, std::string_view message) = 0;

  private:
    struct Segment {
        std::string_view name;  // empty for an index
        std::size_t index = 0;
    };
    std::vector<Segment> path_;
    bool checking_;
};

// One designer field of a type.
struct FieldInfo {
    std::string_view name;
    bool (*read)(void* object, const FieldNode& node, FieldContext& context) = nullptr;
    void (*visitRefs)(void* object, const RefVisitor& visitor) = nullptr;  // null when it holds no Refs
    // Copies the value from one object to another (Instantiate); null when the kind cannot be copied.
    void (*copy)(void* to, const void* from) = nullptr;
};

// The designer fields of one type.
struct FieldTable {
    std::string typeName;
    const std::type_info* type = nullptr;
    const detail::ComponentType* component = nullptr;  // null for plain structs
    void* (*fromComponent)(Component& component) = nullptr;
    const void* (*fromConstComponent)(const Component& component) = nullptr;
    std::vector<FieldInfo> fields;
    bool holdsRefs = false;

    const FieldInfo* Find(std::string_view name) const;
};

// The table a type registered with ENGINE_FIELDS; null when it registered none.
const FieldTable* FindFieldTable(const std::type_info& type);

// Reads a map of field values into `object`, whose fields `table` lists; reports each unknown field.
bool ReadFields(const FieldTable& table, void* object, const FieldNode& node, FieldContext& context);
// For readers of fixed-member maps: reports every member of `map` that is not one of `known`.
bool OnlyKnown(const FieldNode& map, std::initializer_list<std::string_view> known, FieldContext& context);
void VisitFieldRefs(const FieldTable& table, void* object, const RefVisitor& visitor);

template <class T>
struct FieldReader;  // no reader for this kind: specialise it (see the top of this file)

template <class T>
concept HasFields = requires(T* p) {
    { EngineFieldTable(p) } -> std::same_as<const FieldTable&>;
};

template <HasFields T>
const FieldTable& FieldTableOf() {
    return EngineFieldTable(static_cast<T*>(nullptr));
}

template <class T>
concept FieldHoldsRefs = requires(T& value, const RefVisitor& visitor) {
    FieldReader<T>::VisitRefs(value, visitor);
};

namespace detail {
bool RegisterFieldTable(const FieldTable& table);
std::optional<std::int64_t> ReadInteger(const FieldNode& node, FieldContext& context);
bool FailUnknownEnumValue(const FieldNode& node, const std::type_info& type, FieldContext& context);

template <class Owner, auto Member>
bool ReadMember(void* object, const FieldNode& node, FieldContext& context) {
    auto& value = static_cast<Owner*>(object)->*Member;
    return FieldReader<std::remove_cvref_t<decltype(value)>>::Read(node, value, context);
}

template <class Owner, auto Member>
void VisitMemberRefs(void* object, const RefVisitor& visitor) {
    auto& value = static_cast<Owner*>(object)->*Member;
    FieldReader<std::remove_cvref_t<decltype(value)>>::VisitRefs(value, visitor);
}

template <class Owner, auto Member>
void CopyMember(void* to, const void* from) {
    static_cast<Owner*>(to)->*Member = static_cast<const Owner*>(from)->*Member;
}

template <class Owner, auto Member>
FieldInfo MakeField(std::string_view name) {
    using Value = std::remove_cvref_t<decltype(std::declval<Owner&>().*Member)>;
    FieldInfo info{name, &ReadMember<Owner, Member>, nullptr};
    if constexpr (FieldHoldsRefs<Value>) info.visitRefs = &VisitMemberRefs<Owner, Member>;
    if constexpr (std::is_copy_assignable_v<Value>) info.copy = &CopyMember<Owner, Member>;
    return info;
}

template <class T>
FieldTable MakeFieldTable(std::initializer_list<FieldInfo> fields) {
    FieldTable table;
    table.type = &typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
        table.component = TypeOf<T>();
        table.typeName = table.component->name;
        table.fromComponent = [](Component& component) -> void* { return static_cast<T*>(&component); };
        table.fromConstComponent = [](const Component& component) -> const void* {
            return static_cast<const T*>(&component);
        };
    } else {
        table.typeName = DemangledName(typeid(T));
    }
    table.fields.assign(fields.begin(), fields.end());
    for (const FieldInfo& field : table.fields)
        if (field.visitRefs) table.holdsRefs = true;
    return table;
}

template <class T>
const RefKind& RefKindOf() {
    static_assert(std::is_base_of_v<Object, T>, "Ref fields point at objects or components");
    static const RefKind kind = [] {
        RefKind k;
        k.typeName = DemangledName(typeid(T));
        k.targetsObject = std::is_same_v<T, GameObject> || std::is_same_v<T, Object>;
        k.fits = [](const Object& target) { return dynamic_cast<const T*>(&target) != nullptr; };
        k.get = [](const void* ref) -> Object* { return static_cast<const Ref<T>*>(ref)->get(); };
        k.set = [](void* ref, Object* target) { static_cast<Ref<T>*>(ref)->Reset(dynamic_cast<T*>(target)); };
        return k;
    }();
    return kind;
}
}  // namespace detail

// ---- built-in kinds ------------------------------------------------------------------------------------

template <>
struct FieldReader<bool> {
    static bool Read(const FieldNode& node, bool& out, FieldContext& context);
};
template <>
struct FieldReader<float> {
    static bool Read(const FieldNode& node, float& out, FieldContext& context);
};
template <>
struct FieldReader<double> {
    static bool Read(const FieldNode& node, double& out, FieldContext& context);
};
template <>
struct FieldReader<std::string> {
    static bool Read(const FieldNode& node, std::string& out, FieldContext& context);
};
template <>
struct FieldReader<glm::vec2> {
    static bool Read(const FieldNode& node, glm::vec2& out, FieldContext& context);
};
template <>
struct FieldReader<glm::vec3> {
    static bool Read(const FieldNode& node, glm::vec3& out, FieldContext& context);
};
template <>
struct FieldReader<glm::vec4> {
    static bool Read(const FieldNode& node, glm::vec4& out, FieldContext& context);
};
template <>
struct FieldReader<glm::quat> {
    static bool Read(const FieldNode& node, glm::quat& out, FieldContext& context);
};
template <>
struct FieldReader<Color> {
    static bool Read(const FieldNode& node, Color& out, FieldContext& context);
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldReader<T> {
    static bool Read(const FieldNode& node, T& out, FieldContext& context) {
        std::optional<std::int64_t> value = detail::ReadInteger(node, context);
        if (!value) return false;
        if (!std::in_range<T>(*value))
            return context.Fail("value " + std::to_string(*value) + " is out of range");
        out = static_cast<T>(*value);
        return true;
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldReader<E> {
    static bool Read(const FieldNode& node, E& out, FieldContext& context) {
        if constexpr (TableEnum<E>) {
            if (node.IsScalar())
                if (std::optional<E> value = EnumParseNameOrNumber<E>(node.text())) {
                    out = *value;
                    return true;
                }
            return detail::FailUnknownEnumValue(node, typeid(E), context);
        } else {
            std::underlying_type_t<E> value{};
            if (!FieldReader<std::underlying_type_t<E>>::Read(node, value, context)) return false;
            out = static_cast<E>(value);
            return true;
        }
    }
};

template <class T>
struct FieldReader<std::vector<T>> {
    static bool Read(const FieldNode& node, std::vector<T>& out, FieldContext& context) {
        if (node.IsNull()) {
            out.clear();
            return true;
        }
        if (!node.IsSequence()) return context.Fail("expected a list");
        std::vector<T> items;
        items.reserve(node.size());
        bool ok = true;
        for (std::size_t i = 0; i < node.size(); ++i) {
            FieldContext::Scope scope(context, i);
            T item{};
            ok = FieldReader<T>::Read(node[i], item, context) && ok;
            items.push_back(std::move(item));
        }
        if (ok) out = std::move(items);
        return ok;
    }
    static void VisitRefs(std::vector<T>& value, const RefVisitor& visitor) requires FieldHoldsRefs<T> {
        for (T& item : value) FieldReader<T>::VisitRefs(item, visitor);
    }
};

template <HasFields T>
struct FieldReader<T> {
    static bool Read(const FieldNode& node, T& out, FieldContext& context) {
        return ReadFields(FieldTableOf<T>(), &out, node, context);
    }
    static void VisitRefs(T& value, const RefVisitor& visitor) {
        VisitFieldRefs(FieldTableOf<T>(), &value, visitor);
    }
};

template <class T>
struct FieldReader<Ref<T>> {
    static bool Read(const FieldNode& node, Ref<T>& out, FieldContext& context) {
        if (node.IsNull() || (node.IsScalar() && node.text().empty())) {
            out.Reset();
            return true;
        }
        if (!node.IsScalar()) return context.Fail("expected a path");
        return context.BindRef(node.text(), detail::RefKindOf<T>(), &out);
    }
    static void VisitRefs(Ref<T>& value, const RefVisitor& visitor) {
        visitor.Visit(&value, detail::RefKindOf<T>());
    }
};

}  // namespace engine

#define ENGINE_FIELDS_ENTRY_(Type, field) ::engine::detail::MakeField<Type, &Type::field>(#field),

// Registers `Type` and its designer fields (see the top of this file). Write it at namespace scope in the
// namespace of the type (or of the class that holds it).
#define ENGINE_FIELDS(Type, ...)                                                             \
    [[maybe_unused]] inline const ::engine::FieldTable& EngineFieldTable(Type*) {            \
        static const ::engine::FieldTable table = ::engine::detail::MakeFieldTable<Type>(    \
            {__VA_OPT__(ENGINE_PP_FOR_EACH(ENGINE_FIELDS_ENTRY_, Type, __VA_ARGS__))});      \
        return table;                                                                        \
    }                                                                                        \
    namespace {                                                                              \
    [[maybe_unused]] const bool ENGINE_PP_CAT(engineFieldsRegistered_, __COUNTER__) =        \
        ::engine::detail::RegisterFieldTable(EngineFieldTable(static_cast<Type*>(nullptr))); \
    }                                                                                        \
    static_assert(true)
