#pragma once
// What the dashboard screens share: the clickable parts of a tile, a form
// handed to the holders it visits without owning it, the white tile frame,
// month names and the heights of chart bars.

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QFrame>
#include <vector>

#include "Currency.h"
#include "DateTime.h"
#include "Element.h"
#include "Exact.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TGridView;

// The grey of captions and comparison figures.
inline const QColor kDashboardGrey(128, 128, 128);

// Runs an action when one of the widgets given to it is clicked (released
// under the mouse with the left button); the widgets show a hand cursor.
class TDashboardClicks : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void Bind(QAction* action, const std::vector<QWidget*>& widgets);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The look both dashboards share: object name, caption, 12 px text on a
// light grey ground.
void DashboardForm(QWidget* form, const QString& name, const QString& caption);
// "⟳": reloads the figures; and the bold "MTD / YTD" switch (off: month).
QPushButton* DashboardRefreshButton(QWidget* parent);
QCheckBox* DashboardSwitch(QWidget* parent, const QColor& colour);

// A white tile of a dashboard.
QFrame* DashboardTile(QWidget* parent, const QString& name);
// A label of a tile: its object name, text, pixel size, weight and colour.
QLabel* DashboardLabel(QWidget* parent, const QString& name, const QString& text, int pixelSize, bool bold, const QColor& colour,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A label of a head count ("👤 3"): the person sign is drawn as the icon
// theme's picture of a person, which every machine has where fonts of that
// sign are rare; the text stays as the system writes it.
QLabel* DashboardPaxLabel(QWidget* parent, const QString& name, int pixelSize, const QColor& colour);

// The picture of a named image ("Dashboard.Wage") in a label; a name the
// icon table lacks shows the caption's badge.
QLabel* DashboardImage(QWidget* parent, const QString& name, const QString& imageName, const QString& caption, int size);

// A read-only grid of a drill-down: columns fitted to the width, centred
// headers, the footer's sums shown.
TGridView* DashboardGrid(QWidget* parent, const QString& name);

// The short name of a month in the user's locale ("Jan").
QString DashboardMonthName(int month);

// The height of a bar: the chart draws in its own floating type, so the
// exact amount is converted only here, for the drawing.
double DashboardBarHeight(const Exact& amount);

// The drill-down windows of both dashboards: the tabs "MTD" and "YTD" over
// a grid each; the dashboard picks the tab to start on.
class TfmDashboardViewData : public QWidget {
    Q_OBJECT
public:
    TfmDashboardViewData(QWidget* owner, const QString& name, QSize minimum);
    // 0 shows the "MTD" tab, any other level the "YTD" tab.
    Q_INVOKABLE void SetActiveGridLevel(int level);
    QTabWidget* Levels() const { return FLevels; }
    TGridView* MTD() const { return FMTD; }
    TGridView* YTD() const { return FYTD; }

private:
    QTabWidget* FLevels;
    TGridView* FMTD;
    TGridView* FYTD;
};

// A form as the visitor of what it is handed: the interface reference does
// not own the form, which lives as a window.
template <class T>
IInterfacePtr DashboardFormVisitor(IVisitor<T>* form)
{
    return IInterfacePtr(IInterfacePtr(), form);
}
