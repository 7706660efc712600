#pragma once

#include <QFrame>
#include <array>

#include "app/numeric_field.h"
#include "window_logic/load_selection.h"
#include "window_logic/unit_labels.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace karvela {

class PictureBox;

// One of the three load sections: a strip of four small load-case pictures with its scroll bar,
// the large picture of the chosen case (or the hint to choose one), and the input panel whose rows
// follow the case. Section 1's panel holds the boxes for L and Y; sections 2 and 3 mirror them in
// read-only labels.
//
// Controls that form an array of three (one per load) or four (one per strip picture) carry their
// index after an underscore in their objectName: txtA1_0 is a1 of load 1, picLoadScroll2_3 the
// fourth picture of strip 2, lblUnitDim_9 the a1 unit label of load 1.
class LoadSection : public QFrame {
    Q_OBJECT
public:
    // n is 1, 2 or 3.
    LoadSection(int n, char decimalSeparator, NumericKeyFilter::MessageSink tooLong,
                QWidget* parent = nullptr);

    int number() const { return n_; }
    int index() const { return n_ - 1; }

    // The strip's range for a support type; the bar returns to the first picture.
    void resetStrip(const LoadStripRange& range);
    // Four consecutive pictures from the bar's position.
    void fillPictureStrip();
    int stripTop() const;
    void setStripTop(int top);

    // The chosen case's large picture, captions and rows.
    void showLoadCase(int code, const LoadInputFields& fields);
    // No case shown: the large picture and the input panel go; the hint keeps what it had.
    void hideLoadCase();
    void showHint(bool visible);
    void showUnitLabels(const UnitLabelTexts& texts);
    // The pictures' accessible texts follow the window's language.
    void showLanguage(int languageOffset);

    // Texts of a1, a2, F1, F2.
    std::array<QString, kLoadRowCount> readLoadTexts() const;
    void showLoadText(LoadRow row, const QString& text);
    // Whether the chosen case shows a row, and the caption of the row's unit label (the one of
    // the row's kind for F1 and F2), as the report lists them.
    bool isRowShown(LoadRow row) const;
    QString rowUnitText(LoadRow row) const;
    QString lengthUnitText() const;
    // The read-only mirrors of L and Y in sections 2 and 3.
    void showFixedLength(const QString& text);
    void showFixedPosition(const QString& text);

private:
    // The frame's own parts: the panel places and fills them.
    friend class LoadsPanel;

    std::array<PictureBox*, kStripPictures> picLoadScroll{};
    QScrollBar* VScrollLoad = nullptr;
    PictureBox* picSelectedLoad = nullptr;
    QLabel* lblSelectLoadCase = nullptr;
    QFrame* loadProperties = nullptr;  // picLoadProperties1, framLoadProperties2/3
    QLineEdit* txtLength1 = nullptr;   // section 1 only
    QLineEdit* txtXcoordinaat = nullptr;
    QLabel* lblLfixed = nullptr;  // sections 2 and 3 only
    QLabel* lblXfixed = nullptr;

signals:
    void pictureClicked(int k);
    void loadTextChanged(LoadRow row, const QString& text);

private:
    void buildControls(char decimalSeparator, const NumericKeyFilter::MessageSink& tooLong);
    void configure();
    void connectControls();
    void placeRows(const LoadInputFields& fields);
    void describePictures();

    int n_;
    int languageOffset_ = 0;
    LoadStripRange range_;
    QFrame* strip_ = nullptr;
    QLabel* lengthCaption_ = nullptr;
    QLabel* positionCaption_ = nullptr;
    QLabel* lengthUnit_ = nullptr;
    QLabel* positionUnit_ = nullptr;
    // By LoadRow: caption label, box and length unit label (a1 and a2 only).
    std::array<QLabel*, kLoadRowCount> captions_{};
    std::array<QLineEdit*, kLoadRowCount> boxes_{};
    std::array<QLabel*, 2> lengthUnits_{};
    // Unit labels of F1 and F2: force, distributed load, moment (lblForce1/3/5 and 2/4/6).
    std::array<QLabel*, 3> f1Units_{};
    std::array<QLabel*, 3> f2Units_{};
};

}  // namespace karvela
