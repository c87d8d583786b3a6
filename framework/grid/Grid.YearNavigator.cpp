#include "Grid.YearNavigator.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtCore/QLocale>
#include <algorithm>

namespace {
// Rows of a month: its name, the weekday letters and six weeks.
constexpr int kNavigatorRows = 8;
constexpr int kNavigatorColumns = 7;

QDate NavigatorDate(TDateTime day)
{
    return day.ToDate();
}

// The week row (0 to 5) and weekday column (0 Monday) of a day of its month.
std::pair<int, int> NavigatorCellOf(const QDate& d)
{
    const QDate first(d.year(), d.month(), 1);
    const int lead = first.dayOfWeek() - 1;
    const int index = lead + d.day() - 1;
    return { index / kNavigatorColumns, index % kNavigatorColumns };
}
} // namespace

TGridYearNavigator::TGridYearNavigator(QWidget* parent)
    : QWidget(parent)
    , FYear(QDate::currentDate().year())
    , FMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("GridYearNavigator"));
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TGridYearNavigator::SetYear(int year)
{
    if (year == FYear)
        return;
    FYear = year;
    FSelected.clear();
    update();
}

std::vector<TDateTime> TGridYearNavigator::SelectedDays() const
{
    std::vector<TDateTime> days;
    days.reserve(FSelected.size());
    for (const QDate& d : FSelected)
        days.push_back(TDateTime::FromDate(d));
    return days;
}

bool TGridYearNavigator::IsSelected(TDateTime day) const
{
    return std::find(FSelected.begin(), FSelected.end(), NavigatorDate(day)) != FSelected.end();
}

void TGridYearNavigator::SelectDays(const std::vector<TDateTime>& days)
{
    FSelected.clear();
    for (const TDateTime day : days) {
        const QDate d = NavigatorDate(day);
        if (d.year() == FYear && std::find(FSelected.begin(), FSelected.end(), d) == FSelected.end())
            FSelected.push_back(d);
    }
    update();
}

void TGridYearNavigator::ClearSelection()
{
    FSelected.clear();
    update();
}

void TGridYearNavigator::SetWeekdayCaptionColor(int column, const QColor& color)
{
    FCaptionColors.at(size_t(column)) = color;
    update();
}

void TGridYearNavigator::SetDayPainter(TDayPainter painter)
{
    FPainter = std::move(painter);
    update();
}

QSize TGridYearNavigator::sizeHint() const
{
    return { 714, 563 };
}

int TGridYearNavigator::DayCellWidth() const
{
    // "28" whole with a blank on either side, so that no number touches the
    // next one.
    return fontMetrics().horizontalAdvance(QStringLiteral("00")) + fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 4;
}

int TGridYearNavigator::MonthsPerRow() const
{
    // Four months a row where their day numbers fit, else three or two.
    for (const int n : { 4, 3 })
        if ((width() / n - 8) / kNavigatorColumns >= DayCellWidth())
            return n;
    return 2;
}

QSize TGridYearNavigator::minimumSizeHint() const
{
    // Three months a row at the least, where a layout gives it its minimum;
    // as wide as four a row, three rows of months are all it needs, so that
    // the grids beside it in a splitter keep their room.
    const int monthRows = MonthsPerRow() >= 4 ? 3 : 4;
    return { 3 * (kNavigatorColumns * DayCellWidth() + 8), monthRows * kNavigatorRows * 16 };
}

void TGridYearNavigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (const int perRow = MonthsPerRow(); perRow != FMonthsPerRow) {
        FMonthsPerRow = perRow;
        updateGeometry();
    }
}

QRect TGridYearNavigator::MonthRect(int month) const
{
    const int perRow = MonthsPerRow();
    const int w = width() / perRow;
    const int h = height() / ((12 + perRow - 1) / perRow);
    const int i = month - 1;
    return { (i % perRow) * w, (i / perRow) * h, w, h };
}

QRect TGridYearNavigator::CellRect(int month, int row, int column) const
{
    const QRect m = MonthRect(month).adjusted(4, 2, -4, -2);
    const int cw = m.width() / kNavigatorColumns;
    const int ch = m.height() / kNavigatorRows;
    const int left = m.left() + (m.width() - cw * kNavigatorColumns) / 2;
    return { left + column * cw, m.top() + row * ch, cw, ch };
}

QRect TGridYearNavigator::DayRect(TDateTime day) const
{
    const QDate d = NavigatorDate(day);
    if (!d.isValid() || d.year() != FYear)
        return {};
    const auto [week, weekday] = NavigatorCellOf(d);
    return CellRect(d.month(), week + 2, weekday);
}

TDateTime TGridYearNavigator::DayAt(const QPoint& point) const
{
    for (int month = 1; month <= 12; ++month) {
        if (!MonthRect(month).contains(point))
            continue;
        const QDate first(FYear, month, 1);
        for (QDate d = first; d.month() == month; d = d.addDays(1))
            if (DayRect(TDateTime::FromDate(d)).contains(point))
                return TDateTime::FromDate(d);
    }
    return TDateTime();
}

