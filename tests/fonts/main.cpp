// The faces are chosen once per process, before any is listed: each test
// makes the program's set-up itself, and each ctest entry runs one test.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
