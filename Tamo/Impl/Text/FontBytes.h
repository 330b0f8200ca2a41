#ifndef TAMO_IMPL_TEXT_FONTBYTES_H
#define TAMO_IMPL_TEXT_FONTBYTES_H

#include "Impl/Base/RegularFile.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamo {

// A font file's bytes, shared by every face loaded from it, at whatever size.
using FontBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// The font files whose bytes faces hold, by the file's identity (device, inode, size and time
// of change), so that a file loaded again, at another size or under another name, is read
// once. The faces own the bytes: they go with the last face that holds them.
class FontFiles {
public:
    // The bytes of the regular file at `path`, or null with `error` saying why: a file beyond
    // FontFace::FILE_SIZE_MAX is refused before anything is read.
    FontBytes read(const std::string& path, std::string& error);
    // How many files' bytes faces hold.
    std::size_t getHeldCount() const;

private:
    void forgetReleased();

    std::map<RegularFile::Identity, std::weak_ptr<const std::vector<std::uint8_t>>> files_;
};

}

#endif
