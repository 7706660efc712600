#include "app/report_title_dialog.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/set_form_colors.h"
#include "app/ui_text.h"
#include "persistence/view_settings.h"

namespace karvela {
namespace {

constexpr const char* kProjectKey = "report.project";
constexpr const char* kPartKey = "report.part";
constexpr const char* kEngineerKey = "report.engineer";
constexpr const char* kDateKey = "report.date";
constexpr const char* kDateStoredOnKey = "report.dateStoredOn";  // ISO 8601 day

// A field longer than this is cut: a title block is one line per field.
constexpr int kFieldLength = 120;

std::string Storable(std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, ' ');
    return text;
}

std::string Today() {
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

}  // namespace

ReportTitleDialog::ReportTitleDialog(int languageOffset, QWidget* parent, const QLocale& locale)
    : QDialog(parent), locale_(locale) {
    buildControls();
    configure(languageOffset);
}

void ReportTitleDialog::buildControls() {
    lblTitleHint_ = new QLabel(this);
    lblProject_ = new QLabel(this);
    lblPart_ = new QLabel(this);
    lblEngineer_ = new QLabel(this);
    lblDate_ = new QLabel(this);
    txtProject_ = new QLineEdit(this);
    txtPart_ = new QLineEdit(this);
    txtEngineer_ = new QLineEdit(this);
    txtDate_ = new QLineEdit(this);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout;
    form->addRow(lblProject_, txtProject_);
    form->addRow(lblPart_, txtPart_);
    form->addRow(lblEngineer_, txtEngineer_);
    form->addRow(lblDate_, txtDate_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitleHint_);
    layout->addLayout(form);
    layout->addWidget(buttons_);
}

void ReportTitleDialog::configure(int languageOffset) {
    setObjectName(QStringLiteral("frmReportTitle"));
    lblTitleHint_->setObjectName(QStringLiteral("lblTitleHint"));
    lblProject_->setObjectName(QStringLiteral("lblProject"));
    lblPart_->setObjectName(QStringLiteral("lblPart"));
    lblEngineer_->setObjectName(QStringLiteral("lblEngineer"));
    lblDate_->setObjectName(QStringLiteral("lblDate"));
    txtProject_->setObjectName(QStringLiteral("txtProject"));
    txtPart_->setObjectName(QStringLiteral("txtPart"));
    txtEngineer_->setObjectName(QStringLiteral("txtEngineer"));
    txtDate_->setObjectName(QStringLiteral("txtDate"));
    buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdTitleOK"));
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdTitleCancel"));

    setWindowTitle(UiText(kStringTitleBlockCaption, languageOffset));
    lblTitleHint_->setText(UiText(kStringTitleBlockHint, languageOffset));
    lblTitleHint_->setWordWrap(true);
    const std::pair<QLabel*, int> labels[] = {{lblProject_, kStringTitleProjectField},
                                              {lblPart_, kStringTitlePartField},
                                              {lblEngineer_, kStringTitleEngineerField},
                                              {lblDate_, kStringTitleDateField}};
    for (const auto& [label, id] : labels) {
        label->setText(UiText(id, languageOffset));
    }
    lblProject_->setBuddy(txtProject_);
    lblPart_->setBuddy(txtPart_);
    lblEngineer_->setBuddy(txtEngineer_);
    lblDate_->setBuddy(txtDate_);
    for (QLineEdit* box : {txtProject_, txtPart_, txtEngineer_, txtDate_}) {
        box->setMaxLength(kFieldLength);
        box->setMinimumWidth(260);
    }
    SetFormColors(this);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ReportTitleDialog::showTitle(const ReportTitleBlock& title) {
    txtProject_->setText(ToQString(title.project));
    txtPart_->setText(ToQString(title.part));
    txtEngineer_->setText(ToQString(title.engineer));
    txtDate_->setText(title.date.empty()
                          ? locale_.toString(QDate::currentDate(), QLocale::ShortFormat)
                          : ToQString(title.date));
}

ReportTitleBlock ReportTitleDialog::readTitle() const {
    const auto read = [](const QLineEdit* box) { return ToStdString(box->text().trimmed()); };
    return {read(txtProject_), read(txtPart_), read(txtEngineer_), read(txtDate_)};
}

ReportTitleBlock LoadTitleBlock(const std::filesystem::path& settingsFolder,
                                ErrorReporter* reporter) {
    const ViewSettings view = LoadViewSettings(settingsFolder, reporter);
    const bool storedToday = view.Get(kDateStoredOnKey) == Today();
    return {view.Get(kProjectKey).value_or(""), view.Get(kPartKey).value_or(""),
            view.Get(kEngineerKey).value_or(""),
            storedToday ? view.Get(kDateKey).value_or("") : std::string()};
}

bool StoreTitleBlock(const std::filesystem::path& settingsFolder, const ReportTitleBlock& title,
                     ErrorReporter* reporter) {
    ViewSettings changes;
    changes.Set(kProjectKey, Storable(title.project));
    changes.Set(kPartKey, Storable(title.part));
    changes.Set(kEngineerKey, Storable(title.engineer));
    changes.Set(kDateKey, Storable(title.date));
    changes.Set(kDateStoredOnKey, Today());
    return StoreViewSettings(settingsFolder, changes, reporter);
}

}  // namespace karvela
