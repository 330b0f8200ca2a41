#ifndef TAMO_IMPL_BASE_WINDOWSFILES_H
#define TAMO_IMPL_BASE_WINDOWSFILES_H

// What the Windows twins of the library's files share. Included by Windows' files alone.
#include <windows.h>

#include <cerrno>
#include <string>

namespace Tamo::WindowsFiles {

// Closes a handle of the wide API however the call that opened it ends.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (isOpen()) {
            CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// A file name of the game's, UTF-8 as on every platform, in the UTF-16 of the wide API: the
// narrow one would read it in the system's code page. Empty when it is not UTF-8.
inline std::wstring wideName(const char* utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide.data(), size);
    wide.pop_back();
    return wide;
}

// A name of the wide API in the UTF-8 of the game's names.
inline std::string utf8Name(const std::wstring& wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

// The current directory through the wide API, whatever the system's code page: empty where
// there is none.
inline std::wstring currentDirectory()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD size = GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data());
    if (size >= path.size()) {
        path.resize(size);
        size = GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data());
    }
    path.resize(size < path.size() ? size : 0);
    return path;
}

// The errno of a system error, so that the reasons given are the desktop's words.
inline int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return EIO;
    }
}

// Sets errno from the last system error and answers false, for a call that failed.
inline bool failed()
{
    errno = errnoOf(GetLastError());
    return false;
}

}

#endif
