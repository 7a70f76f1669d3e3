#pragma once
// A screenshot test's picture of the next frame: the engine's capture is written after the frame is drawn,
// so `drawFrame` steps one frame, and the file is read back and removed.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image_codec.h"
#include "engine/render/screen_capture.h"

namespace engine::test {

inline std::optional<engine::DecodedImage> CaptureFrame(const std::string& name,
                                                        const std::function<void()>& drawFrame) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".png");
    engine::ScreenCapture::CaptureScreenshot(file.string());
    drawFrame();
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return engine::DecodeImage(bytes);
}

}  // namespace engine::test
