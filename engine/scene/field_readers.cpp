/*
 * Converts data nodes into typed values. A reader writes its output and returns true, or reports
 * through the context, returns false and leaves the output unchanged. ReadFields applies this to a
 * whole object by passing each map entry to the matching field's read function, and VisitFieldRefs
 * walks the same table for references.
 */
#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Describes a node for an error message: scalars by their text in quotes, other kinds by what they
// are.
std::string Quoted(const FieldNode& node) {
    if (node.IsNull()) return "null";
    if (node.IsSequence()) return "a list";
    if (node.IsMap()) return "a map";
    std::string quoted;
    quoted.reserve(node.text().size() + 2);
    quoted.append(1, '\'').append(node.text()).append(1, '\'');
    return quoted;
}

bool ReadNumber(const FieldNode& node, double& out, FieldContext& context) {
    std::optional<double> value = node.AsNumber();
    if (!value) return context.Fail("expected a number, not " + Quoted(node));
    out = *value;
    return true;
}

// A list of exactly `count` numbers (or, with `orCount`, of that many instead).
bool ReadNumbers(const FieldNode& node, std::size_t count, std::size_t orCount, float* out, std::size_t& read,
                 FieldContext& context) {
    // A wrong length is refused before anything is written, so `out` needs room for only the
    // larger of the two counts.
    if (!node.IsSequence() || (node.size() != count && node.size() != orCount)) {
        std::string wanted = std::to_string(count);
        if (orCount != count) wanted += " or " + std::to_string(orCount);
        return context.Fail("expected a list of " + wanted + " numbers");
    }
    bool ok = true;
    for (std::size_t i = 0; i < node.size(); ++i) {
        FieldContext::Scope scope(context, i);
        double value = 0;
        if (!ReadNumber(node[i], value, context)) {
            // Goes on after a bad element so that each one is reported: [1, x, y] gives errors for
            // [1] and [2].
            ok = false;
            continue;
        }
        out[i] = static_cast<float>(value);
    }
    read = node.size();
    return ok;
}

template <int N>
bool ReadVector(const FieldNode& node, glm::vec<N, float, glm::defaultp>& out, FieldContext& context) {
    // Numbers are collected here first because ReadNumbers may have written some before it fails;
    // `out` changes only when the whole list is good.
    float values[N] = {};
    std::size_t read = 0;
    if (!ReadNumbers(node, N, N, values, read, context)) return false;
    for (int i = 0; i < N; ++i) out[i] = values[i];
    return true;
}

}  // namespace

bool FieldReader<bool>::Read(const FieldNode& node, bool& out, FieldContext& context) {
    std::optional<bool> value = node.AsBool();
    if (!value) return context.Fail("expected true or false, not " + Quoted(node));
    out = *value;
    return true;
}

bool FieldReader<float>::Read(const FieldNode& node, float& out, FieldContext& context) {
    double value = 0;
    if (!ReadNumber(node, value, context)) return false;
    // Checked before the cast, since a double such as 1e39 is finite but too large for a float,
    // and converting it would be undefined.
    if (std::abs(value) > std::numeric_limits<float>::max()) return context.Fail("number is out of range");
    out = static_cast<float>(value);
    return true;
}

bool FieldReader<double>::Read(const FieldNode& node, double& out, FieldContext& context) {
    return ReadNumber(node, out, context);
}

bool FieldReader<std::string>::Read(const FieldNode& node, std::string& out, FieldContext& context) {
    // A key without a value counts as empty text, whereas the number and bool readers reject it.
    if (node.IsNull()) {
        out.clear();
        return true;
    }
    if (!node.IsScalar()) return context.Fail("expected text, not " + Quoted(node));
    out = node.text();
    return true;
}

bool FieldReader<glm::vec2>::Read(const FieldNode& node, glm::vec2& out, FieldContext& context) {
    return ReadVector<2>(node, out, context);
}

bool FieldReader<glm::vec3>::Read(const FieldNode& node, glm::vec3& out, FieldContext& context) {
    return ReadVector<3>(node, out, context);
}

