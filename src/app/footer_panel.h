#pragma once

#include <QFrame>

class QComboBox;
class QLabel;

namespace karvela {

class PictureBox;

// The footer band: the language box, the program's name and version, and the mail and website
// pictures, which show a hand over them since a click opens a link.
class FooterPanel : public QFrame {
    Q_OBJECT
public:
    FooterPanel(int mailLeft, int wwwLeft, QWidget* parent = nullptr);

    // The entries "English" and "Nederlands", nothing chosen.
    void fillLanguages();
    void loadPictures();
    void showTexts(int languageOffset);

    QComboBox* cboTaal = nullptr;
    QLabel* lblQuendal = nullptr;
    PictureBox* picMail = nullptr;
    PictureBox* picWWW = nullptr;

private:
    void buildControls();
    void configure(int mailLeft, int wwwLeft);
};

}  // namespace karvela
