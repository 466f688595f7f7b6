/*
 * Passes unconditionally, so only a failed build, link or startup shows here.
 */
#include <gtest/gtest.h>
TEST(EngineLibrary, Links) { SUCCEED(); }