bool FieldReader<glm::vec4>::Read(const FieldNode& node, glm::vec4& out, FieldContext& context) {
    return ReadVector<4>(node, out, context);
}

bool FieldReader<glm::quat>::Read(const FieldNode& node, glm::quat& out, FieldContext& context) {
    float v[4] = {};
    std::size_t read = 0;
    if (!ReadNumbers(node, 3, 4, v, read, context)) return false;
    // Three numbers are Euler angles, four are a quaternion.
    if (read == 3) {
        out = EulerToQuaternion(glm::vec3(v[0], v[1], v[2]));
        return true;
    }
    // The list is ordered x, y, z, w, but the glm constructor takes w first.
    glm::quat q(v[3], v[0], v[1], v[2]);
    float length = glm::length(q);
    // Written as a negation so that NaN fails too. Any other length is scaled to 1: [0, 0, 0, 2]
    // becomes the identity rotation.
    if (!(length > 1e-6f)) return context.Fail("a rotation cannot be zero");
    out = q / length;
    return true;
}

bool FieldReader<Color>::Read(const FieldNode& node, Color& out, FieldContext& context) {
    if (node.IsScalar()) {
        std::optional<Color> color = ColorFromHex(node.text());
        if (!color) return context.Fail("expected a colour \"#RRGGBB\" or [r, g, b, a], not " + Quoted(node));
        out = *color;
        return true;
    }
    // The last entry is the default alpha, which stays 1 when only three numbers are given.
    float v[4] = {0, 0, 0, 1};
    std::size_t read = 0;
    if (!ReadNumbers(node, 3, 4, v, read, context)) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

namespace detail {

std::optional<std::int64_t> ReadInteger(const FieldNode& node, FieldContext& context) {
    std::optional<std::int64_t> value = node.AsInteger();
    if (!value) {
        context.Fail("expected a whole number, not " + Quoted(node));
        return std::nullopt;
    }
    return value;
}

bool FailUnknownEnumValue(const FieldNode& node, const std::type_info& type, FieldContext& context) {
    return context.Fail("unknown value " + Quoted(node) + " for " + DemangledName(type));
}

}  // namespace detail

// A null node means no fields were given and leaves the object as it is. Fields are written one at
// a time, so a false result can leave the object partly updated.
bool ReadFields(const FieldTable& table, void* object, const FieldNode& node, FieldContext& context) {
    if (node.IsNull()) return true;
    if (!node.IsMap())
        return context.Fail("expected a map of " + table.typeName + " fields, not " + Quoted(node));
    bool ok = true;
    for (std::size_t i = 0; i < node.size(); ++i) {
        std::string_view key = node.KeyAt(i);
        FieldContext::Scope scope(context, key);
        const FieldInfo* field = table.Find(key);
        if (!field) {
            ok = context.Fail("unknown field");
            continue;
        }
        // The read stands to the left of `&&` so that it still runs after an earlier failure;
        // swapped, the first error would stop all later fields from being read.
        ok = field->read(object, node.ValueAt(i), context) && ok;
    }
    return ok;
}

// Checks key names only, not values, and reports each unknown one under its own path. A null node
// has no entries and passes.
bool OnlyKnown(const FieldNode& map, std::initializer_list<std::string_view> known, FieldContext& context) {
    bool ok = true;
    for (std::size_t i = 0; i < map.size(); ++i) {
        std::string_view key = map.KeyAt(i);
        bool found = false;
        for (std::string_view k : known) found = found || k == key;
        if (!found) {
            FieldContext::Scope scope(context, key);
            ok = context.Fail("unknown field");
        }
    }
    return ok;
}

void VisitFieldRefs(const FieldTable& table, void* object, const RefVisitor& visitor) {
    // `visitRefs` is unset for some fields, and those are skipped.
    for (const FieldInfo& field : table.fields)
        if (field.visitRefs) field.visitRefs(object, visitor);
}

}  // namespace engine
