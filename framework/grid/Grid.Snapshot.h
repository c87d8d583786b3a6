#pragma once
// A grid as text, for tests that compare screens without pixels: the visible
// columns' titles, each row's cells as shown (a check box as "[x]" or "[ ]"),
// the footer figures and, while it is open, the column chooser's ticks.

#include <QtCore/QString>

class TGridView;

QString GridSnapshotText(const TGridView& grid);
