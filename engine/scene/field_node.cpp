/*
 * Gives read-only access to parsed data through FieldNode, a view that may point at nothing.
 * Asking a node of the wrong kind yields an empty view, empty text, zero or nullopt, so lookups
 * can be chained without checks between them. FieldContext keeps a stack of the members and
 * indexes being read, pushed and popped by Scope objects, and Fail turns it into the location of
 * an error.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/scene/data_node.h"
#include "engine/scene/fields.h"

namespace engine {

using detail::DataNode;

bool FieldNode::IsNull() const {
    return !node_ || node_->kind == DataNode::Kind::Null;
}
bool FieldNode::IsScalar() const {
    return node_ && node_->kind == DataNode::Kind::Scalar;
}
bool FieldNode::IsSequence() const {
    return node_ && node_->kind == DataNode::Kind::Sequence;
}
bool FieldNode::IsMap() const {
    return node_ && node_->kind == DataNode::Kind::Map;
}

std::string_view FieldNode::text() const {
    return IsScalar() ? std::string_view(node_->text) : std::string_view();
}

std::optional<double> FieldNode::AsNumber() const {
    if (!IsScalar()) return std::nullopt;
    std::string_view t = node_->text;
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be used up, so "1.5m" is not a number. The finite check is needed
    // because from_chars also parses "inf" and "nan".
    if (ec != std::errc() || end != t.data() + t.size() || t.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> FieldNode::AsInteger() const {
    if (!IsScalar()) return std::nullopt;
    std::string_view t = node_->text;
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // "2.0" is refused because parsing stops at the dot, and a value beyond 64 bits is refused
    // through `ec`.
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
    return value;
}

// Ignores case, so "True" and "FALSE" work; "yes" and "1" give nothing. The words compared against
// must be lower case, since only the node's text is lowered.
std::optional<bool> FieldNode::AsBool() const {
    if (!IsScalar()) return std::nullopt;
    auto is = [text = std::string_view(node_->text)](std::string_view word) {
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

std::size_t FieldNode::size() const {
    return (IsSequence() || IsMap()) ? node_->items.size() : 0;
}

FieldNode FieldNode::operator[](std::size_t index) const {
    if (!IsSequence() || index >= node_->items.size()) return FieldNode();
    return FieldNode(&node_->items[index]);
}

// A missing key and a key without a value both answer true to IsNull. With duplicate keys the
// first one is returned.
FieldNode FieldNode::Get(std::string_view key) const {
    if (!IsMap()) return FieldNode();
    for (std::size_t i = 0; i < node_->keys.size(); ++i)
        if (node_->keys[i] == key) return FieldNode(&node_->items[i]);
    return FieldNode();
}

std::string_view FieldNode::KeyAt(std::size_t index) const {
    if (!IsMap() || index >= node_->keys.size()) return {};
    return node_->keys[index];
}

FieldNode FieldNode::ValueAt(std::size_t index) const {
    if (!IsMap() || index >= node_->items.size()) return FieldNode();
    return FieldNode(&node_->items[index]);
}

int FieldNode::line() const {
    return node_ ? node_->line : 0;
}

// ---- context -------------------------------------------------------------------------------------------

FieldContext::Scope::Scope(FieldContext& context, std::string_view member) : context_(context) {
    context_.path_.push_back({member, 0});
}

FieldContext::Scope::Scope(FieldContext& context, std::size_t index) : context_(context) {
    context_.path_.push_back({{}, index});
}

FieldContext::Scope::~Scope() {
    // Removes the last segment whichever scope put it there, so scopes must end in reverse order,
    // as local variables do.
    context_.path_.pop_back();
}

// An empty name marks an index segment. The segments "points", 2, "x" become "points[2].x".
std::string FieldContext::FieldPath() const {
    std::string out;
    for (const Segment& segment : path_) {
        if (segment.name.empty()) {
            out += '[' + std::to_string(segment.index) + ']';
        } else {
            if (!out.empty()) out += '.';
            out += segment.name;
        }
    }
    return out;
}

// The constant false lets a reader report and leave in one statement.
bool FieldContext::Fail(std::string_view message) {
    Report(FieldPath(), message);
    return false;
}

const FieldInfo* FieldTable::Find(std::string_view name) const {
    for (const FieldInfo& field : fields)
        if (field.name == name) return &field;
    return nullptr;
}

}  // namespace engine
