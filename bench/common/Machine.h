#ifndef TAMO_BENCH_COMMON_MACHINE_H
#define TAMO_BENCH_COMMON_MACHINE_H

// The machine a benchmark's figures were taken on, printed with them: figures from a loaded
// machine are rough, and the load can change while they are taken.
namespace bench {

// One line: "<label>: nproc N, <CPU model>, load average A B C".
void printMachine(const char* label);

}

#endif
