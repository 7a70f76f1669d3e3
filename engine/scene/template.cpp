/*
 * Turns a resource path into a shared, read-only template and instantiates templates in a world.
 * Template::Load and LoadPlacedTemplate both resolve the path and, on a miss, go through
 * LoadResolved, which caches one result per resolved file, failures included. Parsing collects
 * errors in one list, and a description without errors is also test-built before it is accepted.
 * The load chain lists the files being parsed at the moment, so a nested load can recognise a file
 * that is still open further up.
 */
#include "engine/scene/template.h"

#include <filesystem>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/files.h"
#include "engine/device/resources.h"
#include "engine/scene/data_node.h"
#include "engine/scene/description_parser.h"
#include "engine/scene/load_check.h"
#include "engine/scene/template_loading.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string_view> kTemplateExtensions = {".yaml"};

// Parsed templates by resolved file; null marks a file that failed to load.
std::unordered_map<std::string, std::shared_ptr<const Template>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}

// "Prefabs/Coin.yaml": the file relative to the resources folder.
std::string DisplayName(const fs::path& file) {
    // Works on the path text alone. With the folder "/game/res", "/game/res/Prefabs/Coin.yaml"
    // gives "Prefabs/Coin.yaml", while "/game/other/A.yaml" gives "../other/A.yaml" and is shown
    // as "A.yaml".
    fs::path relative = file.lexically_relative(Resources::Folder());
    if (relative.empty() || *relative.begin() == "..") return file.filename().generic_string();
    return relative.generic_string();
}

std::shared_ptr<const Template> ParseTemplateFile(const fs::path& file, const std::string& display,
                                                  detail::LoadChain& chain) {
    std::vector<std::string> errors;
    std::string error;
    std::optional<std::string> text = Files::ReadAllBytes(file, &error);
    std::optional<detail::DataNode> document;
    if (!text)
        errors.push_back(display + ": " + error);
    else if (!(document = detail::ParseYaml(*text, error)))
        errors.push_back(display + ": " + error);

    auto description = std::make_unique<detail::TreeDescription>();
    if (document) {
        // Moved to the heap and shared with the description, so the parsed nodes keep one address
        // and live as long as the description does.
        auto shared = std::make_shared<const detail::DataNode>(std::move(*document));
        description->keepAlive.push_back(shared);
        detail::DescriptionParser parser(std::make_shared<const std::string>(display), chain, errors);
        parser.ParseTemplate(*shared, file.stem().string(), *description);
        // The trial build needs a well-formed description, so it runs only when parsing added no
        // error; what it finds goes into the same list.
        if (errors.empty()) detail::CheckByBuilding(*description, errors);
    }
    if (!errors.empty()) {
        for (const std::string& line : errors) Log::Error(line);
        return nullptr;
    }
    std::string path = fs::path(display).replace_extension().generic_string();
    return std::make_shared<const Template>(std::move(path), std::move(description));
}

std::shared_ptr<const Template> LoadResolved(const fs::path& file, detail::LoadChain& chain) {
    const std::string key = file.string();
    auto& cache = Cache();
    // A hit may be a null entry: the file failed before and is not parsed again. Nothing is logged
    // here, so the callers report it.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::string display = DisplayName(file);
    // The link must be on the chain before parsing starts, because the parser hands this chain to
    // nested loads.
    chain.push_back({key, display});
    std::shared_ptr<const Template> loaded = ParseTemplateFile(file, display, chain);
    chain.pop_back();
    // Looked up again by key: nested loads insert into the same map during the parse, which can
    // rehash it and invalidate older iterators.
    cache[key] = loaded;
    return loaded;
}

}  // namespace

namespace detail {

std::shared_ptr<const Template> LoadPlacedTemplate(std::string_view path, LoadChain& chain,
                                                   std::string& error) {
    std::optional<fs::path> file = Resources::ResolvePath(path, kTemplateExtensions);
    if (!file) {
        error = "template '" + std::string(path) + "' not found";
        return nullptr;
    }
    const std::string key = file->string();
    // Must run before LoadResolved: a file still being parsed has no cache entry yet and would be
    // parsed again without end. With the chain Menu, A, B and B placing A, i is 1 and the message
    // reads "A.yaml -> B.yaml -> A.yaml", leaving Menu out.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i].file != key) continue;
        error = "template cycle: ";
        for (std::size_t j = i; j < chain.size(); ++j) error += chain[j].display + " -> ";
        error += chain[i].display;
        return nullptr;
    }
    std::shared_ptr<const Template> loaded = LoadResolved(*file, chain);
    if (!loaded) error = "template '" + std::string(path) + "' could not be loaded";
    return loaded;
}

}  // namespace detail

Template::Template(std::string path, std::unique_ptr<detail::TreeDescription> description)
    : path_(std::move(path)), description_(std::move(description)) {}

// Defined here because the header only forward-declares TreeDescription, and unique_ptr needs the
// complete type to delete it.
Template::~Template() = default;

const std::string& Template::name() const {
    // Requires at least one root; front() on an empty list is undefined.
    return description_->roots.front().name;
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    std::optional<fs::path> file = Resources::ResolvePath(path, kTemplateExtensions);
    if (!file) {
        Log::Error("Template not found: " + std::string(path));
        return nullptr;
    }
    auto& cache = Cache();
    if (auto it = cache.find(file->string()); it != cache.end()) {
        if (!it->second)
            Log::Error(DisplayName(*file) + ": could not be loaded (see the errors of its first load)");
        return it->second;
    }
    detail::LoadChain chain;
    return LoadResolved(*file, chain);
}

// Templates still held by callers stay alive through their shared_ptr. Cached failures are dropped
// too, so those files get another try.
void Template::ClearCache() {
    Cache().clear();
}

GameObject* InstantiateTemplate(World& world, const Template& source, Transform* parent) {
    detail::BuildOptions options;
    options.parent = parent;
    detail::TreeBuilder builder(world, source.description(), options);
    // Without a budget each step runs to its end. The order matters: references can only bind to
    // objects that exist, and waking comes last so callbacks see the fields set.
    builder.Create();
    builder.SetFields();
    builder.Wake();
    std::vector<GameObject*> roots = builder.roots();
    // roots() leaves out destroyed objects, so the result is null if the root did not survive
    // waking.
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace engine
