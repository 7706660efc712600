/*
 * Checks the picture catalogue: each numbered and named picture has its listed logical size at
 * density 1, 2 and a fractional ratio, unknown numbers and names give an empty size and a null
 * pixmap, names match in any letter case, and the window icon carries 16, 32 and 256 pixel sizes.
 * NumberedPictures and NamedPictures hold the expected data each test walks, and IsNumberedPicture
 * uses the first to skip known numbers when sweeping. The last test lays every picture out with
 * ContactSheet and writes one PNG per density for a person to inspect.
 */
#include "resources/pictures.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <limits>
#include <vector>

#include "analysis/load_cases.h"
#include "gui_test_registry.h"

namespace karvela::resources {

namespace {

// An inclusive run of picture numbers, first to last, that all share one size in logical pixels;
// the tests visit every number in it.
struct NumberRange {
    int first;
    int last;
    QSize size;
};

// Every numbered picture the window asks for, with its size in logical pixels.
const std::vector<NumberRange>& NumberedPictures() {
    // Built on first call and kept for the program's life. Every range starts at a number whose
    // remainder by 100 is 1, which is what makes each range open a new row on the contact sheet.
    static const std::vector<NumberRange> ranges{
        {1, 22, {26, 26}},     {101, 122, {84, 55}},  {201, 206, {81, 28}},   {301, 308, {81, 28}},
        {401, 408, {81, 28}},  {501, 510, {81, 28}},  {601, 606, {125, 57}},  {701, 708, {125, 57}},
        {801, 808, {125, 57}}, {901, 910, {125, 57}}, {1001, 1005, {70, 55}},
    };
    return ranges;
}

// A name as the window spells it, with the size expected at density 1; the case test builds lower-
// and upper-case variants from it.
struct NamedPictureRow {
    QString name;
    QSize size;
};

// Every named picture, with the size of the box the window shows it in.
const std::vector<NamedPictureRow>& NamedPictures() {
    static const std::vector<NamedPictureRow> rows{
        {QStringLiteral("PICSIMPLESIMPLE"), {72, 28}},  {QStringLiteral("PICCANTFREE"), {72, 28}},
        {QStringLiteral("PICCANTSIMPLE"), {72, 28}},    {QStringLiteral("PICCANTCANT"), {72, 28}},
        {QStringLiteral("YCOORDINAAT"), {88, 17}},      {QStringLiteral("cmdShowEline"), {32, 32}},
        {QStringLiteral("cmdCopyClipboard"), {32, 32}}, {QStringLiteral("cmdHelp"), {32, 32}},
        {QStringLiteral("cmdExit"), {32, 32}},          {QStringLiteral("picWWW"), {20, 20}},
        {QStringLiteral("picMail"), {20, 20}},
    };
    return rows;
}

// Linear scan with both ends inclusive, so 22 and 101 are found, while 23 and 100 fall in gaps and
// are not.
bool IsNumberedPicture(int number) {
    for (const NumberRange& range : NumberedPictures()) {
        if (number >= range.first && number <= range.last) {
            return true;
        }
    }
    return false;
}

// Sized in pixels rather than points, so the caption height does not depend on screen resolution
// and fits the 12-pixel band ContactSheet reserves.
QFont CaptionFont() {
    QFont font;
    font.setPixelSize(10);
    return font;
}

// startsRow makes ContactSheet begin a new row before this entry, even when it would still fit on
// the current one.
struct SheetEntry {
    QString caption;
    QPixmap picture;
    bool startsRow;
};

// Lays the pictures out in rows, each group on a row of its own, with its number above it, on a
// grey sheet so that white pictures show their edges.
QImage ContactSheet(const std::vector<SheetEntry>& entries, qreal ratio) {
    constexpr int kSheetWidth = 1100;
    constexpr int kGap = 8;
    constexpr int kCaptionHeight = 12;
    struct Placed {
        QPoint at;
        const SheetEntry* entry;
    };
    // Entries are only placed in the first pass, because the sheet height is known only after the
    // last row; drawing happens in a second pass.
    std::vector<Placed> placed;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (const SheetEntry& entry : entries) {
        // Layout uses logical pixels, so both densities give the same arrangement: 250 x 114
        // device pixels at ratio 2 count as 125 x 57.
        const QSize size = entry.picture.deviceIndependentSize().toSize();
        if (entry.startsRow || x + size.width() > kSheetWidth) {
            // y moves down only if the current row already holds something. The first entry asks
            // for a new row while x is still kGap, so no blank band appears at the top.
            if (x > kGap) {
                y += rowHeight + kGap;
            }
            x = kGap;
            rowHeight = 0;
        }
        placed.push_back({QPoint(x, y), &entry});
        const int captionWidth = QFontMetrics(CaptionFont()).horizontalAdvance(entry.caption);
        // A column is as wide as the wider of picture and caption, so a long caption does not run
        // into the next picture.
        x += std::max(size.width(), captionWidth) + kGap;
        // Covers the tallest picture plus its caption band: a 55-pixel picture makes the row at
        // least 67 high.
        rowHeight = std::max(rowHeight, size.height() + kCaptionHeight);
    }
    const int height = y + rowHeight + kGap;
    // Device pixels are logical pixels times the ratio, rounded; a sheet 300 high at ratio 2 gets
    // 600 rows.
    QImage sheet(QSize(qRound(kSheetWidth * ratio), qRound(height * ratio)), QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(150, 150, 150));
    QPainter painter(&sheet);
    painter.setFont(CaptionFont());
    for (const Placed& item : placed) {
        painter.setPen(Qt::black);
        // Baseline 3 pixels above the bottom of the caption band; the picture is drawn directly
        // below the band.
        painter.drawText(QPointF(item.at.x(), item.at.y() + kCaptionHeight - 3),
                         item.entry->caption);
        painter.drawPixmap(item.at + QPoint(0, kCaptionHeight), item.entry->picture);
    }
    return sheet;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyNumberGivesAPictureOfItsSize() {
        for (const NumberRange& range : NumberedPictures()) {
            for (int number = range.first; number <= range.last; ++number) {
                QCOMPARE(PictureSize(number), range.size);
                const QPixmap picture = Picture(number);
                QVERIFY2(!picture.isNull(), qPrintable(QString::number(number)));
                QCOMPARE(picture.size(), range.size);
                QCOMPARE(picture.devicePixelRatio(), 1.0);
            }
        }
    }

    // At ratio 2 the pixmap has twice the pixels each way, yet its device-independent size equals
    // the table size.
    void doubleDensityHasTwiceThePixels() {
        for (const NumberRange& range : NumberedPictures()) {
            for (int number = range.first; number <= range.last; ++number) {
                const QPixmap picture = Picture(number, 2.0);
                QCOMPARE(picture.size(), range.size * 2);
                QCOMPARE(picture.devicePixelRatio(), 2.0);
                QCOMPARE(picture.deviceIndependentSize().toSize(), range.size);
            }
        }
        for (const NamedPictureRow& row : NamedPictures()) {
            QCOMPARE(NamedPicture(row.name, 2.0).size(), row.size * 2);
        }
    }

    void fractionalDensityRoundsToWholePixels() {
        // 125 x 1.25 = 156.25 becomes 156 and 57 x 1.25 = 71.25 becomes 71, while the ratio stays
        // 1.25.
        const QPixmap picture = Picture(601, 1.25);
        QCOMPARE(picture.size(), QSize(156, 71));
        QCOMPARE(picture.devicePixelRatio(), 1.25);
    }

    void unusableDensityIsDrawnAtOne() {
        // Zero, negative, NaN, infinite and absurdly large ratios all fall back to density 1 and
        // the table size.
        for (const qreal ratio : {0.0, -1.0, qQNaN(), qInf(), 1e9}) {
            const QPixmap picture = Picture(601, ratio);
            QCOMPARE(picture.size(), QSize(125, 57));
            QCOMPARE(picture.devicePixelRatio(), 1.0);
        }
    }

    void unknownNumbersGiveNothing() {
        // Sweeps from below 1 to past the last range, skipping listed numbers, so every gap
        // between ranges is tried.
        for (int number = -5; number <= 1200; ++number) {
            if (IsNumberedPicture(number)) {
                continue;
            }
            QVERIFY2(PictureSize(number).isEmpty(), qPrintable(QString::number(number)));
            QVERIFY2(Picture(number).isNull(), qPrintable(QString::number(number)));
        }
        // Extremes of int and numbers far beyond the table; 65536 + 601 shares its low 16 bits
        // with 601.
        for (const int number : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                 10000, 65536 + 601}) {
            QVERIFY(PictureSize(number).isEmpty());
            QVERIFY(Picture(number, 2.0).isNull());
        }
    }

