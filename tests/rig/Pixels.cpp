#include "rig/Pixels.h"

#include <GL/gl.h>
#include <cstdio>

namespace rig {

std::ostream& operator<<(std::ostream& out, const Rgb& rgb)
{
    return out << "rgb(" << int(rgb.r) << ", " << int(rgb.g) << ", " << int(rgb.b) << ")";
}

Frame Frame::readFront() { return read(GL_FRONT); }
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

}
