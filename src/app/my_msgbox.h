#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace karvela {

// The program's own message window: the text in one label that sizes itself, an OK button below
// it, the window sized around both. Modal; it exists only while it is shown.
class MyMsgbox : public QDialog {
    Q_OBJECT
public:
    explicit MyMsgbox(const QString& text, QWidget* parent = nullptr);

    QLabel* lblMsgBox = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    void buildControls();
    void configure(const QString& text);
    void connectControls();
};

// Shows `text` modally and returns when the user has closed the window, or when `parent` was
// deleted meanwhile (a caller that may be closed from code checks that it still exists).
void ShowMessage(const QString& text, QWidget* parent = nullptr);

}  // namespace karvela
