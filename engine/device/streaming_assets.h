#pragma once
// The read-only folder of packaged starter files (<assets>/StreamingAssets) and asynchronous reads from it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// One read in flight. The file is read on a worker thread; the result is handed over through
// MainThread::Post, so `isDone` turns true only while the main thread drains its queue.
class AsyncFileRead {
  public:
    explicit AsyncFileRead(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // Empty when the read succeeded.
    const std::string& error() const { return error_; }
    const std::string& bytes() const { return bytes_; }
    const std::string& text() const { return bytes_; }

    // Called on the main thread when the read has finished.
    void Finish(std::string bytes, std::string error);

  private:
    std::string url_;
    bool done_ = false;
    std::string error_;
    std::string bytes_;
};

class StreamingAssets {
  public:
    StreamingAssets() = delete;

    static std::filesystem::path Path();
    // Tests point it elsewhere; an empty path restores the default.
    static void SetPath(const std::filesystem::path& folder);

    // Reads a file by a path relative to the folder, or by a "file://" URL (or absolute path) inside it.
    // Paths with ".." parts, other URL schemes and paths outside the folder fail with an error text.
    static std::shared_ptr<AsyncFileRead> Read(std::string_view relativePathOrUrl);
};

}  // namespace engine
