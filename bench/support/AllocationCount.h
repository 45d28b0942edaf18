#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by this program so far (every operator new), counted by the program's own
// replacement of the global allocation functions (AllocationCount.cpp). A bench that reads the count
// has that file among its sources.
std::uint64_t AllocationCount();

// While on, and when TV_BENCH_ALLOCATION_STACKS is set, every allocation writes its call stack to
// standard error (addresses for addr2line), to find what allocates where none should.
void TraceAllocations(bool on);

}  // namespace bench
