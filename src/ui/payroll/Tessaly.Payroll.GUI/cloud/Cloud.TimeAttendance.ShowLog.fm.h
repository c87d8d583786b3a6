#pragma once
// "Time Attendance Log - <code> <name> (<day>)": an employee-day's clock
// pairs, read only, with the late-in, early-out and overtime minutes each
// pair's differences to its expected times make.

#include <QtWidgets/QDialog>

#include "DB.MemDataSet.h"

class TGridView;
class TDataSetGridModel;

class TfmTimeAttendanceLog : public QDialog {
    Q_OBJECT
public:
    TfmTimeAttendanceLog(QWidget* owner, const QString& employee, const QString& name, TDateTime day);
    // The rows of the pairs (row numbers of the review's pairs).
    void SetValue(const IMemDataSetPtr& pairs, const std::vector<int>& rows);
    const IMemDataSetPtr& Rows() const { return FRows; }
    TGridView* Grid() const { return FGrid; }

private:
    IMemDataSetPtr FRows;
    TGridView* FGrid;
    TDataSetGridModel* FModel;
};
