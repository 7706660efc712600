#pragma once

#include <QFrame>

class QComboBox;
class QLabel;

namespace karvela {

class PictureBox;

// The footer band: the language box, the program's name and version, and the mail and website
// pictures. Choosing a language, mailing and visiting come with their own features; until then
// the language box shows its entries but is not offered.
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
