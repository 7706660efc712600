#include "app/set_form_colors.h"

#include <QWidget>

#include "app/form_colors.h"

namespace karvela {

namespace {

QColor ToColor(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

void SetFormColors(QWidget* window) {
    const QColor form = ToColor(kFormBackground);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, form);
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QByteArray name = control->objectName().toLatin1();
        if (name.isEmpty()) {
            continue;  // the inner parts of a compound control follow the control
        }
        switch (ColorRoleForControl(std::string_view(name.constData(), name.size()))) {
            case FormColorRole::Keep:
                break;
            case FormColorRole::Command: {
                QPalette own = control->palette();
                own.setColor(QPalette::Button, ToColor(kCommandBackground));
                control->setPalette(own);
                break;
            }
            case FormColorRole::Form: {
                QPalette own = control->palette();
                own.setColor(QPalette::Window, form);
                own.setColor(QPalette::Button, form);
                control->setPalette(own);
                break;
            }
        }
    }
}

}  // namespace karvela
