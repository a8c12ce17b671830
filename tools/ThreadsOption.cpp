#include "ThreadsOption.h"

#include "NumberOption.h"
#include "ThreadPolicy.h"

#include <algorithm>

namespace {
constexpr NumberRange ThreadRange{1, 1024};
}

int AllCores()
{
    return std::clamp(ThreadsForWaitedWork(), 1, static_cast<int>(ThreadRange.highest));
}

CliOption ThreadsOption(int &target)
{
    CliOption option = WholeNumberOption("threads", "N", {}, ThreadRange, target);
    option.help = "how many threads work at once, a whole number from " + RangeText(ThreadRange) +
                  "; the output is the same on any (default: every core, " +
                  std::to_string(AllCores()) + " here)";
    return option;
}
