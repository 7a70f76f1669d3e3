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

}  // namespace

namespace detail {

bool RegisterFieldTable(const FieldTable& table) {
    // Types with fields are what copies must re-point, so the first one installs the copy hook.
    static const bool hookInstalled = (World::SetCopyHook(&RepointCopiedRefs), true);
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
