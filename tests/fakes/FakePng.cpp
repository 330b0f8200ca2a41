/*
 * Plays libpng's reading side for tests: a FakeReader travels behind the png_structp given to the
 * caller, and the calls cast it back. png_create_read_struct makes it, png_init_io or
 * png_set_read_fn gives it a source, png_read_info takes the size from that source, and
 * png_read_image then paints rows of that size. Failures go through fail to the handler given at
 * creation, which can leave by png_longjmp to the buffer that png_set_longjmp_fn lends out.
 */
#include "fakes/FakePng.h"

#include "fakes/FakeLog.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace fake {

void writePngFile(const std::string& fileName, unsigned width, unsigned height, bool isTruncated)
{
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns. Arguments 3, 2, true give the line "3 2 truncated".
    std::ofstream(fileName) << width << ' ' << height << (isTruncated ? " truncated" : "") << '\n';
}

}

namespace {

// Lives from png_create_read_struct to png_destroy_read_struct, which deletes it.
struct FakeReader {
    std::jmp_buf jump;
    png_error_ptr onError = nullptr;
    void* errorPointer = nullptr;
    // While this is null, png_read_info takes its bytes from readFunction instead.
    std::FILE* file = nullptr;
    png_rw_ptr readFunction = nullptr;
    png_voidp ioPointer = nullptr;
    unsigned width = 0;
    unsigned height = 0;
    bool isTruncated = false;
};

// Valid only for a pointer that png_create_read_struct returned. The const is cast away because
// libpng's getters take a const pointer.
FakeReader* reader(png_const_structrp png) { return reinterpret_cast<FakeReader*>(const_cast<png_structrp>(png)); }

// Calls the library's handler, which must not return.
void fail(png_structrp png, const char* message)
{
    reader(png)->onError(png, message);
    // Reached only if the handler returns; going on would use a size or rows that were never read.
    std::abort();
}

std::uint32_t bigEndian(const unsigned char* bytes)
{
    // Each byte is widened before its shift, as a first byte of 0x80 or more would overflow a
    // signed int. Bytes 0, 0, 1, 64 give 320.
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// A real PNG file, such as the font image, gives the size in its header; its pixels read as
// white like any other. Anything else is read again from the start as a line of text.
bool isRealHeader(FakeReader& r, const unsigned char (&header)[24])
{
    static const unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The type of the first chunk follows the 8 signature bytes and a 4-byte length, hence offset
    // 12; width and height come next, at 16 and 20, which makes 24 bytes in all.
    const bool isPng =
        std::memcmp(header, SIGNATURE, sizeof SIGNATURE) == 0 && std::memcmp(header + 12, "IHDR", 4) == 0;
    if (isPng) {
        r.width = bigEndian(header + 16);
        r.height = bigEndian(header + 20);
    }
    return isPng;
}

bool readRealHeader(FakeReader& r)
{
    unsigned char header[24];
    // A text line such as "3 2" is shorter than the header, so the count is tested first and
    // isRealHeader never sees unfilled bytes.
    const bool isPng = std::fread(header, 1, sizeof header, r.file) == sizeof header && isRealHeader(r, header);
    if (!isPng) {
        // Besides going back to the start, this clears the end-of-file mark a short read leaves,
        // which would make the later fscanf fail.
        std::rewind(r.file);
    }
    return isPng;
}

// libpng's info structure is opaque; the library only passes it back.
alignas(8) unsigned char infoStruct[64];

}

using fake::call;
using fake::log;

extern "C" {

png_structp png_create_read_struct(png_const_charp, png_voidp errorPointer, png_error_ptr onError, png_error_ptr)
{
    log().record(call("png_create_read_struct"));
    auto* fakeReader = new FakeReader;
    fakeReader->onError = onError;
    fakeReader->errorPointer = errorPointer;
    return reinterpret_cast<png_structp>(fakeReader);
}

png_voidp png_get_error_ptr(png_const_structrp png) { return reader(png)->errorPointer; }

// Every reader shares this one static block, so png_destroy_read_struct only nulls the caller's
// pointer and must not free it.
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

// The caller runs setjmp on this buffer; the jump function and size it passes are ignored, as
// png_longjmp calls std::longjmp itself.
jmp_buf* png_set_longjmp_fn(png_structrp png, png_longjmp_ptr, size_t) { return &reader(png)->jump; }

// The jump skips destructors, so functions here that call fail should hold only trivial locals at
// that point.
void png_longjmp(png_const_structrp png, int value) { std::longjmp(reader(png)->jump, value); }

void png_init_io(png_structrp png, png_FILE_p file) { reader(png)->file = file; }

// Bytes in memory are a real PNG's, such as the built-in font image's.
void png_set_read_fn(png_structrp png, png_voidp ioPointer, png_rw_ptr readFunction)
{
    reader(png)->ioPointer = ioPointer;
    reader(png)->readFunction = readFunction;
}

png_voidp png_get_io_ptr(png_const_structrp png) { return reader(png)->ioPointer; }

void png_error(png_const_structrp png, png_const_charp message) { fail(const_cast<png_structrp>(png), message); }

void png_read_info(png_structrp png, png_inforp)
{
    log().record(call("png_read_info"));
    FakeReader* r = reader(png);
    if (r->file == nullptr) {
        unsigned char header[24];
        // The callback returns nothing to test: a source with too few bytes has to report that
        // itself, for instance through png_error.
        r->readFunction(png, header, sizeof header);
        if (!isRealHeader(*r, header)) {
            fail(png, "Not a PNG file");
        }
        return;
    }
    if (readRealHeader(*r)) {
        return;
    }
    char flag[16] = {};
    // The width limit of 15 leaves room for the terminator. "4 3 truncated" gives 3 fields, "4 3"
    // gives 2 with flag still empty, and "hello" gives 0, which fails below.
    const int fields = std::fscanf(r->file, "%u %u %15s", &r->width, &r->height, flag);
    if (fields < 2) {
        fail(png, "Not a PNG file");
    }
    // Only noted here: the size of a truncated file still reads normally, and png_read_image is
    // what fails.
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
    // One pass, so the caller has to read the image only once.
    return 1;
}
void png_read_update_info(png_structrp, png_inforp) { log().record(call("png_read_update_info")); }

// Four bytes a pixel whatever transformations were asked for; a width of 5 gives 20. It must agree
// with what png_read_image writes to each row.
size_t png_get_rowbytes(png_const_structrp png, png_const_inforp) { return size_t(reader(png)->width) * 4; }

void png_read_image(png_structrp png, png_bytepp rows)
{
    log().record(call("png_read_image"));
    FakeReader* r = reader(png);
    if (r->isTruncated) {
        fail(png, "Read Error");
    }
    for (unsigned y = 0; y < r->height; ++y) {
        // 0xFF in all four bytes is opaque white. The caller must supply height row pointers, each
        // to at least width * 4 bytes.
        std::memset(rows[y], 0xFF, size_t(r->width) * 4);
    }
}

void png_read_end(png_structrp, png_inforp) { log().record(call("png_read_end")); }

// Writing is refused at once, so a screenshot against the fakes fails as a full disk would.
png_structp png_create_write_struct(png_const_charp, png_voidp, png_error_ptr, png_error_ptr)
{
    log().record(call("png_create_write_struct"));
    return nullptr;
}
void png_destroy_write_struct(png_structpp, png_infopp) {}
void png_set_IHDR(png_const_structrp, png_inforp, png_uint_32, png_uint_32, int, int, int, int, int) {}
void png_write_info(png_structrp, png_const_inforp) {}
void png_write_image(png_structrp, png_bytepp) {}
void png_write_end(png_structrp, png_inforp) {}
}
