/*
 * Builds the footer strip: a label showing the Karvela version, two picture links and a language
 * combo box, all placed with twips-based geometry. The panel re-emits their clicks and choices as
 * its own signals. The constructor creates the children, configures them, then wires their
 * signals. Language items, pictures and tooltip texts are filled by separate calls. Label clicks
 * arrive through an event filter, because a QLabel has no clicked signal.
 */
#include "app/footer_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "app/frame_geometry.h"
#include "app/picture_box.h"
#include "app/ui_text.h"

namespace karvela {

FooterPanel::FooterPanel(int mailLeft, int wwwLeft, QWidget* parent) : QFrame(parent) {
    // buildControls has to run before configure, because configure uses every child pointer.
    buildControls();
    configure(mailLeft, wwwLeft);
    connect(picMail, &PictureBox::clicked, this, &FooterPanel::mailClicked);
    connect(picWWW, &PictureBox::clicked, this, &FooterPanel::websiteClicked);
    // activated fires only when the user picks an item, so showLanguage setting the index in code
    // does not emit languageChosen.
    connect(cboTaal, &QComboBox::activated, this, &FooterPanel::languageChosen);
}

void FooterPanel::buildControls() {
    lblQuendal = new QLabel(this);
    picMail = new PictureBox(QStringLiteral("picMail"), this);
    picWWW = new PictureBox(QStringLiteral("picWWW"), this);
    cboTaal = new QComboBox(this);
}

void FooterPanel::configure(int mailLeft, int wwwLeft) {
    setObjectName(QStringLiteral("framQuendal"));
    setFrameShape(QFrame::NoFrame);
    lblQuendal->setObjectName(QStringLiteral("lblQuendal"));
    lblQuendal->setGeometry(TwipsGeometry(90, 180, 2460, 255));
    lblQuendal->setText(QStringLiteral("Karvela %1").arg(QStringLiteral(KARVELA_VERSION)));
    picMail->setGeometry(TwipsGeometry(mailLeft, 135, 300, 300));
    picWWW->setGeometry(TwipsGeometry(wwwLeft, 135, 300, 300));
    for (QWidget* link : std::initializer_list<QWidget*>{picMail, picWWW, lblQuendal}) {
        link->setCursor(Qt::PointingHandCursor);
    }
    // The filter turns a left-button release on the label into aboutRequested.
    lblQuendal->installEventFilter(this);
    cboTaal->setObjectName(QStringLiteral("cboTaal"));
    cboTaal->setGeometry(TwipsGeometry(4380, 120, 1935, 330));
    cboTaal->setPlaceholderText(QStringLiteral("Select language"));
}

void FooterPanel::fillLanguages() {
    cboTaal->clear();
    cboTaal->addItems({QStringLiteral("English"), QStringLiteral("Nederlands")});
    // An index of -1 selects no item, so the placeholder text shows until a language is chosen.
    cboTaal->setCurrentIndex(-1);
}

void FooterPanel::loadPictures() {
    picMail->showNamedPicture(QStringLiteral("picMail"));
    picWWW->showNamedPicture(QStringLiteral("picWWW"));
}

void FooterPanel::showTexts(int languageOffset) {
    picWWW->setToolTip(UiText(kStringVisitWebsite, languageOffset));
    picMail->setToolTip(UiText(kStringSendEmail, languageOffset));
    // The accessible names copy the tooltips, so each tooltip must be set just above.
    picWWW->setAccessibleName(picWWW->toolTip());
    picMail->setAccessibleName(picMail->toolTip());
    lblQuendal->setToolTip(UiText(kStringAbout, languageOffset));
}

bool FooterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblQuendal && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit aboutRequested();
        // Returning true consumes the release, so the label gets no further handling of it.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

int FooterPanel::languageIndex() const {
    // This is -1 while no language is chosen, as after fillLanguages.
    return cboTaal->currentIndex();
}

QString FooterPanel::languageName() const {
    return cboTaal->currentText();
}

int FooterPanel::languageCount() const {
    return cboTaal->count();
}

void FooterPanel::showLanguage(int index) {
    cboTaal->setCurrentIndex(index);
}

}  // namespace karvela
