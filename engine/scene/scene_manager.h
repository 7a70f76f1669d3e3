#pragma once
// Scenes: YAML files in the scenes folder (<assets>/Scenes unless set otherwise), listed in build order by
// "build.yaml" there; a scene's build index is its place in that list.
//
//   # build.yaml            # Merge.yaml: root objects in the template format (template.h)
//   scenes:                 objects:
//     - Loader                - name: Main Camera
//     - Merge                   components: [...]
//                             - template: Prefabs/Track
//
// Ref paths in a scene file begin with a root object's name ("Track/Start").
// A load that is not additive destroys the objects of every other scene except those marked
// DontDestroyOnLoad and makes the new scene the active one; an additive load keeps the active scene.
// New objects wake only once the whole scene is built.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/async_operation.h"

namespace engine {

namespace detail {
struct TreeDescription;
class TreeBuilder;
}  // namespace detail

class SceneManager final : public WorldSystem {
  public:
    explicit SceneManager(World& world);
    ~SceneManager() override;

    // The current world's scene manager.
    static SceneManager& Current() { return World::Get().GetSystem<SceneManager>(); }

    static std::filesystem::path Folder();
    // Tests point it elsewhere; an empty path restores the default. Read when a world's manager starts.
    static void SetFolder(const std::filesystem::path& folder);

    // Builds and wakes the scene at once. False (logged) when it is unknown or its file has errors.
    bool LoadScene(std::string_view name, bool additive = false);
    bool LoadScene(int buildIndex, bool additive = false);
    // Builds the scene over the next frames (a number of objects per frame) and wakes it in a later frame.
    AsyncOperation LoadSceneAsync(std::string_view name, bool additive = false);
    AsyncOperation LoadSceneAsync(int buildIndex, bool additive = false);

    SceneInfo GetActiveScene() const;
    int sceneCountInBuildSettings() const { return static_cast<int>(entries_.size()); }
    // Objects created, and objects given their fields, per frame of an asynchronous load.
    void SetObjectsPerFrame(int count) { objectsPerFrame_ = count < 1 ? 1 : count; }

    void OnFrameBegin(World& world) override;

  private:
    struct PendingLoad;

    void ReadBuildList();
    int IndexOf(std::string_view name) const;
    bool ValidIndex(int buildIndex) const;
    std::shared_ptr<const detail::TreeDescription> ReadScene(int buildIndex) const;
    void Activate(detail::TreeBuilder& builder, int buildIndex, bool additive);
    void UnloadOtherScenes(const std::vector<GameObject*>& keep);
    AsyncOperation FailedOperation() const;

    World& world_;
    std::vector<std::string> entries_;  // build list entries: scene files without extension
    std::deque<std::unique_ptr<PendingLoad>> loads_;
    int objectsPerFrame_ = 100;
};

}  // namespace engine
