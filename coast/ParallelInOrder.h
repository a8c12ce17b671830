#pragma once
#include <cstddef>
#include <functional>
#include <string>

// Makes a text for each index from 0 to count - 1 on up to `threads` threads, the calling thread
// among them, and hands each to `take` on the calling thread in the order of the indices, as soon
// as it and every one before it are made: a long output is written while the rest is worked out,
// the same bytes on any number of threads. At most `ahead` texts (at least one per thread) are
// made and not yet taken at once, so the texts waiting stay few whatever the count.
//
// make(i, text) fills text, which comes empty. Threads the system will not start leave their share
// to the others. An exception from make or take stops the work and is thrown again here once every
// thread has stopped.
void ParallelInOrder(std::size_t count, int threads, std::size_t ahead,
                     const std::function<void(std::size_t index, std::string &text)> &make,
                     const std::function<void(std::size_t index, const std::string &text)> &take);
