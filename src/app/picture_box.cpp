/*
 * Shows numbered or named pictures and turns a left-button click, or Return, Enter or Space
 * pressed without modifiers, into the clicked signal. While the left button is held, a box frame
 * is drawn; while the widget has the focus, a highlight frame is painted over the picture.
 */
#include "app/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "resources/pictures.h"

namespace karvela {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
}

void PictureBox::showPicture(int number) {
    pictureNumber_ = number;
    setPixmap(resources::Picture(number, devicePixelRatioF()));
}

void PictureBox::showNamedPicture(const QString& name) {
    // A named picture leaves the number at 0, so anything that counts pictures by number sees this
    // box as empty.
    pictureNumber_ = 0;
    setPixmap(resources::NamedPicture(name, devicePixelRatioF()));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFrameShape(QFrame::Box);
    }
    QLabel::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFrameShape(QFrame::NoFrame);
        // A release outside the box only removes the frame, so dragging off the picture cancels
        // the click.
        if (rect().contains(event->position().toPoint())) {
            emit clicked();
        }
    }
    QLabel::mouseReleaseEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Only with no modifiers at all: Shift+Space and similar keys go to QLabel.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        event->modifiers() == Qt::NoModifier) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        // Two pixels of the highlight colour round the picture: seen on white and on pale blue.
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Drawn one pixel in, so the two-pixel pen centred on the line stays inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

}  // namespace karvela
