#pragma once
// What the government forms' benchmarks do to a data form: paint it
// offscreen and scroll its grid to the last row, so that every row the end
// shows is formatted once.

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include "Contrib.Forms.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"

inline void ContribBenchPaint(TContribDF& form)
{
    TOffscreenKit::Capture(&form);
    QTableView* table = form.Grid()->Table();
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    table->viewport()->repaint();
    TOffscreenKit::ProcessEvents();
}
