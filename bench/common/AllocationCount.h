#ifndef TAMO_BENCH_COMMON_ALLOCATIONCOUNT_H
#define TAMO_BENCH_COMMON_ALLOCATIONCOUNT_H

// A benchmark linked with this file has operator new and new[] replaced by versions that
// count every allocation, so that it can show a frame that allocates nothing.
namespace bench {

long allocationCount();
// Counts an allocation made some other way, for a benchmark that also watches malloc.
void countAllocation();

}

#endif
