// The printed report on paper: the document's sections laid out top to bottom in blocks; a long
// table breaks between its rows with its heading repeated, a drawing never breaks, the drawings of
// the window beside their tables as vectors.
#include "app/report_painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

#include "app/ui_text.h"
#include "resources/family_pictures.h"
#include "resources/load_case_pictures.h"
#include "resources/shape_pictures.h"
#include "resources/support_pictures.h"

namespace karvela {
namespace {

struct BlockSplit;

// One piece of the layout: its height in device units and how to paint it with its top at y.
struct Block {
    qreal height = 0.0;
    std::function<void(QPainter&, qreal)> paint;
    bool keepWithNext = false;  // a heading stays with what it introduces
    // The block made to fit in `room` where a page ends: a table broken between its rows, the
    // diagrams drawn smaller; none where it cannot be.
    std::function<std::optional<BlockSplit>(qreal room)> split;
};

struct BlockSplit {
    Block first;                // fits in the room
    std::optional<Block> rest;  // for the next page
};

// A table breaks only with this many rows on either side of the break.
constexpr std::size_t kRowsKeptTogether = 2;
// The diagrams are drawn down to this height over width to fill a page's rest.
constexpr qreal kLeastDiagramsHeight = 0.45;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::optional<resources::PictureRecipe> RecipeOf(int number) {
    if (auto recipe = resources::ShapePictureRecipe(number)) {
        return recipe;
    }
    if (auto recipe = resources::LoadCasePictureRecipe(number)) {
        return recipe;
    }
    return resources::FamilyPictureRecipe(number);
}

QString SupportPictureName(Support support) {
    return QStringLiteral("PIC") + Q(std::string(SupportTypeName(support))).toUpper();
}

// A picture's recipe drawn as vectors into target, keeping its proportions, on white paper.
void PaintRecipe(QPainter& painter, const resources::PictureRecipe& recipe, const QRectF& target) {
    if (recipe.size.isEmpty() || !recipe.draw) {
        return;
    }
    const qreal scale =
        std::min(target.width() / recipe.size.width(), target.height() / recipe.size.height());
    painter.save();
    painter.translate(target.left(), target.top());
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, recipe.size.width(), recipe.size.height()));
    painter.setRenderHint(QPainter::Antialiasing);
    recipe.draw(painter);
    painter.restore();
}

class ReportLayout {
public:
    ReportLayout(QPagedPaintDevice& device, const ReportArtwork& artwork, int languageOffset)
        : artwork_(artwork),
          languageOffset_(languageOffset),
          pt_(device.logicalDpiY() / 72.0),
          width_(device.width()),
          height_(device.height()) {
        body_ = QGuiApplication::font();
        body_.setPointSizeF(9.5);
        bold_ = body_;
        bold_.setBold(true);
        heading_ = bold_;
        heading_.setPointSizeF(12.0);
        title_ = bold_;
        title_.setPointSizeF(17.0);
        footer_ = body_;
        footer_.setPointSizeF(8.0);
        device_ = &device;
        footerHeight_ = QFontMetricsF(footer_, device_).height() + 8 * pt_;
    }

    std::vector<Block> Blocks(const ReportDocument& document) {
        std::vector<Block> blocks;
        blocks.push_back(TitleBlock(document));
        for (const ReportSection& section : document.sections) {
            blocks.push_back(HeadingBlock(Q(section.heading)));
            blocks.push_back(SectionBlock(section));
        }
        return blocks;
    }

    // The page's usable height above the footer.
    qreal BodyHeight() const { return height_ - footerHeight_; }

    void PaintFooter(QPainter& painter, int page, int pages) const {
        const qreal top = height_ - footerHeight_ + 6 * pt_;
        painter.setPen(QPen(Qt::gray, 0.5 * pt_));
        painter.drawLine(QPointF(0, top - 3 * pt_), QPointF(width_, top - 3 * pt_));
        painter.setPen(Qt::black);
        painter.setFont(footer_);
        const QRectF line(0, top, width_, footerHeight_ - 6 * pt_);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, Q(ReportProgramText()));
        painter.drawText(line, Qt::AlignRight | Qt::AlignTop,
                         Q(ReportPageText(page, pages, languageOffset_)));
    }

