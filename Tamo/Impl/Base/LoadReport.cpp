/*
 * Words load failures and notices as lines of text, and finds out what is wrong with a file that
 * would not load. Both reporting functions ask isQuiet on each call, so one switch covers them.
 * The font list hangs on its own variable and is written even when reports are silenced.
 */
#include "Impl/Base/LoadReport.h"

#include "Impl/Base/ErrorOutput.h"
#include "Impl/Base/RegularFile.h"
#include "Impl/Base/RunReport.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Tamo {

namespace {

bool isQuiet()
{
    const char* quiet = std::getenv("TAMO_QUIET");
    // Only the exact text "1" silences; "0", "true" or an empty value leave the reports on.
    return quiet != nullptr && std::strcmp(quiet, "1") == 0;
}

// Relative names are read from the current directory, which is what a programmer who moved
// a file or started the game elsewhere needs to see.
std::string currentDirectory()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) != nullptr ? buffer : "(unknown directory)";
}

}

void reportLoadFailure(const char* kind, const char* fileName, const std::string& reason)
{
    if (isQuiet()) {
        return;
    }
    writeErrorLine(std::string("Tamo: cannot load ") + kind + " \"" + (fileName != nullptr ? fileName : "") + "\" from "
                   + currentDirectory() + ": " + reason + "\n");
}

void reportLoadNotice(const std::string& text)
{
    if (!isQuiet()) {
        reportRunProblem(text);
    }
}

std::string openFailureOr(const char* fileName, const std::string& loaderError)
{
    const RegularFile file(fileName);
    return file.isOpen() ? loaderError : file.getProblem();
}

bool isFileAbsent(const char* fileName)
{
    struct stat status {};
    // stat follows links, so a link whose target is gone counts as absent; a refused search of a
    // directory (EACCES) does not.
    return stat(fileName, &status) != 0 && errno == ENOENT;
}

void noteFontFileRead(const std::string& path)
{
    const char* list = std::getenv("TAMO_FONT_FILES");
    if (list != nullptr && *list != '\0') {
        std::ofstream(list, std::ios::app) << path << '\n';
    }
}

}
