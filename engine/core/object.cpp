/*
 * Gives an object its id, counted up from 1, and the life block that tells Refs when it dies.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : id_(NextInstanceId()), life_(std::make_shared<detail::Life>()) {
    life_->object = this;
}

Object::~Object() {
    life_->alive = false;
    life_->object = nullptr;
}

}  // namespace engine
