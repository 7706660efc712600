// The window's stored inputs and its language: what closing stores, and the language box.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "app/buttons_panel.h"
#include "app/elastic_line_window.h"
#include "app/footer_panel.h"
#include "app/frm_karvela.h"
#include "app/loads_panel.h"
#include "app/material_panel.h"
#include "app/results_panel.h"
#include "app/support_type_panel.h"
#include "app/ui_text.h"
#include "app/unit_selection_panel.h"
#include "persistence/settings_file.h"
#include "window_logic/twips.h"

namespace karvela {

WindowSettings FrmKarvela::currentSettings() const {
    WindowSettings settings;
    const Support support = supportType_->readSupportType();
    settings.support = support == Support::None ? Support::CantFree : support;
    settings.profile = crossSection_->readMode();
    settings.userShape = cross_.iUserCrossSection - 1;
    for (int k = 0; k < 4; ++k) {
        settings.dimUD[k] = ToStdString(crossSection_->readDimText(k));
    }
    settings.iyFixed = ToStdString(crossSection_->txtIyFixed->text());
    settings.eFixed = ToStdString(crossSection_->txteFixed->text());
    settings.standardProfile = crossSection_->listStandardProfiles->currentRow();
    settings.profileProperty = crossSection_->listSPdim->currentRow();
    settings.length = ToStdString(loads_->readLength());
    settings.x = ToStdString(loads_->readPosition());
    for (int s = 0; s < kSlotCount; ++s) {
        settings.loadCase[s] = state_.loadCase(s);
        const auto texts = loads_->readLoadTexts(s);
        settings.loads[s] = {ToStdString(texts[0]), ToStdString(texts[1]), ToStdString(texts[2]),
                             ToStdString(texts[3])};
    }
    settings.youngsModulus = ToStdString(material_->txtEmod->text());
    settings.maxStress = ToStdString(material_->txtMaxStress->text());
    settings.material = std::max(material_->listMat->currentRow(), 0);
    settings.si = system_ == units::UnitSystem::SI;
    settings.newton = force_ == units::ForceUnit::Small;
    settings.language = footer_->cboTaal->currentIndex();
    settings.save = buttons_->chkSaveSettings->isChecked();
    const QRect frame = frameGeometry();
    settings.windowLeft = PixelsToTwips(frame.x());
    settings.windowTop = PixelsToTwips(frame.y());
    settings.windowWidth = PixelsToTwips(frame.width());
    settings.windowHeight = PixelsToTwips(frame.height());
    return settings;
}

bool FrmKarvela::WriteSettings() {
    // A failed write is reported by the write itself, once; closing goes on regardless.
    return StoreSettings(environment_.files.settingsFolder, currentSettings(),
                         environment_.reporter);
}

void FrmKarvela::closeEvent(QCloseEvent* event) {
    if (!settingsWritten_) {
        settingsWritten_ = true;
        WriteSettings();
    }
    QWidget::closeEvent(event);
}

void FrmKarvela::cboTaal_Click() {
    const int index = footer_->cboTaal->currentIndex();
    const QString language =
        index >= 0 ? footer_->cboTaal->itemText(index) : QStringLiteral("English");
    ApplyLanguage(language);
}

void FrmKarvela::ApplyLanguage(const QString& language) {
    const int previous = languageOffset_;
    const int offset = LanguageOffset(ToStdString(language));
    // A reason shown for missing results is carried over into the new language.
    QString reason = resultsPanel_->readNoResults();
    const QString oldPrefix = UiText(kStringSeeLoadCase + previous);
    if (reason.startsWith(oldPrefix)) {
        reason = UiText(kStringSeeLoadCase + offset) + reason.mid(oldPrefix.size());
    } else if (reason == UiText(kStringNoLoadCase + previous)) {
        reason = UiText(kStringNoLoadCase + offset);
    }
    const bool noResultsShown = !resultsPanel_->resultsShown();
    languageOffset_ = offset;
    showTexts();
    if (noResultsShown) {
        resultsPanel_->showNoResults(reason);
    }
    strMatPrompt_ = UiText(kStringSelectMaterial + offset);
    FillMatProperties();
    FindHelpFile(language);
    if (frmElasticLine_ != nullptr) {
        frmElasticLine_->SetLanguage(offset);
    }
}

}  // namespace karvela
