/*
 * Works on the pairs of a finished copy run. For copies that are components with ref-holding field
 * tables, it looks up each ref's target among the originals. A target found there is replaced by
 * its copy; a null ref or a target outside the run stays as it is.
 */
#include "engine/scene/copy_refs.h"

#include <algorithm>
#include <functional>

#include "engine/core/component.h"
#include "engine/scene/fields.h"

namespace engine::detail {
namespace {

using Pair = std::pair<const Object*, Object*>;

class Repointer final : public RefVisitor {
  public:
    explicit Repointer(const std::vector<Pair>& sorted) : sorted_(sorted) {}

    void Visit(void* ref, const RefKind& kind) const override {
        const Object* target = kind.get(ref);
        if (!target) return;
        auto it = std::lower_bound(
            sorted_.begin(), sorted_.end(), target,
            [](const Pair& p, const Object* key) { return std::less<const Object*>()(p.first, key); });
        // lower_bound may land on a neighbouring key, so equality decides whether the target was
        // copied at all.
        if (it != sorted_.end() && it->first == target) kind.set(ref, it->second);
    }

  private:
    const std::vector<Pair>& sorted_;
};

}  // namespace

void RepointCopiedRefs(const std::vector<Pair>& originalToCopy) {
    std::vector<Pair> sorted;
    for (const Pair& pair : originalToCopy) {
        auto* copy = dynamic_cast<Component*>(pair.second);
        if (!copy) continue;
        const FieldTable* table = FindFieldTable(typeid(*copy));
        if (!table || !table->holdsRefs) continue;
        // Sorting waits for the first component that holds refs and then serves the later ones.
        if (sorted.empty()) {
            sorted = originalToCopy;
            std::sort(sorted.begin(), sorted.end(), [](const Pair& a, const Pair& b) {
                return std::less<const Object*>()(a.first, b.first);
            });
        }
        VisitFieldRefs(*table, table->fromComponent(*copy), Repointer(sorted));
    }
}

}  // namespace engine::detail
