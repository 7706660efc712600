#pragma once

#include <QFrame>

class QCheckBox;
class QPushButton;

namespace karvela {

// The button band: the elastic line, the diagrams, the clipboard report, help, exit, and "Save"
// for the settings.
class ButtonsPanel : public QFrame {
    Q_OBJECT
public:
    explicit ButtonsPanel(QWidget* parent = nullptr);

    void loadPictures();
    void showTexts(int languageOffset);

    bool saveSettingsTicked() const;
    void setSaveSettingsTicked(bool ticked);

signals:
    void showElasticLineClicked();
    void showDiagramsClicked();
    void copyReportClicked();
    void helpClicked();
    void exitClicked();

private:
    QPushButton* cmdShowEline = nullptr;
    QPushButton* cmdShowDiagrams = nullptr;
    QPushButton* cmdCopyClipboard = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdExit = nullptr;
    QCheckBox* chkSaveSettings = nullptr;

    void buildControls();
    void configure();
    void connectControls();
};

}  // namespace karvela