    // Each load case code must have a 125 x 57 picture and one of 81 x 28 at 400 below. In the
    // table, that puts every code in a range from 601 to 910, with its partner between 201 and
    // 510.
    void everyLoadCaseHasItsLargeAndSmallPicture() {
        for (const LoadCaseInfo& loadCase : LoadCatalogue()) {
            QCOMPARE(PictureSize(loadCase.code), QSize(125, 57));
            QCOMPARE(PictureSize(loadCase.code - 400), QSize(81, 28));
        }
    }

    void namesAreMatchedWithoutRegardToCase() {
        for (const NamedPictureRow& row : NamedPictures()) {
            QCOMPARE(NamedPictureSize(row.name), row.size);
            QCOMPARE(NamedPictureSize(row.name.toLower()), row.size);
            QCOMPARE(NamedPictureSize(row.name.toUpper()), row.size);
            // Fetched by the lower-case form, so case folding must hold for the pixmap as well as
            // for the size.
            const QPixmap picture = NamedPicture(row.name.toLower());
            QVERIFY2(!picture.isNull(), qPrintable(row.name));
            QCOMPARE(picture.size(), row.size);
        }
    }

    void unknownNamesGiveNothing() {
        // Only letter case is folded. A blank name, a trailing space, a number as text, a
        // 1000-character string and an accented letter each fail.
        for (const QString& name :
             {QString(), QStringLiteral(" "), QStringLiteral("PICSIMPLESIMPLE "),
              QStringLiteral("picNothing"), QStringLiteral("601"), QString(1000, QChar('x')),
              QStringLiteral("PICSIMPLE\u00c9SIMPLE")}) {
            QVERIFY(NamedPictureSize(name).isEmpty());
            QVERIFY(NamedPicture(name).isNull());
        }
    }

