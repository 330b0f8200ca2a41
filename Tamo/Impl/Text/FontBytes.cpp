#include "Impl/Text/FontBytes.h"

#include "Impl/Base/RegularFile.h"
#include "Impl/Text/FontFace.h"

#include <cerrno>

namespace Tamo {

namespace {

// Fills `bytes` from the file; false when it cannot be read or ends first, having shrunk
// since it was measured.
bool readWhole(int descriptor, std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long long count = readSome(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

}

FontBytes FontFiles::read(const std::string& path, std::string& error)
{
    const RegularFile file(path.c_str());
    if (!file.isOpen()) {
        error = file.getProblem();
        return nullptr;
    }
    if (file.getSize() > FontFace::FILE_SIZE_MAX) {
        error = "larger than the 64 MiB a font may have";
        return nullptr;
    }
    forgetReleased();
    std::weak_ptr<const std::vector<std::uint8_t>>& known = files_[file.getIdentity()];
    FontBytes bytes = known.lock();
    if (bytes != nullptr) {
        return bytes;
    }
    auto read = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(file.getSize()));
    if (!readWhole(file.getDescriptor(), *read)) {
        error = "cannot be read";
        return nullptr;
    }
    known = read;
    return read;
}

std::size_t FontFiles::getHeldCount() const
{
    std::size_t count = 0;
    for (const auto& file : files_) {
        count += file.second.expired() ? 0u : 1u;
    }
    return count;
}

// The entries of files whose last face went, which would otherwise pile up with every file
// ever loaded.
void FontFiles::forgetReleased()
{
    for (auto i = files_.begin(); i != files_.end();) {
        i = i->second.expired() ? files_.erase(i) : std::next(i);
    }
}

}
