/*
 * Holds the installed client in one function-local static and lends it out as a raw, non-owning
 * pointer.
 */
#include "engine/device/ad_client.h"

namespace engine {
namespace {

std::shared_ptr<IAdClient>& Slot() {
    static std::shared_ptr<IAdClient> client;
    return client;
}

}  // namespace

IAdClient* AdClient::Current() {
    return Slot().get();
}

void AdClient::SetCurrent(std::shared_ptr<IAdClient> client) {
    Slot() = std::move(client);
}

}  // namespace engine
