/*
 * Supplies the building blocks of the dashboards: styled tiles, labels, grids and buttons, a click
 * filter and the base of the drill-down windows. The factory functions create a widget under the
 * given parent, which then owns it, name it and return it for the caller to place in a layout.
 * Styling works by copying the widget's font or palette, changing it and setting it back, so
 * unmentioned attributes stay as they were. TDashboardClicks links plain widgets to a QAction
 * through a dynamic property that its event filter reads on release.
 */
#include "Dashboard.GUI.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Grid.View.h"
#include "UI.Icons.h"

// The property holds one action for each widget, so binding a widget again replaces its earlier
// action. It is a bare pointer, so the action must live as long as the widgets can be clicked.
void TDashboardClicks::Bind(QAction* action, const std::vector<QWidget*>& widgets)
{
    for (QWidget* w : widgets) {
        w->setCursor(Qt::PointingHandCursor);
        w->setProperty("dashboardAction", QVariant::fromValue(static_cast<QObject*>(action)));
        w->installEventFilter(this);
    }
}

bool TDashboardClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // The position is relative to the widget, so pressing on it, dragging away and releasing
        // outside runs nothing.
        if (mouse->button() == Qt::LeftButton && widget && widget->rect().contains(mouse->position().toPoint()))
            if (auto* action = qobject_cast<QAction*>(watched->property("dashboardAction").value<QObject*>())) {
                action->trigger();
                // Ends the event here. A label passes on a release it does not handle to its
                // parent, and the tile's panel is often bound to the same action, which would then
                // run twice.
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

QFrame* DashboardTile(QWidget* parent, const QString& name)
{
    auto* tile = new QFrame(parent);
    tile->setObjectName(name);
    // A child widget does not paint its own background by default; without this the white set
    // below would not show.
    tile->setAutoFillBackground(true);
    QPalette p = tile->palette();
    p.setColor(QPalette::Window, Qt::white);
    tile->setPalette(p);
    tile->setFrameShape(QFrame::StyledPanel);
    return tile;
}

QLabel* DashboardLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize, bool bold, const QColor& colour,
    Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setAlignment(alignment);
    return label;
}

namespace {
// One sign but two UTF-16 units, so kPerson.size() is 2 and cutting that many units removes it
// whole.
const QString kPerson = QString::fromUtf16(u"\U0001F464"); // the bust in silhouette

// Keeps the sign in text() and replaces it only while painting, so code that reads the label still
// gets the full text.
class TPaxLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QString t = text();
        // Text without the sign in front is left to QLabel's normal painting.
        if (!t.startsWith(kPerson)) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QString rest = t.mid(kPerson.size());
        const QFontMetrics fm(font());
        // The picture is a square as high as a text line, so it grows with the label's font.
        const int icon = fm.height();
        const int width = icon + fm.horizontalAdvance(rest);
        // Places picture and text as one block. In a label 100 wide, with a 16 picture and 14 of
        // text, the block is 30 wide: centred it starts at 35, right-aligned at 70, otherwise at
        // 0.
        const int x = alignment() & Qt::AlignHCenter ? (this->width() - width) / 2 : alignment() & Qt::AlignRight ? this->width() - width : 0;
        const int y = (height() - icon) / 2;
        painter.drawPixmap(x, y, TUIIcons::Icon(QStringLiteral("Dashboard.Person"), QStringLiteral("Person")).pixmap(icon, icon));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(x + icon, y, width - icon, icon), Qt::AlignLeft | Qt::AlignVCenter, rest);
    }
};
} // namespace

QLabel* DashboardPaxLabel(QWidget* parent, const QString& name, int pixelSize, const QColor& colour)
{
    auto* label = new TPaxLabel(kPerson + QStringLiteral(" 0"), parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setBold(true);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setAlignment(Qt::AlignCenter);
    // Leaves room for the picture, which is one font height tall, plus two pixels.
    label->setMinimumHeight(QFontMetrics(f).height() + 2);
    return label;
}

QLabel* DashboardImage(QWidget* parent, const QString& name, const QString& imageName, const QString& caption, int size)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(TUIIcons::Icon(imageName, caption).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

QString DashboardMonthName(int month)
{
    // Months run from 1 to 12; QLocale returns an empty text for others.
    return QLocale().monthName(month, QLocale::ShortFormat);
}

double DashboardBarHeight(const Exact& amount)
{
    return amount.ToString(4).toDouble();
}

TGridView* DashboardGrid(QWidget* parent, const QString& name)
{
    auto* grid = new TGridView(parent);
    grid->setObjectName(name);
    grid->SetColumnsFitWidth(true);
    grid->SetHeaderAlignment(Qt::AlignCenter);
    grid->SetFooterVisible(true);
    return grid;
}

void DashboardForm(QWidget* form, const QString& name, const QString& caption)
{
    form->setObjectName(name);
    form->setWindowTitle(caption);
    QFont f = form->font();
    // Child widgets inherit this size unless they set their own, as the tile labels do.
    f.setPixelSize(12);
    form->setFont(f);
    form->setAutoFillBackground(true);
    QPalette p = form->palette();
    p.setColor(QPalette::Window, QColor(240, 242, 245));
    form->setPalette(p);
}

QPushButton* DashboardRefreshButton(QWidget* parent)
{
    auto* refresh = new QPushButton(QStringLiteral("⟳"), parent);
    refresh->setObjectName(QStringLiteral("lb_Refresh"));
    refresh->setFlat(true);
    refresh->setCursor(Qt::PointingHandCursor);
    QFont big = refresh->font();
    big.setPixelSize(27);
    refresh->setFont(big);
    refresh->setToolTip(QStringLiteral("Refresh"));
    return refresh;
}

QCheckBox* DashboardSwitch(QWidget* parent, const QColor& colour)
{
    auto* sw = new QCheckBox(QStringLiteral("MTD / YTD"), parent);
    sw->setObjectName(QStringLiteral("sw_MTD_YTD"));
    QFont bold = sw->font();
    bold.setBold(true);
    sw->setFont(bold);
    QPalette p = sw->palette();
    p.setColor(QPalette::WindowText, colour);
    sw->setPalette(p);
    return sw;
}

TfmDashboardViewData::TfmDashboardViewData(QWidget* owner, const QString& name, QSize minimum)
    : QWidget(owner)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Dashboard"));
    resize(760, 420);
    setMinimumSize(minimum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    FLevels = new QTabWidget(this);
    FLevels->setObjectName(QStringLiteral("cxGrid1"));
    FMTD = DashboardGrid(FLevels, QStringLiteral("gvMTD"));
    FYTD = DashboardGrid(FLevels, QStringLiteral("gvYTD"));
    // The tab order matters: SetActiveGridLevel relies on MTD being index 0 and YTD index 1.
    FLevels->addTab(FMTD, QStringLiteral("MTD"));
    FLevels->addTab(FYTD, QStringLiteral("YTD"));
    layout->addWidget(FLevels);
}

void TfmDashboardViewData::SetActiveGridLevel(int level)
{
    FLevels->setCurrentIndex(level != 0 ? 1 : 0);
}
