#pragma once
// A checked object tree read from a template or a scene file, ready to be built into a world. Nested
// templates are already copied in, with their overrides added after their own settings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
struct FieldInfo;
struct FieldTable;
namespace detail {

struct ComponentType;
struct DataNode;

struct FieldSetting {
    const FieldInfo* field = nullptr;
    const DataNode* value = nullptr;
    const std::string* file = nullptr;  // the file that wrote it, for messages
    // Ref paths start this many levels above the owning object; one level above a scene's root objects
    // are the scene's roots themselves.
    int refRootUp = 0;
};

struct ComponentDescription {
    const ComponentType* type = nullptr;
    const FieldTable* table = nullptr;  // null when the type has no designer fields
    std::vector<FieldSetting> fields;   // applied in order: a template's own values, then overrides
    std::optional<bool> enabled;
    const std::string* file = nullptr;
};

struct ObjectDescription {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ComponentDescription> components;
    std::vector<ObjectDescription> children;
    std::string path;  // from the top of the file's tree, for messages ("Coin/Body")
};

struct TreeDescription {
    std::shared_ptr<const std::string> file;  // "Prefabs/Coin.yaml"
    std::vector<ObjectDescription> roots;     // a template has one; a scene any number
    std::size_t objectCount = 0;
    // Parsed documents and nested templates that the settings point into.
    std::vector<std::shared_ptr<const void>> keepAlive;
};

}  // namespace detail
}  // namespace engine
