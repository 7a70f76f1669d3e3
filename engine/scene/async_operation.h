#pragma once
// The handle of a scene load that runs over several frames.
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation {
  public:
    // No operation: progress 0, never done.
    AsyncOperation() = default;

    // 0..1; stays at 0.9 while the built scene waits for allowSceneActivation.
    float progress() const { return state_ ? state_->progress : 0.0f; }
    // True once the scene is awake, or once a load that failed has given up.
    bool isDone() const { return state_ && state_->done; }
    // While false, the load builds everything but does not wake the scene.
    bool allowSceneActivation() const { return !state_ || state_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) {
        if (state_) state_->allowSceneActivation = allow;
    }
    explicit operator bool() const { return state_ != nullptr; }

  private:
    friend class SceneManager;
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool allowSceneActivation = true;
    };
    explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace engine
