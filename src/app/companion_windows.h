#pragma once

#include <QObject>
#include <QPointer>

#include "app/window_environment.h"

namespace karvela {

class FrmDiagrams;
class FrmElasticLine;
class FrmKarvela;
class FrmMat;

// The main window's companion windows: the material editor, the elastic-line plot and the
// diagrams. Each lives on its own (not modal) and deletes itself when closed; only a guarded
// pointer is held, so a closed window is never touched again. The plots are given every
// recalculation's results and blanked with the result labels.
class CompanionWindows : public QObject {
    Q_OBJECT
public:
    CompanionWindows(FrmKarvela& window, WindowEnvironment environment);

    // The windows while they are open, none otherwise.
    FrmMat* materialEditor() const;
    FrmElasticLine* elasticLineWindow() const;
    FrmDiagrams* diagramsWindow() const;
    // True while the elastic-line window is open.
    bool elasticLineVisible() const { return bElineVisible_; }

    void cmdEditMaterial_Click();
    void cmdShowEline_Click();
    void cmdShowDiagrams_Click();
    // Redraws the open plots with the last results.
    void DrawElasticLine();
    void DrawDiagrams();
    // Blanks the open plots.
    void clearPlots();
    void SetLanguage(int languageOffset);

private:
    FrmKarvela& window_;
    WindowEnvironment environment_;
    QPointer<FrmMat> frmMat_;
    QPointer<FrmElasticLine> frmElasticLine_;
    bool bElineVisible_ = false;  // the elastic-line window is open
    QPointer<FrmDiagrams> frmDiagrams_;
};

}  // namespace karvela
