#pragma once
#include "CommandLine.h"

// Every core the system offers this program: at least 1.
int AllCores();

// --threads N: how many threads a command's work may use, a whole number from 1 to 1024. What
// the command writes is the same on any number. The target's member initialiser in the command's
// options is AllCores(), the default the help tells.
CliOption ThreadsOption(int &target);
