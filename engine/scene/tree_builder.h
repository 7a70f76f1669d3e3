#pragma once
// Builds a described object tree into a world in steps: create the objects (no callbacks), set their
// fields and references, then wake the roots. A scene load spreads the steps over frames.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/object_description.h"

namespace engine {
class Component;
class GameObject;
class Transform;
class World;
namespace detail {

struct BuildOptions {
    static constexpr int kKeepScene = -2;
    Transform* parent = nullptr;
    int scene = kKeepScene;  // build index given to every object; kKeepScene leaves the world's choice
    bool checking = false;   // a load-time check: asset references are looked up, errors only collected
    bool hideRoots = false;  // roots stay inactive until Wake, so lookups do not find a half-built tree
};

class TreeBuilder {
  public:
    TreeBuilder(World& world, const TreeDescription& tree, BuildOptions options);
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    // Creates up to `budget` objects (all when negative); true once every object exists.
    bool Create(int budget = -1);
    // Sets the fields of up to `budget` created objects (all when negative); true once all are set.
    bool SetFields(int budget = -1);
    // Wakes the roots' active objects.
    void Wake();

    std::size_t objectCount() const { return tree_.objectCount; }
    std::size_t createdCount() const { return built_.size(); }
    std::size_t fieldsSetCount() const { return fieldsDone_; }
    std::vector<GameObject*> roots() const;
    // Every problem met, each naming the file, the object and the field.
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    class Context;
    struct Built {
        const ObjectDescription* description;
        int parent;  // index in built_, -1 for a root
        Ref<GameObject> object;
        std::size_t firstComponent;
    };
    struct Pending {
        const ObjectDescription* description;
        int parent;
    };

    void CreateOne(const Pending& pending);
    void SetFieldsOf(std::size_t index, Context& context);
    void Report(const std::string& line);

    World& world_;
    const TreeDescription& tree_;
    BuildOptions options_;
    std::vector<Built> built_;
    std::vector<Ref<Component>> components_;
    std::vector<Pending> pending_;
    std::size_t fieldsDone_ = 0;
    std::vector<std::string> errors_;
};

}  // namespace detail
}  // namespace engine
