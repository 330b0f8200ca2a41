/*
 * Builds one shell line and reads its output to the end before pclose waits for the status, which
 * stays -1 if the pipe cannot be opened.
 */
#include "rig/Commands.h"

#include <cstdio>

namespace rig {

CommandRun runInDirectory(const std::string& directory, const std::string& variables, const std::string& command)
{
    const std::string line = "cd '" + directory + "' && " + variables + " timeout -s KILL 60 " + command;
    CommandRun run{-1, ""};
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            run.output += buffer;
        }
        run.status = pclose(pipe);
    }
    return run;
}

}
