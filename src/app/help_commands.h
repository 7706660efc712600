#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <string_view>

#include "app/window_environment.h"

namespace karvela {

class FrmKarvela;

// The main window's help button and menu: the manual of the window's language, the maker's
// website and mail, and the About box.
class HelpCommands : public QObject {
    Q_OBJECT
public:
    HelpCommands(FrmKarvela& window, WindowEnvironment environment);

    // The manual the help button opens: of the current language, else the last one found; empty
    // until one is found.
    const std::filesystem::path& helpFilePath() const { return strHelpFilePath_; }
    // Takes the manual of `language` from the manuals' folder when it is there.
    void FindHelpFile(const QString& language);
    void cmdHelp_Click();
    void picWWW_Click();
    void picMail_Click();
    // The program's name, version, licence and libraries, in the window's language.
    void lblQuendal_Click();

private:
    void openLink(std::string_view address) const;

    FrmKarvela& window_;
    WindowEnvironment environment_;
    std::filesystem::path strHelpFilePath_;
};

}  // namespace karvela