private:
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, device_); }

    Block TitleBlock(const ReportDocument& document) {
        const qreal titleHeight = Metrics(title_).height();
        const qreal line = Metrics(body_).height();
        std::vector<std::pair<QString, QString>> fields;
        qreal labelWidth = 0.0;
        for (const auto& [label, value] : document.titleBlock) {
            fields.emplace_back(Q(label), Q(value));
            labelWidth = std::max(labelWidth, Metrics(bold_).horizontalAdvance(Q(label)));
        }
        const qreal boxHeight =
            fields.empty() ? 0.0 : static_cast<qreal>(fields.size()) * line + 8 * pt_;
        const QString title = Q(document.title);
        Block block;
        block.height = titleHeight + 6 * pt_ + boxHeight + (fields.empty() ? 0.0 : 10 * pt_);
        block.paint = [this, title, fields, labelWidth, titleHeight, line, boxHeight](
                          QPainter& painter, qreal y) {
            painter.setFont(title_);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, y, width_, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             title);
            if (fields.empty()) {
                return;
            }
            const QRectF box(0, y + titleHeight + 6 * pt_, width_, boxHeight);
            painter.setPen(QPen(Qt::black, 0.6 * pt_));
            painter.drawRect(box);
            qreal rowTop = box.top() + 4 * pt_;
            for (const auto& [label, value] : fields) {
                painter.setFont(bold_);
                painter.drawText(QRectF(6 * pt_, rowTop, labelWidth, line), Qt::AlignVCenter,
                                 label);
                painter.setFont(body_);
                painter.drawText(
                    QRectF(labelWidth + 14 * pt_, rowTop, width_ - labelWidth - 20 * pt_, line),
                    Qt::AlignVCenter, value);
                rowTop += line;
            }
        };
        return block;
    }

    Block HeadingBlock(const QString& heading) {
        const qreal height = Metrics(heading_).height();
        Block block;
        block.height = height + 12 * pt_;
        block.keepWithNext = true;
        block.paint = [this, heading, height](QPainter& painter, qreal y) {
            painter.setFont(heading_);
            painter.setPen(QColor(20, 50, 110));
            const qreal top = y + 8 * pt_;
            painter.drawText(QRectF(0, top, width_, height), Qt::AlignLeft | Qt::AlignVCenter,
                             heading);
            painter.setPen(QPen(QColor(20, 50, 110), 0.8 * pt_));
            painter.drawLine(QPointF(0, top + height + 1.5 * pt_),
                             QPointF(width_, top + height + 1.5 * pt_));
        };
        return block;
    }

    // Column widths over `width`: with captions the first column takes what its texts need and
    // the others share the rest; label and value rows give the label what it needs (at most
    // 45 %), a third cell (a check's explanation) the room left after the value.
    std::vector<qreal> ColumnWidths(const ReportSection& section, qreal width) const {
        std::size_t count = section.columns.size();
        for (const auto& row : section.rows) {
            count = std::max(count, row.size());
        }
        std::vector<qreal> widths(count, 0.0);
        if (count == 0) {
            return widths;
        }
        const auto needed = [&](std::size_t column) {
            qreal most = 0.0;
            if (column < section.columns.size()) {
                most = Metrics(bold_).horizontalAdvance(Q(section.columns[column]));
            }
            for (const auto& row : section.rows) {
                if (column < row.size()) {
                    const QFont& font = column == 0 ? bold_ : body_;
                    most = std::max(most, Metrics(font).horizontalAdvance(Q(row[column])));
                }
            }
            return most + 10 * pt_;
        };
        widths[0] = std::min(needed(0), width * 0.45);
        if (count == 1) {
            widths[0] = width;
            return widths;
        }
        if (!section.columns.empty()) {
            const qreal rest = (width - widths[0]) / static_cast<qreal>(count - 1);
            std::fill(widths.begin() + 1, widths.end(), rest);
            return widths;
        }
        if (count == 2) {
            widths[1] = width - widths[0];
            return widths;
        }
        widths[1] = std::min(needed(1), (width - widths[0]) * 0.4);
        const qreal rest = (width - widths[0] - widths[1]) / static_cast<qreal>(count - 2);
        std::fill(widths.begin() + 2, widths.end(), rest);
        return widths;
    }

    // The table's height in `widths`, painting it when a painter is given. A part of a table
    // without rows (a broken table whose pictures go on) has no column captions either.
    qreal Table(const ReportSection& section, const std::vector<qreal>& widths, qreal width,
                QPainter* painter, QPointF at) const {
        const qreal padding = 2 * pt_;
        qreal y = at.y();
        const auto rowOf = [&](const std::vector<std::string>& cells, bool caption, bool shade) {
            qreal rowHeight = Metrics(body_).height();
            for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
                const QFont& font = caption || i == 0 ? bold_ : body_;
                const QRectF bounds = Metrics(font).boundingRect(
                    QRectF(0, 0, widths[i] - 6 * pt_, 1e6), Qt::TextWordWrap, Q(cells[i]));
                rowHeight = std::max(rowHeight, bounds.height());
            }
            rowHeight += 2 * padding;
            if (painter != nullptr) {
                if (shade) {
                    painter->fillRect(QRectF(at.x(), y, width, rowHeight), QColor(238, 242, 250));
                }
                qreal x = at.x();
                for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
                    painter->setFont(caption || i == 0 ? bold_ : body_);
                    painter->setPen(Qt::black);
                    painter->drawText(
                        QRectF(x + 3 * pt_, y + padding, widths[i] - 6 * pt_, rowHeight),
                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Q(cells[i]));
                    x += widths[i];
                }
            }
            y += rowHeight;
        };
        if (!section.columns.empty() && !section.rows.empty()) {
            rowOf(section.columns, true, true);
        }
        bool shade = false;
        for (const auto& row : section.rows) {
            rowOf(row, false, shade && section.columns.empty());
            shade = !shade;
        }
        if (!section.note.empty()) {
            y += 4 * pt_;
            const QRectF bounds = Metrics(bold_).boundingRect(QRectF(0, 0, width, 1e6),
                                                              Qt::TextWordWrap, Q(section.note));
            if (painter != nullptr) {
                painter->setFont(bold_);
                painter->setPen(Qt::black);
                painter->drawText(QRectF(at.x(), y, width, bounds.height()), Qt::TextWordWrap,
                                  Q(section.note));
            }
            y += bounds.height();
        }
        return y - at.y();
    }

    // The pictures of a section, stacked top down in their own proportions; height only without
    // a painter.
    qreal Pictures(const std::vector<resources::PictureRecipe>& recipes, qreal width,
                   QPainter* painter, QPointF at) const {
        qreal y = at.y();
        for (const resources::PictureRecipe& recipe : recipes) {
            // About 1.6 of the screen's size, never wider than the column.
            const qreal scale =
                std::min(1.6 * pt_ * 0.75, width / std::max(1, recipe.size.width()));
            const QSizeF size(recipe.size.width() * scale, recipe.size.height() * scale);
            if (painter != nullptr) {
                PaintRecipe(*painter, recipe, QRectF(QPointF(at.x(), y), size));
            }
            y += size.height() + 6 * pt_;
        }
        return y - at.y();
    }

    std::vector<resources::PictureRecipe> RecipesOf(ReportPicture picture) const {
        std::vector<resources::PictureRecipe> recipes;
        if (picture == ReportPicture::SupportAndLoads) {
            if (auto recipe =
                    resources::SupportPictureRecipe(SupportPictureName(artwork_.support))) {
                recipes.push_back(*recipe);
            }
            for (const int code : artwork_.loadCases) {
                if (auto recipe = RecipeOf(code)) {
                    recipes.push_back(*recipe);
                }
            }
        } else if (picture == ReportPicture::CrossSection && artwork_.sectionPicture != 0) {
            if (auto recipe = RecipeOf(artwork_.sectionPicture)) {
                recipes.push_back(*recipe);
            }
        }
        return recipes;
    }

    Block SectionBlock(const ReportSection& section) {
        if (section.picture == ReportPicture::Diagrams) {
            return DiagramsBlock(FullDiagramsHeight());
        }
        const auto recipes = RecipesOf(section.picture);
        TableLayout layout;
        layout.gap = recipes.empty() ? 0.0 : 12 * pt_;
        layout.pictureWidth = recipes.empty() ? 0.0 : width_ * 0.36;
        layout.tableWidth = recipes.empty() ? width_ : width_ - layout.pictureWidth - layout.gap;
        layout.columns = ColumnWidths(section, layout.tableWidth);
        return TableBlock(section, recipes, layout, QString());
    }

    // Where a section's table and pictures go, the same for every part of a broken table.
    struct TableLayout {
        qreal tableWidth = 0.0;
        qreal pictureWidth = 0.0;
        qreal gap = 0.0;
        std::vector<qreal> columns;
    };

    // A section's table beside its pictures; a part after a page break has its section's heading
    // (continued) above it.
    Block TableBlock(const ReportSection& section,
                     const std::vector<resources::PictureRecipe>& recipes,
                     const TableLayout& layout, const QString& heading) {
        const Block title = heading.isEmpty() ? Block{} : HeadingBlock(heading);
        const qreal tableHeight = Table(section, layout.columns, layout.tableWidth, nullptr, {});
        const qreal picturesHeight = Pictures(recipes, layout.pictureWidth, nullptr, {});
        Block block;
        block.height = title.height + std::max(tableHeight, picturesHeight) + 6 * pt_;
        block.paint = [this, title, section, recipes, layout](QPainter& painter, qreal y) {
            if (title.paint) {
                title.paint(painter, y);
            }
            const qreal top = y + title.height + 4 * pt_;
            Table(section, layout.columns, layout.tableWidth, &painter, QPointF(0, top));
            Pictures(recipes, layout.pictureWidth, &painter,
                     QPointF(layout.tableWidth + layout.gap, top));
        };
        block.split = [this, title, section, recipes, layout](qreal room) {
            return SplitTable(section, recipes, layout, title, room);
        };
        return block;
    }

    // The rows and the pictures that fit in `room` and the rest with the heading repeated; none
    // when not enough rows fit or too few would be left.
    std::optional<BlockSplit> SplitTable(const ReportSection& section,
                                         const std::vector<resources::PictureRecipe>& recipes,
                                         const TableLayout& layout, const Block& title,
                                         qreal room) {
        const qreal available = room - title.height - 6 * pt_;
        const std::size_t rows = section.rows.size();
        const auto part = [&](std::size_t from, std::size_t to, bool withNote) {
            ReportSection piece = section;
            piece.rows.assign(section.rows.begin() + static_cast<std::ptrdiff_t>(from),
                              section.rows.begin() + static_cast<std::ptrdiff_t>(to));
            if (!withNote) {
                piece.note.clear();
            }
            return piece;
        };
        std::optional<std::size_t> taken;
        for (std::size_t k = rows; k >= std::min(rows, kRowsKeptTogether) && k > 0; --k) {
            const bool allowed =
                k == rows || (k >= kRowsKeptTogether && rows - k >= kRowsKeptTogether);
            if (allowed && Table(part(0, k, k == rows), layout.columns, layout.tableWidth, nullptr,
                                 {}) <= available) {
                taken = k;
                break;
            }
        }
        std::size_t pictures = 0;
        std::vector<resources::PictureRecipe> first;
        while (pictures < recipes.size()) {
            first.push_back(recipes[pictures]);
            if (Pictures(first, layout.pictureWidth, nullptr, {}) > available) {
                first.pop_back();
                break;
            }
            ++pictures;
        }
        if (!taken || (*taken == rows && pictures == recipes.size())) {
            return std::nullopt;
        }
        const std::vector<resources::PictureRecipe> rest(
            recipes.begin() + static_cast<std::ptrdiff_t>(pictures), recipes.end());
        const QString heading =
            UiText(kStringReportContinued, languageOffset_).arg(Q(section.heading));
        BlockSplit split;
        split.first = TableBlock(part(0, *taken, *taken == rows), first, layout,
                                 title.paint ? heading : QString());
        split.rest = TableBlock(part(*taken, rows, true), rest, layout, heading);
        return split;
    }

    qreal FullDiagramsHeight() const { return std::min(BodyHeight() - 40 * pt_, width_ * 1.1); }

    // The diagrams window's drawing on the page: drawn in screen pixels, scaled to the paper,
    // as tall as the page's body allows up to 1.1 times its width; where a page's rest holds it
    // at no less than 0.45 times its width, drawn there that high rather than on a page of its own.
    Block DiagramsBlock(qreal height) {
        Block block;
        block.height = height + 6 * pt_;
        block.split = [this](qreal room) -> std::optional<BlockSplit> {
            const qreal fits = std::min(room - 6 * pt_, FullDiagramsHeight());
            if (fits < width_ * kLeastDiagramsHeight) {
                return std::nullopt;
            }
            return BlockSplit{DiagramsBlock(fits), std::nullopt};
        };
        block.paint = [this, height](QPainter& painter, qreal y) {
            const qreal toPixels = 96.0 / device_->logicalDpiX();
            const QSizeF size(width_ * toPixels, height * toPixels);
            QFont font = body_;
            font.setPointSizeF(7.0);
            painter.save();
            painter.translate(0, y + 4 * pt_);
            painter.scale(1.0 / toPixels, 1.0 / toPixels);
            painter.setClipRect(QRectF(QPointF(0, 0), size));
            PaintDiagrams(painter, size, font, artwork_.diagrams);
            painter.restore();
        };
        return block;
    }

    const ReportArtwork& artwork_;
    int languageOffset_;
    qreal pt_;  // device units per point
    qreal width_;
    qreal height_;
    QPagedPaintDevice* device_ = nullptr;
    QFont body_, bold_, heading_, title_, footer_;
    qreal footerHeight_ = 0.0;
};

