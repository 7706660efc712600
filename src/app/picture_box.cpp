#include "app/picture_box.h"

#include <QMouseEvent>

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
        if (rect().contains(event->position().toPoint())) {
            emit clicked();
        }
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace karvela
