// careertool clubs: every club's money, squad and coach.
#include "CareerTool.h"

#include <cstdio>

int RunClubs(const std::vector<std::string>&)
{
    std::fprintf(stderr, "careertool: clubs is not built yet\n");
    return 1;
}
