#include "app/set_form_colors.h"

#include <QPalette>
#include <QWidget>

#include "window_logic/form_colors.h"

namespace karvela {

namespace {

QColor ToColor(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// A whole light palette around the window's pale blue: dark text on every face the window
// colours, white boxes with dark text. Taken whole, so a dark desktop palette (light text) leaves
// nothing of itself behind to put light text on a pale face.
QPalette FormPalette() {
    const QColor form = ToColor(kFormBackground);
    QPalette palette(form, form);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::AlternateBase, form);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        palette.setColor(group, QPalette::PlaceholderText, QColor(96, 96, 96));
        palette.setColor(group, QPalette::Highlight, QColor(0, 84, 166));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(0, 0, 200));
        palette.setColor(group, QPalette::LinkVisited, QColor(96, 0, 160));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, form);
    return palette;
}

}  // namespace

void SetFormColors(QWidget* window) {
    const QPalette formPalette = FormPalette();
    window->setPalette(formPalette);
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
                own.setColor(QPalette::ButtonText, Qt::black);
                control->setPalette(own);
                break;
            }
            case FormColorRole::Form: {
                QPalette own = control->palette();
                own.setColor(QPalette::Window, formPalette.color(QPalette::Window));
                own.setColor(QPalette::WindowText, Qt::black);
                own.setColor(QPalette::Button, formPalette.color(QPalette::Button));
                own.setColor(QPalette::ButtonText, Qt::black);
                control->setPalette(own);
                break;
            }
        }
    }
}

}  // namespace karvela
