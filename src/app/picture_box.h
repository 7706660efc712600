#pragma once

#include <QLabel>

namespace karvela {

// A picture box: shows a picture at its own size, reports clicks, and while the mouse button is
// held down draws a thin border, so a click on a support or load-case picture is felt. One that
// takes the focus (a strip's picture) draws a focus mark and takes Enter or Space as a click.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);

    // Picture by number or name at the box's screen density; a null pixmap empties the box.
    void showPicture(int number);
    void showNamedPicture(const QString& name);
    // The number last shown, 0 for none; tests read which case a box shows.
    int pictureNumber() const { return pictureNumber_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int pictureNumber_ = 0;
};

}  // namespace karvela
