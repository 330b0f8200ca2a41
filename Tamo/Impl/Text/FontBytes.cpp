/*
 * Reads a whole font file into memory, settling its size before the buffer grows.
 */
#include "Impl/Text/FontBytes.h"

#include "Impl/Base/LoadReport.h"
#include "Impl/Text/FontFace.h"

#include <fstream>

namespace Tamo {

bool readFontFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error)
{
    // Opened at its end, the file gives its size as the first position.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = openFailureOr(path.c_str(), "cannot be read");
        return false;
    }
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<unsigned long long>(size) > FontFace::FILE_SIZE_MAX) {
        error = "larger than the 64 MiB a font may have";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    // Without this the read would start at the end and fail.
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "cannot be read";
        return false;
    }
    return true;
}

}
