#include "Widget.Snapshot.h"

#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>

namespace {

QString SnapshotQuoted(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString SnapshotActionText(const QAction* a)
{
    if (a->isSeparator())
        return QStringLiteral("---");
    QString t = a->text();
    if (!a->isEnabled())
        t += QStringLiteral(" [disabled]");
    if (!a->isVisible())
        t += QStringLiteral(" [hidden]");
    return t;
}

// A menu's items, each sub-menu's items nested under it.
void SnapshotActions(const QList<QAction*>& actions, int depth, QString& out)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    for (const QAction* a : actions) {
        out += indent + QStringLiteral("- ") + SnapshotActionText(a) + QLatin1Char('\n');
        if (a->menu())
            SnapshotActions(a->menu()->actions(), depth + 1, out);
    }
}

void SnapshotWidget(const QWidget* w, int depth, QString& out)
{
    QString line = QString(depth * 2, QLatin1Char(' ')) + QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        line += QLatin1Char(' ') + w->objectName();
    QString says;
    if (auto b = qobject_cast<const QAbstractButton*>(w))
        says = b->text();
    else if (auto l = qobject_cast<const QLabel*>(w))
        says = l->text();
    else if (auto e = qobject_cast<const QLineEdit*>(w))
        // A password or key shown masked on screen stays masked here: a
        // snapshot is written to files and logs.
        says = e->echoMode() == QLineEdit::Normal ? e->text() : (e->text().isEmpty() ? QString() : QStringLiteral("[masked]"));
    else if (auto g = qobject_cast<const QGroupBox*>(w))
        says = g->title();
    else if (auto m = qobject_cast<const QMenu*>(w))
        says = m->title();
    else if (w->isWindow())
        says = w->windowTitle();
    if (!says.isEmpty())
        line += QLatin1Char(' ') + SnapshotQuoted(says);
    if (w->isHidden())
        line += QStringLiteral(" [hidden]");
    if (!w->isEnabled())
        line += QStringLiteral(" [disabled]");
    out += line + QLatin1Char('\n');

    if (qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w))
        SnapshotActions(w->actions(), depth + 1, out);
    if (auto tabs = qobject_cast<const QTabWidget*>(w)) {
        const QString indent((depth + 1) * 2, QLatin1Char(' '));
        for (int i = 0; i < tabs->count(); ++i)
            out += indent + QStringLiteral("tab ") + SnapshotQuoted(tabs->tabText(i)) + (i == tabs->currentIndex() ? QStringLiteral(" [current]") : QString()) + QLatin1Char('\n');
    }
    // What a scroll area shows lives under its viewport, one of Qt's own
    // helpers: it is listed as the area's child.
    if (auto area = qobject_cast<const QScrollArea*>(w); area && area->widget())
        SnapshotWidget(area->widget(), depth + 1, out);
    for (const QObject* child : w->children())
        if (auto cw = qobject_cast<const QWidget*>(child))
            // Menus are listed by their actions, their pop-up widgets would
            // repeat them; Qt's own helpers ("qt_...") are no part of a screen.
            if (!qobject_cast<const QMenu*>(cw) && !cw->objectName().startsWith(QLatin1String("qt_")))
                SnapshotWidget(cw, depth + 1, out);
}

} // namespace

QString WidgetTreeText(const QWidget* root)
{
    QString out;
    if (root)
        SnapshotWidget(root, 0, out);
    return out;
}
