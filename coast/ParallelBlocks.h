#pragma once
#include <cstddef>
#include <functional>

// Runs work(begin, end) over the indices 0 to count - 1 in blocks of `block` consecutive indices
// (the last may be shorter), on up to `threads` threads, the calling thread among them, and
// returns when every block is done. Each index is in exactly one call. Threads take the next block
// in order as they come free, so a slow stretch of the work holds none of them back; work that
// writes only what belongs to its own indices comes out the same on any number of threads.
//
// progress, when given, is called on the calling thread alone, after each block it finishes, with
// the number of indices finished so far on all threads.
//
// Threads the system will not start leave their share to the others. An exception from work stops
// the handing out of blocks and is thrown again here once every thread has stopped.
void ParallelBlocks(std::size_t count, int threads, std::size_t block,
                    const std::function<void(std::size_t begin, std::size_t end)> &work,
                    const std::function<void(std::size_t done)> &progress = {});
