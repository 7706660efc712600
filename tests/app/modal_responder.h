#pragma once

// The one answerer of the modal windows a widget test opens. Qt's modal windows run their own
// event loop, so a test cannot click them in line; the responder looks for one every few
// milliseconds and answers it by a table of rules.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace karvela::testing {

class ModalResponder : public QObject {
public:
    // What `seen` keeps of a window a rule answered: its objectName, or the text it showed.
    enum class Keep { Name, Text };

    // Looks every `milliseconds`.
    explicit ModalResponder(int milliseconds = 10) {
        connect(&timer_, &QTimer::timeout, this, &ModalResponder::respond);
        timer_.start(milliseconds);
    }

    // A window of this objectName gets `action`. Rules are tried in the order they were given.
    void onName(const QString& objectName, std::function<void(QWidget&)> action,
                Keep keep = Keep::Name) {
        rules_.push_back({[objectName](QWidget& modal) { return modal.objectName() == objectName; },
                          std::move(action), keep});
    }

    // A window of type `Window` (or derived from it) gets `action`.
    template <typename Window>
    void onType(std::function<void(Window&)> action, Keep keep = Keep::Name) {
        rules_.push_back({[](QWidget& modal) { return qobject_cast<Window*>(&modal) != nullptr; },
                          [action = std::move(action)](QWidget& modal) {
                              action(*qobject_cast<Window*>(&modal));
                          },
                          keep});
    }

    // Every window answered, in order: as its rule keeps it, by its text when no rule did.
    QStringList seen;

    // The texts of the windows no rule was given for, since the last call. Each was recorded
    // and dismissed, so a test fails on what it saw instead of hanging on it.
    QStringList takeMessages() { return std::exchange(unexpected_, {}); }

    // A message box's text, the program's own message's label, or else the window's name.
    static QString TextOf(QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            return box->text();
        }
        if (auto* label = modal.findChild<QLabel*>(QStringLiteral("lblMsgBox"))) {
            return label->text();
        }
        return modal.objectName();
    }

    // What the window's close button does: a dialog is rejected, anything else closed.
    static void Dismiss(QWidget& modal) {
        if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
            dialog->reject();
        } else {
            modal.close();
        }
    }

private:
    struct Rule {
        std::function<bool(QWidget&)> matches;
        std::function<void(QWidget&)> action;
        Keep keep;
    };

    void respond() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        for (const Rule& rule : rules_) {
            if (rule.matches(*modal)) {
                seen << (rule.keep == Keep::Text ? TextOf(*modal) : modal->objectName());
                rule.action(*modal);
                return;
            }
        }
        const QString text = TextOf(*modal);
        seen << text;
        unexpected_ << text;
        Dismiss(*modal);
    }

    QTimer timer_;
    std::vector<Rule> rules_;
    QStringList unexpected_;
};

}  // namespace karvela::testing