    void windowIconOffersSeveralSizes() {
        const QIcon icon = WindowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    }

    // Renders every picture on one numbered sheet per density for a person to look at.
    void rendersTheContactSheets() {
        const QString folder = QStringLiteral(KARVELA_TEST_OUTPUT_DIR);
        QVERIFY(QDir().mkpath(folder));
        for (const qreal ratio : {1.0, 2.0}) {
            std::vector<SheetEntry> entries;
            // Only the first named picture asks for a new row; the rest follow on it and wrap only
            // when the width runs out.
            bool first = true;
            for (const NamedPictureRow& row : NamedPictures()) {
                entries.push_back({row.name, NamedPicture(row.name, ratio), first});
                first = false;
            }
            entries.push_back(
                {QStringLiteral("icon"), WindowIcon().pixmap(QSize(32, 32), ratio), false});
            for (const NumberRange& range : NumberedPictures()) {
                // All ranges start at a number ending in 01, so each range opens its own row.
                const bool newGroup = range.first % 100 == 1;
                for (int number = range.first; number <= range.last; ++number) {
                    entries.push_back({QString::number(number), Picture(number, ratio),
                                       newGroup && number == range.first});
                }
            }
            const QImage sheet = ContactSheet(entries, ratio);
            // arg of 1.0 and 2.0 gives "1" and "2", so the files are pictures-1x.png and
            // pictures-2x.png.
            const QString file = QStringLiteral("%1/pictures-%2x.png").arg(folder).arg(ratio);
            QVERIFY2(sheet.save(file), qPrintable(file));
        }
    }
};

KARVELA_GUI_TEST(PicturesTest);

}  // namespace karvela::resources

#include "pictures_test.moc"
