/*
 * Parses YAML text with yaml-cpp and copies the result recursively into DataNode values that no
 * longer depend on the library's nodes. Problems come back as an empty optional with `error` set,
 * prefixed with the line where one is known.
 */
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/scene/data_node.h"

namespace engine::detail {
namespace {

// Guards against self-referencing anchors and alias bombs in a damaged file.
constexpr int kMaxDepth = 128;
// Counted over the whole document; an aliased node counts again at each place it is used.
constexpr std::size_t kMaxNodes = 1'000'000;

class Converter {
  public:
    explicit Converter(std::string& error) : error_(error) {}

    bool Convert(const YAML::Node& in, DataNode& out, int depth) {
        // The root has depth 0, so a value at depth 128 still passes and one at 129 fails.
        if (depth > kMaxDepth) return Fail(in, "nesting is too deep");
        if (++nodes_ > kMaxNodes) return Fail(in, "too many values");
        // yaml-cpp counts lines from 0, the messages from 1.
        out.line = in.Mark().line + 1;
        switch (in.Type()) {
            case YAML::NodeType::Undefined:
            case YAML::NodeType::Null:
                out.kind = DataNode::Kind::Null;
                return true;
            case YAML::NodeType::Scalar:
                out.kind = DataNode::Kind::Scalar;
                out.text = in.Scalar();
                return true;
            case YAML::NodeType::Sequence:
                out.kind = DataNode::Kind::Sequence;
                // Sized before the loop, so the references passed down are not moved by later
                // growth.
                out.items.resize(in.size());
                for (std::size_t i = 0; i < in.size(); ++i)
                    if (!Convert(in[i], out.items[i], depth + 1)) return false;
                return true;
            case YAML::NodeType::Map:
                out.kind = DataNode::Kind::Map;
                for (auto it = in.begin(); it != in.end(); ++it) {
                    if (!it->first.IsScalar()) return Fail(it->first, "map keys must be plain text");
                    // Keys compare as text, so 1 and "1" are duplicates.
                    const std::string& key = it->first.Scalar();
                    if (std::find(out.keys.begin(), out.keys.end(), key) != out.keys.end())
                        return Fail(it->first, "duplicate key '" + key + "'");
                    // keys[i] belongs to items[i]; both lists must grow together.
                    out.keys.push_back(key);
                    out.items.emplace_back();
                    if (!Convert(it->second, out.items.back(), depth + 1)) return false;
                }
                return true;
        }
        return Fail(in, "unknown node");
    }

  private:
    bool Fail(const YAML::Node& at, const std::string& message) {
        error_ = "line " + std::to_string(at.Mark().line + 1) + ": " + message;
        return false;
    }

    std::string& error_;
    std::size_t nodes_ = 0;
};

}  // namespace

std::optional<DataNode> ParseYaml(std::string_view text, std::string& error) {
    try {
        YAML::Node root = YAML::Load(std::string(text));
        DataNode out;
        // Empty text is no error: it loads as a null node and yields Kind::Null.
        if (!Converter(error).Convert(root, out, 0)) return std::nullopt;
        return out;
    } catch (const YAML::Exception& e) {
        // Some exceptions carry no position; the line prefix is then left out.
        error = (e.mark.is_null() ? std::string() : "line " + std::to_string(e.mark.line + 1) + ": ") +
                "YAML syntax error: " + e.msg;
        return std::nullopt;
    } catch (const std::exception& e) {
        error = std::string("unreadable YAML: ") + e.what();
        return std::nullopt;
    }
}

}  // namespace engine::detail