// The device resolution the layout uses: the screen's, so that the diagrams' text measured on
// the screen is the text painted on the page.
int LayoutResolution() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 96;
    return dpi > 0 ? dpi : 96;
}

}  // namespace

QPageSize ReportPageSize(const QLocale& locale) {
    switch (locale.territory()) {
        case QLocale::UnitedStates:
        case QLocale::Canada:
        case QLocale::Mexico:
        case QLocale::Philippines:
        case QLocale::PuertoRico:
        case QLocale::Chile:
        case QLocale::Colombia:
        case QLocale::Venezuela:
        case QLocale::Guatemala:
        case QLocale::CostaRica:
        case QLocale::Panama:
        case QLocale::ElSalvador:
        case QLocale::DominicanRepublic:
        case QLocale::Nicaragua:
            return QPageSize(QPageSize::Letter);
        default:
            return QPageSize(QPageSize::A4);
    }
}

bool PaintReport(QPagedPaintDevice& device, const ReportDocument& document,
                 const ReportArtwork& artwork, int languageOffset) {
    ReportLayout layout(device, artwork, languageOffset);
    const std::vector<Block> blocks = layout.Blocks(document);
    const qreal body = layout.BodyHeight();

    // Pages as runs of blocks: a block that does not fit is broken where the page ends when it
    // can be (a long table, the diagrams drawn smaller), else goes to the next page taking the
    // headings before it along; one taller than a page that cannot break gets a page of its own
    // (and is clipped).
    std::vector<std::vector<Block>> pages(1);
    std::deque<Block> pending(blocks.begin(), blocks.end());
    qreal y = 0.0;
    const auto onlyHeadings = [](const std::vector<Block>& page) {
        return std::all_of(page.begin(), page.end(),
                           [](const Block& block) { return block.keepWithNext; });
    };
    while (!pending.empty()) {
        Block block = std::move(pending.front());
        pending.pop_front();
        if (y + block.height <= body) {
            y += block.height;
            pages.back().push_back(std::move(block));
            continue;
        }
        if (block.split) {
            if (std::optional<BlockSplit> parts = block.split(body - y)) {
                pages.back().push_back(std::move(parts->first));
                if (parts->rest) {
                    pending.push_front(std::move(*parts->rest));
                }
                if (!pending.empty()) {
                    pages.emplace_back();
                }
                y = 0.0;
                continue;
            }
        }
        if (onlyHeadings(pages.back())) {
            y += block.height;
            pages.back().push_back(std::move(block));
            continue;
        }
        std::vector<Block> carried;
        while (pages.back().back().keepWithNext) {
            carried.insert(carried.begin(), std::move(pages.back().back()));
            pages.back().pop_back();
        }
        y = 0.0;
        for (const Block& heading : carried) {
            y += heading.height;
        }
        pages.push_back(std::move(carried));
        pending.push_front(std::move(block));
    }

    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int pageCount = static_cast<int>(pages.size());
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        qreal top = 0.0;
        painter.save();
        painter.setClipRect(QRectF(0, 0, device.width(), body));
        for (const Block& block : pages[static_cast<std::size_t>(page)]) {
            block.paint(painter, top);
            top += block.height;
        }
        painter.restore();
        layout.PaintFooter(painter, page + 1, pageCount);
    }
    return painter.end();
}

QByteArray ReportPdf(const ReportDocument& document, const ReportArtwork& artwork,
                     int languageOffset, const QLocale& locale) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(LayoutResolution());
        writer.setPageSize(ReportPageSize(locale));
        writer.setPageMargins(QMarginsF(18, 16, 18, 14), QPageLayout::Millimeter);
        writer.setTitle(Q(document.title));
        writer.setCreator(Q(ReportProgramText()));
        painted = PaintReport(writer, document, artwork, languageOffset);
    }
    buffer.close();
    return painted ? bytes : QByteArray();
}

}  // namespace karvela
