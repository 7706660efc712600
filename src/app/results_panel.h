#pragma once

#include <QWidget>
#include <array>

#include "analysis/result_format.h"

class QGroupBox;
class QLabel;

namespace karvela {

class CheckPanel;

// The results band: the frame "Results" with the nine values and their units, and the frame
// "No results" laid exactly over it with the line that says why there are none. One of the two
// is visible at a time.
class ResultsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPanel(QWidget* parent = nullptr);

    // Label text, tooltip and unit of each value.
    void showResults(const std::array<FormattedResult, kResultFieldCount>& results);
    // Empties the nine value labels (ClearResults).
    void clearResults();
    // The Results frame instead of the No-results frame.
    void showResultsFrame();
    void showNoResults(const QString& reason);
    void showTexts(int languageOffset);

    QString readNoResults() const;
    bool resultsShown() const;
    // A result's value and unit as shown.
    QString valueText(ResultField field) const;
    QString unitText(ResultField field) const;
    // The check area beside "At position Y", a panel of its own inside the Results frame.
    CheckPanel* checkPanel() const { return check_; }

private:
    QGroupBox* framResults = nullptr;
    QGroupBox* framMaximum = nullptr;
    QGroupBox* framAtX = nullptr;
    QGroupBox* framNoResults = nullptr;
    QLabel* lblNoResults = nullptr;

    QLabel* valueLabel(ResultField field) const { return values_[static_cast<int>(field)]; }
    QLabel* unitLabel(ResultField field) const { return units_[static_cast<int>(field)]; }
    void buildControls();
    void configure();

    CheckPanel* check_ = nullptr;
    std::array<QLabel*, kResultFieldCount> values_{};
    std::array<QLabel*, kResultFieldCount> units_{};
    // Deflection, slope and stress captions of each group, and the three "Position:" labels.
    std::array<QLabel*, 3> maximumCaptions_{};
    std::array<QLabel*, 3> atXCaptions_{};
    std::array<QLabel*, 3> positionCaptions_{};
};

}  // namespace karvela
