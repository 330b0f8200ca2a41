#include "fakes/FakePng.h"

#include "fakes/FakeLog.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace fake {

void writePngFile(const std::string& fileName, unsigned width, unsigned height, bool isTruncated)
{
    std::ofstream(fileName) << width << ' ' << height << (isTruncated ? " truncated" : "") << '\n';
}

}

namespace {

struct FakeReader {
    std::jmp_buf jump;
    png_error_ptr onError = nullptr;
    std::FILE* file = nullptr;
    unsigned width = 0;
    unsigned height = 0;
    bool isTruncated = false;
};

FakeReader* reader(png_const_structrp png) { return reinterpret_cast<FakeReader*>(const_cast<png_structrp>(png)); }

// Calls the library's handler, which must not return.
void fail(png_structrp png, const char* message)
{
    reader(png)->onError(png, message);
    std::abort();
}

// libpng's info structure is opaque; the library only passes it back.
alignas(8) unsigned char infoStruct[64];

}

using fake::call;
using fake::log;

extern "C" {

png_structp png_create_read_struct(png_const_charp, png_voidp, png_error_ptr onError, png_error_ptr)
{
    log().record(call("png_create_read_struct"));
    auto* fakeReader = new FakeReader;
    fakeReader->onError = onError;
    return reinterpret_cast<png_structp>(fakeReader);
}

png_infop png_create_info_struct(png_const_structrp) { return reinterpret_cast<png_infop>(infoStruct); }

void png_destroy_read_struct(png_structpp png, png_infopp info, png_infopp)
{
    log().record(call("png_destroy_read_struct"));
    delete reader(*png);
    *png = nullptr;
    if (info != nullptr) {
        *info = nullptr;
    }
}

jmp_buf* png_set_longjmp_fn(png_structrp png, png_longjmp_ptr, size_t) { return &reader(png)->jump; }

void png_longjmp(png_const_structrp png, int value) { std::longjmp(reader(png)->jump, value); }

void png_init_io(png_structrp png, png_FILE_p file) { reader(png)->file = file; }

void png_read_info(png_structrp png, png_inforp)
{
    log().record(call("png_read_info"));
    FakeReader* r = reader(png);
    char flag[16] = {};
    const int fields = std::fscanf(r->file, "%u %u %15s", &r->width, &r->height, flag);
    if (fields < 2) {
        fail(png, "Not a PNG file");
    }
    r->isTruncated = std::strcmp(flag, "truncated") == 0;
}

png_uint_32 png_get_image_width(png_const_structrp png, png_const_inforp) { return reader(png)->width; }
png_uint_32 png_get_image_height(png_const_structrp png, png_const_inforp) { return reader(png)->height; }

void png_set_keep_unknown_chunks(png_structrp, int keep, png_const_bytep chunks, int count)
{
    log().record(call("png_set_keep_unknown_chunks", keep, chunks == nullptr ? "null" : "list", count));
}
void png_set_expand(png_structrp) { log().record(call("png_set_expand")); }
void png_set_scale_16(png_structrp) { log().record(call("png_set_scale_16")); }
void png_set_gray_to_rgb(png_structrp) { log().record(call("png_set_gray_to_rgb")); }
void png_set_add_alpha(png_structrp, png_uint_32 filler, int flags)
{
    log().record(call("png_set_add_alpha", unsigned(filler), flags));
}
int png_set_interlace_handling(png_structrp)
{
    log().record(call("png_set_interlace_handling"));
    return 1;
}
void png_read_update_info(png_structrp, png_inforp) { log().record(call("png_read_update_info")); }

size_t png_get_rowbytes(png_const_structrp png, png_const_inforp) { return size_t(reader(png)->width) * 4; }

void png_read_image(png_structrp png, png_bytepp rows)
{
    log().record(call("png_read_image"));
    FakeReader* r = reader(png);
    if (r->isTruncated) {
        fail(png, "Read Error");
    }
    for (unsigned y = 0; y < r->height; ++y) {
        std::memset(rows[y], 0xFF, size_t(r->width) * 4);
    }
}

void png_read_end(png_structrp, png_inforp) { log().record(call("png_read_end")); }

}
