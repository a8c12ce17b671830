#pragma once

// Where callgrind counts a bench's events: its client requests when valgrind's header is there,
// nothing otherwise.
#ifdef SWELL_HAVE_CALLGRIND
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif
