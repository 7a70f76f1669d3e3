#pragma once
// A rectangle of whole pixels: x, y is the bottom-left pixel.
namespace engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace engine
