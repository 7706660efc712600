#pragma once

#include <QFrame>

class QComboBox;
class QLabel;

namespace karvela {

class PictureBox;

// The footer band: the language box, the program's name and version, and the mail and website
// pictures. The pictures and the name show a hand over them: a click opens a link, or, on the
// name, the About box.
class FooterPanel : public QFrame {
    Q_OBJECT
public:
    FooterPanel(int mailLeft, int wwwLeft, QWidget* parent = nullptr);

    // The entries "English" and "Nederlands", nothing chosen.
    void fillLanguages();
    void loadPictures();
    void showTexts(int languageOffset);

    // Position and text of the chosen language entry (-1 and empty while none is chosen).
    int languageIndex() const;
    QString languageName() const;
    int languageCount() const;
    // Shows an entry as chosen without announcing it.
    void showLanguage(int index);

signals:
    // The program's name was clicked.
    void aboutRequested();
    void mailClicked();
    void websiteClicked();
    // The user chose a language entry.
    void languageChosen(int index);

private:
    QComboBox* cboTaal = nullptr;
    QLabel* lblQuendal = nullptr;
    PictureBox* picMail = nullptr;
    PictureBox* picWWW = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void configure(int mailLeft, int wwwLeft);
};

}  // namespace karvela
