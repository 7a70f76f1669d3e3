#pragma once
// Screen captures to PNG files, taken when the current frame has been drawn.
#include <string>

namespace engine {

class ScreenCapture {
  public:
    ScreenCapture() = delete;
    // `superSize` times the screen's resolution (redrawn at that size). The file is written relative to
    // the working folder unless the path is absolute; failures are logged.
    static void CaptureScreenshot(const std::string& path, int superSize = 1);
};

}  // namespace engine
