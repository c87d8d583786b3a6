#pragma once
// A navigator on the left and a client area beside it, with a splitter the
// user can drag. The navigator keeps its width when the window grows; it
// cannot be collapsed away by dragging.

#include <QtWidgets/QSplitter>

class TSplitterPresenter : public QSplitter {
    Q_OBJECT
public:
    TSplitterPresenter(QWidget* navigator, QWidget* client, QWidget* parent = nullptr, int navigatorWidth = 240);
    QWidget* Navigator() const { return widget(0); }
    QWidget* Client() const { return widget(1); }
};
