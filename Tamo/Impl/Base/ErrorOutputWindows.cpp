// A game is a program of Windows' GUI subsystem, which opens no console window when the player
// double-clicks it, and whose standard error then has no handle at all: what the library
// writes there would vanish. Those lines go to the log file beside system.ini instead, and
// where that folder cannot be written either, to the debugger's output (OutputDebugString,
// which DebugView shows), so that no line is lost without a trace. A console build of the game
// (TAMO_WINDOWS_CONSOLE), or a GUI game started with its standard error redirected, writes
// them to standard error, as the desktop does.
#include "Impl/Base/ErrorLog.h"
#include "Impl/Base/ErrorOutput.h"
#include "Impl/Base/WindowsFiles.h"

#include <cstdio>
#include <mutex>

namespace Tamo {

namespace {

constexpr wchar_t LOG_NAME[] = L"tamo.log";
constexpr wchar_t OLD_LOG_NAME[] = L"tamo-old.log";
// A few thousand reports: far more than a programmer reads, little on any disk.
constexpr ErrorLog::Limits LIMITS{1024 * 1024, 256 * 1024};

// The directory that system.ini is bound to (Settings.cpp), taken as the library loads.
const std::wstring& logDirectory()
{
    static const std::wstring directory = [] {
        const std::wstring current = WindowsFiles::currentDirectory();
        return current.empty() ? std::wstring(L".") : current;
    }();
    return directory;
}

[[maybe_unused]] const std::wstring& DIRECTORY_AT_LOAD = logDirectory();

bool hasStandardError()
{
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

std::string withWindowsLineEnds(const std::string& line)
{
    std::string text;
    for (const char c : line) {
        if (c == '\n' && (text.empty() || text.back() != '\r')) {
            text += '\r';
        }
        text += c;
    }
    return text;
}

}

ErrorLog::ErrorLog(const std::wstring& directory, Limits limits)
    : path_(directory + L"\\" + LOG_NAME), oldPath_(directory + L"\\" + OLD_LOG_NAME), limits_(limits)
{
}

bool ErrorLog::append(const std::string& line)
{
    startRun();
    if (isFull_) {
        return true;
    }
    const std::string text = withWindowsLineEnds(line);
    if (written_ + text.size() > limits_.runSize) {
        isFull_ = true;
        return write("Tamo: this run's later lines are left out: the log has taken all that one run may add\r\n");
    }
    if (!write(text)) {
        return false;
    }
    written_ += text.size();
    return true;
}

void ErrorLog::startRun()
{
    if (isStarted_) {
        return;
    }
    isStarted_ = true;
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (GetFileAttributesExW(path_.c_str(), GetFileExInfoStandard, &attributes)
        && ((std::uint64_t{attributes.nFileSizeHigh} << 32) | attributes.nFileSizeLow) > limits_.fileSize) {
        MoveFileExW(path_.c_str(), oldPath_.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
}

// FILE_APPEND_DATA puts each write at the end, whatever another run of the game wrote since.
bool ErrorLog::write(const std::string& text)
{
    const WindowsFiles::Handle file(CreateFileW(path_.c_str(), FILE_APPEND_DATA,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file.isOpen() && WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
        && written == text.size();
}

void writeErrorLine(const std::string& line)
{
    if (hasStandardError()) {
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        return;
    }
    static std::mutex mutex;
    static ErrorLog log(logDirectory(), LIMITS);
    const std::lock_guard<std::mutex> lock(mutex);
    if (!log.append(line)) {
        OutputDebugStringA(line.c_str());
    }
}

}