void TGridYearNavigator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette pal = palette();
    QFont plain = font();
    QFont bold = plain;
    bold.setBold(true);
    static const char* const kWeekdayLetters[] = { "M", "T", "W", "T", "F", "S", "S" };
    for (int month = 1; month <= 12; ++month) {
        const QDate first(FYear, month, 1);
        QRect title = CellRect(month, 0, 0);
        title.setRight(CellRect(month, 0, kNavigatorColumns - 1).right());
        p.setFont(bold);
        p.setPen(pal.color(QPalette::Text));
        p.drawText(title, Qt::AlignCenter, QLocale().monthName(month, QLocale::LongFormat) + QLatin1Char(' ') + QString::number(FYear));
        p.setFont(plain);
        p.setPen(pal.color(QPalette::PlaceholderText));
        for (int c = 0; c < kNavigatorColumns; ++c) {
            const QColor caption = FCaptionColors.at(size_t(c));
            p.setPen(caption.isValid() ? caption : pal.color(QPalette::PlaceholderText));
            p.drawText(CellRect(month, 1, c), Qt::AlignCenter, QLatin1String(kWeekdayLetters[c]));
        }
        p.setPen(pal.color(QPalette::PlaceholderText));
        const QRect header = CellRect(month, 1, 0);
        p.drawLine(header.left(), header.bottom(), CellRect(month, 1, kNavigatorColumns - 1).right(), header.bottom());
        for (QDate d = first; d.month() == month; d = d.addDays(1)) {
            const QRect cell = DayRect(TDateTime::FromDate(d)).adjusted(1, 1, -1, -1);
            TGridCellStyle style;
            const bool painted = FPainter && FPainter(TDateTime::FromDate(d), style);
            bool selected = std::find(FSelected.begin(), FSelected.end(), d) != FSelected.end();
            if (painted && style.Background.isValid())
                p.fillRect(cell, style.Background);
            if (TDayBand band; FBander && FBander(TDateTime::FromDate(d), band)) {
                // The cell's own rectangle widened past an open end: that
                // end runs on into the next cell, the clip cuts it square.
                const QRect whole = DayRect(TDateTime::FromDate(d));
                const QRectF piece = QRectF(whole).adjusted(band.RoundStart ? 1.5 : -8, 2.5, band.RoundEnd ? -1.5 : 8, -2.5);
                p.save();
                p.setClipRect(whole);
                p.setPen(QPen(band.Border, 1.5));
                p.setBrush(band.Fill);
                p.drawRoundedRect(piece, piece.height() / 2, piece.height() / 2);
                p.restore();
                selected = false;
            }
            if (selected) {
                QColor h = pal.color(QPalette::Highlight);
                if (painted && style.Background.isValid())
                    p.setPen(QPen(h, 2));
                else {
                    p.fillRect(cell, h);
                    p.setPen(Qt::NoPen);
                }
                p.drawRect(cell.adjusted(1, 1, -1, -1));
            }
            QColor text = d.dayOfWeek() >= 6 ? pal.color(QPalette::PlaceholderText) : pal.color(QPalette::Text);
            if (painted && style.Foreground.isValid())
                text = style.Foreground;
            else if (selected)
                text = pal.color(QPalette::HighlightedText);
            p.setPen(text);
            p.setFont(painted && style.Bold ? bold : plain);
            p.drawText(cell, Qt::AlignCenter, QString::number(d.day()));
            if (d == QDate::currentDate()) {
                p.setPen(QPen(pal.color(QPalette::Mid), 1));
                p.setBrush(Qt::NoBrush);
                p.drawRect(cell);
            }
        }
    }
}

void TGridYearNavigator::SelectRun(const QDate& from, const QDate& to)
{
    FSelected = FBeforeDrag;
    const int step = from <= to ? 1 : -1;
    for (QDate d = from;; d = d.addDays(step)) {
        if (std::find(FSelected.begin(), FSelected.end(), d) == FSelected.end())
            FSelected.push_back(d);
        if (d == to)
            break;
    }
}

void TGridYearNavigator::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const TDateTime day = DayAt(event->position().toPoint());
    if (day.IsNull())
        return;
    const QDate d = day.ToDate();
    if (event->modifiers() & Qt::ControlModifier) {
        const auto it = std::find(FSelected.begin(), FSelected.end(), d);
        if (it != FSelected.end())
            FSelected.erase(it);
        else
            FSelected.push_back(d);
        FAnchor = d;
        FBeforeDrag = FSelected;
    } else if ((event->modifiers() & Qt::ShiftModifier) && FAnchor.isValid()) {
        FBeforeDrag.clear();
        SelectRun(FAnchor, d);
    } else {
        FBeforeDrag.clear();
        FAnchor = d;
        FSelected = { d };
    }
    FDragging = true;
    update();
}

void TGridYearNavigator::mouseMoveEvent(QMouseEvent* event)
{
    if (!FDragging || !(event->buttons() & Qt::LeftButton) || !FAnchor.isValid())
        return;
    const TDateTime day = DayAt(event->position().toPoint());
    if (day.IsNull())
        return;
    SelectRun(FAnchor, day.ToDate());
    update();
}

void TGridYearNavigator::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FDragging)
        return QWidget::mouseReleaseEvent(event);
    FDragging = false;
    emit DaysClicked();
}

void TGridYearNavigator::contextMenuEvent(QContextMenuEvent* event)
{
    if (!FMenu->actions().isEmpty())
        FMenu->exec(event->globalPos());
}
