#include "fakes/FakePng.h"

#include "fakes/FakeLog.h"

#include <cstring>
#include <png.h>

namespace fake {

Png& png()
{
    static Png state;
    return state;
}

namespace {
Resetter resetter([] { png() = Png(); });

// Marks a png_image as opened by the fake, as libpng marks it with its own control block.
int openedMark;
}

}

using fake::call;
using fake::log;

extern "C" {

int png_image_begin_read_from_file(png_imagep image, const char* fileName)
{
    log().record(call("png_image_begin_read_from_file", fileName));
    const auto file = fake::png().files.find(fileName);
    if (file == fake::png().files.end()) {
        return 0;
    }
    image->width = file->second.width;
    image->height = file->second.height;
    image->format = PNG_FORMAT_RGBA;
    image->flags = 0;
    image->opaque = reinterpret_cast<png_controlp>(&fake::openedMark);
    fake::png().openedFile = fileName;
    return 1;
}

int png_image_finish_read(png_imagep image, png_const_colorp, void* buffer, png_int_32 rowStride, void*)
{
    log().record(call("png_image_finish_read", int(image->format), int(image->flags), rowStride));
    image->opaque = nullptr;
    if (fake::png().files[fake::png().openedFile].isTruncated) {
        return 0;
    }
    std::memset(buffer, 0xFF, std::size_t(image->width) * image->height * 4);
    return 1;
}

void png_image_free(png_imagep image)
{
    log().record(call("png_image_free"));
    image->opaque = nullptr;
}

}
