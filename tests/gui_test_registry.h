#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace karvela::testing {

using GuiTestFactory = std::function<std::unique_ptr<QObject>()>;

// A Qt Test class by its name, made only when it runs.
struct GuiTest {
    std::string name;
    GuiTestFactory make;
};

inline std::vector<GuiTest>& GuiTests() {
    static std::vector<GuiTest> tests;
    return tests;
}

struct GuiTestRegistration {
    GuiTestRegistration(std::string name, GuiTestFactory factory) {
        GuiTests().push_back({std::move(name), std::move(factory)});
    }
};

}  // namespace karvela::testing

// Registers a QObject test class (with private slots as test functions) with the GUI test binary.
#define KARVELA_GUI_TEST(Class)                                                    \
    static const ::karvela::testing::GuiTestRegistration Class##Registration {     \
#Class, [] { return std::unique_ptr<QObject>(std::make_unique<Class>()); } \
    }
