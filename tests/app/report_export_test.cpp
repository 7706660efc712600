// karvela --export-pdf in this process: the PDF of a case file is made without a main window and
// reads as the one the window made (texts kept in export_pdf/ beside the case files).
#include "app/report_export.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "app/report_commands.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {
namespace {

// Every window that receives an event while it watches: a main window, shown or not, gets one as
// soon as its title is set.
class WindowWatch : public QObject {
public:
    WindowWatch() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            before_.insert(widget);
        }
        qApp->installEventFilter(this);
    }
    ~WindowWatch() override { qApp->removeEventFilter(this); }

    QStringList seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            QWidget* window = widget->window();
            const QString name = window->objectName().isEmpty()
                                     ? QString::fromLatin1(window->metaObject()->className())
                                     : window->objectName();
            if (!before_.contains(window) && !seen_.contains(name)) {
                seen_ << name;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSet<QWidget*> before_;
    QStringList seen_;
};

QString PdfText(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!process.waitForFinished(30000)) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString FileText(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class ReportExportTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void thePdfIsMadeWithoutAMainWindow_data() {
        QTest::addColumn<QString>("name");
        // A profile in kN whose material this list does not have; a case written by a script;
        // an overhang (802) with its own limits; a load beyond the beam, which gives no results.
        for (const char* name : {"propped_cantilever", "beam", "overhang", "beyond"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void thePdfIsMadeWithoutAMainWindow() {
        QFETCH(QString, name);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        const std::filesystem::path data = KARVELA_EXPORT_CASES_DIR;
        const std::filesystem::path casePath = data / (name.toStdString() + ".karvela");
        const std::filesystem::path pdf = ScratchFolder() / "report.pdf";
        RecordingReporter reporter;
        WindowEnvironment environment = TestEnvironment(&reporter);
        bool placed = false;
        environment.workArea = [&placed] {
            placed = true;
            return QRect(0, 0, 1280, 800);
        };

        int status = -1;
        QStringList windows;
        {
            const WindowWatch watch;
            status = ExportReportFromCommandLine(QString::fromStdString(casePath.string()),
                                                 QString::fromStdString(pdf.string()), environment);
            windows = watch.seen();
        }
        QCOMPARE(status, 0);
        QCOMPARE(windows, QStringList());
        QVERIFY(!placed);
        for (QWidget* widget : QApplication::allWidgets()) {
            QVERIFY(widget->objectName() != QLatin1String("frmKarvela"));
        }

        QString text = PdfText(pdf);
        const QString today =
            environment.locale.toString(QDate::currentDate(), QLocale::ShortFormat);
        text.replace(QStringLiteral("Date: ") + today, QStringLiteral("Date: <today>"));
        text.replace(QStringLiteral("Karvela " KARVELA_VERSION),
                     QStringLiteral("Karvela <version>"));
        QCOMPARE(text, FileText(data / (name.toStdString() + ".txt")));
    }

    // The window's list names the material of a case by its position among entries sorted with
    // the prompt of the language; the PDF made without the window names the same one.
    void thePdfOfAListedMaterialReadsAsTheWindowsPdf_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("language");
        QTest::newRow("sorted before the prompt")
            << QStringLiteral("Aluminum, 6061-T6 HV=107") << 0;
        QTest::newRow("first entry") << QStringLiteral("Aluminum, 5052-H32 HV=68") << 0;
        QTest::newRow("sorted after the prompt") << QStringLiteral("Timber, C24 softwood") << 0;
        QTest::newRow("Dutch") << QStringLiteral("Timber, C24 softwood") << 1;
    }

    void thePdfOfAListedMaterialReadsAsTheWindowsPdf() {
        QFETCH(QString, material);
        QFETCH(int, language);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        QString text = FileText(std::filesystem::path(KARVELA_EXPORT_CASES_DIR) /
                                "propped_cantilever.karvela");
        text.replace(QStringLiteral("Structural steel, S235 t<=40mm"), material);
        const std::filesystem::path folder = ScratchFolder();
        const std::filesystem::path casePath = folder / "listed.karvela";
        std::ofstream(casePath, std::ios::binary) << text.toStdString();
        RecordingReporter reporter;
        const WindowEnvironment environment = TestEnvironment(&reporter);
        {
            // The language the user left the window in is the one the export reads.
            auto window = MakeWindow(environment);
            ChooseLanguage(*window, language);
            QVERIFY(window->WriteSettings());
        }
        const QString today =
            environment.locale.toString(QDate::currentDate(), QLocale::ShortFormat);

        auto window = MakeWindow(environment);
        QString refusal;
        QVERIFY2(window->openCaseFile(QString::fromStdString(casePath.string()), refusal),
                 qPrintable(refusal));
        guard_->takeMessages();
        const std::filesystem::path shownPdf = folder / "window.pdf";
        ReportContext context;
        context.decimalSeparator = environment.decimalSeparator;
        context.locale = environment.locale;
        ReportCommands commands(*window, context);
        QVERIFY(commands.writePdf(shownPdf, {"", "", "", today.toStdString()}));

        const std::filesystem::path madePdf = folder / "export.pdf";
        QCOMPARE(ExportReportFromCommandLine(QString::fromStdString(casePath.string()),
                                             QString::fromStdString(madePdf.string()), environment),
                 0);
        QCOMPARE(PdfText(madePdf), PdfText(shownPdf));
    }
};

KARVELA_GUI_TEST(ReportExportTest);

}  // namespace karvela::testing

#include "report_export_test.moc"
