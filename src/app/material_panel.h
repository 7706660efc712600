#pragma once

#include <QGroupBox>
#include <array>

#include "app/numeric_field.h"
#include "output/report_text.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace karvela {

// The frame "Material properties": the material list, Young's modulus and the maximum stress,
// and the button that opens the material editor. The window keeps the loaded list.
class MaterialPanel : public QGroupBox {
    Q_OBJECT
public:
    MaterialPanel(char decimalSeparator, NumericKeyFilter::MessageSink tooLong,
                  QWidget* parent = nullptr);

    // Replaces the entries; selects nothing.
    void showEntries(const QStringList& entries);
    // Selects an entry as a click would, so its handling runs once.
    void selectEntry(int row);
    // Selects an entry without its handling: the list was loaded again and the entry stands for
    // the material already chosen, whose values the boxes may hold as the user changed them.
    void showEntry(int row);
    void showUnitLabels(const QString& modulus, const QString& stress);
    // The chosen entry (-1 for none) and the list's length.
    int currentEntry() const;
    int entryCount() const;
    QString readModulusText() const;
    TypedNumber readModulusNumber() const;
    QString readStressText() const;
    // Writing a box runs its change handling, as typing would.
    void showModulusText(const QString& text);
    void showStressText(const QString& text);
    // The material lines of the clipboard report, from what the panel shows.
    void fillReport(ReportSnapshot& snapshot) const;
    void showTexts(int languageOffset);

    // True after a key typed into txtEmod: the next change of the modulus is the user's own
    // value. Values written from the list forget it.
    bool modulusTyped() const { return bEmodTyped_; }
    void forgetTypedModulus() { bEmodTyped_ = false; }

private:
    bool bEmodTyped_ = false;
    QListWidget* listMat = nullptr;
    QLabel* lblEmod = nullptr;
    QLineEdit* txtEmod = nullptr;
    QLabel* lblMaxStress = nullptr;
    QLineEdit* txtMaxStress = nullptr;
    std::array<QLabel*, 2> lblUnitMpa{};
    QPushButton* cmdEditMaterial = nullptr;

signals:
    // The chosen entry changed, by mouse or keyboard, or selectEntry ran.
    void materialClicked(int row);
    void youngsModulusChanged(TypedNumber typed);
    // The maximum stress box changed; nothing recalculates, the check reads it again.
    void maxStressChanged(const QString& text);
    void editMaterialClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(char decimalSeparator, const NumericKeyFilter::MessageSink& tooLong);
    void configure();
    void connectControls();

    char decimalSeparator_;
};

}  // namespace karvela
