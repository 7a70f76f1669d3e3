#pragma once
// The packaged content drawn by the GL back-end in a window of a real (or virtual) X display: without a
// display the test is skipped; each frame pumps the window's events first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/input/input_system.h"
#include "engine/render/gl_backend.h"
#include "engine/render/gl_window.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_system.h"
#include "engine/util/random.h"
#include "game/track/track_random.h"
#include "tests/game/run/content_fixture.h"
#include "tests/support/captured_frame.h"

namespace ContentTesting {

class WindowedContentFixture : public ContentFixture {
  protected:
    // `title` names the window, `captureName` the screenshots kept of it.
    WindowedContentFixture(std::string title, std::string captureName)
        : title_(std::move(title)), captureName_(std::move(captureName)) {}

    void SetUp() override {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP()
                << "DISPLAY is not set: the GL drawing tests need an X display (the test script starts Xvfb)";
        ContentFixture::SetUp();
        BeforeWindow();
        window_ = engine::CreateGlWindow({title_, 540, 960, false, false});
        ASSERT_TRUE(window_) << "no GL 3.3 window on this display";
        auto backend = engine::CreateGlBackend(*window_);
        ASSERT_TRUE(backend);
        world().GetSystem<engine::RenderSystem>().SetBackend(std::move(backend));
        world().GetSystem<engine::InputSystem>().SetScreenSize(window_->drawableWidth(),
                                                               window_->drawableHeight());
    }
    void TearDown() override {
        if (window_) ContentFixture::TearDown();
        window_.reset();
        AfterWindow();
    }

    // What a test sets up before the window opens, and puts back after it closed.
    virtual void BeforeWindow() {}
    virtual void AfterWindow() {}

    void Pumped(int frames) {
        for (int i = 0; i < frames; ++i) {
            window_->PumpEvents();
            Frames(1);
        }
    }

    engine::DecodedImage Capture() {
        auto image = engine::test::CaptureFrame(captureName_, [this] { Pumped(1); });
        EXPECT_TRUE(image) << "no screenshot";
        return image ? *image : engine::DecodedImage{};
    }

    std::unique_ptr<engine::Window> window_;

  private:
    std::string title_;
    std::string captureName_;
};

// The first chunks come from fixed draws, so the lanes looked at are the same on every run.
class SeededWindowedFixture : public WindowedContentFixture {
  protected:
    using WindowedContentFixture::WindowedContentFixture;
    void BeforeWindow() override { TrackRandom::SetSource(&draws_); }
    void AfterWindow() override { TrackRandom::SetSource(nullptr); }

  private:
    engine::RandomGenerator draws_{3};
};

}  // namespace ContentTesting
