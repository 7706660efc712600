// Runs the Qt Test classes of the window in one binary, on one QApplication. A test class
// registers itself with KARVELA_GUI_TEST(ClassName) in its own file.
//
//   karvela_gui_tests                  every class, then the names of those that failed
//   karvela_gui_tests --list-classes   the class names, one a line (ctest makes a test of each)
//   karvela_gui_tests --class NAME     that class only
//
// Any other argument is Qt Test's and applies to every class that runs.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gui_test_registry.h"

int main(int argc, char** argv) {
    using karvela::testing::GuiTests;
    std::vector<char*> arguments;
    std::string only;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list-classes") == 0) {
            for (const auto& test : GuiTests()) {
                std::printf("%s\n", test.name.c_str());
            }
            return 0;
        }
        if (std::strcmp(argv[i], "--class") == 0 && i + 1 < argc) {
            only = argv[++i];
            continue;
        }
        arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(count, arguments.data());
    std::vector<std::string> failed;
    bool found = only.empty();
    for (const auto& test : GuiTests()) {
        if (!only.empty() && test.name != only) {
            continue;
        }
        found = true;
        auto object = test.make();
        if (QTest::qExec(object.get(), count, arguments.data()) != 0) {
            failed.push_back(test.name);
        }
    }
    if (!found) {
        std::fprintf(stderr, "No test class named %s (see --list-classes).\n", only.c_str());
        return 2;
    }
    if (only.empty() && !failed.empty()) {
        std::fprintf(stderr, "Failed classes:");
        for (const std::string& name : failed) {
            std::fprintf(stderr, " %s", name.c_str());
        }
        std::fprintf(stderr, "\n");
    }
    return failed.empty() ? 0 : 1;
}
