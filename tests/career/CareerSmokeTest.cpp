/*
 * One test that passes once the test program links and runs.
 */
#include <gtest/gtest.h>
TEST(CareerLibrary, Links) { SUCCEED(); }
