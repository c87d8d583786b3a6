/*
 * Navigator() and Client() rely on the order of adding: index 0 is the navigator, index 1 the
 * client.
 */
#include "Splitter.h"

TSplitterPresenter::TSplitterPresenter(QWidget* navigator, QWidget* client, QWidget* parent, int navigatorWidth)
    : QSplitter(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("Splitter"));
    addWidget(navigator);
    addWidget(client);
    setCollapsible(0, false);
    setCollapsible(1, false);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    // A width of 640 gives 240 and 400.
    setSizes({ navigatorWidth, qMax(1, width() - navigatorWidth) });
}
