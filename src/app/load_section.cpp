/*
 * Builds and drives the load panel of section `n_`: a scrollable strip of load-case pictures, a
 * hint that gives way to the chosen case's picture, and a property panel with L, Y and four load
 * rows. The constructor must build the widgets before configure and connectControls use them.
 * resetStrip stores `range_` and refills the strip, and scrolling refills it again; a click emits
 * the clicked slot's index. showLoadCase reveals the panel, and placeRows shows, moves and labels
 * the rows from the case's mask. `languageOffset_` and `range_` feed every picture description.
 */
#include "app/load_section.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "app/frame_geometry.h"
#include "app/picture_box.h"
#include "app/picture_descriptions.h"
#include "app/picture_strip_keys.h"

namespace karvela {

namespace {

// Rows of the input panel, in twips: L and Y first, the load rows placed below Y by the case.
constexpr int kRowStep = 350;
constexpr int kBoxLeft = 330;
constexpr int kBoxWidth = 930;
constexpr int kBoxHeight = 300;
constexpr int kLabelOffset = 40;  // labels sit a little lower than their boxes
constexpr int kLabelHeight = 255;
constexpr int kCaptionWidth = 300;
constexpr int kUnitLeft = 1300;
constexpr int kUnitWidth = 700;
// Y sits one step below L, which is at 0. Load row r then gets box top 350 + 350·(r+1), so a1 is
// at 700 and F2 at 1750.
constexpr int kYBoxTop = kRowStep;
constexpr int kYLabelTop = kRowStep + kLabelOffset;

// For example, Indexed("lblL", 2) gives "lblL_2".
QString Indexed(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// All unit labels of a row share one rectangle, because placeRows leaves at most one of them
// visible. Null entries are skipped.
void PlaceRow(QLabel* caption, QWidget* value, const std::array<QLabel*, 3>& units, int boxTop,
              int labelTop) {
    caption->setGeometry(TwipsGeometry(0, labelTop, kCaptionWidth, kLabelHeight));
    value->setGeometry(TwipsGeometry(kBoxLeft, boxTop, kBoxWidth, kBoxHeight));
    for (QLabel* unit : units) {
        if (unit != nullptr) {
            unit->setGeometry(TwipsGeometry(kUnitLeft, labelTop, kUnitWidth, kLabelHeight));
        }
    }
}

}  // namespace

// The order matters: configure and connectControls dereference the widgets that buildControls
// creates.
LoadSection::LoadSection(int n, char decimalSeparator, NumericKeyFilter::MessageSink tooLong,
                         QWidget* parent)
    : QFrame(parent), n_(n) {
    buildControls(decimalSeparator, tooLong);
    configure();
    connectControls();
}

void LoadSection::buildControls(char decimalSeparator,
                                const NumericKeyFilter::MessageSink& tooLong) {
    const int i = index();
    strip_ = new QFrame(this);
    for (int k = 0; k < kStripPictures; ++k) {
        // For section 2, slot 3 is named "picLoadScroll2_3". The name is made with arg first
        // because Indexed takes a C string.
        picLoadScroll[k] = new PictureBox(
            Indexed(QStringLiteral("picLoadScroll%1").arg(n_).toLatin1().constData(), k), strip_);
    }
    VScrollLoad = new QScrollBar(Qt::Vertical, this);
    lblSelectLoadCase = new QLabel(this);
    picSelectedLoad = new PictureBox(QStringLiteral("picSelectedLoad%1").arg(n_), this);
    loadProperties = new QFrame(this);

    QWidget* panel = loadProperties;
    lengthCaption_ = NewLabel(Indexed("lblL", i), QStringLiteral("L"), panel);
    positionCaption_ = NewLabel(Indexed("lblX", i), QStringLiteral("Y"), panel);
    // Only section 1 gets editable L and Y boxes, with filters that take positive numbers only.
    // Other sections show L and Y as labels, whose index starts at 0 for section 2. The members of
    // the unused kind stay null.
    if (n_ == 1) {
        txtLength1 = new QLineEdit(panel);
        txtXcoordinaat = new QLineEdit(panel);
        InstallNumericFilter(txtLength1, true, decimalSeparator, tooLong);
        InstallNumericFilter(txtXcoordinaat, true, decimalSeparator, tooLong);
    } else {
        lblLfixed = NewLabel(Indexed("lblLfixed", n_ - 2), QString(), panel);
        lblXfixed = NewLabel(Indexed("lblXfixed", n_ - 2), QString(), panel);
    }
    // L and Y units of the three sections follow the shape and profile units 0-14.
    lengthUnit_ = NewLabel(Indexed("lblUnitDim", 13 + 2 * n_), QString(), panel);
    // Section 1 uses lblUnitDim_15 and _16, section 3 uses _19 and _20.
    positionUnit_ = NewLabel(Indexed("lblUnitDim", 14 + 2 * n_), QString(), panel);

    // These arrays run in parallel, one entry per load row in the order a1, a2, F1, F2.
    const char* captionNames[] = {"lblA1", "lblA2", "lblLoad1", "lblLoad2"};
    const char* boxNames[] = {"txtA1", "txtA2", "txtLoad1", "txtLoad2"};
    const char* captionTexts[] = {"a1", "a2", "F1", "F2"};
    for (int r = 0; r < kLoadRowCount; ++r) {
        captions_[r] =
            NewLabel(Indexed(captionNames[r], i), QString::fromLatin1(captionTexts[r]), panel);
        boxes_[r] = new QLineEdit(panel);
        boxes_[r]->setObjectName(Indexed(boxNames[r], i));
        // Distances are never negative; a load may act either way.
        const bool positive =
            r == static_cast<int>(LoadRow::A1) || r == static_cast<int>(LoadRow::A2);
        InstallNumericFilter(boxes_[r], positive, decimalSeparator, tooLong);
    }
    // The units of a1 and a2 are lblUnitDim_9 and _10 for section 1, and _13 and _14 for section
    // 3.
    lengthUnits_[0] = NewLabel(Indexed("lblUnitDim", 2 * n_ + 7), QString(), panel);
    lengthUnits_[1] = NewLabel(Indexed("lblUnitDim", 2 * n_ + 8), QString(), panel);
    // Each force row gets three unit labels: force, distributed load and moment. placeRows shows
    // only the one that matches the row's kind.
    const char* f1UnitNames[] = {"lblForce1", "lblForce3", "lblForce5"};
    const char* f2UnitNames[] = {"lblForce2", "lblForce4", "lblForce6"};
    for (int u = 0; u < 3; ++u) {
        f1Units_[u] = NewLabel(Indexed(f1UnitNames[u], i), QString(), panel);
        f2Units_[u] = NewLabel(Indexed(f2UnitNames[u], i), QString(), panel);
    }
}

void LoadSection::configure() {
    setObjectName(QStringLiteral("framSelectedLoad%1").arg(n_));
    setFrameShape(QFrame::NoFrame);
    strip_->setObjectName(QStringLiteral("picLoadStrip%1").arg(n_));
    strip_->setGeometry(TwipsGeometry(0, 315, 1245, 2100));
    // The four slots are 420 twips high and start 495 twips apart.
    const int tops[kStripPictures] = {135, 630, 1125, 1620};
    for (int k = 0; k < kStripPictures; ++k) {
        picLoadScroll[k]->setGeometry(TwipsGeometry(0, tops[k], 1245, 420));
        picLoadScroll[k]->setCursor(Qt::PointingHandCursor);
    }
    VScrollLoad->setObjectName(QStringLiteral("VScrollLoad%1").arg(n_));
    VScrollLoad->setGeometry(TwipsGeometry(1305, 405, 255, 2000));
    // A page step moves by a whole strip of pictures. The range stays empty until resetStrip sets
    // it.
    VScrollLoad->setPageStep(kStripPictures);
    VScrollLoad->setSingleStep(1);
    VScrollLoad->setRange(0, 0);

    lblSelectLoadCase->setObjectName(QStringLiteral("lblSelectLoadCase%1").arg(n_));
    lblSelectLoadCase->setGeometry(TwipsGeometry(1725, 45, 1845, 885));
    lblSelectLoadCase->setAlignment(Qt::AlignCenter);
    lblSelectLoadCase->setWordWrap(true);
    // The hint and the chosen picture share one rectangle. showLoadCase hides the hint before
    // showing the picture.
    picSelectedLoad->setGeometry(TwipsGeometry(1725, 45, 1845, 885));
    picSelectedLoad->hide();

    loadProperties->setObjectName(n_ == 1 ? QStringLiteral("picLoadProperties1")
                                          : QStringLiteral("framLoadProperties%1").arg(n_));
    loadProperties->setFrameShape(QFrame::NoFrame);
    loadProperties->setGeometry(TwipsGeometry(1710, 1050, 2000, 2100));
    loadProperties->hide();

    // The casts give both branches of the conditional operator one common pointer type.
    QWidget* length = n_ == 1 ? static_cast<QWidget*>(txtLength1) : lblLfixed;
    QWidget* position = n_ == 1 ? static_cast<QWidget*>(txtXcoordinaat) : lblXfixed;
    PlaceRow(lengthCaption_, length, {lengthUnit_, nullptr, nullptr}, 0, kLabelOffset);
    PlaceRow(positionCaption_, position, {positionUnit_, nullptr, nullptr}, kYBoxTop, kYLabelTop);
    if (n_ == 1) {
        txtLength1->setObjectName(QStringLiteral("txtLength1"));
        txtXcoordinaat->setObjectName(QStringLiteral("txtXcoordinaat"));
    }
    // Until a case is picked the load rows sit in their designed places: a1, a2, F1, F2.
    for (int r = 0; r < kLoadRowCount; ++r) {
        const int top = kYBoxTop + kRowStep * (r + 1);
        PlaceRow(captions_[r], boxes_[r], {}, top, top + kLabelOffset);
    }
    // These match the label tops of a1 and a2: 390 + 350 = 740, and 1090.
    for (int u = 0; u < 2; ++u) {
        lengthUnits_[u]->setGeometry(
            TwipsGeometry(kUnitLeft, kYLabelTop + kRowStep * (u + 1), kUnitWidth, kLabelHeight));
    }
}

void LoadSection::connectControls() {
    for (int k = 0; k < kStripPictures; ++k) {
        // The signal carries the slot index 0–3, not a picture number. Which picture the slot
        // holds depends on stripTop().
        connect(picLoadScroll[k], &PictureBox::clicked, this,
                [this, k] { emit pictureClicked(k); });
    }
    connect(VScrollLoad, &QScrollBar::valueChanged, this, [this] { fillPictureStrip(); });
    new PictureStripKeys({picLoadScroll.begin(), picLoadScroll.end()}, VScrollLoad, this);
    for (int r = 0; r < kLoadRowCount; ++r) {
        connect(boxes_[r], &QLineEdit::textChanged, this, [this, r](const QString& text) {
            emit loadTextChanged(static_cast<LoadRow>(r), text);
        });
    }
}

void LoadSection::resetStrip(const LoadStripRange& range) {
    range_ = range;
    // Blocking the signal keeps setValue from refilling the strip on its own. The explicit fill
    // below then runs once, even when the value was already 0 and valueChanged would not fire.
    const QSignalBlocker quiet(VScrollLoad);
    VScrollLoad->setRange(0, range.iScrollLoadMax);
    VScrollLoad->setValue(0);
    fillPictureStrip();
}

void LoadSection::fillPictureStrip() {
    for (int k = 0; k < kStripPictures; ++k) {
        picLoadScroll[k]->showPicture(StripPicture(range_, stripTop(), k));
    }
    describePictures();
}

void LoadSection::showLanguage(int languageOffset) {
    languageOffset_ = languageOffset;
    describePictures();
}

void LoadSection::describePictures() {
    for (PictureBox* picture : picLoadScroll) {
        const int number = picture->pictureNumber();
        // A picture number of 0 or less marks an empty slot, which gets an empty description.
        // Filled slots are described by their number shifted by kLargePictureOffset.
        Describe(picture, number > 0 ? LoadCasePictureText(number + kLargePictureOffset,
                                                           languageOffset_, false)
                                     : PictureText{});
    }
    Describe(picSelectedLoad,
             LoadCasePictureText(picSelectedLoad->pictureNumber(), languageOffset_, true));
}

int LoadSection::stripTop() const {
    return VScrollLoad->value();
}

void LoadSection::setStripTop(int top) {
    // The explicit fill covers a top equal to the current value, where valueChanged does not fire.
    VScrollLoad->setValue(top);
    fillPictureStrip();
}

void LoadSection::showLoadCase(int code, const LoadInputFields& fields) {
    picSelectedLoad->showPicture(code);
    Describe(picSelectedLoad, LoadCasePictureText(code, languageOffset_, true));
    lblSelectLoadCase->hide();
    picSelectedLoad->show();
    loadProperties->show();
    placeRows(fields);
}

void LoadSection::placeRows(const LoadInputFields& fields) {
    // F1 always gets the case's caption. F2 keeps its previous text when the case gives none.
    captions_[static_cast<int>(LoadRow::F1)]->setText(
        QString::fromLatin1(fields.f1Caption.data(), static_cast<int>(fields.f1Caption.size())));
    if (!fields.f2Caption.empty()) {
        captions_[static_cast<int>(LoadRow::F2)]->setText(QString::fromLatin1(
            fields.f2Caption.data(), static_cast<int>(fields.f2Caption.size())));
    }
    // When ShowHideLoadLabels gives no placement, the rows keep their current places and
    // visibility; only the captions change.
    const auto rows = ShowHideLoadLabels(fields.mask, kYBoxTop, kYLabelTop);
    if (!rows) {
        return;
    }
    const auto unitsOf = [](const std::array<QLabel*, 3>& units, LoadUnitKind kind) {
        // Only the label of the row's kind is shown: force, distributed load or moment.
        units[0]->setVisible(kind == LoadUnitKind::Force);
        units[1]->setVisible(kind == LoadUnitKind::Distributed);
        units[2]->setVisible(kind == LoadUnitKind::Moment);
    };
    for (int r = 0; r < kLoadRowCount; ++r) {
        const LoadRowPlace& place = (*rows)[r];
        std::array<QLabel*, 3> units{};
        // a1 and a2 have a single length unit label. F1 and F2 each pick from their three labels.
        if (r < 2) {
            units[0] = lengthUnits_[r];
        } else {
            units = r == static_cast<int>(LoadRow::F1) ? f1Units_ : f2Units_;
        }
        captions_[r]->setVisible(place.shown);
        boxes_[r]->setVisible(place.shown);
        // A hidden row hides every one of its unit labels, so rowUnitText finds none for it.
        if (!place.shown) {
            for (QLabel* unit : units) {
                if (unit != nullptr) {
                    unit->hide();
                }
            }
            continue;
        }
        PlaceRow(captions_[r], boxes_[r], units, place.boxTop, place.labelTop);
        if (r < 2) {
            units[0]->show();
        } else {
            unitsOf(units, r == static_cast<int>(LoadRow::F1) ? fields.f1Unit : fields.f2Unit);
        }
    }
}

void LoadSection::hideLoadCase() {
    picSelectedLoad->hide();
    loadProperties->hide();
}

void LoadSection::showHint(bool visible) {
    lblSelectLoadCase->setVisible(visible);
}

void LoadSection::showUnitLabels(const UnitLabelTexts& texts) {
    const QString length = QString::fromStdString(texts.length);
    // L, Y, a1 and a2 all show the same length unit.
    for (QLabel* label : {lengthUnit_, positionUnit_, lengthUnits_[0], lengthUnits_[1]}) {
        label->setText(length);
    }
    const QString units[] = {QString::fromStdString(texts.force),
                             QString::fromStdString(texts.distributed),
                             QString::fromStdString(texts.moment)};
    for (int u = 0; u < 3; ++u) {
        f1Units_[u]->setText(units[u]);
        f2Units_[u]->setText(units[u]);
    }
}

std::array<QString, kLoadRowCount> LoadSection::readLoadTexts() const {
    std::array<QString, kLoadRowCount> texts;
    for (int r = 0; r < kLoadRowCount; ++r) {
        texts[r] = boxes_[r]->text();
    }
    return texts;
}

bool LoadSection::isRowShown(LoadRow row) const {
    // isHidden reports the row's own state, even while the panel or window around it is hidden.
    return !boxes_[static_cast<int>(row)]->isHidden();
}

QString LoadSection::rowUnitText(LoadRow row) const {
    const int r = static_cast<int>(row);
    if (r < 2) {
        return lengthUnits_[r]->text();
    }
    // Returns the first unit label that is not explicitly hidden, which after placeRows is the
    // single label of the row's kind. It is empty when all are hidden.
    for (const QLabel* unit : r == static_cast<int>(LoadRow::F1) ? f1Units_ : f2Units_) {
        if (!unit->isHidden()) {
            return unit->text();
        }
    }
    return {};
}

QString LoadSection::lengthUnitText() const {
    return lengthUnit_->text();
}

void LoadSection::showLoadText(LoadRow row, const QString& text) {
    boxes_[static_cast<int>(row)]->setText(text);
}

void LoadSection::showFixedLength(const QString& text) {
    // Only sections other than 1 have the label, so for section 1 the call does nothing.
    if (lblLfixed != nullptr) {
        lblLfixed->setText(text);
    }
}

void LoadSection::showFixedPosition(const QString& text) {
    if (lblXfixed != nullptr) {
        lblXfixed->setText(text);
    }
}

}  // namespace karvela
