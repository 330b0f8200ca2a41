/*
 * Prints one line about the machine, reading the load afresh from /proc at each call, so that
 * calls before and after the measurements show how it moved.
 */
#include "Machine.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

namespace {

std::string cpuModel()
{
    std::ifstream cpus("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpus, line)) {
        const std::size_t colon = line.find(':');
        // rfind from position 0 tests for a prefix; the value starts two past the colon, after its
        // space.
        if (line.rfind("model name", 0) == 0 && colon != std::string::npos) {
            return line.substr(colon + 2);
        }
    }
    return "CPU model unknown";
}

std::string loadAverage()
{
    std::ifstream load("/proc/loadavg");
    std::string one, five, fifteen;
    load >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

}

void printMachine(const char* label)
{
    std::printf("%s: nproc %ld, %s, load average %s\n", label, sysconf(_SC_NPROCESSORS_ONLN), cpuModel().c_str(),
                loadAverage().c_str());
}

}
