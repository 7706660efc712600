// Runs every Qt Test class of the window in one binary, on one QApplication. A test class
// registers itself with KARVELA_GUI_TEST(ClassName) in its own file.
#include <QApplication>
#include <QTest>

#include "gui_test_registry.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    int failures = 0;
    for (const auto& makeTest : karvela::testing::GuiTests()) {
        auto test = makeTest();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
