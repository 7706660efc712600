// The menu bar above the frames: its place, its access keys against every caption of the window,
// and the actions that reach what a button already does.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "app/frame_geometry.h"
#include "app/frm_diagrams.h"
#include "gui_test_registry.h"
#include "window_logic/main_window_layout.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// The letter after a single '&' of a caption, upper-cased; none for a caption without one.
QChar AccessKey(const QString& caption) {
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] == QLatin1Char('&')) {
            if (caption[at + 1] != QLatin1Char('&')) {
                return caption[at + 1].toUpper();
            }
            ++at;  // "&&" shows one '&'
        }
    }
    return {};
}

// Every access key the frames' captions take: buttons, options, ticks, frame titles and the
// labels that lead to a box.
QSet<QChar> KeysOfTheFrames(const QWidget& client) {
    QSet<QChar> keys;
    const auto add = [&keys](const QString& caption) {
        if (const QChar key = AccessKey(caption); !key.isNull()) {
            keys.insert(key);
        }
    };
    for (const auto* button : client.findChildren<QAbstractButton*>()) {
        add(button->text());
    }
    for (const auto* frame : client.findChildren<QGroupBox*>()) {
        add(frame->title());
    }
    for (const auto* label : client.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            add(label->text());
        }
    }
    return keys;
}

QAction* Action(const QWidget& window, const char* name) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr) {
        qFatal("no action %s", name);
    }
    return action;
}

// The widget as it is drawn on a screen of the given density, children and all.
QImage Render(QWidget& widget, qreal ratio) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

void SaveOutput(const QImage& image, const QString& name) {
    QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
    QVERIFY(image.save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/") + name));
}

}  // namespace

class MenuBarTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // The bar takes its own height on top; every frame keeps its designed place below it.
    void theFramesKeepTheirPlacesBelowTheBar() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        window->show();
        auto* bar = Find<QMenuBar>(*window, "mnuBar");
        auto* client = Find<QWidget>(*window, "framClient");
        QCOMPARE(bar->geometry().top(), 0);
        QVERIFY(bar->height() > 0);
        QCOMPARE(client->geometry().top(), bar->geometry().bottom() + 1);
        QCOMPARE(window->height(), bar->height() + client->height());

        const MainWindowFrames frames = ArrangeMainWindow();
        QCOMPARE(client->size(),
                 QSize(TwipsToPixels(frames.windowWidth), TwipsToPixels(ClientHeight(frames))));
        QCOMPARE(Find<QWidget>(*window, "framLoads")->parentWidget(), client);
        QCOMPARE(Find<QWidget>(*window, "framLoads")->geometry(), TwipsGeometry(frames.loads));
        QCOMPARE(Find<QWidget>(*window, "framSupportType")->geometry(),
                 TwipsGeometry(frames.supportType));
    }

    // Alt with a menu's letter must open the menu, never jump to a box: no title takes a letter
    // a caption of the window has, in either language; inside a menu every item has its own.
    void accessKeysTakeNoLetterTheWindowUses() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        for (const int language : {0, 1}) {
            ChooseLanguage(*window, language);
            const QSet<QChar> used = KeysOfTheFrames(*Find<QWidget>(*window, "framClient"));
            QVERIFY(used.contains(QLatin1Char('S')));  // the captions were read
            QSet<QChar> titles;
            for (QAction* menuAction : Find<QMenuBar>(*window, "mnuBar")->actions()) {
                const QChar key = AccessKey(menuAction->text());
                QVERIFY2(!key.isNull(), qPrintable(menuAction->text()));
                QVERIFY2(!used.contains(key), qPrintable(menuAction->text()));
                QVERIFY2(!titles.contains(key), qPrintable(menuAction->text()));
                titles.insert(key);

                QSet<QChar> items;
                for (QAction* item : menuAction->menu()->actions()) {
                    if (item->isSeparator()) {
                        continue;
                    }
                    const QChar itemKey = AccessKey(item->text());
                    QVERIFY2(!itemKey.isNull(), qPrintable(item->text()));
                    QVERIFY2(!items.contains(itemKey), qPrintable(item->text()));
                    items.insert(itemKey);
                }
            }
        }
    }

    void captionsFollowTheLanguage() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        ChooseLanguage(*window, 1);
        QCOMPARE(Find<QMenu>(*window, "mnuFile")->title(), QStringLiteral("&Bestand"));
        QCOMPARE(Action(*window, "mnuEditCopyReport")->text(), QStringLiteral("&Kopieer rapport"));
        ChooseLanguage(*window, 0);
        QCOMPARE(Find<QMenu>(*window, "mnuFile")->title(), QStringLiteral("&File"));
        QCOMPARE(Action(*window, "mnuHelpAbout")->text(), QStringLiteral("&About Karvela"));
    }

    // Edit > Copy report gives the very text of the button; View > Diagrams and its F3 open the
    // window, also from a box that has the focus.
    void actionsReachWhatTheButtonsDo() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        QTest::mouseClick(Find<QPushButton>(*window, "cmdCopyClipboard"), Qt::LeftButton);
        const QString byButton = QGuiApplication::clipboard()->text();
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        Action(*window, "mnuEditCopyReport")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), byButton);
        QCOMPARE(guard_->takeMessages(),
                 QStringList(2, QStringLiteral("Data copied to the Clipboard.")));

        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* length = Find<QLineEdit>(*window, "txtLength1");
        length->setFocus();
        QTest::keyClick(length, Qt::Key_F3);
        QVERIFY(window->diagramsWindow() != nullptr);
        window->diagramsWindow()->close();
        QTRY_VERIFY(window->diagramsWindow() == nullptr);
        Action(*window, "mnuViewDiagrams")->trigger();
        QVERIFY(window->diagramsWindow() != nullptr);
        window->diagramsWindow()->close();

        Action(*window, "mnuViewElasticLine")->trigger();
        QVERIFY(window->elasticLineWindow() != nullptr);
    }

    // Pictures to look at: the window's top with its bar, and each menu open, in both languages;
    // the window also dark and at 2x.
    void rendersTheBarAndItsMenus() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        for (const int language : {0, 1}) {
            ChooseLanguage(*window, language);
            const QString suffix = language == 0 ? QStringLiteral("en") : QStringLiteral("nl");
            SaveOutput(Render(*window, 1.0), QStringLiteral("menu-window-%1.png").arg(suffix));
            for (const char* name : {"mnuFile", "mnuEdit", "mnuView", "mnuHelp"}) {
                auto* menu = Find<QMenu>(*window, QString::fromLatin1(name));
                menu->popup(window->mapToGlobal(QPoint(0, 0)));
                QTRY_VERIFY(menu->isVisible());
                SaveOutput(Render(*menu, 1.0),
                           QStringLiteral("menu-%1-%2.png").arg(QLatin1String(name), suffix));
                menu->hide();
            }
        }
        QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            dark.setColor(role, QColor(238, 238, 236));
        }
        window->setPalette(dark);
        SaveOutput(Render(*window, 2.0), QStringLiteral("menu-window-dark@2x.png"));
    }

    void aboutNamesTheVersionAndTheLicence() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        Action(*window, "mnuHelpAbout")->trigger();
        const QStringList shown = guard_->takeMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(QStringLiteral(KARVELA_VERSION)), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains(QStringLiteral("MIT")), qPrintable(shown[0]));
    }
};

KARVELA_GUI_TEST(MenuBarTest);

}  // namespace karvela::testing

#include "menu_bar_test.moc"
