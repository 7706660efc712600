/*
 * Builds the cross-section group box: three radio options (standard profile, user-defined shape,
 * fixed Ix and e), each with a frame of its own, and relays user input as signals. The constructor
 * builds the widgets, then configure sets the first visible state and texts, then connectControls
 * wires them. The owner chooses which frame shows through showModePanel. In the user-defined frame
 * a scrolled strip of shape pictures reports shape number scroll value + index + 1, and
 * showSelectedShape shows picture 100 + shape. The owner fills the standard-profile lists and
 * values, and fillReport copies the visible state into a report snapshot.
 */
#include "app/cross_section_panel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include "app/frame_geometry.h"
#include "app/list_choice.h"
#include "app/picture_box.h"
#include "app/picture_descriptions.h"
#include "app/picture_strip_keys.h"
#include "app/ui_text.h"
#include "sections/profile_tables.h"

namespace karvela {

namespace {

// Sizes in twips. A label is 255 high and a box 285, and labels sit 15 twips below their box's
// top, so each label is centred on its box with 15 twips above and below.
constexpr int kLabelHeight = 255;
constexpr int kBoxWidth = 915;
constexpr int kBoxHeight = 285;
// A unit label starts 50 twips after a box: the box left at 180 plus its width of 915 ends at
// 1095.
constexpr int kUnitLeft = 1145;
constexpr int kUnitWidth = 330;
constexpr int kPowerWidth = 120;

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Indexed("lblUnitDim", 4) gives "lblUnitDim_4".
QString Indexed(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

QFrame* NewFrame(const QString& name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// A read-only value: a single border on the tooltip colour, as the designed displays show. The
// roles, not colours taken now, so the display follows the palette the window gives it.
void MakeDisplay(QLabel* label) {
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    // Palette roles, not fixed colours, so the label follows whatever palette it is given later.
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setForegroundRole(QPalette::ToolTipText);
}

// Every numeric box gets the key filter with the panel's decimal separator and the sink that
// reports a too-long entry.
QLineEdit* NewBox(const QString& name, char separator, const NumericKeyFilter::MessageSink& tooLong,
                  QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    InstallNumericFilter(box, true, separator, tooLong);
    return box;
}

// The raised "4" after a unit label: a smaller font, set high.
QLabel* NewPowerLabel(int index, QWidget* parent) {
    QLabel* label = NewLabel(Indexed("lblPower4", index), QStringLiteral("4"), parent);
    QFont font = label->font();
    // The "4" is drawn at 70% of the label's size: an 8-point font becomes 5.6 points.
    font.setPointSizeF(font.pointSizeF() * 0.7);
    label->setFont(font);
    // Top alignment puts the digit at the top of its row, so it reads as a power.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// The separator is kept for reading the typed numbers later; the builders also get it for their
// key filters.
CrossSectionPanel::CrossSectionPanel(char decimalSeparator, NumericKeyFilter::MessageSink tooLong,
                                     QWidget* parent)
    : QGroupBox(parent), decimalSeparator_(decimalSeparator) {
    buildControls(decimalSeparator, tooLong);
    configure();
    connectControls();
}

void CrossSectionPanel::buildControls(char decimalSeparator,
                                      const NumericKeyFilter::MessageSink& tooLong) {
    // The options sit in a borderless box of their own so they form one group.
    QFrame* radioBox = NewFrame(QStringLiteral("picRadioProfile"), this);
    radioBox->setGeometry(TwipsGeometry(90, 360, 1220, 1300));
    // Radio buttons that share a parent are exclusive with each other, so at most one of the three
    // options stays checked.
    optStandardProf = new QRadioButton(radioBox);
    optUserCross = new QRadioButton(radioBox);
    optFixed = new QRadioButton(radioBox);
    optStandardProf->setGeometry(TwipsGeometry(0, 0, 1200, 300));
    optUserCross->setGeometry(TwipsGeometry(0, 450, 1200, 300));
    optFixed->setGeometry(TwipsGeometry(0, 900, 1200, 300));

    // configure and connectControls use the controls of all three frames, so all of them must be
    // built first.
    buildUserDefinedPanel(decimalSeparator, tooLong);
    buildStandardPanel();
    buildFixedPanel(decimalSeparator, tooLong);
}

void CrossSectionPanel::buildUserDefinedPanel(char decimalSeparator,
                                              const NumericKeyFilter::MessageSink& tooLong) {
    framShapeUD = NewFrame(QStringLiteral("framShapeUD"), this);
    framShapeUD->setGeometry(TwipsGeometry(1250, 255, 4500, 2010));
    framUDPictures = NewFrame(QStringLiteral("framUDPictures"), framShapeUD);
    framUDPictures->setGeometry(TwipsGeometry(45, 45, 500, 1900));
    // Picture tops 435 twips apart, each picture 390 square, which leaves 45 twips between
    // pictures.
    const int tops[kStripPictures] = {145, 580, 1015, 1450};
    for (int i = 0; i < kStripPictures; ++i) {
        picCrossUD[i] = new PictureBox(Indexed("picCrossUD", i), framUDPictures);
        picCrossUD[i]->setGeometry(TwipsGeometry(45, tops[i], 390, 390));
        // A filled white background, so each picture sits on white whatever the window palette is.
        picCrossUD[i]->setAutoFillBackground(true);
        QPalette white = picCrossUD[i]->palette();
        white.setColor(QPalette::Window, Qt::white);
        picCrossUD[i]->setPalette(white);
    }
    VScrollUD = new QScrollBar(Qt::Vertical, framShapeUD);
    VScrollUD->setObjectName(QStringLiteral("VScrollUD"));
    VScrollUD->setGeometry(TwipsGeometry(525, 145, 260, 1800));
    picSelectedCrossUD = new PictureBox(QStringLiteral("picSelectedCrossUD"), framShapeUD);
    // Only the position is set here; showSelectedShape sizes the picture to its image.
    picSelectedCrossUD->move(TwipsToPixels(1080), 0);
    lblSelectCrossSection = NewLabel(QStringLiteral("lblSelectCrossSection"), {}, framShapeUD);
    lblSelectCrossSection->setGeometry(TwipsGeometry(945, 180, 1900, kLabelHeight));

    framPropertiesUD = NewFrame(QStringLiteral("framPropertiesUD"), framShapeUD);
    framPropertiesUD->setGeometry(TwipsGeometry(2925, 90, 1550, 1900));
    const int rowTops[4] = {45, 425, 805, 1185};
    // Names run from lblDim1UD to lblDim4UD. The lblUnitDim array holds the user-defined units at
    // 0..3, the profile units at 4..7 and the unit of e at 8.
    for (int k = 0; k < 4; ++k) {
        lblDimUD[k] = NewLabel(QStringLiteral("lblDim%1UD").arg(k + 1), {}, framPropertiesUD);
        lblDimUD[k]->setGeometry(TwipsGeometry(0, rowTops[k] + 15, 180, kLabelHeight));
        txtDimUD[k] = NewBox(QStringLiteral("txtDim%1UD").arg(k + 1), decimalSeparator, tooLong,
                             framPropertiesUD);
        txtDimUD[k]->setGeometry(TwipsGeometry(180, rowTops[k], kBoxWidth, kBoxHeight));
        lblUnitDim[k] = NewLabel(Indexed("lblUnitDim", k), {}, framPropertiesUD);
        lblUnitDim[k]->setGeometry(
            TwipsGeometry(kUnitLeft, rowTops[k] + 15, kUnitWidth, kLabelHeight));
    }
    lblIx = NewLabel(QStringLiteral("lblIx"), QStringLiteral("Ix"), framPropertiesUD);
    lblIx->setGeometry(TwipsGeometry(0, 1560, 180, kLabelHeight));
    lblIxResult = NewLabel(QStringLiteral("lblIxResult"), {}, framPropertiesUD);
    lblIxResult->setGeometry(TwipsGeometry(180, 1545, kBoxWidth, kBoxHeight));
    MakeDisplay(lblIxResult);
    lblIxUnit = NewLabel(QStringLiteral("lblIxUnit"), {}, framPropertiesUD);
    lblIxUnit->move(TwipsToPixels(kUnitLeft), TwipsToPixels(1560));
    // lblPower4 index 1 belongs to the user-defined Ix, 0 to the profile Ix and 2 to the fixed Ix;
    // placePowerLabels pairs each with its unit.
    lblPower4[1] = NewPowerLabel(1, framPropertiesUD);
    // The starting x only holds until placePowerLabels moves the digit beside its unit text.
    lblPower4[1]->setGeometry(TwipsGeometry(kUnitLeft + 240, 1530, kPowerWidth, kLabelHeight));
}

void CrossSectionPanel::buildStandardPanel() {
    framShapeSP = NewFrame(QStringLiteral("framShapeSP"), this);
    framShapeSP->setGeometry(TwipsGeometry(1250, 255, 4500, 2100));
    listStandardProfiles = new QListWidget(framShapeSP);
    listStandardProfiles->setObjectName(QStringLiteral("listStandardProfiles"));
    listStandardProfiles->setGeometry(TwipsGeometry(45, 135, 880, 1740));
    listSPdim = new QListWidget(framShapeSP);
    listSPdim->setObjectName(QStringLiteral("listSPdim"));
    listSPdim->setGeometry(TwipsGeometry(940, 975, 1870, 900));
    picSelectedCrossSP = new PictureBox(QStringLiteral("picSelectedCrossSP"), framShapeSP);
    picSelectedCrossSP->move(TwipsToPixels(1185), TwipsToPixels(90));
    lblSelectProfile = NewLabel(QStringLiteral("lblSelectProfile"), {}, framShapeSP);
    lblSelectProfile->setGeometry(TwipsGeometry(945, 180, 1900, kLabelHeight));

    framPropertiesSP = NewFrame(QStringLiteral("framPropertiesSP"), framShapeSP);
    framPropertiesSP->setGeometry(TwipsGeometry(2925, 90, 1550, 2000));
    const int rowTops[5] = {45, 420, 810, 1185, 1560};
    const char* letters[4] = {"B", "H", "b", "h"};
    for (int k = 0; k < 4; ++k) {
        QLabel* letter = NewLabel(QStringLiteral("lblDimLetterSP_%1").arg(k), {}, framPropertiesSP);
        letter->setText(QString::fromLatin1(letters[k]));
        letter->setGeometry(TwipsGeometry(0, rowTops[k] + 15, 180, kLabelHeight));
        lblDimValueSP[k] =
            NewLabel(QStringLiteral("lblDimValue%1SP").arg(k + 2), {}, framPropertiesSP);
        lblDimValueSP[k]->setGeometry(TwipsGeometry(180, rowTops[k], kBoxWidth, kBoxHeight));
        MakeDisplay(lblDimValueSP[k]);
        lblUnitDim[4 + k] = NewLabel(Indexed("lblUnitDim", 4 + k), {}, framPropertiesSP);
        lblUnitDim[4 + k]->setGeometry(
            TwipsGeometry(kUnitLeft, rowTops[k] + 15, kUnitWidth, kLabelHeight));
    }
    // Although the member is lblIy, its text reads "Ix", like the other second-moment captions.
    lblIy = NewLabel(QStringLiteral("lblIy"), QStringLiteral("Ix"), framPropertiesSP);
    lblIy->setGeometry(TwipsGeometry(0, rowTops[4] + 15, 180, kLabelHeight));
    lblIxSP = NewLabel(QStringLiteral("lblIxSP"), {}, framPropertiesSP);
    lblIxSP->setGeometry(TwipsGeometry(180, rowTops[4], kBoxWidth, kBoxHeight));
    MakeDisplay(lblIxSP);
    lblUnitDim21 = NewLabel(Indexed("lblUnitDim", 21), {}, framPropertiesSP);
    lblUnitDim21->move(TwipsToPixels(kUnitLeft), TwipsToPixels(rowTops[4] + 15));
    lblPower4[0] = NewPowerLabel(0, framPropertiesSP);
    lblPower4[0]->setGeometry(
        TwipsGeometry(kUnitLeft + 240, rowTops[4] - 15, kPowerWidth, kLabelHeight));
}

void CrossSectionPanel::buildFixedPanel(char decimalSeparator,
                                        const NumericKeyFilter::MessageSink& tooLong) {
    framFixedProp = NewFrame(QStringLiteral("framFixedProp"), this);
    framFixedProp->setGeometry(TwipsGeometry(1450, 620, 3900, 1275));
    lblFixedCrossProperties =
        NewLabel(QStringLiteral("lblFixedCrossProperties"), {}, framFixedProp);
    lblFixedCrossProperties->setGeometry(TwipsGeometry(15, 45, 3870, kLabelHeight));
    lblFixedIx = NewLabel(QStringLiteral("lblFixedIx"), QStringLiteral("Ix"), framFixedProp);
    lblFixedIx->setGeometry(TwipsGeometry(15, 375, 250, kLabelHeight));
    txtIyFixed = NewBox(QStringLiteral("txtIyFixed"), decimalSeparator, tooLong, framFixedProp);
    txtIyFixed->setGeometry(TwipsGeometry(270, 360, 900, kBoxHeight));
    lblUnitIy = NewLabel(QStringLiteral("lblUnitIy"), {}, framFixedProp);
    lblUnitIy->move(TwipsToPixels(1230), TwipsToPixels(375));
    lblPower4[2] = NewPowerLabel(2, framFixedProp);
    lblPower4[2]->setGeometry(TwipsGeometry(1470, 345, kPowerWidth, kLabelHeight));
    lblNeutralLine = NewLabel(QStringLiteral("lblNeutralLine"), QStringLiteral("e"), framFixedProp);
    lblNeutralLine->setGeometry(TwipsGeometry(15, 735, 250, kLabelHeight));
    txteFixed = NewBox(QStringLiteral("txteFixed"), decimalSeparator, tooLong, framFixedProp);
    txteFixed->setGeometry(TwipsGeometry(270, 720, 900, kBoxHeight));
    // Gets the length unit through showUnitLabels along with every other lblUnitDim entry.
    lblUnitDim[8] = NewLabel(Indexed("lblUnitDim", 8), {}, framFixedProp);
    lblUnitDim[8]->setGeometry(TwipsGeometry(1230, 735, kUnitWidth, kLabelHeight));
}

void CrossSectionPanel::configure() {
    setObjectName(QStringLiteral("framCrossSection"));
    optStandardProf->setObjectName(QStringLiteral("optStandardProf"));
    optUserCross->setObjectName(QStringLiteral("optUserCross"));
    optFixed->setObjectName(QStringLiteral("optFixed"));
    // A scroll step moves the strip by one shape and a page step by four.
    VScrollUD->setRange(0, kStripMaximum);
    VScrollUD->setSingleStep(1);
    VScrollUD->setPageStep(4);
    // No signal is connected yet, so checking this default emits no modeChosen. Hiding the other
    // two frames matches showModePanel for the user-defined mode.
    optUserCross->setChecked(true);
    framShapeSP->hide();
    framFixedProp->hide();
    // The selected pictures and the dimension rows stay hidden until a family or shape is chosen
    // and SetDimFields shows the rows it needs.
    picSelectedCrossUD->hide();
    picSelectedCrossSP->hide();
    for (int k = 0; k < 4; ++k) {
        lblDimUD[k]->hide();
        txtDimUD[k]->hide();
        lblUnitDim[k]->hide();
    }
    // Language offset 0 until the owner calls showTexts again; this also stores the offset and
    // describes the pictures.
    showTexts(0);
}

void CrossSectionPanel::connectControls() {
    const std::pair<QRadioButton*, CrossSectionChoice> modes[] = {
        {optStandardProf, CrossSectionChoice::StandardProfile},
        {optUserCross, CrossSectionChoice::UserDefined},
        {optFixed, CrossSectionChoice::FixedValues}};
    for (const auto& [button, mode] : modes) {
        // Each button gets its own copy of its mode. Switching options toggles two buttons, and
        // only the one being checked emits, so each switch gives one signal.
        connect(button, &QRadioButton::toggled, this, [this, mode = mode](bool checked) {
            if (checked && !choosing_) {
                emit modeChosen(mode);
            }
        });
    }
    // Every change of the scroll value reloads the strip from the new top.
    connect(VScrollUD, &QScrollBar::valueChanged, this, &CrossSectionPanel::FillPictureStrip);
    new PictureStripKeys({picCrossUD.begin(), picCrossUD.end()}, VScrollUD, this);
    for (int i = 0; i < kStripPictures; ++i) {
        // Picture i shows shape value + i + 1, as FillPictureStrip loads it: with value 3, the
        // third picture (i = 2) reports shape 6.
        connect(picCrossUD[i], &PictureBox::clicked, this,
                [this, i] { emit shapeClicked(VScrollUD->value() + i + 1); });
    }
    for (int k = 0; k < 4; ++k) {
        // There is no choosing_ guard here, and setText emits textChanged, so showDimText also
        // emits dimChanged.
        connect(txtDimUD[k], &QLineEdit::textChanged, this, [this, k](const QString& text) {
            emit dimChanged(k, ReadTypedNumber(text, decimalSeparator_));
        });
    }
    connect(txtIyFixed, &QLineEdit::textChanged, this, [this](const QString& text) {
        emit iyFixedChanged(ReadTypedNumber(text, decimalSeparator_));
    });
    connect(txteFixed, &QLineEdit::textChanged, this, [this](const QString& text) {
        emit eFixedChanged(ReadTypedNumber(text, decimalSeparator_));
    });
    OnRowChosen(listStandardProfiles, [this](int row) { emit familyClicked(row); });
    OnRowChosen(listSPdim, [this](int row) { emit sizeClicked(row); });
}

void CrossSectionPanel::chooseFamily(int row) {
    ChooseRow(listStandardProfiles, row, [this](int chosen) { emit familyClicked(chosen); });
}

void CrossSectionPanel::chooseSize(int row) {
    ChooseRow(listSPdim, row, [this](int chosen) { emit sizeClicked(chosen); });
}

void CrossSectionPanel::chooseMode(CrossSectionChoice mode) {
    // Any mode that is neither StandardProfile nor FixedValues selects the user-defined option.
    QRadioButton* button = mode == CrossSectionChoice::StandardProfile ? optStandardProf
                           : mode == CrossSectionChoice::FixedValues   ? optFixed
                                                                       : optUserCross;
    // The toggled handler stays silent, and modeChosen is emitted once by hand. This also makes it
    // fire when the button was already checked, because setChecked on a checked button does not
    // toggle it.
    choosing_ = true;
    button->setChecked(true);
    choosing_ = false;
    emit modeChosen(mode);
}

// With neither of the other two checked, the mode reads as user-defined.
CrossSectionChoice CrossSectionPanel::readMode() const {
    if (optStandardProf->isChecked()) {
        return CrossSectionChoice::StandardProfile;
    }
    if (optFixed->isChecked()) {
        return CrossSectionChoice::FixedValues;
    }
    return CrossSectionChoice::UserDefined;
}

void CrossSectionPanel::showModePanel(CrossSectionChoice mode) {
    // Exactly one of the three frames is shown for any mode.
    framShapeUD->setVisible(mode == CrossSectionChoice::UserDefined);
    framShapeSP->setVisible(mode == CrossSectionChoice::StandardProfile);
    framFixedProp->setVisible(mode == CrossSectionChoice::FixedValues);
}

void CrossSectionPanel::FillPictureStrip(int v) {
    for (int i = 0; i < kStripPictures; ++i) {
        // The strip shows shapes v + 1 to v + kStripPictures.
        picCrossUD[i]->showPicture(v + i + 1);
    }
    describePictures();
}

// The strip's pictures are numbered as their shapes; a chosen shape's picture is 100 more.
void CrossSectionPanel::describePictures() {
    for (PictureBox* picture : picCrossUD) {
        Describe(picture, ShapePictureText(picture->pictureNumber(), languageOffset_, false));
    }
    // The selected picture carries number 100 + shape, so 100 is taken off to describe the shape.
    Describe(picSelectedCrossUD,
             ShapePictureText(picSelectedCrossUD->pictureNumber() - 100, languageOffset_, true));
    // The profile picture is described from the selected family's text, and gets an empty
    // description while no family is selected.
    const auto family = listStandardProfiles->selectedItems();
    Describe(picSelectedCrossSP, family.isEmpty()
                                     ? PictureText{}
                                     : ProfilePictureText(family.first()->text(), languageOffset_));
}

void CrossSectionPanel::showSelectedShape(int shape) {
    // Shape 3 shows picture 103.
    picSelectedCrossUD->showPicture(100 + shape);
    Describe(picSelectedCrossUD, ShapePictureText(shape, languageOffset_, true));
    // Sized to its image, then shown with the properties frame, and the "select" prompt is hidden.
    picSelectedCrossUD->adjustSize();
    picSelectedCrossUD->show();
    framPropertiesUD->show();
    lblSelectCrossSection->hide();
}

// Hidden rows still get their letters, which fillReport copies as captions.
void CrossSectionPanel::SetDimFields(const std::array<bool, 4>& show,
                                     const std::array<QString, 4>& letters) {
    for (int k = 0; k < 4; ++k) {
        txtDimUD[k]->setVisible(show[k]);
        lblDimUD[k]->setVisible(show[k]);
        lblUnitDim[k]->setVisible(show[k]);
        lblDimUD[k]->setText(letters[k]);
    }
}

QString CrossSectionPanel::readDimText(int k) const {
    return txtDimUD[k]->text();
}

void CrossSectionPanel::showDimText(int k, const QString& text) {
    txtDimUD[k]->setText(text);
}

void CrossSectionPanel::fillProfileFamilies() {
    listStandardProfiles->clear();
    for (const ProfileFamily& family : ProfileFamilies()) {
        listStandardProfiles->addItem(ToQString(family.key));
    }
}

void CrossSectionPanel::showFamily(int picture, const QStringList& sizes) {
    listSPdim->clear();
    listSPdim->addItems(sizes);
    // No size is current after the family changes, so sizeRow reads -1 until one is picked.
    listSPdim->setCurrentRow(-1);
    picSelectedCrossSP->showPicture(picture);
    describePictures();
    picSelectedCrossSP->adjustSize();
    picSelectedCrossSP->show();
    picSelectedCrossSP->lower();  // under the lists and values it shares the panel with
    lblSelectProfile->hide();
}

void CrossSectionPanel::showProfileValues(const std::array<QString, 4>& values,
                                          const QString& lengthUnit) {
    // All four profile dimensions share one length unit.
    for (int k = 0; k < 4; ++k) {
        lblDimValueSP[k]->setText(values[k]);
        lblUnitDim[4 + k]->setText(lengthUnit);
    }
    lblIxSP->show();
    lblUnitDim21->show();
    lblPower4[0]->show();
}

// Only the values are cleared; their unit labels and the Ix unit and power stay as they were.
void CrossSectionPanel::clearProfileValues() {
    lblIxSP->clear();
    for (QLabel* label : lblDimValueSP) {
        label->clear();
    }
}

void CrossSectionPanel::ShowIxResult(IxDisplay display, const IxTexts& texts) {
    const bool ud = display == IxDisplay::UserDefined;
    // Only user-defined shapes write to their own Ix label; every other display writes to the
    // profile's.
    QLabel* result = ud ? lblIxResult : lblIxSP;
    QLabel* unit = ud ? lblIxUnit : lblUnitDim21;
    result->setText(ToQString(texts.caption));
    result->setToolTip(ToQString(texts.tooltip));
    // Without a unit in texts, the unit label keeps its previous text.
    if (texts.unit) {
        unit->setText(ToQString(*texts.unit));
    }
    // The unit text may have changed width, so the raised digits are placed again.
    placePowerLabels();
}

void CrossSectionPanel::showUnitLabels(const QString& length, const QString& secondMomentUnit) {
    // Every entry 0..8 gets the length unit, including the one beside e.
    for (QLabel* label : lblUnitDim) {
        label->setText(length);
    }
    lblUnitDim21->setText(secondMomentUnit);
    placePowerLabels();
}

void CrossSectionPanel::showFixedIxUnit(const QString& unit) {
    lblUnitIy->setText(unit);
    placePowerLabels();
}

// The unit labels size themselves to their text; each raised "4" follows its unit.
void CrossSectionPanel::placePowerLabels() {
    const std::pair<QLabel*, QLabel*> pairs[] = {
        {lblUnitDim21, lblPower4[0]}, {lblIxUnit, lblPower4[1]}, {lblUnitIy, lblPower4[2]}};
    for (const auto& [unit, power] : pairs) {
        // The label resizes to its text and the digit is placed right after its right edge,
        // keeping its own height: a unit at x 76 that is 20 wide puts the "4" at x 96.
        unit->adjustSize();
        power->move(unit->x() + unit->width(), power->y());
    }
}

void CrossSectionPanel::showTexts(int languageOffset) {
    const int offset = languageOffset;
    setTitle(UiText(kStringBeamCrossSection, offset));
    lblSelectProfile->setText(UiText(kStringSelectProfile, offset));
    lblSelectCrossSection->setText(UiText(kStringSelectCrossSection, offset));
    lblFixedCrossProperties->setText(UiText(kStringEnterIxAndFibre, offset));
    optFixed->setText(UiText(kStringValueIx, offset));
    optStandardProf->setText(UiText(kStringStandardProfileOption, offset));
    optUserCross->setText(UiText(kStringUserDefinedOption, offset));
    const QString neutral = UiText(kStringNeutralAxisDistance, offset);
    txteFixed->setToolTip(neutral);
    lblNeutralLine->setToolTip(neutral);
    // Stored before describePictures, which reads languageOffset_.
    languageOffset_ = offset;
    describePictures();
}

int CrossSectionPanel::stripTop() const {
    // The scroll value is one less than the first shape in the strip.
    return VScrollUD->value();
}

void CrossSectionPanel::scrollStrip(int top) {
    // setValue clamps to the range and emits valueChanged only on a real change, which refills the
    // strip.
    VScrollUD->setValue(top);
}

QString CrossSectionPanel::readIxFixedText() const {
    return txtIyFixed->text();
}

QString CrossSectionPanel::readEFixedText() const {
    return txteFixed->text();
}

void CrossSectionPanel::showIxFixedText(const QString& text) {
    txtIyFixed->setText(text);
}

void CrossSectionPanel::showEFixedText(const QString& text) {
    txteFixed->setText(text);
}

int CrossSectionPanel::familyRow() const {
    return listStandardProfiles->currentRow();
}

int CrossSectionPanel::sizeRow() const {
    return listSPdim->currentRow();
}

int CrossSectionPanel::familyCount() const {
    return listStandardProfiles->count();
}

int CrossSectionPanel::sizeCount() const {
    return listSPdim->count();
}

void CrossSectionPanel::fillReport(ReportSnapshot& snapshot) const {
    // Uses the current item, and gives an empty string when the list has none.
    const auto chosenText = [](const QListWidget* list) {
        const QListWidgetItem* item = list->currentItem();
        return item != nullptr ? ToStdString(item->text()) : std::string();
    };
    const CrossSectionChoice mode = readMode();
    snapshot.crossSectionMode =
        mode == CrossSectionChoice::StandardProfile ? ReportCrossSectionMode::StandardProfile
        : mode == CrossSectionChoice::FixedValues   ? ReportCrossSectionMode::FixedValues
                                                    : ReportCrossSectionMode::UserShape;
    snapshot.profileFamily = chosenText(listStandardProfiles);
    snapshot.profileSize = chosenText(listSPdim);
    snapshot.profileIx = ToStdString(lblIxSP->text());
    for (int k = 0; k < 4; ++k) {
        ReportDimension& dimension = snapshot.dimensions[static_cast<std::size_t>(k)];
        // isHidden reflects only the row's own hide or show, so a shown row counts even while its
        // frame is hidden.
        dimension.visible = !txtDimUD[k]->isHidden();
        dimension.caption = ToStdString(lblDimUD[k]->text());
        dimension.value = {ToStdString(txtDimUD[k]->text()), ToStdString(lblUnitDim[k]->text())};
    }
    snapshot.shapeIx = ToStdString(lblIxResult->text());
    // The second-moment unit is taken from the label that belongs to the current mode.
    const QLabel* inertiaUnit = mode == CrossSectionChoice::StandardProfile ? lblUnitDim21
                                : mode == CrossSectionChoice::FixedValues   ? lblUnitIy
                                                                            : lblIxUnit;
    snapshot.inertiaUnit = ToStdString(inertiaUnit->text());
    // The typed fixed values are copied whatever the mode.
    snapshot.typedIx = ToStdString(txtIyFixed->text());
    snapshot.typedE = {ToStdString(txteFixed->text()), ToStdString(lblUnitDim[8]->text())};
}

TypedNumber CrossSectionPanel::readDimNumber(int k) const {
    // The dimension's text is parsed with the separator given at construction.
    return ReadTypedNumber(txtDimUD[k]->text(), decimalSeparator_);
}

TypedNumber CrossSectionPanel::readIxFixedNumber() const {
    return ReadTypedNumber(txtIyFixed->text(), decimalSeparator_);
}

TypedNumber CrossSectionPanel::readEFixedNumber() const {
    return ReadTypedNumber(txteFixed->text(), decimalSeparator_);
}

}  // namespace karvela
