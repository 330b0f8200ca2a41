#ifndef TAMO_TESTS_RIG_PIXELS_H
#define TAMO_TESTS_RIG_PIXELS_H

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace rig {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const Rgb& rgb);

// A frame read back from the current GL context with glReadPixels, addressed like the
// game's screen: (0, 0) is the top-left pixel of the window.
class Frame {
public:
    // What the last swap presented, read from the X window of the current GL context.
    static Frame readFront();
    static Frame readBack();

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const;
    // Writes the frame as a binary PPM, for looking at a failure.
    void savePpm(const char* fileName) const;

    // Where the frame differs from a picture of `width` x `height` pixels, said for a
    // failure: the first few pixels and the count of all; empty when it is the same.
    std::string differencesFrom(int width, int height, const std::function<Rgb(int x, int y)>& expectedAt) const;

private:
    static Frame read(unsigned int buffer);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgb_;
};

}

#endif
