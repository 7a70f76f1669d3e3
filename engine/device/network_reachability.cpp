/*
 * Tells whether an outside network interface is up by reading the system's interface list, unless
 * a test has fixed the answer. It sends no traffic, so true does not prove that a server can be
 * reached.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <mutex>

#include "engine/device/http.h"

namespace engine {
namespace {

struct ReachabilityOverride {
    std::mutex mutex;
    std::optional<bool> value;
};

ReachabilityOverride& Override() {
    static ReachabilityOverride state;
    return state;
}

bool AnyOutsideInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* it = list; it && !up; it = it->ifa_next) {
        // An entry in the list may have no address, so check before reading its family.
        if (!it->ifa_addr) continue;
        int family = it->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = it->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    // The loop ends through its condition, not a return, so the list is freed on both outcomes.
    freeifaddrs(list);
    return up;
}

}  // namespace

bool Http::IsNetworkReachable() {
    {
        ReachabilityOverride& state = Override();
        std::lock_guard lock(state.mutex);
        if (state.value) return *state.value;
    }
    return AnyOutsideInterfaceUp();
}

void Http::SetNetworkReachableForTests(std::optional<bool> reachable) {
    ReachabilityOverride& state = Override();
    std::lock_guard lock(state.mutex);
    state.value = reachable;
}

}  // namespace engine
