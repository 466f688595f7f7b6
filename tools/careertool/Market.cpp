// careertool market: the coach market over a number of days.
#include "CareerTool.h"

#include <cstdio>

int RunMarket(const std::vector<std::string>&)
{
    std::fprintf(stderr, "careertool: market is not built yet\n");
    return 1;
}
