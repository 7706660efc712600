/*
 * Filters key presses on each picture of a strip and gives the focus policy to exactly one picture
 * at a time, so the strip is a single Tab stop. current_ moves only among the pictures up to the
 * last one that shows something. At either end an arrow key moves the scroll bar by one step and
 * current_ stays where it is. Every handled navigation key is eaten, even when nothing can move.
 */
#include "app/picture_strip_keys.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "app/picture_box.h"

namespace karvela {

PictureStripKeys::PictureStripKeys(std::vector<PictureBox*> pictures, QScrollBar* bar,
                                   QObject* parent)
    : QObject(parent), pictures_(std::move(pictures)), bar_(bar) {
    for (PictureBox* picture : pictures_) {
        picture->installEventFilter(this);
    }
    // Picture 0 becomes the Tab stop without taking the focus. With no pictures, moveTo indexes
    // nothing because focus is false.
    moveTo(0, false);
}

int PictureStripKeys::lastShown() const {
    // When no picture shows anything this stays 0. For example, numbers {3, 5, 0, 0} give 1.
    int last = 0;
    for (int k = 0; k < static_cast<int>(pictures_.size()); ++k) {
        if (pictures_[static_cast<std::size_t>(k)]->pictureNumber() > 0) {
            last = k;
        }
    }
    return last;
}

void PictureStripKeys::moveTo(int k, bool focus) {
    current_ = k;
    for (int i = 0; i < static_cast<int>(pictures_.size()); ++i) {
        // StrongFocus on picture k alone means Tab enters the strip once, at that picture.
        pictures_[static_cast<std::size_t>(i)]->setFocusPolicy(i == k ? Qt::StrongFocus
                                                                      : Qt::NoFocus);
    }
    if (focus) {
        pictures_[static_cast<std::size_t>(k)]->setFocus(Qt::OtherFocusReason);
    }
}

bool PictureStripKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Combinations with Ctrl, Alt or Meta pass through; Shift does not stop the arrows.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const int last = lastShown();
    switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (current_ < last) {
                moveTo(current_ + 1, true);
            } else if (bar_->value() < bar_->maximum()) {
                bar_->setValue(bar_->value() + 1);
            }
            return true;
        case Qt::Key_Up:
        case Qt::Key_Left:
            if (current_ > 0) {
                moveTo(current_ - 1, true);
            } else if (bar_->value() > bar_->minimum()) {
                bar_->setValue(bar_->value() - 1);
            }
            return true;
        case Qt::Key_Home:
            bar_->setValue(bar_->minimum());
            moveTo(0, true);
            return true;
        case Qt::Key_End:
            bar_->setValue(bar_->maximum());
            // lastShown is computed again after the bar moves, not taken from last, so it counts
            // the pictures as they stand after scrolling.
            moveTo(lastShown(), true);
            return true;
        default:
            break;
    }
    (void)watched;
    // Any other key, Enter and Space included, reaches the PictureBox's own handling.
    return false;
}

}  // namespace karvela
