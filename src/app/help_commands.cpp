// The manual, the maker's website and mail, and the About box of the main window.
#include "app/help_commands.h"

#include <QMessageBox>
#include <QUrl>
#include <system_error>

#include "app/footer_panel.h"
#include "app/frm_karvela.h"
#include "app/my_msgbox.h"
#include "app/ui_text.h"
#include "errors/error_report.h"
#include "output/links.h"
#include "output/version_text.h"

namespace karvela {
namespace {

bool IsHelpFile(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

HelpCommands::HelpCommands(FrmKarvela& window, WindowEnvironment environment)
    : QObject(&window), window_(window), environment_(std::move(environment)) {}

void HelpCommands::FindHelpFile(const QString& language) {
    const std::filesystem::path path =
        environment_.files.helpFolder / (ToStdString(language) + ".html");
    // A language without its own manual keeps the one found before.
    if (IsHelpFile(path)) {
        strHelpFilePath_ = path;
    }
}

void HelpCommands::cmdHelp_Click() {
    if (!IsHelpFile(strHelpFilePath_)) {
        ShowMessage(UiText(kStringNoHelpFile, window_.languageOffset()), &window_);
        return;
    }
    const QString path = QString::fromStdString(strHelpFilePath_.string());
    if (!environment_.openUrl || environment_.openUrl(QUrl::fromLocalFile(path))) {
        return;
    }
    // The desktop found no program for the manual: the user learns which file to open by hand,
    // and the log which file the desktop was given.
    ShowMessage(UiText(kStringHelpNotOpened, window_.languageOffset()) + QLatin1Char('\n') + path,
                &window_);
    if (environment_.reporter == nullptr) {
        return;
    }
    ErrorRecord record;
    record.procedure = "frmKarvela.cmdHelp_Click";
    record.number = kErrorPathFileAccess;
    record.description = kErrorPathFileAccessText;
    record.variables.emplace_back("HTMLHelpFilePath=", strHelpFilePath_.string());
    environment_.reporter->Report(record);
}

void HelpCommands::picWWW_Click() {
    const bool dutch = window_.footerPanel()->languageName() == QStringLiteral("Nederlands");
    openLink(dutch ? kWebsiteDutch : kWebsiteEnglish);
}

void HelpCommands::picMail_Click() {
    openLink(kMailLink);
}

void HelpCommands::lblQuendal_Click() {
    QMessageBox box(&window_);
    box.setObjectName(QStringLiteral("frmAbout"));
    box.setWindowTitle(UiText(kStringAbout, window_.languageOffset()));
    box.setIconPixmap(window_.windowIcon().pixmap(64, 64));
    box.setText(QStringLiteral("Karvela " KARVELA_VERSION "\n") +
                UiText(kStringAboutPurpose, window_.languageOffset()) + QStringLiteral("\n\n") +
                ToQString(kCopyrightLine) + QLatin1Char('\n') +
                UiText(kStringAboutLicence, window_.languageOffset()) + QLatin1Char('\n') +
                UiText(kStringAboutLibraries, window_.languageOffset()));
    box.exec();
}

// A browser or mail program that does not start is not reported: there is nothing the user could
// do about it here.
void HelpCommands::openLink(std::string_view address) const {
    if (environment_.openUrl) {
        environment_.openUrl(QUrl(ToQString(address)));
    }
}

}  // namespace karvela
