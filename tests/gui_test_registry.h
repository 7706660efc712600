#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace karvela::testing {

using GuiTestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<GuiTestFactory>& GuiTests() {
    static std::vector<GuiTestFactory> tests;
    return tests;
}

struct GuiTestRegistration {
    explicit GuiTestRegistration(GuiTestFactory factory) {
        GuiTests().push_back(std::move(factory));
    }
};

}  // namespace karvela::testing

// Registers a QObject test class (with private slots as test functions) with the GUI test binary.
#define KARVELA_GUI_TEST(Class)                                                \
    static const ::karvela::testing::GuiTestRegistration Class##Registration { \
        [] { return std::unique_ptr<QObject>(std::make_unique<Class>()); }     \
    }
