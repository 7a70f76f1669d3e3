/*
 * Keeps reset hooks in order of registration, under ids counted up from 1, in a list built on
 * first use.
 */
#include "engine/core/singletons.h"

#include <utility>
#include <vector>

namespace engine::Singletons {
namespace {
struct Hooks {
    std::vector<std::pair<int, std::function<void()>>> list;
    int next = 1;
};
Hooks& All() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

int Register(std::function<void()> reset) {
    Hooks& h = All();
    h.list.emplace_back(h.next, std::move(reset));
    return h.next++;
}

void Unregister(int id) {
    std::erase_if(All().list, [id](const auto& e) { return e.first == id; });
}

void ResetAll() {
    // Walks a copy, so a hook may register or unregister hooks meanwhile.
    auto snapshot = All().list;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) it->second();
}

}  // namespace engine::Singletons
