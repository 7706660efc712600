#pragma once

#include <QObject>
#include <vector>

class QScrollBar;

namespace karvela {

class PictureBox;

// Keyboard use of a strip of small pictures with its scroll bar (the load-case strips and the
// shape strip): the strip is one Tab stop, held by one picture at a time; the arrow keys move
// along the strip and scroll it at its ends, Home and End go to its first and last picture, and
// Enter or Space on a picture picks it as a click does (PictureBox). The picture with the focus
// draws its mark.
class PictureStripKeys : public QObject {
    Q_OBJECT
public:
    PictureStripKeys(std::vector<PictureBox*> pictures, QScrollBar* bar, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hands the strip's Tab stop to picture k, with the focus when the strip has it.
    void moveTo(int k, bool focus);
    // The last picture that shows something.
    int lastShown() const;

    std::vector<PictureBox*> pictures_;
    QScrollBar* bar_;
    int current_ = 0;
};

}  // namespace karvela
