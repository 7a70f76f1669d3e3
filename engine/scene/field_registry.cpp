#include <typeindex>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/scene/copy_refs.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

std::unordered_map<std::type_index, const FieldTable*>& Tables() {
    static std::unordered_map<std::type_index, const FieldTable*> tables;
    return tables;
}

// Instantiate's copy of a component: its registered designer fields, nothing of its runtime state.
bool CopyRegisteredFields(Component& to, const Component& from) {
    const FieldTable* table = FindFieldTable(typeid(from));
    if (!table || !table->fromComponent) return false;
    for (const FieldInfo& field : table->fields)
        if (!field.copy) return false;
    void* target = table->fromComponent(to);
    const void* source = table->fromConstComponent(from);
    for (const FieldInfo& field : table->fields) field.copy(target, source);
    return true;
}

}  // namespace

namespace detail {

bool RegisterFieldTable(const FieldTable& table) {
    // Types with fields are what copies must take and re-point, so the first one installs both hooks.
    static const bool hookInstalled =
        (World::SetCopyHook(&RepointCopiedRefs), World::SetFieldCopy(&CopyRegisteredFields), true);
    (void)hookInstalled;
    Tables().emplace(*table.type, &table);
    return true;
}

}  // namespace detail

const FieldTable* FindFieldTable(const std::type_info& type) {
    auto& tables = Tables();
    auto it = tables.find(type);
    return it == tables.end() ? nullptr : it->second;
}

}  // namespace engine
