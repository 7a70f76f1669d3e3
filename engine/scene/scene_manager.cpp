/*
 * Reads the build list and turns its scene files into checked tree descriptions, which tree
 * builders make into objects of the world. An immediate load reads, builds and wakes in one call.
 * An asynchronous load is queued, and the start of each frame moves the front of the queue forward
 * by a limited number of steps. Both end in the same activation step, which clears out the
 * previous scenes unless the load is additive, then wakes the new objects. The entry list and the
 * world's scene list run in parallel, so one build index serves both.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/assets_root.h"
#include "engine/device/files.h"
#include "engine/scene/data_node.h"
#include "engine/scene/description_parser.h"
#include "engine/scene/load_check.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float kBuiltProgress = 0.9f;  // the rest is the activation
const char* const kBuildListName = "build.yaml";

// One value shared by every manager; empty means the default folder.
fs::path& FolderOverride() {
    static fs::path folder;
    return folder;
}

std::string DisplayName(const std::string& entry) {
    return "Scenes/" + entry + ".yaml";
}

}  // namespace

// One queued asynchronous load. `state` is shared with the caller's AsyncOperation, while `tree`
// and `builder` stay null until the load reaches the front of the queue.
struct SceneManager::PendingLoad {
    std::shared_ptr<AsyncOperation::State> state;
    int buildIndex = -1;
    bool additive = false;
    std::shared_ptr<const detail::TreeDescription> tree;
    std::unique_ptr<detail::TreeBuilder> builder;  // after `tree`, which it reads
};

fs::path SceneManager::Folder() {
    const fs::path& folder = FolderOverride();
    return folder.empty() ? AssetsRoot() / "Scenes" : folder;
}

void SceneManager::SetFolder(const fs::path& folder) {
    FolderOverride() = folder;
}

SceneManager::SceneManager(World& world) : world_(world) {
    ReadBuildList();
}

// Defaulted here, not in the header, because destroying `loads_` needs the complete PendingLoad.
SceneManager::~SceneManager() = default;

void SceneManager::ReadBuildList() {
    const fs::path file = Folder() / kBuildListName;
    if (!Files::Exists(file)) return;  // a world without scenes
    const std::string display = std::string("Scenes/") + kBuildListName;
    std::string error;
    std::optional<std::string> text = Files::ReadAllBytes(file, &error);
    std::optional<detail::DataNode> document;
    // Parsing runs only when the read succeeded, so `error` holds the message of whichever step
    // failed.
    if (!text || !(document = detail::ParseYaml(*text, error))) {
        Log::Error(display + ": " + error);
        return;
    }
    const detail::DataNode* list = nullptr;
    if (document->kind == detail::DataNode::Kind::Map)
        for (std::size_t i = 0; i < document->keys.size(); ++i)
            if (document->keys[i] == "scenes") list = &document->items[i];
    if (!list || list->kind != detail::DataNode::Kind::Sequence) {
        Log::Error(display + ": expected \"scenes\", a list of scene names");
        return;
    }
    std::vector<SceneInfo> scenes;
    for (const detail::DataNode& item : list->items) {
        // Subfolders are accepted, but ".." anywhere in the text rejects the entry, even inside a
        // name. A rejected entry is logged and takes no build index.
        if (item.kind != detail::DataNode::Kind::Scalar || item.text.empty() ||
            item.text.find("..") != std::string::npos || item.text.front() == '/') {
            Log::Error(display + ": line " + std::to_string(item.line) + ": expected a scene name");
            continue;
        }
        SceneInfo info;
        // "Levels/One" gets the name "One" and the path "Scenes/Levels/One.yaml".
        info.name = fs::path(item.text).filename().string();
        info.path = DisplayName(item.text);
        info.buildIndex = static_cast<int>(entries_.size());
        entries_.push_back(item.text);
        scenes.push_back(std::move(info));
    }
    world_.scenes() = std::move(scenes);
}

// Accepts the full entry or just its last part, and the first match wins. With "A/One" and "B/One"
// listed, "One" gives 0 and "B/One" gives 1.
int SceneManager::IndexOf(std::string_view name) const {
    const auto& scenes = world_.scenes();
    for (std::size_t i = 0; i < entries_.size() && i < scenes.size(); ++i)
        if (entries_[i] == name || scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::ValidIndex(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < static_cast<int>(entries_.size());
}

SceneInfo SceneManager::GetActiveScene() const {
    const int index = world_.activeSceneIndex();
    const auto& scenes = world_.scenes();
    if (index >= 0 && index < static_cast<int>(scenes.size())) return scenes[static_cast<std::size_t>(index)];
    // With no listed scene active, the result is blank except for the index.
    SceneInfo info;
    info.buildIndex = index;
    return info;
}

// Needs a valid index. Returns null after logging every collected error, so a non-null tree has
// passed both parsing and the trial build.
std::shared_ptr<const detail::TreeDescription> SceneManager::ReadScene(int buildIndex) const {
    const std::string& entry = entries_[static_cast<std::size_t>(buildIndex)];
    const std::string display = DisplayName(entry);
    std::vector<std::string> errors;
    std::string error;
    std::optional<std::string> text = Files::ReadAllBytes(Folder() / (entry + ".yaml"), &error);
    std::optional<detail::DataNode> document;
    if (!text)
        errors.push_back(display + ": " + error);
    else if (!(document = detail::ParseYaml(*text, error)))
        errors.push_back(display + ": " + error);

    auto tree = std::make_shared<detail::TreeDescription>();
    if (document) {
        auto shared = std::make_shared<const detail::DataNode>(std::move(*document));
        // The tree's settings point into the parsed document, so the tree must share ownership of
        // it.
        tree->keepAlive.push_back(shared);
        detail::LoadChain chain;
        detail::DescriptionParser parser(std::make_shared<const std::string>(display), chain, errors);
        parser.ParseScene(*shared, *tree);
        if (errors.empty()) detail::CheckByBuilding(*tree, errors);
    }
    if (!errors.empty()) {
        for (const std::string& line : errors) Log::Error(line);
        return nullptr;
    }
    return tree;
}

// Destroys root objects, sparing those in `keep`, those whose scene is -1, and the roots of queued
// loads that are still being built.
void SceneManager::UnloadOtherScenes(const std::vector<GameObject*>& keep) {
    std::vector<GameObject*> building;
    for (const auto& load : loads_)
        if (load->builder)
            for (GameObject* root : load->builder->roots()) building.push_back(root);
    // Gathered first and destroyed afterwards, so the walk over the world's objects is finished
    // before Destroy is called.
    std::vector<GameObject*> doomed;
    for (const auto& go : world_.objects()) {
        if (go->destroyed() || go->transform()->parent() || go->scene() == -1) continue;
        if (std::find(keep.begin(), keep.end(), go.get()) != keep.end()) continue;
        if (std::find(building.begin(), building.end(), go.get()) != building.end()) continue;
        doomed.push_back(go.get());
    }
    for (GameObject* go : doomed) world_.Destroy(go);
}

void SceneManager::Activate(detail::TreeBuilder& builder, int buildIndex, bool additive) {
    auto& scenes = world_.scenes();
    if (!additive) {
        UnloadOtherScenes(builder.roots());
        for (SceneInfo& scene : scenes) scene.loaded = false;
        world_.SetActiveSceneIndex(buildIndex);
    }
    if (buildIndex < static_cast<int>(scenes.size()))
        scenes[static_cast<std::size_t>(buildIndex)].loaded = true;
    // Comes last so that code run on waking already sees the new active index and loaded flag.
    builder.Wake();
}

bool SceneManager::LoadScene(std::string_view name, bool additive) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not in the build list (" + std::string("Scenes/") +
                   kBuildListName + ")");
        return false;
    }
    return LoadScene(index, additive);
}

bool SceneManager::LoadScene(int buildIndex, bool additive) {
    if (!ValidIndex(buildIndex)) {
        Log::Error("Cannot load scene: invalid scene index " + std::to_string(buildIndex));
        return false;
    }
    // Reading comes before any unloading, so a scene with errors leaves the current one in place.
    std::shared_ptr<const detail::TreeDescription> tree = ReadScene(buildIndex);
    if (!tree) return false;
    detail::BuildOptions options;
    options.scene = buildIndex;
    detail::TreeBuilder builder(world_, *tree, options);
    builder.Create();
    builder.SetFields();
    Activate(builder, buildIndex, additive);
    return true;
}

// Already done, so a caller waiting on it does not wait forever; `done` therefore does not mean
// success.
AsyncOperation SceneManager::FailedOperation() const {
    auto state = std::make_shared<AsyncOperation::State>();
    state->done = true;
    return AsyncOperation(std::move(state));
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, bool additive) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not in the build list (" + std::string("Scenes/") +
                   kBuildListName + ")");
        return FailedOperation();
    }
    return LoadSceneAsync(index, additive);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, bool additive) {
    if (!ValidIndex(buildIndex)) {
        Log::Error("Cannot load scene: invalid scene index " + std::to_string(buildIndex));
        return FailedOperation();
    }
    auto load = std::make_unique<PendingLoad>();
    load->state = std::make_shared<AsyncOperation::State>();
    load->buildIndex = buildIndex;
    load->additive = additive;
    AsyncOperation operation(load->state);
    loads_.push_back(std::move(load));
    return operation;
}

// Only the front load advances. One held back by `allowSceneActivation` also holds up those queued
// behind it.
void SceneManager::OnFrameBegin(World&) {
    if (loads_.empty()) return;
    PendingLoad& load = *loads_.front();
    if (!load.tree) {
        // Reading and checking the file takes the load's first frame.
        load.tree = ReadScene(load.buildIndex);
        if (!load.tree) {
            load.state->done = true;
            loads_.pop_front();
            return;
        }
        detail::BuildOptions options;
        options.scene = load.buildIndex;
        // The build spans several frames, so its roots stay hidden until activation.
        options.hideRoots = true;
        load.builder = std::make_unique<detail::TreeBuilder>(world_, *load.tree, options);
        // An empty scene has nothing to spread out and goes on to activation in this same frame.
        if (load.tree->objectCount > 0) return;
    }
    detail::TreeBuilder& builder = *load.builder;
    // Creating and field setting share one frame's allowance. With 250 objects at 100 per frame,
    // the third frame creates the last 50 and sets the fields of 50.
    const std::size_t before = builder.createdCount() + builder.fieldsSetCount();
    builder.Create(objectsPerFrame_);
    const int used = static_cast<int>(builder.createdCount() + builder.fieldsSetCount() - before);
    const bool built = builder.SetFields(std::max(0, objectsPerFrame_ - used));
    // Each object counts twice, once created and once given its fields. In that example the third
    // frame ends at 300 of 500, a progress of 0.54.
    const std::size_t total = 2 * builder.objectCount();
    const std::size_t done = builder.createdCount() + builder.fieldsSetCount();
    load.state->progress =
        total ? kBuiltProgress * static_cast<float>(done) / static_cast<float>(total) : kBuiltProgress;
    if (!built || !load.state->allowSceneActivation) return;
    // Taken off the queue before activation, since waking objects may queue further loads.
    // `finished` keeps the builder and its tree alive until the end.
    std::unique_ptr<PendingLoad> finished = std::move(loads_.front());
    loads_.pop_front();
    Activate(*finished->builder, finished->buildIndex, finished->additive);
    finished->state->progress = 1.0f;
    finished->state->done = true;
}

}  // namespace engine
