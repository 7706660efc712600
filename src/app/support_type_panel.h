#pragma once

#include <QGroupBox>
#include <array>

#include "analysis/beam_state.h"

class QRadioButton;

namespace karvela {

class PictureBox;

// The frame "Support type": four option buttons, each with the picture of its supports, and the
// small picture that shows where Y is measured from.
class SupportTypePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SupportTypePanel(QWidget* parent = nullptr);

    // Selects an option as a click would, so its handling runs.
    void chooseSupportType(Support support);
    Support readSupportType() const;
    void showCaption(const QString& caption);
    // Names each option and its picture, and the position picture, in the language, so a screen
    // reader says which support it is: the options carry no text of their own.
    void describe(int languageOffset);
    // The support pictures and "YCOORDINAAT".
    void loadPictures();

private:
    QRadioButton* optSimpleSimple = nullptr;
    QRadioButton* optCantFree = nullptr;
    QRadioButton* optCantSimple = nullptr;
    QRadioButton* optCantCant = nullptr;
    PictureBox* picSimpleSimple = nullptr;
    PictureBox* picCantFree = nullptr;
    PictureBox* picCantSimple = nullptr;
    PictureBox* picCantCant = nullptr;
    PictureBox* picXcoordinaat = nullptr;

signals:
    // The user chose another support type, or the program chose one (then also the same again).
    void supportTypeChosen(Support support);

private:
    struct Option {
        Support support;
        QRadioButton* button;
        PictureBox* picture;
    };

    void buildControls();
    void configure();
    void connectControls();
    std::array<Option, 4> options() const;

    bool choosing_ = false;  // a choice made in code announces itself once
};

}  // namespace karvela
