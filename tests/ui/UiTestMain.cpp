#include <gtest/gtest.h>

#include <QApplication>

// The window tests need a QApplication; they run on the offscreen platform,
// also when the test list is read at discovery time.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
