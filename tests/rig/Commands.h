#ifndef TAMO_TESTS_RIG_COMMANDS_H
#define TAMO_TESTS_RIG_COMMANDS_H

#include <string>

namespace rig {

struct CommandRun {
    int status;          // as std::system gives it
    std::string output;  // what the command wrote on its standard output
};

// Runs `command` through the shell in `directory`, with the `variables` ("NAME=value ...")
// in its environment. A command still running after a minute is killed, which fails the run:
// a game that hangs fails its test at once rather than at the test runner's limit, and a
// termination signal would end a game as a normal quit.
CommandRun runInDirectory(const std::string& directory, const std::string& variables, const std::string& command);

}

#endif
