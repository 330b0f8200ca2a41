/*
 * Takes pictures of the current GL context and compares them with expected colours. Whether read
 * from the X window or from a GL buffer, a frame is sized by the viewport and holds packed RGB
 * bytes, bottom row first. at() turns that order round, and savePpm() and differencesFrom() go
 * through it, so neither deals with the storage. A context must be current while a frame is read,
 * but not afterwards.
 */
#include "rig/Pixels.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <sstream>

namespace rig {

std::ostream& operator<<(std::ostream& out, const Rgb& rgb)
{
    // A std::uint8_t would print as a character, hence the int.
    return out << "rgb(" << int(rgb.r) << ", " << int(rgb.g) << ", " << int(rgb.b) << ")";
}

namespace {

// Shifts mask and pixel down together until the mask starts at bit 0, then scales the field to
// 0..255. With mask 0xF800 and a field of 16, the mask becomes 31 and the result is 16 * 255 / 31
// = 131.
std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    // A mask with no bit set would keep the loop below running forever.
    if (mask == 0) {
        return 0;
    }
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<std::uint8_t>((pixel & mask) * 255 / mask);
}

}

// What the last swap presented is what the X window shows, so it is read from the server: a
// software GL drawing straight into the window keeps no front buffer to read back. The
// viewport's rectangle is taken, from the window's bottom-left corner as GL counts.
Frame Frame::readFront()
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    Window root;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(display, drawable, &root, &x, &y, &width, &height, &border, &depth);
    Frame frame;
    frame.width_ = viewport[2];
    frame.height_ = viewport[3];
    frame.rgb_.resize(static_cast<std::size_t>(frame.width_) * frame.height_ * 3);
    // X counts rows from the top: a viewport 240 high in a window 480 high starts at row 240.
    XImage* image = XGetImage(display, drawable, 0, static_cast<int>(height) - frame.height_, frame.width_,
                              frame.height_, AllPlanes, ZPixmap);
    // The frame returned here has its full size and is black, as resize() filled it with zeros.
    if (image == nullptr) {
        return frame;
    }
    for (int row = 0; row < frame.height_; ++row) {
        for (int column = 0; column < frame.width_; ++column) {
            const unsigned long pixel = XGetPixel(image, column, frame.height_ - 1 - row);
            std::uint8_t* rgb = &frame.rgb_[(static_cast<std::size_t>(row) * frame.width_ + column) * 3];
            rgb[0] = channel(pixel, image->red_mask);
            rgb[1] = channel(pixel, image->green_mask);
            rgb[2] = channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return frame;
}

Frame Frame::readBack() { return read(GL_BACK); }

Frame Frame::read(unsigned int buffer)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    Frame frame;
    frame.width_ = viewport[2];
    frame.height_ = viewport[3];
    frame.rgb_.resize(static_cast<std::size_t>(frame.width_) * frame.height_ * 3);
    glReadBuffer(buffer);
    // The default alignment of 4 would pad rows: 321 pixels take 963 bytes but would lie 964
    // apart.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width_, frame.height_, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb_.data());
    return frame;
}

Rgb Frame::at(int x, int y) const
{
    // GL rows run bottom-up.
    const std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

void Frame::savePpm(const char* fileName) const
{
    FILE* file = std::fopen(fileName, "wb");
    if (file == nullptr) {
        return;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgb p = at(x, y);
            std::fputc(p.r, file);
            std::fputc(p.g, file);
            std::fputc(p.b, file);
        }
    }
    std::fclose(file);
}

std::string Frame::differencesFrom(int width, int height, const std::function<Rgb(int x, int y)>& expectedAt) const
{
    std::ostringstream out;
    if (width_ != width || height_ != height) {
        out << "the frame is " << width_ << " x " << height_ << ", expected " << width << " x " << height;
        return out.str();
    }
    int count = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgb expected = expectedAt(x, y);
            // Every mismatch raises the count, but only the first five are written: seven give
            // five lines and "7 pixels differ".
            if (at(x, y) != expected && ++count <= 5) {
                out << "at (" << x << ", " << y << ") " << at(x, y) << " instead of " << expected << "\n";
            }
        }
    }
    if (count == 0) {
        return "";
    }
    out << count << " pixels differ";
    return out.str();
}

}
