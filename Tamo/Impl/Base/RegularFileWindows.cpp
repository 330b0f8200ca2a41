// Windows has no FIFO in its file system that could hold an open, and a named pipe or a
// device is told by its file type before anything is read: the file is opened as it is, in
// binary mode (the C runtime's text mode would turn bytes of every recording and picture).
#include "Impl/Base/RegularFile.h"

#include "Impl/Base/WindowsFiles.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <io.h>

namespace Tamo {

namespace {

std::string systemReason() { return std::strerror(errno); }

// The time of the last change, of the contents or of the file's own attributes, as st_ctim
// is on the desktop; in 100 ns since 1601.
std::int64_t changeTime(HANDLE file)
{
    FILE_BASIC_INFO basic{};
    return GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ? basic.ChangeTime.QuadPart : 0;
}

}

RegularFile::RegularFile(const char* fileName)
{
    if (fileName == nullptr) {
        problem_ = "no file name";
        return;
    }
    // A directory opens only with backup semantics, and so can be told from a missing file.
    HANDLE file = CreateFileW(WindowsFiles::wideName(fileName).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        WindowsFiles::failed();
        problem_ = systemReason();
        return;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool isDisk = GetFileType(file) == FILE_TYPE_DISK;
    if (!isDisk || !GetFileInformationByHandle(file, &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        isOfAnotherKind_ = isDisk ? (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 : true;
        problem_ = !isOfAnotherKind_ ? (WindowsFiles::failed(), systemReason())
            : isDisk                 ? "it is a directory"
                                     : "it is not a regular file";
        CloseHandle(file);
        return;
    }
    identity_ = {information.dwVolumeSerialNumber,
                 (std::uint64_t(information.nFileIndexHigh) << 32) | information.nFileIndexLow,
                 (std::uint64_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow, changeTime(file), 0};
    descriptor_ = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (descriptor_ < 0) {
        problem_ = systemReason();
        CloseHandle(file);
    }
}

RegularFile::~RegularFile()
{
    if (descriptor_ >= 0) {
        _close(descriptor_);
    }
}

void RegularFile::refuse(const std::string& problem)
{
    problem_ = problem;
    _close(descriptor_);
    descriptor_ = -1;
}

// The C runtime's _read takes an unsigned count and answers an int: at most INT_MAX at once.
long long readSome(int descriptor, void* buffer, std::size_t size)
{
    return _read(descriptor, buffer, static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX)));
}

RegularFile::Stream RegularFile::takeStream()
{
    if (descriptor_ < 0) {
        return Stream(nullptr, &std::fclose);
    }
    Stream stream(_fdopen(descriptor_, "rb"), &std::fclose);
    if (stream == nullptr) {
        refuse(systemReason());
    } else {
        descriptor_ = -1;
    }
    return stream;
}

}
